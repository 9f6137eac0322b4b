/*
 * Drives one fixture-made MainWin and checks its outward state: where each control sits at
 * creation and after a resize, what switching between the Mass and Office pages does to titles,
 * notices and list selections, and how the reset paths bring moved pages back to today. Further
 * tests cover the colours under light and dark appearance, recaptioning between English and
 * Bangla, the welcome box and the season lookup. Most tests call the window's handlers directly
 * and read its public fields, so they depend on the fixture's clock, its Module1::options and its
 * helpers choose, setCheckedQuietly and setAppearance.
 */
#include "calendar/yearanchors.h"
#include "mainwin_fixture.h"
#include "messageboxes.h"
#include "text/localization.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "widgets/clrcanvas.h"
#include "widgets/fontsize.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/picturebutton.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

// Appends rows captioned "row 0", "row 1" and so on to the list's backing list; with zero rows the
// list is left as it was.
void fill(ListBox *list, int rows)
{
    for (int i = 0; i < rows; ++i)
        list->list().addRow({ QStringLiteral("row %1").arg(i) });
}

} // namespace

// The control set: every control in its place with its settings at creation.
TEST_F(MainWinTest, ControlsStandWhereTheWindowPutsThem)
{
    // One expected placement: the name is printed when the check fails, and rect is compared with
    // MainWin::windowRect for the control.
    struct Place
    {
        const char *name;
        QWidget *control;
        QRect rect;
    };
    // Rectangles are in window coordinates at the 920 by 480 content size; a negative left, as for
    // HourBtn 5 at -287, puts the control left of the content area, where the pickers are parked.
    const Place places[] = {
        { "massBox", win->massBox, { 0, 53, 922, 189 } },
        { "officeBox", win->officeBox, { 0, 53, 922, 189 } },
        { "PagePanel1", win->PagePanel1, { -3, 51, 927, 218 } },
        // The pane inside its frame; the menus above its right end.
        { "textFld", win->textFld, { 0, 272, 918, 207 } },
        { "fontMenu (seven up, two left)", win->fontMenu, { 764, 246, 98, 20 } },
        { "sizeMenu (seven up, two left)", win->sizeMenu, { 866, 246, 46, 20 } },
        { "CanvasClr", win->CanvasClr, { 5, 33, 44, 16 } },
        { "Label6", win->Label6, { 58, 31, 34, 20 } },
        { "AutoManualBtn 1 (two right)", win->AutoManualBtn[1], { 71, 2, 86, 20 } },
        { "LectLitBtn 0", win->LectLitBtn[0], { 393, 30, 64, 20 } },
        { "resetBtn 0 (two points down)", win->resetBtn[0], { 8, 247, 130, 20 } },
        { "resetBtn 1 (two points down)", win->resetBtn[1], { 8, 247, 130, 20 } },
        { "Label1", win->Label1, { 150, 245, 185, 20 } },
        { "Label2bis", win->Label2bis, { 340, 245, 444, 20 } },
        { "Canvas6 (two points left)", win->Canvas6, { 872, 4, 22, 20 } },
        { "Canvas7 (three points left)", win->Canvas7, { 895, 4, 20, 20 } },
        { "HourBtn 5", win->HourBtn[5], { -287, 314, 117, 20 } },
        { "lectBtn 2", win->lectBtn[2], { -256, 158, 180, 20 } },
        { "evenOddBtn 1", win->evenOddBtn[1], { -158, 136, 89, 20 } },
        { "LitPopupMenu1", win->LitPopupMenu1, { -287, 282, 184, 20 } },
        { "extraBox", win->extraBox, { -130, 493, 102, 74 } },
    };
    // EXPECT rather than ASSERT, so every misplaced control is reported by name in one run instead
    // of stopping at the first.
    for (const Place &place : places)
        EXPECT_EQ(win->windowRect(place.control), place.rect) << place.name;

    // The control arrays hold exactly these counts; the index checks below, such as HourBtn[5] and
    // lectBtn[3], rely on them.
    EXPECT_EQ(win->AutoManualBtn.size(), 2);
    EXPECT_EQ(win->lectBtn.size(), 4);
    EXPECT_EQ(win->evenOddBtn.size(), 2);
    EXPECT_EQ(win->HourBtn.size(), 6);
    EXPECT_EQ(win->LectLitBtn.size(), 2);
    // The resize test measures its offsets against this 920 by 480 start, for example 1200 - 920 =
    // 280 extra width.
    EXPECT_EQ(win->content()->minimumSize(), QSize(920, 400));
    EXPECT_EQ(win->content()->size(), QSize(920, 480));
    EXPECT_EQ(win->windowTitle(), QStringLiteral("Tamberlo"));

    // Pickers: off the content area, the Mass ones hidden, odd/even disabled.
    EXPECT_LT(win->windowRect(win->Canvas3).right(), 0);
    // A right edge below zero means the whole picker lies outside the visible content.
    EXPECT_LT(win->windowRect(win->Canvas4).right(), 0);
    EXPECT_TRUE(win->lectBtn[2]->isHidden());
    EXPECT_FALSE(win->evenOddBtn[0]->isEnabled());
    EXPECT_TRUE(win->extraBox->isHidden());
    EXPECT_EQ(win->lectBtn[3]->text(), QStringLiteral("Opt Memories"));
    EXPECT_EQ(win->HourBtn[3]->text(), MainWinTexts::kReadingCapt(QString()));
    EXPECT_EQ(win->fontMenu->toolTip(), MainWinTexts::kBanglaCommon(QString()));

    // After the Open handlers: titles and notices empty, Gloria italic.
    for (Label *l : { win->Label2, win->Label2bis, win->Label3, win->Label3bis })
        EXPECT_TRUE(l->caption().isEmpty());
    // These values are set by the Open handlers that the window's constructor runs, not by the
    // layout.
    EXPECT_TRUE(win->Label6->font().italic());
    EXPECT_EQ(win->gloriaLen, 34);
    // Seven size rows with row 2 reading "16"; index 2 is the size the first-run tests expect when
    // no usable settings exist.
    EXPECT_EQ(win->sizeMenu->count(), 7);
    EXPECT_EQ(win->sizeMenu->rowText(2), QStringLiteral("16"));
    EXPECT_EQ(win->fontMenu->rowText(0), QStringLiteral("System"));
    // Row 1 begins with a dash; the close test earlier in this document sets that row directly, as
    // a row the user cannot pick.
    EXPECT_TRUE(win->fontMenu->rowText(1).startsWith(u'-'));

    // Properties with their initial values.
    EXPECT_EQ(win->forcingHour, -1);
    // Twelve flags, all off until the calendar marks a liturgical year as shown.
    EXPECT_EQ(win->litYear.size(), 12u);
    for (bool shown : win->litYear)
        EXPECT_FALSE(shown);
    EXPECT_TRUE(win->theArray.isEmpty());
    EXPECT_TRUE(win->arrayPair.isEmpty());
    EXPECT_FALSE(win->inited);
    EXPECT_EQ(win->massBox->list().columnCount(), 5);
    EXPECT_TRUE(win->massBox->list().hasHeading());

    // Only TimerTops runs without being armed.
    const std::pair<Timer *, int> timers[]
        = { { win->Timer1, 50 }, { win->TimerCheckUpdates, 5000 }, { win->TimerToday, 1000 }, { win->TimerTable, 100 },
              { win->TimerCalendar, 100 }, { win->TimerReset, 50 }, { win->TimerKelvadDoc, 100 } };
    // Each armed-on-demand timer has its own period and stays Off until some handler sets a mode.
    for (const auto &[timer, period] : timers) {
        EXPECT_EQ(timer->interval(), period);
        EXPECT_EQ(timer->mode(), Timer::Mode::Off);
    }
    // TimerTops is the one timer already repeating at creation, every 400.
    EXPECT_EQ(win->TimerTops->interval(), 400);
    EXPECT_EQ(win->TimerTops->mode(), Timer::Mode::Multiple);
}

