/*
 * Answers which secondary windows are open and re-captions the open ones after a language change.
 * Each window is found through its class's openWindow lookup, except Manual Mode, which is found
 * through the main window's pointer.
 */
#include "openwindows.h"

#include "app/mainwin.h"
#include "windows/abbrevwin.h"
#include "windows/calendarwin.h"
#include "windows/kelvaddocwin.h"
#include "windows/manualmodewin.h"
#include "windows/prefswin.h"
#include "windows/tablewin.h"

bool OpenWindows::manualModeOpen(const MainWin &win)
{
    // A Manual Mode window that exists but is hidden counts as closed.
    return win.manualModeWin && win.manualModeWin->isVisible();
}

bool OpenWindows::tableOpen()
{
    return TableWin::openWindow() != nullptr;
}

bool OpenWindows::calendarOpen()
{
    return CalendarWin::openWindow() != nullptr;
}

void OpenWindows::recaption()
{
    // The interface language is set first so that each window below reads the new captions.
    Module1::setInterface();
    if (PrefsWin *prefs = PrefsWin::openWindow()) {
        prefs->resetCaptions();
        prefs->show();
    }
    if (TableWin *table = TableWin::openWindow()) {
        table->resetCaptions();
        table->show();
    }
    if (KelvadDocWin *docs = KelvadDocWin::openWindow()) {
        docs->resetRadioCapt();
        docs->show();
    }
    if (CalendarWin *calendar = CalendarWin::openWindow()) {
        calendar->populateGeneralCal();
        calendar->show();
    }
    if (ManualModeWin *manual = ManualModeWin::openWindow()) {
        manual->prepareReset();
        manual->show();
    }
}
