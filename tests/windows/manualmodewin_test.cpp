/*
 * Tests the Manual Mode picker against a live main window. The fixture fills the book tables and
 * menus, places the main window and marks it inited; openPicker chooses Manual and can end the
 * picker's start delay at once. The tests check that opening empties the main window and that
 * picker rows and buttons set the main window's tide, lectionary and year. Some rows close the
 * picker and start a main-window timer that opens another window, while TimerReset returns to
 * Auto. Auto and reset close the picker. The Office page and a language switch that keeps the
 * choice are covered too.
 */
#include "app/mainwin_fixture.h"
#include "core/module1options.h"
#include "text/books.h"
#include "text/localization.h"
#include "text/module1texts.h"
#include "widgets/clrcanvas.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"
#include "windows/calendarwin.h"
#include "windows/manualmodewin.h"
#include "windows/tablewin.h"

#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Null is accepted; flushing deferred deletes after close destroys a window released with
// deleteLater right away, so openWindow reports null at once.
void closeAndRelease(QWidget *window)
{
    if (!window)
        return;
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window on Tuesday of the 3rd week of Lent 2026, in Auto mode,
// with the Manual Mode picker driven as the user would.
class ManualModeTest : public MainWinTest
{
protected:
    void SetUp() override
    {
        MainWinTest::SetUp();
        Localization::overrideInterfaceLanguage("");
        Module1::fillBookTables();
        Module1::pPonjika.clear();
        win->setHourLitMenu();
        // Row 0 is odd and row 1 even.
        win->evenOddMenu->addRow(Module1::kOdd(QString()));
        win->evenOddMenu->addRow(Module1::kEven(QString()));
        win->move(600, 100);
        win->show();
        // With inited false the switch to Manual is ignored, as
        // SwitchIgnoredWhileTheMainWindowFills shows.
        win->inited = true;
    }
    void TearDown() override
    {
        closeAndRelease(ManualModeWin::openWindow());
        closeAndRelease(TableWin::openWindow());
        closeAndRelease(CalendarWin::openWindow());
        // Waits up to five seconds for the return to Auto to finish before the main fixture tears
        // down; a null win passes.
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return !win || !win->TimerReset->isActive(); }, 5000)); // the return to Auto
        Module1::pPonjika.clear();
        Localization::overrideInterfaceLanguage(QString());
        MainWinTest::TearDown();
    }

    // Opens the picker from the Manual button; ready: its start second over.
    ManualModeWin *openPicker(bool ready = true)
    {
        // Row 1 of the Auto/Manual buttons is Manual; calling Timer1_Action stands for the start
        // second passing, before which choices stay in the picker.
        choose(win->AutoManualBtn, 1);
        ManualModeWin *picker = ManualModeWin::openWindow();
        if (picker && ready)
            picker->Timer1_Action();
        return picker;
    }

    ListModel &massList() { return win->massBox->list(); }
};

} // namespace

TEST_F(ManualModeTest, SwitchIgnoredWhileTheMainWindowFills)
{
    // While the main window is not inited no picker opens and Manual stays checked.
    win->inited = false;
    choose(win->AutoManualBtn, 1);
    EXPECT_EQ(ManualModeWin::openWindow(), nullptr);
    EXPECT_TRUE(win->AutoManualBtn[1]->isChecked());
}

