/*
 * Exercises the preferences window through a fixture built on the main-window tests. Most tests
 * open the window through WindowCommands::showPrefs, drive its toolbar, checkboxes and memorial
 * list as a user would, and then check the widgets together with the Module1::options fields and
 * main-window timers those controls write to. The fixture clears Module1::pPonjika and deletes any
 * open preferences window and leftover message boxes around each test, so no test sees another's
 * state. Effects that happen only on close are checked after closeWindow has flushed deferred
 * deletes. Text tests loop over the English default, Italian through the Localization override,
 * and Bangla through options.pLanguage.
 */
#include "app/mainwin_fixture.h"
#include "app/messageboxes.h"
#include "app/windowcommands.h"
#include "core/mainwinprefs.h"
#include "core/settingsfile.h"
#include "mass/massmemorialindex.h"
#include "text/module1texts.h"
#include "text/prefswintexts.h"
#include "text/textutil.h"
#include "widgets/fontsize.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/pictures.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"
#include "windows/prefswin.h"

#include <QAction>
#include <QCheckBox>
#include <QHelpEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// Fixture for every TEST_F below. Its members memorials and user are rebuilt for each test along
// with the fixture object, so an index or a box count never carries over between tests.
class PrefsWinTest : public MainWinTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first so the main window exists before any test code touches it;
        // pPonjika is then emptied so each test starts without entries left by an earlier one.
        MainWinTest::SetUp();
        Module1::pPonjika.clear();
    }
    void TearDown() override
    {
        // The window is deleted instead of closed, so no close event reaches it and none of the
        // close-time effects the tests check, such as arming Timer1, run during teardown.
        if (PrefsWin *open = PrefsWin::openWindow())
            delete open;
        // Message boxes a test left open, such as the welcome box or a load-problem notice, are
        // still top-level widgets; deleting them keeps the next test's scans of topLevelWidgets
        // from finding them.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox *>(window))
                delete window;
        Module1::pPonjika.clear();
        MainWinTest::TearDown();
    }

    // Opens the window the way the app's command does and then fetches it through openWindow().
    // EXPECT_TRUE is used because gtest's ASSERT macros can only be used in functions returning
    // void. On failure this still returns the pointer, which may be null, so tests that must stop
    // ASSERT on it themselves.
    PrefsWin *open()
    {
        WindowCommands::showPrefs();
        PrefsWin *prefs = PrefsWin::openWindow();
        EXPECT_TRUE(prefs && prefs->isVisible());
        return prefs;
    }

    // The user clicks a toolbar button.
    static void pressTool(PrefsWin *prefs, QAction *button)
    {
        // The QToolButton that the toolbar made for the action is clicked rather than the action
        // being triggered, so the button's own click handling runs as it would for a mouse click.
        qobject_cast<QToolButton *>(prefs->Toolbar11->widgetForAction(button))->click();
    }

    static void closeWindow(PrefsWin *prefs)
    {
        // close() alone leaves the window waiting for deletion. processEvents runs the queued work
        // but does not handle DeferredDelete events, so that flush is what actually destroys the
        // window. After this openWindow() returns nullptr, as the first toolbar test checks.
        prefs->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The user toggles a memorial with the keyboard.
    static void toggleRow(PrefsWin *prefs, int row)
    {
        // Space acts on the list's current row, so focus is given and the row is made current
        // before the key is sent.
        prefs->Listbox1->setFocus();
        prefs->Listbox1->setCurrentRow(row);
        QTest::keyClick(prefs->Listbox1->viewport(), Qt::Key_Space);
    }

    static QList<int> tickedRows(PrefsWin *prefs)
    {
        // Rows come back in ascending row order whatever order they were ticked in. For example,
        // ticking row 5 and then row 2 yields {2, 5}. This differs from pOptMemories, whose order
        // some tests check.
        QList<int> rows;
        for (int row = 0; row < prefs->Listbox1->count(); ++row)
            if (prefs->Listbox1->item(row)->checkState() == Qt::Checked)
                rows.append(row);
        return rows;
    }

    // identityLines and dateKeys are parallel lists with one entry per list row;
    // OneMemorialPerDate asserts that both sizes match the list's count.
    Module1::MemorialIndex memorials = Module1::massMemorialIndex();

    // The first two rows that share a date.
    std::pair<int, int> twoOfOneDate() const
    {
        // Pairs are scanned in row order, so the result has the lowest i that has a later
        // duplicate, together with the first such j. For example, keys {a, b, a, b} give {0, 2}.
        // {-1, -1} is returned when no key repeats.
        for (int i = 0; i + 1 < memorials.dateKeys.size(); ++i)
            for (int j = i + 1; j < memorials.dateKeys.size(); ++j)
                if (memorials.dateKeys.at(i) == memorials.dateKeys.at(j))
                    return { i, j };
        return { -1, -1 };
    }
    // Returns -1 when the key is absent; the caller asserts on that.
    int rowOf(const QString &dateKey) const { return int(memorials.dateKeys.indexOf(dateKey)); }

    MessageBoxAnswerer user;
};

} // namespace