TEST_F(MainWinTest, ResizingStretchesListsAndMovesRightControls)
{
    win->show();
    // The menu bar stands above the content area.
    win->resize(1200, 600 + win->menuBar()->height());
    QApplication::processEvents();
    ASSERT_EQ(win->content()->size(), QSize(1200, 600));
    // Content grew by 280 wide and 120 high: massBox 922 + 280 = 1202, textFld height 207 + 120 =
    // 327, and right-hand controls such as Canvas6 and sizeMenu move right by the same 280 while
    // resetBtn stays put.
    EXPECT_EQ(win->windowRect(win->massBox), QRect(0, 53, 1202, 189));
    EXPECT_EQ(win->windowRect(win->PagePanel1), QRect(-3, 51, 1207, 218));
    EXPECT_EQ(win->windowRect(win->textFld), QRect(0, 272, 1198, 327));
    EXPECT_EQ(win->windowRect(win->Label3).width(), 760);
    EXPECT_EQ(win->windowRect(win->Canvas6).left(), 872 + 280);
    EXPECT_EQ(win->windowRect(win->sizeMenu).left(), 866 + 280);
    EXPECT_EQ(win->windowRect(win->resetBtn[0]), QRect(8, 247, 130, 20));
    // Canvas5 moves by about half the widening (303 at width 921, 443 at 1200), and LectLitBtn 0
    // keeps its 93 offset from it; the parked Canvas4 stays at -307.
    EXPECT_EQ(win->windowRect(win->Canvas5).left(), 443);
    EXPECT_EQ(win->windowRect(win->LectLitBtn[0]).left(), 443 + 93);
    EXPECT_EQ(win->windowRect(win->Canvas4).left(), -307);

    // One point wider than the 920 start: massBox becomes 923 wide, and only the widths follow, as
    // the height here includes the menu bar.
    win->resize(921, 480);
    QApplication::processEvents();
    EXPECT_EQ(win->windowRect(win->Canvas5).left(), 303);
    EXPECT_EQ(win->windowRect(win->massBox), QRect(0, 53, 923, 189));
}

