#include "windowcommands.h"

#include "windows/calendarwin.h"
#include "windows/tablewin.h"
#include "windows/prefswin.h"
#include "windows/abbrevwin.h"
#include "windows/aboutdialog.h"
#include "windows/kelvaddocwin.h"

// Each window fills in its own command when it is written.

void WindowCommands::showAbout()
{
    AboutDialog *about = AboutDialog::instance();
    about->show();
    about->raise();
    about->activateWindow();
}

void WindowCommands::showPrefs()
{
    PrefsWin::instance();
}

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
