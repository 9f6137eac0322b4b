#include "bibletextwriter.h"
#include "menufixture.h"
#include "syntheticbible.h"
#include "text/bibletextfile.h"
#include "text/bookindex.h"
#include "text/module1texts.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using MenuCommandsTest = MenuTest;

struct MassItem
{
    const char *name;
    int code;
    int kind; // list-kind button
    QStringList marks;
};

// Each Mass item of the View menu shows its whole list in browse mode, and
// the menu then marks that list.
TEST_F(MenuCommandsTest, ViewMenuMassListsAndTheirMarks)
{
    const MassItem items[] = {
        { "subAdventSunday", 0, 0, { "subAdventSunday", "viewAdvent" } },
        { "subAdventWeek", 1, 1, { "subAdventWeek", "viewAdvent" } },
        { "subXsmasSunday", 2, 0, { "subXsmasSunday", "viewXsmass" } },
        { "subXsmasWeek", 3, 1, { "subXsmasWeek", "viewXsmass" } },
        { "subLentSunday", 4, 0, { "subLentSunday", "viewLent" } },
        { "subLentWeek", 5, 1, { "subLentWeek", "viewLent" } },
        { "subEasterSunday", 6, 0, { "subEasterSunday", "viewEaster" } },
        { "subEasterWeek", 7, 1, { "subEasterWeek", "viewEaster" } },
        { "subOrdSunday", 8, 0, { "subOrdSunday", "viewOrdinary" } },
        { "subOrdWeek", 9, 1, { "subOrdWeek", "viewOrdinary" } },
        { "viewSaints", 10, 2, { "viewSaints" } },
        { "viewMemories", 11, 3, { "viewMemories" } },
    };
    EXPECT_EQ(marksIn("viewMenu"), QStringList());
    for (const MassItem &item : items) {
        ASSERT_TRUE(choose(item.name)) << item.name;
        EXPECT_TRUE(win->isViewSundayWeek) << item.name;
        for (int code = 0; code < 12; ++code)
            EXPECT_EQ(win->litYear[std::size_t(code)], code == item.code) << item.name;
        EXPECT_TRUE(win->lectBtn[item.kind]->isChecked()) << item.name;
        if (item.code < 10)
            EXPECT_EQ(win->PopupMenu1->listIndex(), item.code / 2) << item.name;
        EXPECT_EQ(win->PagePanel1->selectedPanelIndex(), 0);
        EXPECT_GT(win->massBox->list().rowCount(), 1) << item.name;
        EXPECT_EQ(win->Label2->caption(), Module1::kClickReset(QString())) << item.name;
        EXPECT_EQ(marksIn("viewMenu"), item.marks) << item.name;
    }
}

// The handlers answer to their item's name whatever its letter case.
TEST_F(MenuCommandsTest, CommandsAreBoundByNameInAnyCase)
{
    EXPECT_TRUE(bar->dispatch(QStringLiteral("SUBEASTERWEEK")));
    EXPECT_TRUE(win->litYear[7]);
    EXPECT_FALSE(bar->dispatch(QStringLiteral("fileClose")));
    EXPECT_TRUE(bar->dispatch(QStringLiteral("WindowMinimize")));
    EXPECT_TRUE(bar->dispatch(QStringLiteral("windowmaximize")));
    EXPECT_FALSE(bar->dispatch(QStringLiteral("noSuchItem")));
    // Items with no window yet behind them are still handled.
    for (const char *name : { "appleM", "prefsMenu", "utilAbbrev", "helpAdHoc", "utilTable", "utilGenCalendar" })
        EXPECT_TRUE(bar->dispatch(QLatin1String(name))) << name;
}

TEST_F(MenuCommandsTest, ManualModeChoosesTheManualButton)
{
    ASSERT_TRUE(choose("ViewManualMode"));
    EXPECT_TRUE(win->AutoManualBtn[1]->isChecked());
}

// Each Liturgical Year submenu is offered on its own page only.
TEST_F(MenuCommandsTest, TheLiturgicalYearOfThePageShown)
{
    QAction *mass = bar->item(QStringLiteral("viewLitYear"));
    QAction *office = bar->item(QStringLiteral("viewYearOffice"));
    marksIn("viewMenu");
    EXPECT_TRUE(mass->isEnabled());
    EXPECT_FALSE(office->isEnabled());
    ::choose(win->LectLitBtn, 1);
    marksIn("viewMenu");
    EXPECT_FALSE(mass->isEnabled());
    EXPECT_TRUE(office->isEnabled());
    EXPECT_FALSE(choose("subLentWeek"));
    EXPECT_FALSE(win->isViewSundayWeek);
}

