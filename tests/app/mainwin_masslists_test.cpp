/*
 * Tests the Mass page's pickers on the real main window: the season popup, the reading-kind and
 * even/odd year buttons, Auto mode, the hidden weekday list, the view menu's year codes and the
 * language switch. Module1 state is global, so SetUp fills the book tables, saves lectIdx and
 * empties pPonjika, and TearDown puts lectIdx back, turns pMemoryOpt off and empties pPonjika
 * again. Most tests follow one pattern. They place a season with pickSeason, press a kind button
 * with choose, then read the list model, the labels and the enabled state of the year buttons.
 */
#include "calendar/yearanchors.h"
#include "mainwin_fixture.h"
#include "text/books.h"
#include "text/localization.h"
#include "text/module1texts.h"
#include "widgets/clrcanvas.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// The Mass page's pickers driving the real window on a fixed clock
// (Tuesday of the 3rd week of Lent 2026, year A).
class MassPickersTest : public MainWinTest
{
protected:
    void SetUp() override
    {
        MainWinTest::SetUp();
        // Filled before every test, so each list build in this fixture has the book tables in
        // place.
        Module1::fillBookTables();
        // Saved because kind buttons and setLitYear overwrite the global lectIdx, which the tests
        // below expect to become 2.
        m_lectIdx = Module1::lectIdx;
        // Starts every test with pPonjika empty, so nothing filled for another date carries over.
        Module1::pPonjika.clear();
    }
    void TearDown() override
    {
        Module1::lectIdx = m_lectIdx;
        // Turned off after every test, whatever the test or the window left in it.
        Module1::options.pMemoryOpt = false;
        Module1::pPonjika.clear();
        MainWinTest::TearDown();
    }

    // Returns the model by reference, so every read sees the rows of the latest build.
    ListModel &list() { return win->massBox->list(); }

    // The state Auto mode leaves before it raises the guard.
    void pickSeason(int season)
    {
        // With the guard down, setting the season index builds no list (see
        // NoSeasonOrGuardDownBuildsNothing). Raising the guard again lets the next button press do
        // the build.
        win->inited = false;
        win->PopupMenu1->setListIndex(season);
        win->inited = true;
    }

private:
    // The lectIdx value from before the test, restored in TearDown.
    int m_lectIdx = 0;
};

TEST_F(MassPickersTest, KindButtonsBuildTheSeasonShown)
{
    pickSeason(2);
    // Kind 0 gives the Sunday list. Its heading carries the year letter, and theArray gets one
    // entry per row (10 rows, 10 entries).
    choose(win->lectBtn, 0);
    EXPECT_EQ(list().rowCount(), 10);
    EXPECT_EQ(list().heading(), u"Day (Year A)\tFirst reading\tPsalm\tSecond reading\tGospel"_s);
    EXPECT_EQ(win->mLetterYear, u" A"_s);
    EXPECT_EQ(win->theArray.size(), 10);
    EXPECT_EQ(list().listIndex(), -1);
    EXPECT_EQ(win->Label3->caption(), u"Lent"_s);
    EXPECT_EQ(Module1::lectIdx, 2);
    EXPECT_FALSE(win->evenOddBtn[0]->isEnabled());

    // Kind 1 gives the weekday list: 39 rows in Lent, four columns with no second reading, and
    // theArray left empty.
    choose(win->lectBtn, 1);
    EXPECT_EQ(list().rowCount(), 39);
    EXPECT_EQ(list().heading(), u"Day\tFirst reading\tPsalm\tGospel"_s);
    EXPECT_TRUE(win->theArray.isEmpty());
    EXPECT_FALSE(win->evenOddBtn[0]->isEnabled());

    // With the guard up, changing the season rebuilds at once. Season 4's weekday list has 204
    // rows and enables both year buttons, which stay disabled in Lent.
    win->PopupMenu1->setListIndex(4);
    EXPECT_EQ(list().rowCount(), 204);
    EXPECT_TRUE(win->evenOddBtn[0]->isEnabled());
    EXPECT_TRUE(win->evenOddBtn[1]->isEnabled());

    // The same kind again rebuilds.
    list().removeAllRows();
    // Pressing the kind that is already chosen still rebuilds, refilling the emptied list to 204
    // rows.
    choose(win->lectBtn, 1);
    EXPECT_EQ(list().rowCount(), 204);
}