// Each Event_Maximize flips the flag, and Event_Restore clears it whatever its state before.
TEST_F(MainWinTest, MaximizeTogglesAndRestoreClears)
{
    win->Event_Maximize();
    EXPECT_TRUE(win->maximized);
    win->Event_Maximize();
    EXPECT_FALSE(win->maximized);
    win->Event_Maximize();
    win->Event_Restore();
    EXPECT_FALSE(win->maximized);
}

// The Mass list has three rows with the third selected, the Office list a single row; the spies
// count later re-selections on each.
TEST_F(MainWinTest, PageSwitchKeepsNoticesAndParksTheOtherTitle)
{
    fill(win->massBox, 3);
    fill(win->officeBox, 1);
    win->massBox->setListIndex(2);
    win->LitPopupMenu1->removeAllRows();
    win->LitPopupMenu1->addRow(QStringLiteral("Advent"));
    // The second row already holds a doubled ampersand and is taken as it stands; the third holds
    // a single one and is doubled when it becomes a caption.
    win->LitPopupMenu1->addRow(QStringLiteral("Feasts && Solemnities"));
    win->LitPopupMenu1->addRow(QStringLiteral("Saints & Martyrs"));
    win->LitPopupMenu1->setListIndex(1);
    win->Label2->setCaption(QStringLiteral("moved"));
    win->Label2bis->setCaption(QStringLiteral("vigil"));
    win->resetBtn[0]->setEnabled(false);
    win->resetBtn[1]->setEnabled(true);
    QSignalSpy massChanges(win->massBox, &ListBox::changed);
    QSignalSpy officeChanges(win->officeBox, &ListBox::changed);

    // Choosing the Office page stores its index in pMassLit and copies the chosen season row into
    // Label3bis.
    choose(win->LectLitBtn, 1);
    EXPECT_EQ(win->PagePanel1->selectedPanelIndex(), 1);
    EXPECT_EQ(Module1::options.pMassLit, 1);
    EXPECT_EQ(win->Label3bis->caption(), QStringLiteral("Feasts && Solemnities"));
    EXPECT_EQ(win->Label3bis->text(), QStringLiteral("Feasts & Solemnities"));
    // The shown title is centred: (920 - 480) / 2 = 220; the other page's title is parked at x =
    // -2000 and the two swap on every switch.
    EXPECT_EQ(win->Label3bis->x(), (920 - 480) / 2);
    EXPECT_EQ(win->Label3->x(), -2000);
    EXPECT_TRUE(win->HoursLitMenu->isVisibleTo(win.get()));
    EXPECT_EQ(win->Label1bis->caption(), QStringLiteral("---"));
    EXPECT_EQ(officeChanges.count(), 0); // one row: not re-selected

    choose(win->LectLitBtn, 0);
    // Back on the Mass page, its selected row (index 2) is re-selected once, while the notices in
    // Label2 and Label2bis keep their captions.
    EXPECT_EQ(massChanges.count(), 1);
    EXPECT_EQ(win->Label1->caption(), win->dateText(win->todayDate));
    EXPECT_EQ(win->Label2->caption(), QStringLiteral("moved"));
    EXPECT_EQ(win->Label2bis->caption(), QStringLiteral("vigil"));
    EXPECT_EQ(win->Label3bis->x(), -2000);
    EXPECT_EQ(win->Label3->x(), 220);
    EXPECT_FALSE(win->HoursLitMenu->isVisibleTo(win.get()));
    // The selected row, selected again, brings its chip back.
    EXPECT_TRUE(win->CanvasClr->isVisibleTo(win.get()));

    // A row holding one ampersand gets it doubled, so one shows.
    win->LitPopupMenu1->setListIndex(2);
    choose(win->LectLitBtn, 1);
    EXPECT_EQ(win->Label3bis->caption(), QStringLiteral("Saints && Martyrs"));

    // On the Mass page the Feasts and the Memorials lists name themselves.
    setCheckedQuietly(win->lectBtn[2]);
    choose(win->LectLitBtn, 0);
    EXPECT_EQ(win->Label3->caption(), Module1::kSaints(QString()));
    setCheckedQuietly(win->lectBtn[3]);
    choose(win->LectLitBtn, 0);
    EXPECT_EQ(win->Label3->caption(), Module1::kOptMemoriesTitle(QString()));
}

