/*
 * Binds menu item names to the program's commands and supplies the state that the menu bar shows.
 * applicationAddMenuHandlers binds commands that work without a window; those that need the main
 * window go through onMain, which looks the window up on the bar each time the item is triggered.
 * addMenuHandlers binds the Mass and Office list choices and makes menuInputs(win) the source of
 * the bar's look. switchLanguage and toggleBibleText flip an option and redraw the main window
 * while keeping what it had selected.
 */
#include "mainwinmenus.h"

#include "app/mainwin.h"
#include "app/windowcommands.h"
#include "core/module1options.h"
#include "mainmenubar.h"
#include "menulook.h"
#include "openwindows.h"
#include "text/module1texts.h"
#include "text/noticecounterparts.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"
#include "widgets/windowplacement.h"
#include "windows/manualmodewin.h"

#include <QPushButton>

namespace MainWinMenus {

namespace {

MainWin *mainWindow(const MainMenuBar &bar)
{
    return qobject_cast<MainWin *>(bar.window());
}

// A command of the application that needs the main window; nothing before
// the window exists.
MainMenuBar::Handler onMain(MainMenuBar &bar, void (*command)(MainWin &))
{
    // Every handler made here reports the item as handled, with or without a window.
    return [&bar, command] {
        if (MainWin *win = mainWindow(bar))
            command(*win);
        return true;
    };
}

MainMenuBar::Handler done(void (*command)())
{
    return [command] {
        command();
        return true;
    };
}

// The first View-menu list marked, -1 for none.
int browsedList(const MainWin &win)
{
    // Covers the twelve Mass-list codes, the same 0–11 used by the massKeys table below.
    for (int i = 0; i < 12; ++i)
        if (win.litYear[std::size_t(i)])
            return i;
    return -1;
}

bool isClickReset(const QString &s)
{
    // The saved text may be in either language, so both translations are matched.
    return s == Module1::kClickReset(QString()) || s == Module1::kClickReset(QStringLiteral("bn"));
}

// A saved notice back in its line: the click-reset notice as translated, a
// notice with a counterpart as that counterpart; any other notice is left as
// the re-selected row wrote it in the new language.
void restoreNotice(Label *line, const QString &saved, QString (*counterpart)(const QString &))
{
    if (isClickReset(saved)) {
        line->setCaption(saved);
        return;
    }
    // An empty counterpart means the notice has none, and the line keeps what it has.
    const QString other = counterpart(saved);
    if (!other.isEmpty())
        line->setCaption(other);
}

} // namespace

MenuInputs menuInputs(const MainWin &win)
{
    MenuInputs in = optionMenuInputs();
    in.manualOpen = OpenWindows::manualModeOpen(win);
    in.tableOpen = OpenWindows::tableOpen();
    in.calendarOpen = OpenWindows::calendarOpen();
    // An Office list browsed from the View menu marks no Mass list.
    in.browsing = win.isViewSundayWeek && win.PagePanel1->selectedPanelIndex() == 0;
    // The third and fourth reading buttons are the feasts and memorials lists; menulook marks them
    // ahead of any season.
    in.feastsChosen = win.lectBtn[2]->isChecked();
    in.memorialsChosen = win.lectBtn[3]->isChecked();
    in.season = win.PopupMenu1->listIndex();
    in.litYear = win.litYear;
    return in;
}

void applicationAddMenuHandlers(MainMenuBar &bar)
{
    bar.addMenuHandler(QStringLiteral("appleM"), done(WindowCommands::showAbout));
    // Reports the item as unhandled, so dispatch returns false for it.
    bar.addMenuHandler(QStringLiteral("FileClose"), [] { return false; });
    bar.addMenuHandler(QStringLiteral("AppleUpdate"), onMain(bar, [](MainWin &win) { win.doCheckUpdates(true); }));
    bar.addMenuHandler(QStringLiteral("banglaMenu"), onMain(bar, [](MainWin &win) { switchLanguage(win); }));
    bar.addMenuHandler(QStringLiteral("utilAbbrev"), done(WindowCommands::toggleAbbrev));
    bar.addMenuHandler(QStringLiteral("prefsMenu"), done(WindowCommands::showPrefs));
    bar.addMenuHandler(QStringLiteral("helphelp"), onMain(bar, [](MainWin &win) { win.executeHelp(0); }));
    // The Manual button opens the Manual Mode window through its own action.
    bar.addMenuHandler(QStringLiteral("viewManualMode"), onMain(bar, [](MainWin &win) {
        // An open Manual Mode window only comes to the front.
        if (ManualModeWin *open = ManualModeWin::openWindow()) {
            open->show();
            open->raise();
        } else {
            // Selects entry 1 of the Auto/Manual button instead of opening the window directly.
            choose(win.AutoManualBtn, 1);
        }
    }));
    bar.addMenuHandler(QStringLiteral("viewTxt"), onMain(bar, [](MainWin &win) { toggleBibleText(win); }));
    bar.addMenuHandler(QStringLiteral("utilTable"), done(WindowCommands::showTable));
    bar.addMenuHandler(QStringLiteral("utilGenCalendar"), done(WindowCommands::showCalendar));
    bar.addMenuHandler(QStringLiteral("helpAdHoc"), done(WindowCommands::showDocuments));
}

void addMenuHandlers(MainWin &win, MainMenuBar &bar)
{
    const auto nothing = [] { return true; };
    // Bound so that these items count as handled while doing nothing.
    bar.addMenuHandler(QStringLiteral("windowminimize"), nothing);
    bar.addMenuHandler(QStringLiteral("windowMaximize"), nothing);

    const auto massList = [&win](int code) {
        return [&win, code] {
            win.setLitYear(code);
            return true;
        };
    };
    // The index is the code passed to setLitYear: even codes are a season's Sundays, odd codes its
    // weekdays, seasons in the order Advent, Christmas, Lent, Easter, Ordinary, then 10 for saints
    // and 11 for memories. Case does not matter here, because keys are case-folded.
    const char *const massKeys[]
        = { "subAdventSunday", "subAdventWeek", "subxsmasSunday", "subxsmasweek", "subLentSunday", "subLentweek",
              "subeasterSunday", "subeasterweek", "subordSunday", "subordweek", "viewSaints", "viewMemories" };
    for (int code = 0; code < 12; ++code)
        bar.addMenuHandler(QLatin1String(massKeys[code]), massList(code));

    const auto officeList = [&win](int index) {
        return [&win, index] {
            win.setOfficeYear(index);
            return true;
        };
    };
    // Row 5 of the Office list picker is a separator.
    const std::pair<const char *, int> officeKeys[]
        = { { "viewadventOffice", 0 }, { "viewXsmassOffice", 1 }, { "viewlentOffice", 2 }, { "vieweasterOffice", 3 },
              { "viewordinaryOffice", 4 }, { "viewsaintsOffice", 6 }, { "viewmemoriesOffice", 7 } };
    for (const auto &[key, index] : officeKeys)
        bar.addMenuHandler(QLatin1String(key), officeList(index));

    // The lambda keeps a reference to win, so each refresh after this reads the live window state.
    bar.setLookSource([&win] { return menuLook(menuInputs(win)); });
}

bool switchLanguage(MainWin &win)
{
    Module1::options.pLanguage = !Module1::options.pLanguage;

    // All of this is read before resetCaptions, so the values put back afterwards are the ones
    // shown before the switch.
    const bool browsing = win.isViewSundayWeek;
    const bool officeBrowsed = win.PagePanel1->selectedPanelIndex() == 1;
    const int browsed = browsing ? browsedList(win) : -1;
    const int massRow = win.massBox->listIndex();
    const int officeRow = win.officeBox->listIndex();
    const int hour = win.HoursLitMenu->listIndex();
    const bool massReset = win.resetBtn[0]->isEnabled();
    const bool officeReset = win.resetBtn[1]->isEnabled();
    // The notices are passed through translateClickReset before the captions change, so that
    // restoreNotice below can recognise them.
    const QString massNotice = Module1::translateClickReset(win.Label2->caption());
    const QString officeNotice = Module1::translateClickReset(win.Label2bis->caption());

    win.resetCaptions(true);
    OpenWindows::recaption();

    // An open Manual Mode window puts its own choice back.
    if (!OpenWindows::manualModeOpen(win) && browsed >= 0) {
        if (officeBrowsed)
            win.setOfficeYear(browsed);
        else
            win.setLitYear(browsed);
    }
    // Set only when it has changed, so the current entry is not selected a second time.
    if (win.HoursLitMenu->listIndex() != hour)
        win.HoursLitMenu->setListIndex(hour);
    selectRow(win.massBox, massRow);
    Module1::setScrollPos(win.massBox);
    selectRow(win.officeBox, officeRow);
    Module1::setScrollPos(win.officeBox);
    win.resetBtn[0]->setEnabled(massReset);
    win.resetBtn[1]->setEnabled(officeReset);
    restoreNotice(win.Label2, massNotice, Module1::returnLabel2);
    restoreNotice(win.Label2bis, officeNotice, Module1::returnLabel2bis);
    // Both date lines, Mass (0) and Office (1), are rewritten in the new language.
    win.setDateLine(0);
    win.setDateLine(1);
    return true;
}

bool toggleBibleText(MainWin &win)
{
    Module1::options.pBanglaTxt = !Module1::options.pBanglaTxt;
    if (Module1::options.pBanglaTxt) {
        // A text that cannot be loaded is told and leaves the option off.
        win.loadBibleForFill();
    }
    // Tested again rather than reusing the first test, so a failed load skips the refill.
    if (Module1::options.pBanglaTxt) {
        // The pane is filled before it is shown.
        MainWin::reselect(win.massBox);
        Module1::setScrollPos(win.massBox);
        win.setDateLine(0);
        MainWin::reselect(win.officeBox);
        Module1::setScrollPos(win.officeBox);
        win.setDateLine(1);
    }
    win.showHideBible();
    return true;
}

} // namespace MainWinMenus
