#include "openwindows.h"

#include "app/mainwin.h"

// Each secondary window adds its test and its refresh here when it is written.

bool OpenWindows::manualModeOpen(const MainWin &win)
{
    return win.manualModeWin && win.manualModeWin->isVisible();
}

bool OpenWindows::tableOpen()
{
    return false;
}

bool OpenWindows::calendarOpen()
{
    return false;
}

void OpenWindows::recaption()
{ }