// Exit closes the main window, which writes the settings file.
TEST_F(MenuCommandsTest, ExitClosesTheWindowAndSavesTheSettings)
{
    Module1::options.pClrList = true;
    ASSERT_TRUE(choose("fileQuit"));
    EXPECT_FALSE(win->isVisible());
    QFile file(UserFolders::settingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(SettingsFile::decode(file.readAll(), SettingsRecord()).options.pClrList);
}

// A Mass list browsed from the View menu stays, with its row, its Reset state
// and its notice in the new language.
TEST_F(MenuCommandsTest, LanguageSwitchKeepsAMassBrowse)
{
    const QString bn = QStringLiteral("bn");
    ASSERT_TRUE(choose("subLentWeek"));
    selectRow(win->massBox, 3);
    ASSERT_EQ(win->Label1->caption(), "---");

    ASSERT_TRUE(choose("banglaMenu"));
    EXPECT_TRUE(Module1::options.pLanguage);
    EXPECT_TRUE(win->isViewSundayWeek);
    EXPECT_TRUE(win->litYear[5]);
    EXPECT_TRUE(win->lectBtn[1]->isChecked());
    EXPECT_EQ(win->PopupMenu1->listIndex(), 2);
    EXPECT_EQ(win->massBox->listIndex(), 3);
    EXPECT_TRUE(win->resetBtn[0]->isEnabled());
    EXPECT_EQ(win->Label2->caption(), Module1::kClickReset(bn));
    EXPECT_EQ(win->Label1->caption(), "---");
    EXPECT_EQ(marksIn("viewMenu"), QStringList({ "subLentWeek", "viewLent" }));
    EXPECT_EQ(bar->item(QStringLiteral("viewLent"))->text(), Module1::kTides(bn).split(u'*').value(2));
    EXPECT_EQ(bar->item(QStringLiteral("banglaMenu"))->text(), Module1::kdefaultInterface(bn));

    ASSERT_TRUE(choose("banglaMenu"));
    EXPECT_FALSE(Module1::options.pLanguage);
    EXPECT_TRUE(win->litYear[5]);
    EXPECT_EQ(win->massBox->listIndex(), 3);
    EXPECT_EQ(win->Label2->caption(), Module1::kClickReset(QString()));
    marksIn("viewMenu");
    EXPECT_EQ(bar->item(QStringLiteral("viewLent"))->text(), "Lent");
    EXPECT_EQ(bar->item(QStringLiteral("banglaMenu"))->text(), "Bangla Interface");
}

// An Office list browsed from the View menu is not turned into a Mass list.
TEST_F(MenuCommandsTest, LanguageSwitchDuringAnOfficeBrowseStaysOnTheOfficePage)
{
    ::choose(win->LectLitBtn, 1);
    win->isViewSundayWeek = true;
    win->litYear.fill(false);
    win->litYear[2] = true;
    ASSERT_TRUE(choose("banglaMenu"));
    EXPECT_EQ(win->PagePanel1->selectedPanelIndex(), 1);
    EXPECT_FALSE(win->lectBtn[0]->isChecked() && win->litYear[2] && win->PopupMenu1->listIndex() == 1);
}

// A browse view with no list marked (a Manual Mode pick just closed) is not
// restored: the switch shows today's lists in the new language.
TEST_F(MenuCommandsTest, LanguageSwitchWithNoListMarkedSkipsTheRestore)
{
    ASSERT_TRUE(choose("subLentWeek"));
    win->litYear.fill(false);
    ASSERT_TRUE(choose("banglaMenu"));
    EXPECT_TRUE(Module1::options.pLanguage);
    EXPECT_FALSE(win->isViewSundayWeek);
    EXPECT_GT(win->massBox->list().rowCount(), 1);
    for (bool marked : win->litYear)
        EXPECT_FALSE(marked);
}

// The vigil and first-Vespers notices take their counterparts; the date
// lines follow the Reset buttons.
TEST_F(MenuCommandsTest, NoticesWithACounterpartSurviveTheSwitch)
{
    const QString bn = QStringLiteral("bn");
    win->Label2->setCaption(Module1::kVespertine(QString()));
    win->Label2bis->setCaption(Module1::k1stVsp(QString()));
    ASSERT_FALSE(win->resetBtn[0]->isEnabled());
    ASSERT_TRUE(choose("banglaMenu"));
    EXPECT_EQ(win->Label2->caption(), Module1::kVespertine(bn));
    EXPECT_EQ(win->Label2bis->caption(), Module1::k1stVsp(bn));
    EXPECT_EQ(win->Label1->caption(), win->dateText(win->todayDate));
    EXPECT_EQ(win->Label1bis->caption(), win->dateText(win->todayDate));
    ASSERT_TRUE(choose("banglaMenu"));
    EXPECT_EQ(win->Label2->caption(), Module1::kVespertine(QString()));
    EXPECT_EQ(win->Label2bis->caption(), Module1::k1stVsp(QString()));
}

TEST_F(MenuCommandsTest, ShortcutsReachTheirCommands)
{
    QApplication::setActiveWindow(win.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    QTest::keyClick(win.get(), Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(Module1::options.pLanguage);
    QTest::keyClick(win.get(), Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(Module1::options.pLanguage);
    // Ctrl+W has no item any more.
    QTest::keyClick(win.get(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(win->isVisible());
}

// Without the Bible-text file, showing the text tells why and leaves the
// option off; the menu offers to show it again.
TEST_F(MenuCommandsTest, BibleTextWithoutItsFile)
{
    if (QFile::exists(QStringLiteral(KELVAD_SOURCE_DATA_DIR "/") + BibleTextFile::fileName()))
        GTEST_SKIP() << "the data folder holds a Bible text";
    ASSERT_TRUE(choose("viewTxt"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return user.seen.size() == 1; }, 1000));
    EXPECT_FALSE(Module1::options.pBanglaTxt);
    EXPECT_TRUE(win->textFld->isHidden());
    marksIn("viewMenu");
    EXPECT_EQ(bar->item(QStringLiteral("viewTxt"))->text(), "Show Bible Text (Bangla)");
    // The next try tries again.
    ASSERT_TRUE(choose("viewTxt"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return user.seen.size() == 2; }, 1000));
}

// With the text in memory: the pane is filled for the selected rows and shown;
// hiding it touches neither the rows nor the date lines.
TEST_F(MenuCommandsTest, BibleTextShownAndHidden)
{
    const auto restoreBooks = qScopeGuard([saved = Module1::serialBooks] { Module1::serialBooks = saved; });
    QTemporaryDir data;
    QFile file(QDir(data.path()).filePath(BibleTextFile::fileName()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BibleTextWriter::write(syntheticBible()));
    file.close();
    Module1::options.pBanglaTxt = true;
    ASSERT_TRUE(win->initWin(data.path(), Module1::options).isEmpty());
    Module1::options.pBanglaTxt = false;
    win->showHideBible();
    ASSERT_GE(win->massBox->listIndex(), 0);

    ASSERT_TRUE(choose("viewTxt"));
    EXPECT_TRUE(Module1::options.pBanglaTxt);
    EXPECT_FALSE(win->textFld->isHidden());
    EXPECT_FALSE(win->textFld->toPlainText().isEmpty());
    EXPECT_EQ(win->Label1->caption(), win->dateText(win->todayDate));
    marksIn("viewMenu");
    EXPECT_EQ(bar->item(QStringLiteral("viewTxt"))->text(), "Hide Bible Text");

    const int row = win->massBox->listIndex();
    ASSERT_TRUE(choose("viewTxt"));
    EXPECT_FALSE(Module1::options.pBanglaTxt);
    EXPECT_TRUE(win->textFld->isHidden());
    EXPECT_EQ(win->massBox->listIndex(), row);

    // In a browse view the date line keeps saying the page is not today.
    ASSERT_TRUE(choose("subLentWeek"));
    selectRow(win->massBox, 2);
    ASSERT_TRUE(choose("viewTxt"));
    EXPECT_EQ(win->Label1->caption(), "---");
    EXPECT_FALSE(win->textFld->toPlainText().isEmpty());
    EXPECT_TRUE(user.seen.isEmpty());
}

} // namespace
