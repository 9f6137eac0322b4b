/*
 * Tests run the Office page through the window's two timers on a simulated clock. fillAt sets the
 * clock and todayDate, then runs the start-up fill (Timer1_Action). tickAt only moves the clock
 * and runs the clock watch (TimerToday_Action). After each step, expectShown checks the hour
 * button, pofficehour, the Hours and list menus, the Office reset button, both init flags and that
 * forcingHour is back at -1. TearDown deletes any message box left as a top-level window, empties
 * pPonjika and turns pReadingTime off.
 */
#include "core/listmodel.h"
#include "mainwin_fixture.h"
#include "office/officeautodecision.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

// Builds a local date and time for the tests, with seconds at zero.
QDateTime at(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// The real main window filled by its start-up timer, its Office page driven by
// the clock watch on a simulated clock and by its pickers.
class OfficeAutoTest : public MainWinTest
{
protected:
    void SetUp() override
    {
        MainWinTest::SetUp();
        Module1::pPonjika.clear();
    }
    void TearDown() override
    {
        // Only QMessageBox windows are deleted; other top-level widgets are left alone.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox *>(window))
                delete window;
        }
        Module1::pPonjika.clear();
        Module1::options.pReadingTime = false;
        MainWinTest::TearDown();
    }

    void fillAt(const QDateTime &moment)
    {
        clock.setNow(moment);
        // todayDate is set together with the clock, so the start-up fill sees the same day as the
        // simulated clock.
        win->todayDate = moment;
        win->Timer1_Action();
    }
    void tickAt(const QDateTime &moment)
    {
        clock.setNow(moment);
        win->TimerToday_Action();
    }

    // The expected state: the hour button, the Hours-menu index, the list-menu index and whether
    // the Office reset is enabled.
    struct Shown
    {
        int hourButton;
        int hoursMenu;
        int list;
        bool resetEnabled;
    };
    void expectShown(const Shown &s)
    {
        EXPECT_EQ(win->HourBtn.chosen(), s.hourButton);
        EXPECT_EQ(win->pofficehour, s.hourButton);
        EXPECT_EQ(win->HoursLitMenu->listIndex(), s.hoursMenu);
        EXPECT_EQ(win->LitPopupMenu1->listIndex(), s.list);
        EXPECT_EQ(win->resetBtn[1]->isEnabled(), s.resetEnabled);
        EXPECT_TRUE(win->inited);
        EXPECT_TRUE(win->menuHoursInited);
        // After every step, no forced hour is left pending.
        EXPECT_EQ(win->forcingHour, -1);
    }

    QString heading() { return win->officeBox->list().heading(); }
};

TEST_F(OfficeAutoTest, ClockWatchFollowsTheHourSlotsAndMidnight)
{
    fillAt(at(2025, 10, 21, 8, 0));
    // At 08:00 the clock selects hour button 0 and Hours entry 1, with list 4 and a five-column
    // heading.
    expectShown({ 0, 1, 4, false });
    EXPECT_EQ(heading(), u"Day\tFirst psalm\tCanticle\tSecond psalm\tReading"_s);
    EXPECT_EQ(win->evenOddMenu->listIndex(), 0);

    // The Hours entries 2 to 4 share hour button 1 and differ only in the LHmenu index, 0 to 2.
    // Entries 5 and 7 map to buttons 2 and 4. Only the 20:00 slot enables the reset.
    const struct
    {
        QTime time;
        Shown shown;
        int littleHour;
    } hourSlots[] = {
        { QTime(9, 0), { 1, 2, 4, false }, 0 },
        { QTime(11, 0), { 1, 3, 4, false }, 1 },
        { QTime(14, 0), { 1, 4, 4, false }, 2 },
        { QTime(16, 0), { 2, 5, 4, false }, -1 },
        { QTime(20, 0), { 4, 7, 4, true }, -1 },
    };
    for (const auto &s : hourSlots) {
        // Labels any failure in the loop with the slot's time.
        SCOPED_TRACE(s.time.toString().toStdString());
        tickAt(QDateTime(QDate(2025, 10, 21), s.time));
        expectShown(s.shown);
        if (s.littleHour >= 0) {
            EXPECT_EQ(win->LHmenu->listIndex(), s.littleHour);
            EXPECT_TRUE(win->LHmenu->isEnabled());
        }
    }
    EXPECT_EQ(win->officeBox->list().columnCount(), 4);
    EXPECT_EQ(heading(), u"Day\tPsalm\tReading\tCanticle"_s);

    // One minute past midnight, the clock watch returns to the first hour of the new day, with
    // five columns again.
    tickAt(at(2025, 10, 22, 0, 1));
    expectShown({ 0, 1, 4, false });
    EXPECT_EQ(win->officeBox->list().columnCount(), 5);
}