// Starts from a moved state: both reset buttons on, the Mass page button off, an Hour forced and
// the Bible pane hidden while pBanglaTxt asks for it.
TEST_F(MainWinTest, ResetButtonReturnsTheMovedPagesToToday)
{
    win->resetBtn[0]->setEnabled(true);
    win->resetBtn[1]->setEnabled(true);
    win->LectLitBtn[0]->setEnabled(false);
    win->forcingHour = 3;
    Module1::options.pBanglaTxt = true;
    win->textFld->hide();

    // One click recomputes today: the forced Hour goes back to -1, the page button is re-enabled,
    // the pane is shown because pBanglaTxt is set, both reset buttons turn off and TimerToday
    // repeats again.
    QTest::mouseClick(win->resetBtn[0], Qt::LeftButton);
    EXPECT_FALSE(win->isAuto); // the Mass list build took today's row
    EXPECT_GE(win->massBox->listIndex(), 0);
    EXPECT_TRUE(win->inited);
    EXPECT_EQ(win->forcingHour, -1);
    EXPECT_TRUE(win->LectLitBtn[0]->isEnabled());
    EXPECT_FALSE(win->textFld->isHidden());
    EXPECT_FALSE(win->resetBtn[0]->isEnabled());
    EXPECT_FALSE(win->resetBtn[1]->isEnabled());
    EXPECT_EQ(win->TimerToday->mode(), Timer::Mode::Multiple);
}