TEST_F(ManualModeTest, OpeningEmptiesTheMainWindow)
{
    ManualModeWin *picker = openPicker(false);
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(win->manualModeWin, picker);
    EXPECT_EQ(picker->mainWin, win.get());
    EXPECT_TRUE(picker->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(picker->parentWidget(), win.get());
    // A second Manual opens no second picker.
    choose(win->AutoManualBtn, 1);
    EXPECT_EQ(ManualModeWin::openWindow(), picker);

    EXPECT_EQ(picker->windowTitle(), u"Manual Mode - "_s + win->LectLitBtn[0]->text());
    // The Mass page gives designHeight + 22; the Office page gives + 37.
    EXPECT_EQ(picker->height(), ManualModeWin::designHeight + 22);
    EXPECT_EQ(picker->PagePanel1->selectedPanelIndex(), 0);
    ASSERT_EQ(picker->PopupMenu1->count(), 13);
    EXPECT_EQ(picker->PopupMenu1->listIndex(), 0);
    EXPECT_EQ(picker->PopupMenu1->rowText(0), u"Select a \u201cTime\u201d"_s);
    EXPECT_EQ(picker->PopupMenu1->rowText(3), u"Lent"_s);
    EXPECT_EQ(picker->PopupMenu1->rowText(7), u"Feasts && Solemnities"_s);
    EXPECT_EQ(picker->PopupMenu1->rowText(11), u"Table of Liturgical Years"_s);
    EXPECT_TRUE(picker->lectBtn[1]->isChecked()); // a Tuesday
    EXPECT_TRUE(picker->evenOddBtn[1]->isChecked()); // 2026 is even
    EXPECT_FALSE(picker->lectBtn[0]->isEnabled());
    EXPECT_FALSE(picker->evenOddBtn[0]->isEnabled());

    // Opening clears both lists and the captions, disables the main lectionary buttons and the
    // Hours menu, and stops TimerToday.
    EXPECT_EQ(massList().rowCount(), 0);
    EXPECT_EQ(win->officeBox->list().rowCount(), 0);
    EXPECT_EQ(win->Label1->caption(), u"---"_s);
    EXPECT_EQ(win->Label1bis->caption(), u"---"_s);
    EXPECT_TRUE(win->Label2->caption().isEmpty());
    EXPECT_TRUE(win->Label3->caption().isEmpty());
    EXPECT_FALSE(win->LectLitBtn[0]->isEnabled());
    EXPECT_FALSE(win->LectLitBtn[1]->isEnabled());
    EXPECT_TRUE(win->resetBtn[0]->isEnabled());
    EXPECT_TRUE(win->resetBtn[1]->isEnabled());
    EXPECT_FALSE(win->HoursLitMenu->isEnabled());
    EXPECT_EQ(win->HoursLitMenu->listIndex(), 0);
    EXPECT_FALSE(win->TimerToday->isActive());
    // Beside the main window, tops level.
    EXPECT_EQ(picker->frameGeometry().right() + 1, win->frameGeometry().left());
    EXPECT_EQ(picker->frameGeometry().top(), win->frameGeometry().top());

    // The first second's choices stay in the picker.
    picker->PopupMenu1->setListIndex(3);
    // During the start second the choice does not reach the main window; once inited, the same row
    // fills 39 Mass rows.
    EXPECT_EQ(massList().rowCount(), 0);
    EXPECT_FALSE(picker->lectBtn[0]->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([picker] { return picker->inited; }, 5000));
    picker->PopupMenu1->setListIndex(3);
    EXPECT_EQ(massList().rowCount(), 39);
}

TEST_F(ManualModeTest, MassPickerChains)
{
    ManualModeWin *picker = openPicker();
    ASSERT_TRUE(picker);

    // Lent, Weekdays: the browse view of Lent's weekdays; no year buttons.
    picker->PopupMenu1->setListIndex(3);
    EXPECT_TRUE(win->isViewSundayWeek);
    // Picker rows sit one below the main menu's because row 0 is the prompt: picker row 3 (Lent)
    // is main index 2, row 5 is main index 4.
    EXPECT_EQ(win->PopupMenu1->listIndex(), 2);
    EXPECT_EQ(win->lectBtn.chosen(), 1);
    EXPECT_EQ(massList().rowCount(), 39);
    EXPECT_EQ(massList().listIndex(), -1);
    EXPECT_TRUE(picker->lectBtn[0]->isEnabled());
    EXPECT_FALSE(picker->evenOddBtn[0]->isEnabled());
    EXPECT_TRUE(win->CanvasClr->isVisible());
    EXPECT_EQ(win->Label1->caption(), u"---"_s);

    // Sundays of Lent, every cycle.
    choose(picker->lectBtn, 0);
    EXPECT_EQ(win->lectBtn.chosen(), 0);
    EXPECT_EQ(win->PopupMenu1->listIndex(), 2);
    // Sundays of Lent give 22 rows against 39 for the weekdays.
    EXPECT_EQ(massList().rowCount(), 22);

    // Ordinary Time weekdays follow the picker's year.
    choose(picker->lectBtn, 1);
    picker->PopupMenu1->setListIndex(5);
    EXPECT_EQ(win->PopupMenu1->listIndex(), 4);
    EXPECT_EQ(massList().rowCount(), 204);
    // The year buttons are enabled only for Ordinary Time weekdays; choosing Sundays disables them
    // again.
    EXPECT_TRUE(picker->evenOddBtn[0]->isEnabled());
    EXPECT_TRUE(win->evenOddBtn[1]->isChecked());
    choose(picker->evenOddBtn, 0);
    EXPECT_TRUE(win->evenOddBtn[0]->isChecked());
    choose(picker->lectBtn, 0);
    EXPECT_FALSE(picker->evenOddBtn[0]->isEnabled());

    // Feasts and Solemnities, Memorials.
    picker->PopupMenu1->setListIndex(7);
    // Rows 7 and 8 set the main lectionary buttons to 2 and 3 and disable the picker's own
    // buttons.
    EXPECT_EQ(win->lectBtn.chosen(), 2);
    EXPECT_FALSE(picker->lectBtn[0]->isEnabled());
    EXPECT_FALSE(picker->evenOddBtn[0]->isEnabled());
    EXPECT_GT(massList().rowCount(), 0);
    picker->PopupMenu1->setListIndex(8);
    EXPECT_EQ(win->lectBtn.chosen(), 3);

    // A separator is the prompt: the Mass page empty again.
    picker->PopupMenu1->setListIndex(6);
    // Choosing a separator puts the menu back on row 0 and clears the Mass list, its heading,
    // Label3 and the colour canvas.
    EXPECT_EQ(picker->PopupMenu1->listIndex(), 0);
    EXPECT_EQ(massList().rowCount(), 0);
    EXPECT_TRUE(massList().heading().isEmpty());
    EXPECT_TRUE(win->Label3->caption().isEmpty());
    EXPECT_FALSE(win->CanvasClr->isVisible());
}

TEST_F(ManualModeTest, RowsOpeningOtherWindows)
{
    struct Case
    {
        int row;
        // Pointer to the main-window timer that should start for this row, read through
        // win.get()->*timer.
        Timer *MainWin::*timer;
    };
    const Case cases[]
        = { { 10, &MainWin::TimerCalendar }, { 11, &MainWin::TimerTable }, { 12, &MainWin::TimerKelvadDoc } };
    for (const Case &c : cases) {
        ManualModeWin *picker = openPicker();
        ASSERT_TRUE(picker) << c.row;
        picker->PopupMenu1->setListIndex(c.row);
        // Flushes the picker's deferred deletion so openWindow can be checked at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ManualModeWin::openWindow(), nullptr) << c.row;
        EXPECT_TRUE((win.get()->*c.timer)->isActive()) << c.row;
        EXPECT_TRUE(win->TimerReset->isActive()) << c.row;
        EXPECT_EQ(TableWin::openWindow(), nullptr);
        EXPECT_EQ(CalendarWin::openWindow(), nullptr);
        // Waits first for TimerReset to bring the main window back to Auto, then for the row's
        // timer to open its window.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !win->TimerReset->isActive(); }, 5000));
        // Back in Auto mode.
        EXPECT_TRUE(win->AutoManualBtn[0]->isChecked()) << c.row;
        EXPECT_FALSE(win->isViewSundayWeek) << c.row;
        EXPECT_TRUE(win->LectLitBtn[0]->isEnabled()) << c.row;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(win.get()->*c.timer)->isActive(); }, 5000));
        // Row 10 opens the calendar and row 11 the table; row 12 opens neither of these, and the
        // picker is not reopened.
        EXPECT_EQ(CalendarWin::openWindow() != nullptr, c.row == 10) << c.row;
        EXPECT_EQ(TableWin::openWindow() != nullptr, c.row == 11) << c.row;
        EXPECT_EQ(ManualModeWin::openWindow(), nullptr) << c.row; // not reopened
        closeAndRelease(TableWin::openWindow());
        closeAndRelease(CalendarWin::openWindow());
        // Set again so the next iteration's Manual choice is not ignored.
        win->inited = true;
    }
}