TEST(PrefsWinTexts, EnglishDefaultsAndTranslations)
{
    using namespace PrefsWinTexts;
    // An empty code clears any override, so getter(QString()) below yields the English defaults.
    Localization::overrideInterfaceLanguage(QString());
    // Each getter takes a language code; the empty code must give exactly the English paired with
    // it here.
    const std::pair<QString (*)(const QString &), QString> texts[] = {
        { kCheckAtLaunch, u"Check for updates every launch"_s },
        { kCheckNow, u"Check now"_s },
        { kKelvad4Mass, u"Memorials"_s },
        { kTime, u"Office Structure"_s },
        { kCelebrTicked, u"Celebration ticked: "_s },
        { kCelebrsTicked, u"Celebrations ticked: "_s },
        { kComplemPs, u"Terce, Sext and None"_s },
        { kMediumNo, u"The same set of psalms will be employed in the three “hours”."_s },
    };
    for (const auto &[getter, english] : texts)
        EXPECT_EQ(getter(QString()), english);
    // The office-structure text is pinned to 15 lines, with blank separator lines at indexes 8, 11
    // and 13; the translations are held to the same line count further down.
    const QStringList office = kOfficeStructure(QString()).split(u'\n');
    ASSERT_EQ(office.size(), 15);
    EXPECT_TRUE(office.at(8).isEmpty() && office.at(11).isEmpty() && office.at(13).isEmpty());
    EXPECT_EQ(office.at(1), u"    • Office of Readings: any time of the day"_s);

    // Every translated getter must differ from its English text, so a string missing from either
    // translation makes this test fail.
    QString (*const all[])(const QString &) = { kCheckAtLaunch, kCheckExpl, kCheckNow, kOptCelebrations, kMovable,
        kMovableExpl, kBanlaTriangle, kRedTriangleExpl, kInterfaceLang, kInterfaceLangExpl, kKelvad4Mass, kApplyPartial,
        kUpdateExpl, kCelebrTicked, kCelebrsTicked, kShowTxtExpl, kTime, kUntickAll, kComplemPs, kOffReadTime,
        kOfficeStructure, kMediumNo, kMediumYes, kPriest, kPriestExpl };
    for (const auto getter : all) {
        const QString english = getter(QString());
        EXPECT_NE(getter(u"it"_s), english);
        EXPECT_NE(getter(u"bn"_s), english);
    }
    EXPECT_EQ(kOfficeStructure(u"it"_s).split(u'\n').size(), 15);
    EXPECT_EQ(kOfficeStructure(u"bn"_s).split(u'\n').size(), 15);
    // The count is appended right after this prefix, as in the caption "Celebrations ticked: 0",
    // so each translation must keep the trailing space.
    EXPECT_TRUE(kCelebrsTicked(u"it"_s).endsWith(u' ') && kCelebrsTicked(u"bn"_s).endsWith(u' '));
}

