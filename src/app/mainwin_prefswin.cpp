/*
 * Opens the preferences window on the main window's behalf.
 */
#include "mainwin.h"
#include "windows/prefswin.h"

void MainWin::showPrefsWin()
{
    PrefsWin::instance();
}
