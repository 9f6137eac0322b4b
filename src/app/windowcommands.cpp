#include "windowcommands.h"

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
{ }

void WindowCommands::showCalendar()
{ }

void WindowCommands::showDocuments()
{ }
