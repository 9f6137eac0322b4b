/*
 * Each command reaches its window through that class's instance(). The About dialog is also
 * brought to the front, the documents window has its radio captions reset, and the books window is
 * toggled.
 */
#include "windowcommands.h"

#include "widgets/windowplacement.h"
#include "windows/abbrevwin.h"
#include "windows/aboutdialog.h"
#include "windows/calendarwin.h"
#include "windows/kelvaddocwin.h"
#include "windows/prefswin.h"
#include "windows/tablewin.h"

void WindowCommands::showAbout()
{
    WindowPlacement::bringToFront(AboutDialog::instance());
}

void WindowCommands::showPrefs()
{
    PrefsWin::instance();
}

// openWindow() gives the open window or null, so a second call closes what the first one opened.
void WindowCommands::toggleAbbrev()
{
    if (AbbrevWin *open = AbbrevWin::openWindow())
        open->close();
    else
        AbbrevWin::instance()->show();
}

void WindowCommands::showTable()
{
    TableWin::instance();
}

void WindowCommands::showCalendar()
{
    CalendarWin::instance();
}

void WindowCommands::showDocuments()
{
    KelvadDocWin::instance()->resetRadioCapt();
}
