#include "windowcommands.h"

#include "windows/calendarwin.h"
#include "windows/tablewin.h"
#include "windows/prefswin.h"

// Each window fills in its own command when it is written.

void WindowCommands::showAbout()
{ }

void WindowCommands::showPrefs()
{
    PrefsWin::instance();
}

void WindowCommands::toggleAbbrev()
{ }

void WindowCommands::showTable()
{
    TableWin::instance();
}

void WindowCommands::showCalendar()
{
    CalendarWin::instance();
}

void WindowCommands::showDocuments()
{ }