TEST_F(ManualModeTest, AutoButtonAndResetCloseThePicker)
{
    ASSERT_TRUE(openPicker());
    // Choosing Auto closes the picker and, once TimerReset finishes, restores the main window's
    // buttons and Hours menu.
    choose(win->AutoManualBtn, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ManualModeWin::openWindow(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !win->TimerReset->isActive(); }, 5000));
    EXPECT_TRUE(win->AutoManualBtn[0]->isChecked());
    EXPECT_FALSE(win->isViewSundayWeek);
    EXPECT_TRUE(win->LectLitBtn[1]->isEnabled());
    EXPECT_TRUE(win->HoursLitMenu->isEnabled());

    win->inited = true;
    ASSERT_TRUE(openPicker());
    // The reset button closes the picker as well.
    win->resetBtn[0]->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ManualModeWin::openWindow(), nullptr);
}

TEST_F(ManualModeTest, OfficePage)
{
    {
        // The blocker switches the main window to its Office page without running its handlers.
        const QSignalBlocker quiet(win->PagePanel1);
        win->PagePanel1->setSelectedPanelIndex(1);
    }
    win->HoursLitMenu->setListIndex(1);
    ManualModeWin *picker = openPicker();
    ASSERT_TRUE(picker);
    // The picker opens on the Office page, titled after the second lectionary button, and here the
    // Hours menu keeps its choice and stays enabled.
    EXPECT_EQ(picker->PagePanel1->selectedPanelIndex(), 1);
    EXPECT_EQ(picker->height(), ManualModeWin::designHeight + 37);
    EXPECT_EQ(picker->windowTitle(), u"Manual Mode - "_s + win->LectLitBtn[1]->text());
    EXPECT_TRUE(win->HoursLitMenu->isEnabled());
    EXPECT_EQ(win->HoursLitMenu->listIndex(), 1);
    ASSERT_EQ(picker->LitPopupMenu1->count(), 13);
    EXPECT_EQ(picker->LitPopupMenu1->rowText(7), u"Feasts && Solemnities"_s);
    EXPECT_EQ(picker->LitPopupMenu1->rowText(8), MainWinTexts::kMemoryTitle(QString()));
    // Label1 stays grey (0x808080) until a tide is chosen, then turns black.
    EXPECT_EQ(picker->Label1->textColor(), QColor(QRgb(0x808080)));
    EXPECT_FALSE(picker->evenOddMenu->isEnabled());
    EXPECT_EQ(picker->evenOddMenu->count(), 2);

    picker->LitPopupMenu1->setListIndex(3);
    EXPECT_TRUE(win->isViewSundayWeek);
    EXPECT_TRUE(picker->Timer2->isActive());
    EXPECT_EQ(picker->Label1->textColor(), QColor(QRgb(0x000000)));
    EXPECT_TRUE(win->menuHoursInited);
    EXPECT_TRUE(win->resetBtn[1]->isEnabled());

    // The year menu follows the main window's Office of Readings button.
    setCheckedQuietly(win->HourBtn[3]);
    // Timer2_Action re-reads the main window's Hour buttons: the year menu is enabled only while
    // HourBtn[3] is checked, and only then is its choice passed to the main window.
    picker->Timer2_Action();
    EXPECT_TRUE(picker->evenOddMenu->isEnabled());
    picker->evenOddMenu->setListIndex(1);
    EXPECT_EQ(win->evenOddMenu->listIndex(), 1);
    setCheckedQuietly(win->HourBtn[0]);
    picker->Timer2_Action();
    EXPECT_FALSE(picker->evenOddMenu->isEnabled());
    picker->evenOddMenu->setListIndex(0);
    EXPECT_EQ(win->evenOddMenu->listIndex(), 1); // another Hour: ignored

    // A separator empties the Office page.
    picker->LitPopupMenu1->setListIndex(9);
    // A separator resets the menu to row 0, stops Timer2, greys Label1 and empties the Office list
    // and the Hours menu.
    EXPECT_EQ(picker->LitPopupMenu1->listIndex(), 0);
    EXPECT_FALSE(picker->Timer2->isActive());
    EXPECT_EQ(picker->Label1->textColor(), QColor(QRgb(0x808080)));
    EXPECT_EQ(win->officeBox->list().rowCount(), 0);
    EXPECT_FALSE(win->HoursLitMenu->isEnabled());
    EXPECT_EQ(win->HoursLitMenu->listIndex(), 0);
}