// With a manual-mode window open, the reset action only hides that window; forcingHour and the
// reset button keep their values.
TEST_F(MainWinTest, ResetButtonOnlyClosesAnOpenManualModeWindow)
{
    QWidget manual;
    win->manualModeWin = &manual;
    manual.show();
    win->resetBtn[0]->setEnabled(true);
    win->forcingHour = 2;

    win->resetBtn_Action(0);
    EXPECT_FALSE(manual.isVisible());
    EXPECT_FALSE(win->isAuto);
    EXPECT_EQ(win->forcingHour, 2);
    EXPECT_TRUE(win->resetBtn[0]->isEnabled());
}

// doClickReset empties the date lines to "---", puts the click-reset note into both notice lines,
// whitens and hides the colour chip, stops TimerToday and empties and hides the pane and font
// menu.
TEST_F(MainWinTest, LeavingTodayClearsTheDetailAndStopsTheClock)
{
    win->TimerToday->setMode(Timer::Mode::Multiple);
    win->CanvasClr->show();
    win->textFld->setPlainText(QStringLiteral("verse"));

    win->doClickReset();
    for (Label *line : { win->Label1, win->Label1bis })
        EXPECT_EQ(line->caption(), QStringLiteral("---"));
    for (Label *line : { win->Label2, win->Label2bis })
        EXPECT_EQ(line->caption(), Module1::kClickReset(QString()));
    EXPECT_FALSE(win->CanvasClr->isVisibleTo(win.get()));
    EXPECT_EQ(win->CanvasClr->mColor(), QRgb(0xFFFFFF));
    EXPECT_EQ(win->TimerToday->mode(), Timer::Mode::Off);
    EXPECT_TRUE(win->textFld->toPlainText().isEmpty());
    EXPECT_TRUE(win->textFld->isHidden());
    EXPECT_TRUE(win->fontMenu->isHidden());
}

// A single shot of TimerReset runs the return to auto mode; QTRY waits up to 1000 for the timer to
// drop back to Off.
TEST_F(MainWinTest, BackToAutoModeRecomputesBothPages)
{
    win->isViewSundayWeek = true;
    win->resetBtn[0]->setEnabled(true);
    win->forcingHour = 4;
    win->LectLitBtn[1]->setEnabled(false);
    // With pBanglaTxt off, the recomputed page keeps the pane and size menu hidden.
    Module1::options.pBanglaTxt = false;

    win->TimerReset->setMode(Timer::Mode::Single);
    QTRY_VERIFY_WITH_TIMEOUT(win->TimerReset->mode() == Timer::Mode::Off, 1000);
    EXPECT_FALSE(win->isViewSundayWeek);
    EXPECT_EQ(win->AutoManualBtn.chosen(), 0);
    EXPECT_FALSE(win->isAuto); // the Mass list build took today's row
    EXPECT_GE(win->massBox->listIndex(), 0);
    EXPECT_EQ(win->forcingHour, -1);
    EXPECT_TRUE(win->LectLitBtn[1]->isEnabled());
    EXPECT_FALSE(win->resetBtn[0]->isEnabled());
    EXPECT_TRUE(win->textFld->isHidden());
    EXPECT_TRUE(win->sizeMenu->isHidden());
}

// The welcome box runs its own modal loop, so a zero-delay timer inspects it from inside that
// loop, records both texts and clicks Cancel by caption so setWelcome returns.
TEST_F(MainWinTest, WelcomeAsksInTheInterfaceLanguageWithBanglaBelow)
{
    QString text, explanation;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        explanation = box->informativeText();
        for (QAbstractButton *button : box->buttons())
            if (button->text() == Module1::kCancel(QString()))
                button->click();
    });
    win->setWelcome();
    // The main text is in the interface language (English here) and the informative text is the
    // Bangla version.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Welcome, \nPlease set")));
    EXPECT_EQ(explanation, MainWinTexts::kWelcome1(QStringLiteral("bn")));
}

