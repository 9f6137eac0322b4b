/*
 * Checks how MainMenuBar is built: its item tree as text, lookup and removal by name, and the
 * captions it starts with. dump walks the actions depth first and writes one line per item, and
 * tree joins those lines for comparison with kWholeTree. MenuBarTest deletes the singleton before
 * each test so that instance() builds a new bar, and clears the interface-language override around
 * each test. StartedMenuTest instead uses the fully started program from MenuTest and checks the
 * bar as it looks after start-up.
 */
#include "menufixture.h"
#include "menus/mainmenubar.h"
#include "widgets/qtapp.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// One line per item: its depth, name, caption and shortcut; "-" for a separator.
void dump(const QList<QAction *> &actions, int depth, QStringList &lines)
{
    for (QAction *action : actions) {
        // Two spaces per level of depth, then the item's object name.
        QString line = QString(depth * 2, u' ') + action->objectName();
        if (action->isSeparator()) {
            // A separator line carries no caption, shortcut or enabled state.
            lines.append(line + QStringLiteral(" -"));
            continue;
        }
        line += QStringLiteral(" \"") + action->text() + u'"';
        if (!action->shortcut().isEmpty())
            line += u' ' + action->shortcut().toString();
        if (!action->isEnabled())
            line += QStringLiteral(" (off)");
        lines.append(line);
        // The submenu's items follow right after its own line, one level deeper, so the text keeps
        // the tree's order.
        if (QMenu *menu = action->menu())
            dump(menu->actions(), depth + 1, lines);
    }
}

QString tree(const QMenuBar *bar)
{
    QStringList lines;
    dump(bar->actions(), 0, lines);
    // No newline is added after the last line, matching the raw string, which ends on its last
    // item.
    return lines.join(u'\n');
}

// The captions as built, before any look is applied: placeholders such as "Untitled" stay, and
// "&&" stands for a single ampersand in an action's text.
const char *const kWholeTree = R"tree(FileMenu "File"
  fileClose "&Close" Ctrl+W (off)
  UntitledSeparator -
  prefsMenu "Options…"
  winSepPrefs -
  fileQuit "E&xit"
viewMenu "View "
  banglaMenu "Default Interface" Ctrl+Alt+I (off)
  viewTxt "Show Bible Text (Bangla)" Ctrl+Alt+T
  UntitledSeparator3 -
  viewLitYear "Liturgical Year - Mass" (off)
    viewAdvent "untitled"
      subAdventSunday "Sundays"
      subAdventWeek "Weekdays"
    viewXsmass "Untitled"
      subXsmasSunday "Sundays"
      subXsmasWeek "Weekdays"
    viewLent "Untitled"
      subLentSunday "Sundays"
      subLentWeek "Weekdays"
    viewEaster "Untitled"
      subEasterSunday "Sundays"
      subEasterWeek "Weekdays"
    viewOrdinary "Untitled"
      subOrdSunday "Sundays"
      subOrdWeek "Weekdays"
    UntitledSeparator50 -
    viewSaints "Feasts && Solemnities"
    UntitledSeparator7 -
    viewMemories "Memorials"
  viewYearOffice "Liturgical Year - Office" (off)
    viewAdventOffice "Untitled"
    viewXsmassOffice "Untitled"
    viewLentOffice "Untitled"
    viewEasterOffice "Untitled"
    viewOrdinaryOffice "Untitled"
    UntitledSeparator8 -
    viewSaintsOffice "Untitled"
    UntitledSeparator9 -
    viewMemoriesOffice "Untitled"
  UntitledSeparator6 -
  ViewManualMode "Manual Mode"
UtilityMenu "Utilities"
  utilAbbrev "Books of the Bible" Ctrl+Alt+L
  utilGenCalendar "General Roman Calendar" (off)
  utilTable "Table of Liturgical Years" (off)
WindowMenu "Utilities"
  windowMinimize "Minimize" Ctrl+M
  windowMaximize "Zoom"
helpMenu "Help"
  helphelp "Tamberlo Help"
  UntitledSeparator1 -
  helpAdHoc "Relevant Topics && Documents"
  UntitledSeparator5 -
  appleM "&About Tamberlo"
  appleSeparator -
  appleUpdate "Check for &Updates…")tree";

class MenuBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        // An empty override clears any language that an earlier test set.
        Localization::overrideInterfaceLanguage(QString());
        // A bar built afresh.
        delete MainMenuBar::instance();
        bar = MainMenuBar::instance();
    }
    void TearDown() override
    {
        // TearDown deletes whichever bar the test left in bar, including the one rebuilt by the
        // Italian test.
        delete bar;
        Localization::overrideInterfaceLanguage(QString());
    }
    MainMenuBar *bar = nullptr;
};

TEST_F(MenuBarTest, TheTreeAsBuilt)
{
    EXPECT_EQ(tree(bar).toStdString(), kWholeTree);
    // instance() returns the bar already built instead of making a new one.
    EXPECT_EQ(MainMenuBar::instance(), bar);
}

// Every name finds its one item in any letter case, until its item is taken out.
TEST_F(MenuBarTest, ItemsAreFoundByNameInAnyCase)
{
    QStringList names;
    for (QAction *action : bar->findChildren<QAction *>())
        if (!action->objectName().isEmpty())
            names.append(action->objectName());
    // The number of named actions is fixed, so an item that is added or lost shows up here before
    // the per-name checks run.
    ASSERT_EQ(names.size(), 57);
    for (const QString &name : names) {
        // The upper-case and exact names must give the same pointer, and the lower-case lookup
        // must give back the original spelling.
        EXPECT_EQ(bar->item(name.toUpper()), bar->item(name)) << name.toStdString();
        EXPECT_EQ(bar->item(name.toLower())->objectName(), name);
    }
    EXPECT_EQ(bar->item(QStringLiteral("noSuchItem")), nullptr);

    // Both removals use a case other than the item's own; removing WindowMenu also takes out its
    // two items.
    bar->removeItem(QStringLiteral("FILECLOSE"));
    bar->removeItem(QStringLiteral("windowmenu"));
    for (const char *gone : { "fileClose", "WindowMenu", "windowMinimize", "windowMaximize" })
        EXPECT_EQ(bar->item(QLatin1String(gone)), nullptr) << gone;
    EXPECT_EQ(bar->menu(QStringLiteral("WindowMenu")), nullptr);
    // Five top-level menus were built; after WindowMenu is removed, four remain.
    EXPECT_EQ(bar->actions().size(), 4);
    EXPECT_NE(bar->item(QStringLiteral("helphelp")), nullptr);
}

// The captions given when built are the system's, in the Bangla interface too;
// the next look brings the Bangla ones.
TEST_F(MenuBarTest, ItalianSystemCaptionsAsBuilt)
{
    // The bar must be deleted before the language is set, so that instance() builds a new one with
    // Italian captions.
    delete bar;
    Localization::overrideInterfaceLanguage(QStringLiteral("it"));
    bar = MainMenuBar::instance();
    EXPECT_EQ(bar->item(QStringLiteral("fileQuit"))->text(), "&Esci");
    EXPECT_EQ(bar->item(QStringLiteral("viewLitYear"))->text(), "Anno liturgico - Messa");
}

class StartedMenuTest : public MenuTest
{
};

TEST_F(StartedMenuTest, AfterStartTheBarShowsFourMenus)
{
    QStringList top;
    for (QAction *action : bar->actions())
        top.append(action->text());
    // After start-up WindowMenu is gone, and the View caption keeps its trailing space.
    EXPECT_EQ(top, QStringList({ "File", "View ", "Utilities", "Help" }));
    QStringList file;
    for (QAction *action : bar->menu(QStringLiteral("FileMenu"))->actions())
        file.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    // fileClose has been removed, so the File menu now opens on its first separator.
    EXPECT_EQ(file, QStringList({ "-", "Options…", "-", "E&xit" }));
    // The placeholders are gone after the first look.
    EXPECT_EQ(bar->item(QStringLiteral("viewAdvent"))->text(), "Advent");
    EXPECT_EQ(bar->item(QStringLiteral("viewMemoriesOffice"))->text(), "Memorials");
}

} // namespace