TEST_F(ManualModeTest, LanguageSwitchKeepsTheChoice)
{
    ManualModeWin *picker = openPicker();
    ASSERT_TRUE(picker);
    picker->PopupMenu1->setListIndex(3);
    ASSERT_EQ(massList().rowCount(), 39);

    Module1::options.pLanguage = true;
    const QString bn = u"bn"_s;
    // prepareReset rebuilds the texts in Bangla while keeping row 3 and the Weeks button; row 3
    // reads as index 2 of kTides split at '*'.
    picker->prepareReset();
    EXPECT_TRUE(picker->inited);
    EXPECT_EQ(picker->PopupMenu1->listIndex(), 3);
    EXPECT_EQ(picker->PopupMenu1->rowText(3), Module1::kTides(bn).split(u'*').value(2));
    EXPECT_TRUE(picker->lectBtn[1]->isChecked());
    EXPECT_EQ(picker->lectBtn[1]->text(), Module1::kWeeks(bn));
    EXPECT_TRUE(picker->windowTitle().startsWith(Module1::kManualMode(bn) + u" - "_s));
    EXPECT_EQ(win->lectBtn.chosen(), 1);
    EXPECT_EQ(win->PopupMenu1->listIndex(), 2);
    EXPECT_EQ(massList().rowCount(), 39);
}