TEST_F(OfficeAutoTest, NightOfAllSaintsEveThenVespers)
{
    fillAt(at(2025, 10, 31, 21, 30));
    // At 21:30 on 31 October, the clock picks list 6 (the feasts list) and officeidx agrees.
    expectShown({ 4, 7, 6, true });
    EXPECT_EQ(win->officeidx, 6);

    // Picking Hours entry 5 by hand moves to hour button 2 and disables LHmenu.
    win->HoursLitMenu->setListIndex(5);
    expectShown({ 2, 5, 6, true });
    EXPECT_FALSE(win->LHmenu->isEnabled());
}

TEST_F(OfficeAutoTest, ForcedHoursAndTheReadingTime)
{
    fillAt(at(2025, 8, 28, 10, 0));
    expectShown({ 1, 2, 4, false });

    // Forcing Hours entry 6 gives button 3 and list 7, and enables the even/odd menu.
    win->HoursLitMenu->setListIndex(6);
    expectShown({ 3, 6, 7, true }); // the obligatory memorial at the Office of Readings
    EXPECT_TRUE(win->evenOddMenu->isEnabled());

    win->HoursLitMenu->setListIndex(4);
    expectShown({ 1, 4, 4, true });
    EXPECT_EQ(win->LHmenu->listIndex(), 2);

    // Resetting with pReadingTime on returns to the clock's choice and disables the reset. The
    // 19:00 tick then picks button 3 (entry 6, list 7) by itself, with the reset still disabled.
    Module1::options.pReadingTime = true;
    win->resetBtn_Action(1);
    expectShown({ 1, 2, 4, false });
    tickAt(at(2025, 8, 28, 19, 0));
    expectShown({ 3, 6, 7, false });
}

TEST_F(OfficeAutoTest, HourButtonsSetTheirHeadings)
{
    fillAt(at(2025, 10, 21, 8, 0));
    const struct
    {
        int button;
        int columns;
        QString heading;
    } cases[] = {
        { 5, 5, u"Any day (choose any Ps.)\tPsalm\tAlternative psalm\tAlternative psalm\tAlternative psalm"_s },
        { 4, 4, u"Day\tPsalm\tReading\tCanticle"_s },
        { 2, 5, u"Day\tFirst psalm\tSecond psalm\tCanticle\tReading"_s },
        { 3, 5, u"Day\tFirst psalm\tSecond psalm\tThird psalm\tReading"_s },
    };
    for (const auto &c : cases) {
        // Each hour button sets the column count and heading itself. Button 5 has five columns,
        // all of them psalm choices.
        choose(win->HourBtn, c.button);
        EXPECT_EQ(win->pofficehour, c.button);
        EXPECT_EQ(win->officeBox->list().columnCount(), c.columns);
        EXPECT_EQ(heading(), c.heading);
    }
}

TEST_F(OfficeAutoTest, ListMenuRowsAndTheSeparator)
{
    fillAt(at(2025, 10, 21, 8, 0));
    // Eight rows: rows 6 and 7 are the feasts and memorials lists.
    ASSERT_EQ(win->LitPopupMenu1->count(), 8);
    EXPECT_EQ(win->LitPopupMenu1->rowText(6), u"Feasts && Solemnities"_s);
    EXPECT_EQ(win->LitPopupMenu1->rowText(7), u"Memorials"_s);
    // setMainMenuLit resets an officeidx of 5 to 0 and selects row 0.
    win->officeidx = 5;
    win->setMainMenuLit();
    EXPECT_EQ(win->officeidx, 0);
    EXPECT_EQ(win->LitPopupMenu1->listIndex(), 0);

    // Row 5 cannot stay selected; asking for it leaves the menu on row 0.
    win->LitPopupMenu1->setListIndex(5);
    EXPECT_EQ(win->LitPopupMenu1->listIndex(), 0);

    // The feasts tables carry this year's dates in place of the placeholders.
    const QString feasts = win->LitPopupMenu1->rowTag(6).toString();
    EXPECT_FALSE(feasts.contains(u"!!!]"_s));
    EXPECT_FALSE(feasts.contains(u"???]"_s));
    EXPECT_TRUE(feasts.contains(u"9.6.]"_s)); // Mary Mother of the Church, 2025
}