// pClrList on gives blue date lines and the 0xFFFEC2 pane; setAreaBackClr with it off turns the
// pane white.
TEST_F(MainWinTest, DateLinesAndTextPaneFollowTheAppearance)
{
    Module1::options.pClrList = true;
    win->Event_Paint();
    EXPECT_EQ(win->Label1->textColor(), QColor(0x0000FF));
    EXPECT_EQ(win->Label1bis->textColor(), QColor(0x0000FF));
    EXPECT_EQ(win->textFld->palette().color(QPalette::Base), QColor(0xFFFEC2));
    Module1::options.pClrList = false;
    win->setAreaBackClr();
    EXPECT_EQ(win->textFld->palette().color(QPalette::Base), QColor(0xFFFFFF));

    // Switching to dark re-selects the shown row and writes today's date again.
    fill(win->massBox, 2);
    win->massBox->setListIndex(1);
    win->resetBtn[0]->setEnabled(false);
    QSignalSpy massChanges(win->massBox, &ListBox::changed);
    Module1::options.pClrList = true;
    // In dark appearance the date lines turn cyan and the pane stays white even though pClrList is
    // on, and txtColor follows Appearance::textColor().
    setAppearance(true);
    EXPECT_TRUE(Appearance::isDark());
    EXPECT_EQ(win->Label1->textColor(), QColor(0x00FFFF));
    EXPECT_EQ(win->Label1bis->textColor(), QColor(0x00FFFF));
    EXPECT_EQ(win->textFld->palette().color(QPalette::Base), QColor(0xFFFFFF));
    EXPECT_EQ(win->txtColor, Appearance::textColor());
    EXPECT_EQ(massChanges.count(), 1);
    EXPECT_EQ(win->Label1->caption(), win->dateText(win->todayDate));

    // Same text colour: nothing is re-selected; a moved page keeps "---".
    win->Event_Paint();
    EXPECT_EQ(massChanges.count(), 1);
    win->resetBtn[0]->setEnabled(true);
    setAppearance(false);
    EXPECT_EQ(massChanges.count(), 2);
    EXPECT_EQ(win->Label1->caption(), QStringLiteral("---"));
}

