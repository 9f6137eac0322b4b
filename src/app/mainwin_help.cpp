// The main window's roads to the help and documents windows.
#include "mainwin.h"
#include "widgets/windowplacement.h"
#include "windows/helpwin.h"
#include "windows/kelvaddocwin.h"

void MainWin::executeHelp(int page)
{
    HelpWin *help = HelpWin::instance();
    help->loadContent(page);
    WindowPlacement::bringToFront(help);
}

void MainWin::TimerKelvadDoc_Action()
{
    KelvadDocWin *docs = KelvadDocWin::instance();
    docs->show();
    docs->raise();
}