TEST_F(MassPickersTest, YearButtonsRebuildAndKeepTheRow)
{
    pickSeason(4);
    choose(win->evenOddBtn, 0);
    choose(win->lectBtn, 1);
    // The cell tag holds the Bangla book reference behind the shown text, so a change of year
    // shows up as a different tag.
    EXPECT_EQ(list().cellTag(0, 1).toString(), u"হিব্রু*১:১-৬"_s);
    selectRow(win->massBox, 5);
    // Switching the year rebuilds the list with other readings while row 5 stays selected.
    choose(win->evenOddBtn, 1);
    EXPECT_EQ(list().cellTag(0, 1).toString(), u"১ শামু*১:১-৮"_s);
    EXPECT_EQ(list().listIndex(), 5);

    // With the guard down nothing is rebuilt.
    win->inited = false;
    // With inited false the year button changes nothing, so row 0 keeps the second year's tag.
    choose(win->evenOddBtn, 0);
    EXPECT_EQ(list().cellTag(0, 1).toString(), u"১ শামু*১:১-৮"_s);
}

TEST_F(MassPickersTest, NoSeasonOrGuardDownBuildsNothing)
{
    win->inited = true;
    // Index -1 means no season, so even with the guard up the kind button leaves the list empty.
    win->PopupMenu1->setListIndex(-1);
    choose(win->lectBtn, 0);
    EXPECT_EQ(list().rowCount(), 0);

    win->inited = false;
    win->PopupMenu1->setListIndex(3);
    choose(win->lectBtn, 0);
    EXPECT_EQ(list().rowCount(), 0);
    // The season rows carry their tags without any build: row 3's tag splits on '/' into 29 parts.
    EXPECT_EQ(win->PopupMenu1->rowTag(3).toString().split(u'/').size(), 29);
}

TEST_F(MassPickersTest, AutoModeSelectsTodaysWeekday)
{
    pickSeason(2);
    win->isAuto = true;
    // One Auto build selects today's row and then switches Auto mode off.
    choose(win->lectBtn, 1);
    EXPECT_EQ(list().listIndex(), 17); // Tuesday of the 3rd week, after its optional row
    EXPECT_EQ(list().cell(17, 0), u"3rd Week - Tuesday"_s);
    EXPECT_FALSE(win->isAuto);
    // Label1 shows the date Auto mode used.
    EXPECT_EQ(win->Label1->caption(), win->dateText(win->todayDate));
}

TEST_F(MassPickersTest, AutoModeSelectsTodaysFeastAndMemorial)
{
    // 25 January 2026, 10:00, so Auto mode's feasts build must find the row keyed "25.1.".
    clock.setNow(QDateTime(QDate(2026, 1, 25), QTime(10, 0)));
    pickSeason(0);
    win->isAuto = true;
    choose(win->lectBtn, 2);
    ASSERT_GE(list().listIndex(), 0);
    EXPECT_EQ(list().cellTag(list().listIndex(), 0).toString(), u"25.1."_s);
    EXPECT_FALSE(win->isAuto);
    // After the feasts build the season popup is disabled and Label3 shows the saints' caption in
    // place of a season name.
    EXPECT_FALSE(win->PopupMenu1->isEnabled());
    EXPECT_EQ(win->Label3->caption(), Module1::kSaints(QString()));
    EXPECT_EQ(win->Label1->caption(), win->dateText(clock.now()));
    EXPECT_EQ(win->todayDate, clock.now());
    // Here the letter has no leading space, unlike the " A" the Sunday list stores.
    EXPECT_EQ(win->mLetterYear, u"A"_s);

    // 25 May 2026, 18:00, with kind 3: 182 rows, row 58 selected, theArray empty and the year
    // buttons disabled.
    clock.setNow(QDateTime(QDate(2026, 5, 25), QTime(18, 0)));
    win->isAuto = true;
    choose(win->lectBtn, 3);
    EXPECT_EQ(list().rowCount(), 182);
    EXPECT_EQ(list().listIndex(), 58);
    EXPECT_FALSE(win->isAuto);
    EXPECT_TRUE(win->theArray.isEmpty());
    EXPECT_FALSE(win->evenOddBtn[0]->isEnabled());
}