// The window must open on General, at a fixed size with no minimise or maximise buttons, and with
// its page panel at 510 by 437.
TEST_F(PrefsWinTest, OpensOnTheGeneralPageAndTheToolbarSwitchesPages)
{
    PrefsWin *prefs = open();
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->PagePanel1->selectedPanelIndex(), PrefsWin::GeneralPage);
    EXPECT_TRUE(prefs->ToolItem1->isChecked());
    EXPECT_EQ(prefs->windowTitle(), u"General"_s);
    EXPECT_FALSE(prefs->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(prefs->minimumSize(), prefs->maximumSize());
    EXPECT_EQ(prefs->PagePanel1->size(), QSize(510, 437));

    // Button order matches page index order, so the index of the clicked button is also the
    // expected page and title index.
    const QList<QAction *> buttons { prefs->ToolItem1, prefs->ToolItem2, prefs->ToolItem3, prefs->windowsBtn };
    const QStringList titles { u"General"_s, u"Memorials"_s, u"Office Structure"_s, u"Update"_s };
    // The sequence clicks button 1 twice in a row to show that clicking an already checked button
    // keeps it as the only checked one.
    for (int clicked : { 3, 1, 1, 2, 0 }) {
        pressTool(prefs, buttons.at(clicked));
        EXPECT_EQ(prefs->PagePanel1->selectedPanelIndex(), clicked);
        EXPECT_EQ(prefs->windowTitle(), titles.at(clicked));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(buttons.at(i)->isChecked(), i == clicked) << clicked << " " << i;
    }
    EXPECT_EQ(prefs->windowsBtn->objectName(), u"Update"_s);
    // The last click in the loop went back to General, so the update page's checkbox is not shown.
    EXPECT_FALSE(prefs->updateBox->isVisible());

    // Showing it again changes nothing; after closing, a new one opens on General.
    pressTool(prefs, prefs->windowsBtn);
    // After pressing the Update button its page is shown, so both the checkbox and the Check now
    // button become visible.
    EXPECT_TRUE(prefs->updateBox->isVisible() && prefs->checkNowBtn->isVisible());
    EXPECT_EQ(PrefsWin::instance(), prefs);
    EXPECT_EQ(prefs->PagePanel1->selectedPanelIndex(), PrefsWin::UpdatesPage);
    // Closing destroys the window; a reopened one starts again on General instead of the last page
    // shown.
    closeWindow(prefs);
    EXPECT_EQ(PrefsWin::openWindow(), nullptr);
    prefs = open();
    EXPECT_EQ(prefs->PagePanel1->selectedPanelIndex(), PrefsWin::GeneralPage);
    EXPECT_EQ(prefs->windowTitle(), u"General"_s);
    // The toolbar and the help pictures are reachable from the keyboard and named.
    EXPECT_EQ(prefs->Toolbar11->widgetForAction(prefs->ToolItem2)->focusPolicy(), Qt::TabFocus);
    // Each help button on the pages must be reachable with Tab and must carry the kHelp text as
    // its accessible name.
    for (QToolButton *help : { prefs->helpBtnWin, prefs->helpBtnWin1, prefs->helpBtnWin2 }) {
        EXPECT_TRUE(help->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(help->accessibleName(), Module1::kHelp(QString()));
    }
    EXPECT_EQ(prefs->Listbox1->accessibleName(), u"Memorials to be ranked as Feasts"_s);
}

// The zero-delay timer fires only once an event loop runs, which here is the welcome box's own
// loop while setWelcome waits on it. The timer finds the box named welcome and clicks its Options
// button, and that click must leave a visible preferences window behind.
TEST_F(PrefsWinTest, TheWelcomeDialogsOptionsButtonOpensTheWindow)
{
    Module1::prefsSettings = u"Options"_s;
    QTimer::singleShot(0, [] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(window); box && box->objectName() == u"welcome"_s)
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == u"Options"_s)
                        button->click();
    });
    win->setWelcome();
    ASSERT_TRUE(PrefsWin::openWindow());
    EXPECT_TRUE(PrefsWin::openWindow()->isVisible());
}

// Under the dark appearance each toolbar picture must lose all its dark pixels, and it must get
// them back when the light appearance returns.
TEST_F(PrefsWinTest, ToolbarPicturesTurnWhiteInTheDarkAndBack)
{
    PrefsWin *prefs = open();
    // Takes a 32-pixel pixmap of the icon and counts pixels with alpha above 128 as opaque; among
    // those, lightness under 128 counts as dark. It returns the pair {opaque, darkOpaque}.
    const auto darkestAlphaWeighted = [](const QIcon &icon) {
        const QImage image = icon.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        int darkOpaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() > 128) {
                    ++opaque;
                    darkOpaque += c.lightness() < 128;
                }
            }
        return std::pair { opaque, darkOpaque };
    };
    // In the light appearance the first icon must have some opaque pixels and some dark ones; that
    // dark count is the baseline checked again at the end.
    const auto [lightOpaque, lightDark] = darkestAlphaWeighted(prefs->ToolItem1->icon());
    EXPECT_GT(lightOpaque, 0);
    EXPECT_GT(lightDark, 0);

    setAppearance(true);
    for (QAction *button : { prefs->ToolItem1, prefs->ToolItem2, prefs->ToolItem3, prefs->windowsBtn }) {
        const auto [opaque, dark] = darkestAlphaWeighted(button->icon());
        EXPECT_GT(opaque, 0);
        EXPECT_EQ(dark, 0) << button->objectName().toStdString();
    }
    setAppearance(false);
    // Back in the light appearance the dark pixel count must match the original one exactly.
    EXPECT_EQ(darkestAlphaWeighted(prefs->ToolItem1->icon()).second, lightDark);
}

// With every option already on, opening the window must tick every box and must not mark a reset,
// arm TimerReset or Timer1, or load the Bible text.
TEST_F(PrefsWinTest, OpeningWithEveryOptionOnChangesNothingAndArmsNothing)
{
    Module1::options.pBanglaTxt = false; // loading would need the text
    Module1::options.pClrList = Module1::options.pBanglaTriangle = Module1::options.pEpiphany
        = Module1::options.pAscension = true;
    Module1::options.pCorpusDom = Module1::options.pPriest = Module1::options.pMemoryOpt = Module1::options.pReadingTime
        = true;
    Module1::options.pComplementPs = Module1::options.pCheckUpdate = true;
    // lectBtn[2] and hour index 6 are the main-window states under which later tests see option
    // changes arm TimerReset, so any write during opening would show up here.
    setCheckedQuietly(win->lectBtn[2]);
    win->setHourLitMenu();
    win->HoursLitMenu->setListIndex(6);

    PrefsWin *prefs = open();
    for (QCheckBox *box :
        { prefs->coloredLBox, prefs->BanglaTriangleBox, prefs->epiphanyBox, prefs->ascensionBox, prefs->CorpusBox,
            prefs->PriestBox, prefs->memorialBox, prefs->offReadingBox, prefs->complPsBox, prefs->updateBox })
        EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
    EXPECT_FALSE(prefs->showTxtBox->isChecked());
    EXPECT_FALSE(prefs->resetIt);
    EXPECT_TRUE(prefs->inited);
    EXPECT_EQ(win->TimerReset->mode(), Timer::Mode::Off);
    EXPECT_FALSE(win->bibleInited);
    // Label12 shows kMediumYes whenever pComplementPs is on.
    EXPECT_EQ(prefs->Label12->caption(), PrefsWinTexts::kMediumYes(QString()));
    EXPECT_TRUE(Module1::options.pMemoryOpt && Module1::options.pReadingTime && Module1::options.pComplementPs
        && Module1::options.pClrList);
    closeWindow(prefs);
    EXPECT_EQ(win->Timer1->mode(), Timer::Mode::Off);
}