TEST_F(MainWinTest, CaptionsSwitchToBanglaAndBackToTheSameLayout)
{
    // Label7 holds two captions joined by a space, which resetCaptions must translate part by
    // part.
    win->Label7->setCaption(MainWinTexts::kCreed(QString()) + QStringLiteral(" ") + MainWinTexts::kSequence(QString()));
    win->resetCaptions(false);
    const QRect label7 = win->windowRect(win->Label7);
    EXPECT_EQ(win->Label6->width(), 34);
    EXPECT_EQ(label7.left(), 98);
    // In English the date line sits one point below the reset button's top, in Bangla two.
    EXPECT_EQ(win->windowRect(win->Label1).top(), win->windowRect(win->resetBtn[0]).top() + 1);

    Module1::options.pLanguage = true;
    const QString bn = QStringLiteral("bn");
    win->resetCaptions(false);
    EXPECT_EQ(win->Label6->caption(), MainWinTexts::kGloria(bn));
    EXPECT_EQ(win->Label7->caption(), MainWinTexts::kCreed(bn) + QStringLiteral(" ") + MainWinTexts::kSequence(bn));
    EXPECT_EQ(win->resetBtn[1]->text(), Module1::kReset(bn));
    EXPECT_NE(win->resetBtn[0]->text(), Module1::kReset(QString()));
    EXPECT_EQ(win->AutoManualBtn[1]->text(), MainWinTexts::kManual(bn));
    EXPECT_EQ(win->LectLitBtn[1]->text(), MainWinTexts::kLitHor(bn));
    // Each radio button must be at least as wide as its size hint so the Bangla caption is not cut
    // off.
    for (QRadioButton *button :
        { win->AutoManualBtn[0], win->AutoManualBtn[1], win->LectLitBtn[0], win->LectLitBtn[1] })
        EXPECT_GE(button->width(), button->sizeHint().width()) << "caption cut off";
    EXPECT_NE(win->windowTitle(), QStringLiteral("Tamberlo"));
    EXPECT_EQ(win->Label6->width(), 57);
    EXPECT_EQ(win->windowRect(win->Label7).left(), 126);
    for (Label *line : { win->Label1, win->Label1bis, win->Label2, win->Label2bis })
        EXPECT_EQ(win->windowRect(line).top(), win->windowRect(win->resetBtn[0]).top() + 2);
    // In Bangla the labels, radio buttons and Hours menu take pTxtSize, the Mass list 14 and the
    // Office rows height 20; English returns these to 0 and -1.
    EXPECT_EQ(fontSize(win->Label6), Module1::options.pTxtSize);
    EXPECT_EQ(fontSize(win->AutoManualBtn[0]), Module1::options.pTxtSize);
    EXPECT_EQ(fontSize(win->massBox), 14);
    EXPECT_EQ(win->officeBox->defaultRowHeight(), 20);
    EXPECT_EQ(fontSize(win->HoursLitMenu), Module1::options.pTxtSize);
    EXPECT_GE(win->HoursLitMenu->width(), 112); // wider where an Hour would be cut
    EXPECT_EQ(win->HoursLitMenu->count(), 8);
    // resetCaptions(false) only recaptions and does not rebuild the Mass list, so isAuto is
    // untouched.
    EXPECT_FALSE(win->isAuto); // recaption only

    Module1::options.pLanguage = false;
    // Called twice so the English layout must come out the same on repeat, matching the rectangle
    // taken at the start.
    win->resetCaptions(false);
    win->resetCaptions(false);
    EXPECT_EQ(win->windowTitle(), QStringLiteral("Tamberlo"));
    EXPECT_EQ(win->Label6->width(), 34);
    EXPECT_EQ(win->windowRect(win->Label7), label7);
    EXPECT_EQ(win->Label7->caption(),
        MainWinTexts::kCreed(QString()) + QStringLiteral(" ") + MainWinTexts::kSequence(QString()));
    EXPECT_EQ(fontSize(win->Label6), 0);
    EXPECT_EQ(fontSize(win->officeBox), 0);
    EXPECT_EQ(win->massBox->defaultRowHeight(), -1);
    EXPECT_EQ(win->HoursLitMenu->width(), 134);
    EXPECT_EQ(win->LectLitBtn[1]->width(), 70);
}

// With inited set, resetCaptions(true) recomputes the Mass page: today's row is selected, its
// detail replaces the note, and the reset button turns off.
TEST_F(MainWinTest, CaptionsWithResetRefillPagesAndRenewTheClickNote)
{
    win->Label2->setCaption(Module1::kClickReset(QString()));
    win->Label2bis->setCaption(QStringLiteral("Vigil Mass"));
    win->inited = true;
    win->resetBtn[0]->setEnabled(true);
    Module1::options.pLanguage = true;

    win->resetCaptions(true);
    EXPECT_TRUE(win->inited);
    EXPECT_FALSE(win->resetBtn[0]->isEnabled()); // the Mass page was recomputed
    // Back on today's row, whose detail replaced the note.
    EXPECT_GE(win->massBox->listIndex(), 0);
    EXPECT_NE(win->Label2->caption(), Module1::kClickReset(QString()));

    // A page left off today keeps the note, renewed in the new language.
    win->Label2->setCaption(Module1::kClickReset(QString()));
    // With inited cleared the page is not recomputed; the note is only rewritten in Bangla and
    // both date lines show the fixture clock's date.
    win->inited = false;
    win->resetCaptions(true);
    EXPECT_EQ(win->Label2->caption(), Module1::kClickReset(QStringLiteral("bn")));
    EXPECT_EQ(win->Label1->caption(), win->dateText(clock.now()));
    EXPECT_EQ(win->Label1bis->caption(), win->Label1->caption());
}

