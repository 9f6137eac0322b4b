// Switching between the Mass and Office pages, the Reset buttons and the
// return to Auto mode.
#include "core/module1options.h"
#include "mainwin.h"
#include "text/datetext.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "widgets/caption.h"
#include "widgets/clrcanvas.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

// The moment becomes a LitDate and is spelled out according to the current Bangla mode, so the
// same call follows the interface language.
QString MainWin::dateText(const QDateTime &moment) const
{
    return Module1::returnBanglaDate(LitDate::fromDateTime(moment), Module1::banglaMode());
}

// Setting a list's index to its own value makes the list handle its current row again.
void MainWin::reselect(ListBox *list)
{
    list->setListIndex(list->listIndex());
}

// Page 0 writes Label1 and any other page writes Label1bis. While that page's Reset button is
// enabled, which resetBtn_Action reads as the page having moved away from Auto, the line shows
// "---" instead of today's date.
void MainWin::setDateLine(int page)
{
    Label *line = page == 0 ? Label1 : Label1bis;
    line->setCaption(resetBtn[page]->isEnabled() ? QStringLiteral("---") : dateText(todayDate));
}

// The centre is computed from Label3's width for both labels. For example, a content width of 600
// and a label width of 200 give x = 200. The label that is not in use is moved to x -2000 rather
// than hidden.
void MainWin::LectLitBtn_Action(int index)
{
    PagePanel1->setSelectedPanelIndex(index);
    Module1::options.pMassLit = index;
    const int x = (m_content->width() - Label3->width()) / 2;
    if (index != 0) {
        Label3bis->setCaption(Caption::listTitle(LitPopupMenu1->selectedText()));
        setLeft(Label3, -2000);
        setLeft(Label3bis, x);
        Label3bis->show();
        HoursLitMenu->show();
        return;
    }
    // A checked lectBtn[2] gives the saints title and a checked lectBtn[3] the optional memorials
    // title; otherwise the Mass menu's selection is used.
    QString title = PopupMenu1->selectedText();
    if (lectBtn[2]->isChecked())
        title = Module1::kSaints(Module1::options.lang());
    else if (lectBtn[3]->isChecked())
        title = Module1::kOptMemoriesTitle(Module1::options.lang());
    Label3->setCaption(title);
    setLeft(Label3, x);
    Label3->show();
    setLeft(Label3bis, -2000);
}

void MainWin::showPagePickers()
{
    const int page = PagePanel1->selectedPanelIndex();
    Canvas3->setVisible(page == 0);
    Canvas4->setVisible(page == 1);
}

void MainWin::PagePanel1_Change()
{
    const int page = PagePanel1->selectedPanelIndex();
    showPagePickers();
    CanvasClr->hide();
    Label6->hide();
    Label7->hide();
    HoursLitMenu->hide();
    // Both notices are saved here and written back at the end, so whatever the reselect and
    // date-line steps write there does not stay.
    const QString notice = Label2->caption();
    const QString noticeBis = Label2bis->caption();
    if (page == 0) {
        // A list with one row or none is not reselected.
        if (massBox->list().rowCount() > 1)
            reselect(massBox);
        setDateLine(0);
    } else if (page == 1) {
        if (officeBox->list().rowCount() > 1)
            reselect(officeBox);
        HoursLitMenu->show();
        setDateLine(1);
    }
    Label2->setCaption(notice);
    Label2bis->setCaption(noticeBis);
}

// The Bangla caption is used only in Bangla mode; the button is always moved 2 px down.
void MainWin::resetBtn_Open(int index)
{
    if (Module1::banglaMode())
        resetBtn[index]->setText(Module1::kReset(QStringLiteral("bn")));
    setTop(resetBtn[index], resetBtn[index]->y() + 2);
}

void MainWin::resetBtn_Action(int)
{
    if (manualModeWin && manualModeWin->isVisible()) {
        // Its closing arms TimerReset, which does the rest.
        manualModeWin->close();
        return;
    }
    // The moved flags are read before either reset runs, and each page is reset only if its Reset
    // button was enabled. For example, if only the Office page moved, only ResetAutoLit runs.
    isAuto = true;
    inited = false;
    if (Module1::options.pBanglaTxt)
        textFld->show();
    forcingHour = -1;
    HoursLitMenu->setEnabled(true);
    LectLitBtn[0]->setEnabled(true);
    LectLitBtn[1]->setEnabled(true);
    if (LectLitBtn[1]->isChecked())
        choose(LectLitBtn, 1);
    AutoManualBtn[0]->setEnabled(true);
    AutoManualBtn[1]->setEnabled(true);
    const bool massMoved = resetBtn[0]->isEnabled();
    const bool officeMoved = resetBtn[1]->isEnabled();
    if (massMoved)
        ResetAuto();
    if (officeMoved)
        ResetAutoLit();
}

// Puts both pages into a waiting state: the notices show the click-reset prompt, the date lines
// show "---", TimerToday stops, and the text pane is emptied and hidden along with its menus.
void MainWin::doClickReset()
{
    const QString note = Module1::kClickReset(Module1::options.lang());
    Label2->setCaption(note);
    Label2bis->setCaption(note);
    Label1->setCaption(QStringLiteral("---"));
    Label1bis->setCaption(QStringLiteral("---"));
    clearCanvasRubrics();
    TimerToday->setMode(Timer::Mode::Off);
    textFld->clear();
    textFld->hide();
    fontMenu->hide();
    sizeMenu->hide();
}

// Unlike resetBtn_Action, this resets both pages unconditionally, and the text pane and its menus
// follow pBanglaTxt.
void MainWin::TimerReset_Action()
{
    isViewSundayWeek = false;
    choose(AutoManualBtn, 0);
    isAuto = true;
    inited = false;
    textFld->setVisible(Module1::options.pBanglaTxt);
    fontMenu->setVisible(Module1::options.pBanglaTxt);
    sizeMenu->setVisible(Module1::options.pBanglaTxt);
    HoursLitMenu->setEnabled(true);
    LectLitBtn[0]->setEnabled(true);
    LectLitBtn[1]->setEnabled(true);
    ResetAuto();
    forcingHour = -1;
    ResetAutoLit();
}

void MainWin::setWelcome()
{
    // A modal dialog. Options opens the preferences window, Cancel shows the main window, and any
    // other outcome does neither. Outside Bangla mode, the Bangla wording is also shown as the
    // informative text.
    QMessageBox dialog(this);
    dialog.setObjectName(QStringLiteral("welcome"));
    dialog.setIcon(QMessageBox::Information);
    QPushButton *options = dialog.addButton(Module1::prefsSettings, QMessageBox::AcceptRole);
    QPushButton *cancel = dialog.addButton(Module1::kCancel(QString()), QMessageBox::RejectRole);
    dialog.setDefaultButton(options);
    dialog.setText(MainWinTexts::kWelcome(QString()) + MainWinTexts::kWelcome1(QString()));
    if (!Module1::banglaMode())
        dialog.setInformativeText(MainWinTexts::kWelcome1(QStringLiteral("bn")));
    dialog.exec();
    if (dialog.clickedButton() == options)
        showPrefsWin();
    else if (dialog.clickedButton() == cancel)
        show();
}