TEST_F(MassPickersTest, FeastsNoticesOfTheEveningAndOfAMovedNativity)
{
    struct Case
    {
        QDateTime now;
        QString key;
        QString notice;
    };
    // Each case gives a clock, the row key Auto mode must select and Label2's notice. Case one is
    // an evening before a feast, with the vespertine notice. Case two is 23 June 2022, which
    // selects "24.6." with the moved-to-23 notice. Case three is a morning with no notice.
    const Case cases[] = {
        { QDateTime(QDate(2025, 2, 1), QTime(17, 0)), u"2.2."_s, Module1::kVespertine(QString()) },
        { QDateTime(QDate(2022, 6, 23), QTime(9, 0)), u"24.6."_s, MainWinTexts::kMovedTo23(QString()) },
        { QDateTime(QDate(2025, 1, 25), QTime(9, 0)), u"25.1."_s, QString() },
    };
    for (const Case &c : cases) {
        clock.setNow(c.now);
        // Emptied before each case, as SetUp does before each test, so each case starts with
        // pPonjika empty.
        Module1::pPonjika.clear();
        win->isAuto = true;
        choose(win->lectBtn, 2);
        // The case's date is streamed into any failure message to tell the cases apart.
        EXPECT_EQ(list().cellTag(list().listIndex(), 0).toString(), c.key) << c.now.toString().toStdString();
        EXPECT_EQ(win->Label2->caption(), c.notice) << c.now.toString().toStdString();
    }
}

TEST_F(MassPickersTest, SundayListGivesWayToTheImmaculateConceptionsVigil)
{
    // Sunday 7 December 2025, evening: the feasts list is built inside the Advent build.
    clock.setNow(QDateTime(QDate(2025, 12, 7), QTime(17, 0)));
    pickSeason(0);
    win->isAuto = true;
    choose(win->lectBtn, 0);
    // Kind 0 was pressed, yet the build ends with kind 2 chosen: on this evening the feasts list
    // is selected on "8.12." in place of the Sundays.
    EXPECT_EQ(win->lectBtn.chosen(), 2);
    EXPECT_EQ(list().rowCount(), 46);
    EXPECT_EQ(list().cellTag(list().listIndex(), 0).toString(), u"8.12."_s);
    EXPECT_EQ(win->Label2->caption(), Module1::kVespertine(QString()));
    EXPECT_FALSE(win->isAuto);
    // The deleting flag must be down again after the nested build.
    EXPECT_FALSE(win->deleting);
}

TEST_F(MassPickersTest, HiddenWeekdayListOfADate)
{
    // fillExtraBox fills extraBox, not massBox. At 15:59 it has 42 rows with the last one, 41,
    // selected. At 16:00 the same date selects nothing.
    win->fillExtraBox(QDateTime(QDate(2025, 6, 7), QTime(15, 59)));
    EXPECT_EQ(win->extraBox->list().rowCount(), 42);
    EXPECT_EQ(win->extraBox->listIndex(), 41);
    win->fillExtraBox(QDateTime(QDate(2025, 6, 7), QTime(16, 0)));
    EXPECT_EQ(win->extraBox->listIndex(), -1);
    // massBox stays empty throughout, so the hidden list leaves the visible one untouched.
    EXPECT_EQ(list().rowCount(), 0);
}

TEST_F(MassPickersTest, ViewPickFromTheOfficePage)
{
    // Starts on the Office page (panel 1), with lectIdx set to 1 to show that setLitYear
    // overwrites it.
    win->PagePanel1->setSelectedPanelIndex(1);
    Module1::lectIdx = 1;
    // Year code 5 switches to the Mass page, marks only litYear[5] and enters the browse view. The
    // browse view builds 39 rows, disables the Auto/Manual and kind controls, enables both resets,
    // stops TimerToday and moves Label3bis off screen to x = -2000.
    win->setLitYear(5);
    EXPECT_EQ(win->PagePanel1->selectedPanelIndex(), 0);
    for (int code = 0; code < 12; ++code)
        EXPECT_EQ(win->litYear[code], code == 5);
    EXPECT_TRUE(win->isViewSundayWeek);
    EXPECT_EQ(list().rowCount(), 39);
    EXPECT_EQ(Module1::lectIdx, 2);
    EXPECT_FALSE(win->LectLitBtn[0]->isEnabled());
    EXPECT_FALSE(win->AutoManualBtn[1]->isEnabled());
    EXPECT_TRUE(win->resetBtn[0]->isEnabled());
    EXPECT_TRUE(win->resetBtn[1]->isEnabled());
    EXPECT_TRUE(win->HoursLitMenu->isHidden());
    EXPECT_EQ(win->Label1->caption(), u"---"_s);
    EXPECT_EQ(win->TimerToday->mode(), Timer::Mode::Off);
    EXPECT_EQ(win->windowRect(win->Label3bis).left(), -2000);

    // Sundays of Lent after the weekdays: every cycle.
    win->setLitYear(4);
    // Code 4 lists 22 rows with the Sundays after the weekdays, so row 1 is the first Sunday of
    // cycle A.
    EXPECT_EQ(list().rowCount(), 22);
    EXPECT_EQ(list().cell(1, 0), u"1st Week - Sunday A"_s);

    // Feasts: the whole list, nothing marked, the picker disabled on row 0.
    win->setLitYear(10);
    EXPECT_EQ(list().rowCount(), 50);
    for (int r = 0; r < 50; ++r)
        EXPECT_FALSE(list().rowTag(r).isValid());
    EXPECT_FALSE(win->PopupMenu1->isEnabled());
    EXPECT_EQ(win->PopupMenu1->listIndex(), 0);
    EXPECT_EQ(Module1::lectIdx, 2);
    EXPECT_TRUE(win->CanvasClr->isHidden());

    // Code 11 builds 182 rows and moves the single true flag from litYear[10] to litYear[11].
    win->setLitYear(11);
    EXPECT_EQ(list().rowCount(), 182);
    EXPECT_TRUE(win->litYear[11]);
    EXPECT_FALSE(win->litYear[10]);
}