TEST_F(PrefsWinTest, CalendarBoxesMakeTheMainWindowRecomputeOnClose)
{
    // Each of the four calendar boxes is tried in its own freshly opened window, and Timer1 is
    // switched off again after each one.
    for (int which = 0; which < 4; ++which) {
        PrefsWin *prefs = open();
        QCheckBox *box
            = std::array { prefs->epiphanyBox, prefs->ascensionBox, prefs->CorpusBox, prefs->PriestBox }[which];
        box->click();
        // resetIt is set by any click, so it stays true even though the option is back to its old
        // value. Timer1 is armed only when the window closes, in Single mode.
        box->click(); // back as before: still recomputes
        EXPECT_TRUE(prefs->resetIt);
        EXPECT_EQ(win->Timer1->mode(), Timer::Mode::Off);
        closeWindow(prefs);
        EXPECT_EQ(win->Timer1->mode(), Timer::Mode::Single);
        win->Timer1->setMode(Timer::Mode::Off);
    }
    PrefsWin *prefs = open();
    // The colored-list box is not a calendar option, so closing after toggling it leaves Timer1
    // off.
    prefs->coloredLBox->click();
    closeWindow(prefs);
    EXPECT_EQ(win->Timer1->mode(), Timer::Mode::Off);
}

// A Sunday option ticked in the window changes the day shown once it closes.
TEST_F(PrefsWinTest, SundayOptionsRecomputeTheDayShownOnClose)
{
    // A pointer to member lets each case name its checkbox before any window exists; it is applied
    // to the window once open() returns.
    struct Case
    {
        QDateTime moment;
        QCheckBox *PrefsWin::*box;
        QString before;
        QString after;
    };
    const Case cases[] = {
        { QDateTime(QDate(2025, 1, 5), QTime(10, 0)), &PrefsWin::epiphanyBox, u"2nd Week - Sunday"_s,
            u"Epiphany, Solemnity"_s },
        { QDateTime(QDate(2025, 6, 1), QTime(10, 0)), &PrefsWin::ascensionBox, u"7th Week - Sunday"_s,
            u"Ascension, Solemnity"_s },
    };
    // Reads column 0 of the selected row in massBox, which is the title of the day being shown.
    const auto shownTitle = [this] { return win->massBox->list().cell(win->massBox->listIndex(), 0); };
    for (const Case &c : cases) {
        Module1::options.pEpiphany = Module1::options.pAscension = false;
        Module1::pPonjika.clear();
        // The clock and todayDate are both set, and Timer1_Action is run directly so the day is
        // computed with both Sunday options off.
        clock.setNow(c.moment);
        win->todayDate = c.moment;
        win->Timer1_Action();
        EXPECT_EQ(shownTitle(), c.before);
        // TimerToday is switched off here, so the wait below can only succeed if closing the
        // window sets it running again in Multiple mode.
        win->TimerToday->setMode(Timer::Mode::Off);

        PrefsWin *prefs = open();
        (prefs->*c.box)->click();
        closeWindow(prefs);
        // Waits up to two seconds for TimerToday to come back in Multiple mode; only then is the
        // shown title recomputed with the newly ticked option.
        ASSERT_TRUE(QTest::qWaitFor([this] { return win->TimerToday->mode() == Timer::Mode::Multiple; }, 2000));
        EXPECT_EQ(shownTitle(), c.after);
    }
}

TEST_F(PrefsWinTest, AFailedBibleLoadIsToldAndLeavesTheBoxAndOptionOff)
{
    // showHideBible runs before the window opens; the click on showTxtBox then tries to load the
    // Bible text.
    win->showHideBible();
    PrefsWin *prefs = open();
    prefs->showTxtBox->click();
    // If a Bible text was found the load succeeded, and the failure path cannot be tested.
    if (win->bibleInited)
        GTEST_SKIP() << "the data folder holds a Bible text";
    // Exactly one box named problem must appear within one second; after that both the option and
    // the box stay off and the text pane stays hidden.
    EXPECT_TRUE(QTest::qWaitFor([this] { return user.count(u"problem"_s) == 1; }, 1000));
    EXPECT_FALSE(Module1::options.pBanglaTxt);
    EXPECT_FALSE(prefs->showTxtBox->isChecked());
    EXPECT_TRUE(win->textFld->isHidden());
}