// The Memorials caption follows an interface language override (English, then Italian); with the
// override cleared and pLanguage on it becomes Bangla.
TEST_F(MainWinTest, MemorialsButtonCaptionInEachLanguage)
{
    win->lectBtn_Open(3);
    EXPECT_EQ(win->lectBtn[3]->text(), QStringLiteral("Opt Memories"));
    Localization::overrideInterfaceLanguage(QStringLiteral("it"));
    win->lectBtn_Open(3);
    EXPECT_EQ(win->lectBtn[3]->text(), QStringLiteral("Memorie facoltative"));
    Localization::overrideInterfaceLanguage(QString());
    Module1::options.pLanguage = true;
    win->lectBtn_Open(3);
    EXPECT_EQ(win->lectBtn[3]->text(), Module1::kOptMemoriesTitle(QStringLiteral("bn")));
}

// The Office lists ask for the season of a date; the answer leaves the
// pickers' guard open, and empty anchors are computed first.
TEST_F(MainWinTest, SeasonOfADateOpensThePickerGuard)
{
    // Each moment with the season number ResetSolemnitySeason must return; pairs one minute apart
    // fix the switch points, such as 24 December going from 0 to 1 at 16:00 and 29 November from 4
    // to 0.
    const struct
    {
        QDateTime moment;
        int season;
    } cases[] = {
        { QDateTime(QDate(2025, 12, 24), QTime(15, 59)), 0 },
        { QDateTime(QDate(2025, 12, 24), QTime(16, 0)), 1 },
        { QDateTime(QDate(2025, 11, 29), QTime(15, 59)), 4 },
        { QDateTime(QDate(2025, 11, 29), QTime(16, 0)), 0 },
        { QDateTime(QDate(2025, 1, 12), QTime(23, 59)), 1 },
        { QDateTime(QDate(2025, 1, 13), QTime(0, 0)), 4 },
        { QDateTime(QDate(2025, 3, 5), QTime(0, 0)), 2 },
        { QDateTime(QDate(2025, 4, 19), QTime(20, 0)), 2 },
        { QDateTime(QDate(2025, 4, 20), QTime(0, 0)), 3 },
        { QDateTime(QDate(2025, 6, 8), QTime(23, 59)), 3 },
        { QDateTime(QDate(2025, 6, 9), QTime(0, 0)), 4 },
    };
    // The fixture clock is pinned before the loop, so every case is computed against the same now.
    clock.setNow(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
    for (const auto &c : cases) {
        // The anchors and inited are cleared before each case, so every call must both rebuild
        // pPonjika and set inited.
        Module1::pPonjika.clear();
        win->inited = false;
        EXPECT_EQ(win->ResetSolemnitySeason(c.moment), c.season) << c.moment.toString().toStdString();
        EXPECT_TRUE(win->inited);
        EXPECT_FALSE(Module1::pPonjika.isEmpty());
    }
    // With inited already set the result is unchanged and the flag stays set; the anchors are
    // cleared again at the end.
    win->inited = true;
    EXPECT_EQ(win->ResetSolemnitySeason(cases[0].moment), 0);
    EXPECT_TRUE(win->inited);
    Module1::pPonjika.clear();
}

// A first run: the answerer takes the welcome box, and QTRY waits up to 1000 for the first fill to
// set inited.
TEST_F(MainWinTest, ScreenshotOfTheOpenWindow)
{
    MessageBoxAnswerer user; // the first run's welcome
    win->Event_Open();
    win->show();
    QTRY_VERIFY_WITH_TIMEOUT(win->inited, 1000); // the first fill has run
    QApplication::processEvents();
    const QImage shot = win->grab().toImage();
    EXPECT_EQ(shot.width(), win->width());
    // The shots go into a temporary folder, which QTemporaryDir removes when it goes out of scope.
    const QTemporaryDir shots;
    EXPECT_TRUE(shot.save(shots.filePath(QStringLiteral("mainwin.png"))));

    // A second shot after recaptioning in Bangla with a refill of the pages.
    Module1::options.pLanguage = true;
    win->resetCaptions(true);
    QApplication::processEvents();
    EXPECT_TRUE(win->grab().save(shots.filePath(QStringLiteral("mainwin-bn.png"))));
}