TEST_F(OfficeAutoTest, PressOnAPickerEnablesTheOfficeReset)
{
    fillAt(at(2025, 10, 21, 10, 0));
    // A mouse press on any of these four pickers enables the Office reset. It is disabled again
    // before each press so that each picker is tested on its own.
    for (QWidget *picker : { static_cast<QWidget *>(win->HoursLitMenu), static_cast<QWidget *>(win->LHmenu),
             static_cast<QWidget *>(win->evenOddMenu), static_cast<QWidget *>(win->HourBtn[2]) }) {
        win->resetBtn[1]->setEnabled(false);
        QMouseEvent press(
            QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picker, &press);
        if (auto *menu = qobject_cast<QComboBox *>(picker))
            menu->hidePopup();
        EXPECT_TRUE(win->resetBtn[1]->isEnabled());
    }
    win->prevIdx = 3;
    QMouseEvent press(
        QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A press on the list menu sets prevIdx back to -1.
    QApplication::sendEvent(win->LitPopupMenu1, &press);
    win->LitPopupMenu1->hidePopup();
    EXPECT_EQ(win->prevIdx, -1);
}

TEST_F(OfficeAutoTest, ChosenMemorialHasTheRankOfAFeast)
{
    // Marks as chosen every memorial whose date key is "17.3.". The scope guard clears the choice
    // again even if a check below fails.
    for (const OfficeAuto::Memorial &m : OfficeAuto::TableKeys::fromTables().memorials) {
        if (m.dateKey == u"17.3."_s)
            Module1::options.pOptMemories.append(m.identity);
    }
    const auto restore = qScopeGuard([] { Module1::options.pOptMemories.clear(); });
    fillAt(at(2026, 3, 17, 10, 0));
    // The chosen memorial gets list 7 and isFeast set.
    expectShown({ 1, 2, 7, false });
    EXPECT_TRUE(win->isFeast);

    win->HoursLitMenu->setListIndex(1);
    EXPECT_TRUE(win->isFeast);
    // With the choice cleared, Hours entry 2 rebuilds as list 2 and isFeast goes back to false.
    Module1::options.pOptMemories.clear();
    win->HoursLitMenu->setListIndex(2);
    expectShown({ 1, 2, 2, true });
    EXPECT_FALSE(win->isFeast);
}

TEST_F(OfficeAutoTest, SetTheDataKeepsOnePartOfTwoPartCells)
{
    ListModel &list = win->officeBox->list();
    // The rows split their text at " / " and their tags at '#'. A column whose tag has no '#'
    // counts as one reference.
    list.setColumnCount(3);
    list.addRow({ u"8 December"_s, u"Rom 8:29-30 / Rom 5:20-21"_s, u"Is 1 / Is 2"_s });
    list.setCellTag(0, 1, u"রো*৮:২৯-৩০#রো*৫:২০-২১"_s);
    list.setCellTag(0, 2, u"ইশা*১"_s); // one reference: the cell stays whole
    list.addRow({ u"x"_s, u"a / b"_s, u"c"_s });
    list.setCellTag(1, 1, u"a#b"_s);

    // The second argument picks the part: 2 keeps "Rom 5:20-21" and the second tag part, while
    // column 2 stays whole. For row 1 below, 1 keeps the first part, "a".
    win->setTheData(0, 2);
    EXPECT_EQ(list.cell(0, 1), u"Rom 5:20-21"_s);
    EXPECT_EQ(list.cellTag(0, 1).toString(), u"রো*৫:২০-২১"_s);
    EXPECT_EQ(list.cell(0, 2), u"Is 1 / Is 2"_s);
    win->setTheData(1, 1);
    EXPECT_EQ(list.cell(1, 1), u"a"_s);
    EXPECT_EQ(list.cellTag(1, 1).toString(), u"a"_s);
}

TEST_F(OfficeAutoTest, ViewMenuOfficeListFromTheMassPage)
{
    fillAt(at(2025, 10, 21, 10, 0));
    // Switches to the Mass page, so setOfficeYear must switch back to the Office page.
    win->LectLitBtn_Action(0);
    ASSERT_EQ(win->PagePanel1->selectedPanelIndex(), 0);

    // Year code 2 opens the browse view on the Office page. It selects list 2 and hour button 1,
    // locks the Mass/Office and Auto buttons, enables both resets, moves Label3 off screen and
    // brings Label3bis on.
    win->setOfficeYear(2);
    EXPECT_EQ(win->PagePanel1->selectedPanelIndex(), 1);
    EXPECT_TRUE(win->isViewSundayWeek);
    EXPECT_EQ(win->LitPopupMenu1->listIndex(), 2);
    EXPECT_EQ(win->HourBtn.chosen(), 1); // the Hour of the Hours menu
    EXPECT_FALSE(win->LectLitBtn[0]->isEnabled());
    EXPECT_FALSE(win->LectLitBtn[1]->isEnabled());
    EXPECT_FALSE(win->AutoManualBtn[0]->isEnabled());
    EXPECT_TRUE(win->resetBtn[0]->isEnabled());
    EXPECT_TRUE(win->resetBtn[1]->isEnabled());
    EXPECT_EQ(win->Label1bis->caption(), u"---"_s);
    EXPECT_LT(win->windowRect(win->Label3).left(), 0);
    EXPECT_GT(win->windowRect(win->Label3bis).left(), 0);
    EXPECT_EQ(win->prevIdx, -1);

    // Code 7 selects list 7 and leaves litYear[7] as the only true flag.
    win->setOfficeYear(7);
    EXPECT_EQ(win->LitPopupMenu1->listIndex(), 7);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(win->litYear[i], i == 7) << i;

    // In the browse view the Hours menu only presses the Hour's button.
    win->HoursLitMenu->setListIndex(0);
    EXPECT_EQ(win->HourBtn.chosen(), 5);
    EXPECT_TRUE(win->isViewSundayWeek);

    // The Office reset leaves the browse view and returns to the clock's choice for 10:00.
    win->resetBtn_Action(1);
    EXPECT_FALSE(win->isViewSundayWeek);
    expectShown({ 1, 2, 4, false });
}

} // namespace