TEST_F(PrefsWinTest, ShowingTheTextWithItLoadedFillsTheDateLinesAndShowsThePane)
{
    // With bibleInited already true no load is attempted, so the click only sets the option and
    // shows the pane.
    win->bibleInited = true; // loaded earlier in the run
    // Label1 starts as "---" to prove it gets refilled with dateText(todayDate); Label1bis keeps
    // its own caption.
    win->Label1->setCaption(u"---"_s);
    win->Label1bis->setCaption(u"Monday 9 March 2026"_s);
    PrefsWin *prefs = open();
    prefs->showTxtBox->click();
    EXPECT_TRUE(Module1::options.pBanglaTxt);
    EXPECT_TRUE(win->textFld->isVisibleTo(win.get()));
    EXPECT_EQ(win->Label1->caption(), win->dateText(win->todayDate));
    EXPECT_EQ(win->Label1bis->caption(), u"Monday 9 March 2026"_s);
    EXPECT_EQ(user.count(u"problem"_s), 0);

    // Unticking hides the pane again but leaves Label1 holding the date.
    prefs->showTxtBox->click();
    EXPECT_FALSE(Module1::options.pBanglaTxt);
    EXPECT_TRUE(win->textFld->isHidden());
    EXPECT_EQ(win->Label1->caption(), win->dateText(win->todayDate));
}

// Only one memorial per date may be ticked, and pOptMemories must hold the identity lines in the
// order checked below.
TEST_F(PrefsWinTest, OneMemorialPerDateAndTheKeysInRowOrder)
{
    const auto [first, second] = twoOfOneDate();
    ASSERT_GE(first, 0);
    PrefsWin *prefs = open();
    ASSERT_EQ(prefs->Listbox1->count(), memorials.identityLines.size());
    ASSERT_EQ(memorials.identityLines.size(), memorials.dateKeys.size());
    EXPECT_FALSE(prefs->untickBtn->isEnabled());
    // The caption uses the plural prefix for 0 and for 2 and the singular one for exactly 1, as
    // the following checks show.
    EXPECT_EQ(prefs->Label10->caption(), u"Celebrations ticked: 0"_s);

    toggleRow(prefs, second);
    EXPECT_EQ(prefs->Label10->caption(), u"Celebration ticked: 1"_s);
    EXPECT_TRUE(prefs->untickBtn->isEnabled());
    toggleRow(prefs, first); // the other of the date loses its tick
    EXPECT_EQ(tickedRows(prefs), QList<int> { first });
    EXPECT_EQ(Module1::options.pOptMemories, QStringList { memorials.identityLines.at(first) });
    EXPECT_EQ(prefs->Label10->caption(), u"Celebration ticked: 1"_s);

    toggleRow(prefs, 0); // an earlier row clicked later comes first
    EXPECT_EQ(Module1::options.pOptMemories,
        (QStringList { memorials.identityLines.at(0), memorials.identityLines.at(first) }));
    EXPECT_EQ(prefs->Label10->caption(), u"Celebrations ticked: 2"_s);
    toggleRow(prefs, 0);
    EXPECT_EQ(Module1::options.pOptMemories, QStringList { memorials.identityLines.at(first) });

    // Untick all clears every tick and the stored list, disables itself and leaves no current row.
    prefs->untickBtn->click();
    EXPECT_TRUE(tickedRows(prefs).isEmpty());
    EXPECT_TRUE(Module1::options.pOptMemories.isEmpty());
    EXPECT_FALSE(prefs->untickBtn->isEnabled());
    EXPECT_EQ(prefs->Listbox1->currentRow(), -1);
}

// Stored picks are shown as stored, even two of the same date, while a key matching no row is
// ignored when counting.
TEST_F(PrefsWinTest, StoredPicksAreTickedAndTheFirstIsSelected)
{
    const auto [first, second] = twoOfOneDate();
    Module1::options.pOptMemories
        = { memorials.identityLines.at(second), memorials.identityLines.at(first), u"gone"_s };
    PrefsWin *prefs = open();
    EXPECT_EQ(tickedRows(prefs), (QList<int> { first, second })); // shown as stored
    // The current row is first, the upper of the two ticked rows, even though second is listed
    // first in pOptMemories.
    EXPECT_EQ(prefs->Listbox1->currentRow(), first);
    EXPECT_EQ(prefs->Label10->caption(), u"Celebrations ticked: 2"_s);
    toggleRow(prefs, second); // an untick keeps the other of the date
    EXPECT_EQ(Module1::options.pOptMemories, QStringList { memorials.identityLines.at(first) });
    toggleRow(prefs, second); // a tick moves the date's tick
    EXPECT_EQ(Module1::options.pOptMemories, QStringList { memorials.identityLines.at(second) });
}

