// The smallest working forms of the main window's handlers and services that
// belong to the start-up code, the list builders, the automatic selection, the
// reading detail and the other windows. Each moves to its own file, with its
// full behaviour, when that code is written.
#include "mainwin.h"

#include <QRadioButton>
#include <QSignalBlocker>

// ---- Other windows ----

void MainWin::AutoManualBtn_Open(int index)
{
    if (index == 0) {
        const QSignalBlocker quiet(AutoManualBtn[0]);
        AutoManualBtn[0]->setChecked(true);
    }
}