// The rubrics find Holy Thursday by its Italian title: Gloria, no Creed.
TEST_F(MassPickersTest, ItalianHolyThursdayKeepsItsRubrics)
{
    // Italian titles are needed to find the rows. The scope guard puts the default language back
    // even when an ASSERT below returns early.
    Localization::overrideInterfaceLanguage(u"it"_s);
    const auto restore = qScopeGuard([] { Localization::overrideInterfaceLanguage(QString()); });
    win->setLitYear(4);
    for (const QString title : { u"Giovedì Santo (mattina)"_s, u"Giovedì Santo (sera)"_s }) {
        int row = -1;
        for (int r = 0; r < list().rowCount(); ++r)
            if (list().cell(r, 0) == title)
                row = r;
        ASSERT_GE(row, 0) << title.toStdString();
        // Selecting the row before first makes the next call a change of selection from another
        // row.
        win->massBox->setListIndex(row - 1); // Palm Sunday or the morning Mass first
        win->massBox->setListIndex(row);
        // Label6 (the Gloria) shows and Label7 (the Creed) hides for both Holy Thursday rows.
        EXPECT_FALSE(win->Label6->isHidden()) << title.toStdString();
        EXPECT_TRUE(win->Label7->isHidden()) << title.toStdString();
    }
    // A Sunday of Lent: the Creed in the Gloria's place.
    win->massBox->setListIndex(1);
    EXPECT_TRUE(win->Label6->isHidden());
    EXPECT_FALSE(win->Label7->isHidden());
}

TEST_F(MassPickersTest, LanguageSwitchRefillsThePickerWithoutTables)
{
    win->setLitYear(10);
    // With pLanguage set, setMainMenu refills the season popup with Bangla text from the first '*'
    // field of kTides. The rows have no tags, and the list, theArray and the year buttons are
    // cleared.
    Module1::options.pLanguage = true;
    win->setMainMenu();
    EXPECT_EQ(win->PopupMenu1->rowText(0), Module1::kTides(u"bn"_s).section(u'*', 0, 0));
    EXPECT_FALSE(win->PopupMenu1->rowTag(0).isValid());
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_TRUE(win->theArray.isEmpty());
    EXPECT_FALSE(win->evenOddBtn[0]->isEnabled());
    EXPECT_EQ(win->Label3->caption(), win->PopupMenu1->rowText(Module1::lectIdx));

    // The pick repeated in Bangla.
    win->setLitYear(0);
    // Building again after the switch gives the Sunday list in Bangla: 12 rows, with the heading's
    // second field taken from kReadingFirst("bn").
    ASSERT_EQ(list().rowCount(), 12);
    EXPECT_EQ(list().cell(0, 0), u"১ম সপ্তাহ -  রবিবার—ক"_s);
    EXPECT_EQ(list().cell(0, 4), u"মথি ২৪:৩৭-৪৪"_s);
    EXPECT_EQ(list().heading().section(u'\t', 1, 1), Module1::kReadingFirst(u"bn"_s));
}

} // namespace