// Ticking today's memorial returns the main window to today, in every
// interface language: the date comes from the memorial's key.
TEST_F(PrefsWinTest, AMemorialOfTodayRefreshesTheMainWindowInEveryLanguage)
{
    // The test clock is set to the same day as the key, so that row counts as today's memorial.
    const int today = rowOf(u"29.4."_s); // Saint Catherine of Siena
    ASSERT_GE(today, 0);
    clock.setNow(QDateTime(QDate(2026, 4, 29), QTime(9, 0)));
    for (bool bangla : { false, true }) {
        Module1::options.pLanguage = bangla;
        PrefsWin *prefs = open();
        // Ticking a row other than today's leaves TimerReset off.
        toggleRow(prefs, today + 1);
        EXPECT_EQ(win->TimerReset->mode(), Timer::Mode::Off);
        toggleRow(prefs, today);
        EXPECT_EQ(win->TimerReset->mode(), Timer::Mode::Single) << bangla;
        win->TimerReset->setMode(Timer::Mode::Off);
        // Untick all also arms TimerReset here, because it removes today's ticked memorial.
        prefs->untickBtn->click();
        EXPECT_EQ(win->TimerReset->mode(), Timer::Mode::Single) << bangla;
        win->TimerReset->setMode(Timer::Mode::Off);
        closeWindow(prefs);
    }
}

// Changing pMemoryOpt arms TimerReset only while lectBtn[2] is checked; with lectBtn[0] checked
// the same change rebuilds nothing.
TEST_F(PrefsWinTest, PartialPrecedenceRebuildsOnlyAShownFeastsList)
{
    Module1::options.pMemoryOpt = true;
    setCheckedQuietly(win->lectBtn[2]);
    PrefsWin *prefs = open(); // the opening itself rebuilds nothing
    EXPECT_EQ(win->TimerReset->mode(), Timer::Mode::Off);
    pressTool(prefs, prefs->ToolItem2);
    prefs->memorialBox->click();
    EXPECT_FALSE(Module1::options.pMemoryOpt);
    EXPECT_EQ(win->TimerReset->mode(), Timer::Mode::Single);
    win->TimerReset->setMode(Timer::Mode::Off);
    setCheckedQuietly(win->lectBtn[0]);
    prefs->memorialBox->click();
    EXPECT_TRUE(Module1::options.pMemoryOpt);
    EXPECT_EQ(win->TimerReset->mode(), Timer::Mode::Off);
}

// Each case sets HoursLitMenu to an index, clicks a box and checks whether TimerReset became
// armed. complPsBox arms at indexes 3 and 2 but not at 1, 6 or -1, and offReadingBox arms at 6 but
// not at 3.
TEST_F(PrefsWinTest, OfficeOptionsRebuildOnlyWhenTheirHourIsShown)
{
    win->setHourLitMenu();
    PrefsWin *prefs = open();
    pressTool(prefs, prefs->ToolItem3);
    struct Case
    {
        QCheckBox *box;
        int hour;
        bool arms;
    };
    const Case cases[] = {
        { prefs->complPsBox, 3, true },
        { prefs->complPsBox, 2, true },
        { prefs->complPsBox, 1, false },
        { prefs->complPsBox, 6, false },
        { prefs->complPsBox, -1, false },
        { prefs->offReadingBox, 6, true },
        { prefs->offReadingBox, 3, false },
    };
    for (const Case &c : cases) {
        win->HoursLitMenu->setListIndex(c.hour);
        c.box->click();
        EXPECT_EQ(win->TimerReset->mode() == Timer::Mode::Single, c.arms) << c.hour;
        win->TimerReset->setMode(Timer::Mode::Off);
    }
    EXPECT_TRUE(Module1::options.pComplementPs); // five clicks
    // Label12 follows pComplementPs, which is on after the five clicks, so it shows kMediumYes.
    EXPECT_EQ(prefs->Label12->caption(), PrefsWinTexts::kMediumYes(QString()));
    EXPECT_FALSE(Module1::options.pReadingTime); // two clicks
}

// After the language flag flips, resetCaptions must recaption every control in Bangla and set the
// explanation labels to font size 11. It must also keep the ticks, the options, the page and the
// title, and drop the stored key that matches no row.
TEST_F(PrefsWinTest, SwitchingToBanglaRecaptionsAndKeepsTicksOptionsAndPage)
{
    Module1::options.pOptMemories = { memorials.identityLines.at(3), u"gone"_s };
    PrefsWin *prefs = open();
    prefs->coloredLBox->click();
    pressTool(prefs, prefs->ToolItem2);
    const QString title = prefs->windowTitle();

    // resetCaptions reads pLanguage, so the flag is set first.
    Module1::options.pLanguage = true;
    prefs->resetCaptions();
    const QString bn = u"bn"_s;
    EXPECT_EQ(prefs->ToolItem3->text(), PrefsWinTexts::kTime(bn));
    EXPECT_EQ(prefs->windowsBtn->text(), Module1::kUpdates(bn));
    EXPECT_EQ(prefs->showTxtBox->text(), Module1::kShowTxt(bn));
    EXPECT_EQ(prefs->Label9->caption(), PrefsWinTexts::kOfficeStructure(bn));
    EXPECT_EQ(prefs->Label7->caption(), PrefsWinTexts::kUpdateExpl(bn));
    EXPECT_EQ(prefs->Listbox1->item(3)->text(), TextUtil::lines(Module1::kMemoriesAll(bn)).at(3));
    // With one tick the singular prefix is used, and the count is written with a Bangla digit.
    EXPECT_EQ(prefs->Label10->caption(), PrefsWinTexts::kCelebrTicked(bn) + u"১"_s);
    for (Label *label : { prefs->Label2, prefs->Label3, prefs->Label9, prefs->Label10, prefs->Label12 })
        EXPECT_EQ(fontSize(label), 11);
    // Label1 keeps font size 0 while the explanation labels take size 11.
    EXPECT_EQ(fontSize(prefs->Label1), 0);
    EXPECT_EQ(tickedRows(prefs), QList<int> { 3 });
    EXPECT_EQ(Module1::options.pOptMemories, QStringList { memorials.identityLines.at(3) }); // the stray key is dropped
    EXPECT_TRUE(Module1::options.pClrList && prefs->coloredLBox->isChecked());
    EXPECT_EQ(prefs->PagePanel1->selectedPanelIndex(), PrefsWin::MemorialsPage);
    // The window title is not recaptioned; it stays as it was before the switch.
    EXPECT_EQ(prefs->windowTitle(), title);

    Module1::options.pLanguage = false;
    prefs->resetCaptions();
    EXPECT_EQ(prefs->ToolItem3->text(), u"Office Structure"_s);
    // Switching back restores the English captions and sets Label9's font size back to 0.
    EXPECT_EQ(prefs->Label10->caption(), u"Celebration ticked: 1"_s);
    EXPECT_EQ(fontSize(prefs->Label9), 0);
}

TEST_F(PrefsWinTest, OpeningInBanglaShowsBanglaTexts)
{
    Module1::options.pLanguage = true;
    Module1::options.pOptMemories = { memorials.identityLines.at(0) };
    PrefsWin *prefs = open();
    const QString bn = u"bn"_s;
    // A window opened with pLanguage already set must show Bangla from the start, with Label4
    // placed at (2, 254) and the stored tick shown.
    EXPECT_EQ(prefs->windowTitle(), Module1::kGeneral(bn));
    EXPECT_EQ(prefs->ToolItem2->text(), PrefsWinTexts::kKelvad4Mass(bn));
    EXPECT_EQ(prefs->PriestBox->text(), PrefsWinTexts::kPriest(bn));
    EXPECT_EQ(prefs->Label4->pos(), QPoint(2, 254));
    EXPECT_EQ(prefs->Label10->caption(), PrefsWinTexts::kCelebrTicked(bn) + u"১"_s);
    EXPECT_EQ(tickedRows(prefs), QList<int> { 0 });
}

// Every option set in the window survives Exit and the next start.
TEST_F(PrefsWinTest, EveryOptionSurvivesExitAndRestart)
{
    // Event_Open and show start the main window for real; the wait ensures TimerToday has begun
    // before the preferences window opens.
    win->Event_Open();
    win->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return win->TimerToday->mode() == Timer::Mode::Multiple; }, 2000));
    const bool checkUpdateBefore = Module1::options.pCheckUpdate;
    PrefsWin *prefs = open();
    // Each box is clicked once, so every option ends up the opposite of its starting value; the
    // checks after restart expect them all on.
    for (QCheckBox *box :
        { prefs->coloredLBox, prefs->BanglaTriangleBox, prefs->epiphanyBox, prefs->ascensionBox, prefs->CorpusBox,
            prefs->PriestBox, prefs->memorialBox, prefs->offReadingBox, prefs->complPsBox, prefs->updateBox })
        box->click();
    const int second = twoOfOneDate().second;
    toggleRow(prefs, 0);
    toggleRow(prefs, second);
    const QStringList picks = Module1::options.pOptMemories;
    ASSERT_EQ(picks.size(), 2);
    win->close(); // Exit, with the Options window open

    // Resetting options to a default SettingsRecord means any value seen after the restart must
    // have been read back from the saved settings.
    MainWinPrefs::applyToModule1(SettingsRecord());
    // pCheckUpdate is set back to its value from before the test, so the flipped value checked
    // after restart can only come from the file.
    Module1::options.pCheckUpdate = checkUpdateBefore;
    win = std::make_unique<MainWin>();
    win->Event_Open();
    EXPECT_TRUE(Module1::options.pClrList && Module1::options.pBanglaTriangle && Module1::options.pEpiphany
        && Module1::options.pAscension);
    EXPECT_TRUE(Module1::options.pCorpusDom && Module1::options.pPriest && Module1::options.pMemoryOpt
        && Module1::options.pReadingTime);
    EXPECT_TRUE(Module1::options.pComplementPs);
    EXPECT_EQ(Module1::options.pCheckUpdate, !checkUpdateBefore);
    EXPECT_EQ(Module1::options.pOptMemories, picks);
    // The restarted window's update-check timer is switched off so it does not fire during the
    // rest of the test.
    win->TimerCheckUpdates->setMode(Timer::Mode::Off);

    prefs = open();
    for (QCheckBox *box : { prefs->coloredLBox, prefs->epiphanyBox, prefs->PriestBox, prefs->complPsBox })
        EXPECT_TRUE(box->isChecked());
    // The reopened window must tick the same two rows from the stored picks.
    EXPECT_EQ(tickedRows(prefs), (QList<int> { 0, second }));
}

// No explanation is cut off, in any language.
TEST_F(PrefsWinTest, ExplanationsFitTheirPlaceInEveryLanguage)
{
    // Italian is set through the Localization override and Bangla through pLanguage with the
    // override cleared, so each language is reached the way the app selects it.
    for (const QString &code : { QString(), u"it"_s, u"bn"_s }) {
        Localization::overrideInterfaceLanguage(code == u"bn"_s ? QString() : code);
        Module1::options.pLanguage = code == u"bn"_s;
        PrefsWin *prefs = open();
        for (Label *label : { prefs->Label2, prefs->Label3, prefs->Label5, prefs->Label6, prefs->Label7, prefs->Label9,
                 prefs->Label11, prefs->Label12, prefs->Label13 }) {
            // The text's height is measured with word wrap at the label's width and an effectively
            // unbounded height, so the label's own height is the only limit checked.
            const QRect needed
                = QFontMetrics(label->font())
                      .boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text());
            EXPECT_LE(needed.height(), label->height()) << code.toStdString() << ": " << label->text().toStdString();
            // A label without word wrap shows one line, so its full single-line width must also
            // fit.
            if (!label->wordWrap())
                EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
                    << code.toStdString() << ": " << label->text().toStdString();
        }
        // Every checkbox and button must report a size hint no wider than the width it was given.
        for (QAbstractButton *control :
            std::initializer_list<QAbstractButton *> { prefs->showTxtBox, prefs->coloredLBox, prefs->BanglaTriangleBox,
                prefs->epiphanyBox, prefs->ascensionBox, prefs->CorpusBox, prefs->PriestBox, prefs->memorialBox,
                prefs->offReadingBox, prefs->complPsBox, prefs->updateBox, prefs->untickBtn, prefs->checkNowBtn })
            EXPECT_LE(control->sizeHint().width(), control->width())
                << code.toStdString() << ": " << control->text().toStdString();
        closeWindow(prefs);
    }
}

// A memorial too long for its row tells its whole title when pointed at; a
// short one shown whole has no tooltip.
TEST_F(PrefsWinTest, ACutMemorialTellsItsTitleInFull)
{
    for (const QString &code : { QString(), u"it"_s, u"bn"_s }) {
        Localization::overrideInterfaceLanguage(code == u"bn"_s ? QString() : code);
        Module1::options.pLanguage = code == u"bn"_s;
        PrefsWin *prefs = open();
        pressTool(prefs, prefs->ToolItem2);
        QApplication::processEvents();
        QListWidget *list = prefs->Listbox1;
        // The viewport width is the room a row's text has; only rows whose bottom lies inside the
        // viewport are tested.
        const int room = list->viewport()->width();
        int cut = 0;
        for (int row = 0; list->visualItemRect(list->item(row)).bottom() < list->viewport()->height(); ++row) {
            const QString text = list->item(row)->text();
            const QPoint at = list->visualItemRect(list->item(row)).center();
            // A ToolTip help event at the row's centre makes the list decide on a tooltip just as
            // hovering would.
            QHelpEvent pointed(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            QApplication::sendEvent(list->viewport(), &pointed);
            const int needed = QFontMetrics(list->font()).horizontalAdvance(text);
            // Text wider than the room must show as a tooltip in full. Text under half the room
            // must not show as a tooltip, and rows in between are not checked either way.
            if (needed > room) {
                EXPECT_EQ(QToolTip::text(), text) << code.toStdString();
                ++cut;
            } else if (needed < room / 2) {
                EXPECT_NE(QToolTip::text(), text) << code.toStdString();
            }
        }
        // 2 January, Saints Basil the Great and Gregory Nazianzen, and others.
        if (code != u"bn"_s)
            EXPECT_GT(cut, 0) << code.toStdString();
        // The tooltip is hidden so it does not stay up into the next language's pass.
        QToolTip::hideText();
        closeWindow(prefs);
    }
    // The override is cleared so later tests start from the default language.
    Localization::overrideInterfaceLanguage(QString());
}
