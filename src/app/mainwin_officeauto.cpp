// The Office page in Auto mode: the decision of the present Hour and
// celebration applied to the pickers and the list, and the View menu's whole
// Office lists.
#include "calendar/clock.h"
#include "core/module1options.h"
#include "core/scopeguard.h"
#include "mainwin.h"
#include "office/officeautodecision.h"
#include "office/psalmtables.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "text/textutil.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"
#include "widgets/windowplacement.h"

#include <QPushButton>
#include <QTextEdit>

using namespace OfficeAuto;
using namespace Qt::StringLiterals;

namespace {

QString officeNoticeText(Notice notice)
{
    // Notice::None yields an empty string.
    switch (notice) {
    case Notice::FirstVespers:
        return Module1::k1stVsp(Module1::options.lang());
    case Notice::FollowingReadings:
        return Module1::kfollowingReadings(Module1::options.lang());
    case Notice::SolemnityMoved:
        return MainWinTexts::kSolemnityMoved(Module1::options.lang());
    case Notice::None:
        break;
    }
    return {};
}

} // namespace

void MainWin::ResetAutoLit()
{
    const QDateTime now = Clock::instance().now();
    // Every step this triggers (list building, today's row, the row's detail)
    // sees the moment read here.
    const FixedClock decided(now);
    const ScopedClock oneMoment(decided);
    // However the run ends, the pickers are live again afterwards.
    const ScopeExit live([this] { inited = true; });
    // isFeast is false until the decision sets it after the list menu is reset.
    isFeast = false;
    resetBtn[1]->setEnabled(false);
    // The ponjika is ensured for the fixed clock before decide reads the options.
    Module1::ensurePonjika(Clock::instance());

    // A forcingHour of -1 takes the Hour from the clock; any other value is the Hours-menu row set
    // by HoursLitMenu_Change.
    const Decision d = decide(now, forcingHour, Module1::options, pLittleHours);
    // Only a forced run takes pofficehour from the decision; otherwise HourBtn_Action sets it from
    // the chosen button.
    if (forcingHour != -1)
        pofficehour = d.hour.officeHour;
    SetClock(d);
    evenOddMenu->setListIndex(d.evenOdd);
    resetMiniMenu();
    // The list menu is cleared while inited may still be false, so setting d.list after inited is
    // true makes a change that builds the list.
    LitPopupMenu1->setListIndex(-1);

    inited = true;
    isFeast = d.isFeast;
    LitPopupMenu1->setListIndex(d.list);
    applyOfficeToday(d);
    // This selects Compline in the Hours menu. When that menu reports the change,
    // HoursLitMenu_Change runs the decision again with Compline forced.
    if (d.compline)
        doForceCompline();
}

void MainWin::SetClock(const Decision &d)
{
    // With inited false, choosing the Hour button only sets headings. For Compline and the
    // Invitatory from the clock it stays true, so HourBtn_Action builds their list.
    inited = false;
    const int hour = d.hour.officeHour;
    if (forcingHour == -1 && (hour == Compline || hour == Invitatory))
        inited = true; // these buttons build their own list
    choose(HourBtn, hour);
    // A negative littleHour means the decision chose no little Hour.
    if (d.hour.littleHour >= 0)
        LHmenu->setListIndex(d.hour.littleHour);
    if (hour == Readings)
        SetLitTideTags(Readings);
    // A forced run makes HourBtn_Action return early, so the forced Invitatory and Compline lists
    // are built here.
    if (forcingHour == HoursInvitatory)
        populateInvitatory();
    else if (forcingHour == HoursCompline)
        populateCompline(TextUtil::normalizeLineEnds(PsalmTables::complineTable()),
            TextUtil::normalizeLineEnds(MainWinTexts::kWeekDays(QString())).replace(u'\r', u'\n'));
    if (d.resetEnabled)
        resetBtn[1]->setEnabled(true);
}

void MainWin::doForceCompline()
{
    HoursLitMenu->setListIndex(HoursCompline);
}

void MainWin::applyOfficeToday(const Decision &d)
{
    // A View-menu browse selects no row for today.
    if (isViewSundayWeek) {
        officeBox->scrollToTop();
        return;
    }
    // The Compline and Invitatory lists keep the row their builders chose, and
    // the day remembered for the day Hours.
    if (HourBtn[Compline]->isChecked() || HourBtn[Invitatory]->isChecked())
        return;
    const int row = d.today.row;
    // A row outside the list selects nothing. For the feasts and memorials lists, the current
    // selection is still remembered in prevIdx.
    if (row < 0 || row >= officeBox->list().rowCount()) {
        if (d.list == OfficeFeastsList || d.list == OfficeMemorialsList)
            prevIdx = officeBox->listIndex();
        return;
    }
    // A part above zero picks one alternative in the row's cells before the row is selected.
    if (d.today.part > 0)
        setTheData(row, d.today.part);
    selectRow(officeBox, row);
    Module1::setScrollPos(officeBox);
    officeBox->viewport()->update();
    // prevIdx keeps the row so that a later Hour change can reselect it.
    prevIdx = officeBox->listIndex();
    if (d.today.notice != Notice::None)
        Label2bis->setCaption(officeNoticeText(d.today.notice));
    writeOfficeDateLine();
}

void MainWin::setTheData(int row, int part)
{
    ListModel &list = officeBox->list();
    for (int c = 0; c < list.columnCount(); ++c) {
        const QString text = list.cell(row, c);
        const QString tag = list.cellTag(row, c).toString();
        // Only cells whose text has "/" and whose tag has "#" hold alternatives; other cells are
        // left as they are.
        if (!text.contains(u'/') || !tag.contains(u'#'))
            continue;
        // part counts from 1. For example, text "A / B" with tag "x#y" and part 2 becomes "B" and
        // "y". A part beyond the pieces gives an empty string.
        list.setCell(row, c, text.split(u'/').value(part - 1).trimmed());
        list.setCellTag(row, c, tag.split(u'#').value(part - 1).trimmed());
    }
}

// ---- Office lists from the View menu ----

void MainWin::setOfficeYear(int index)
{
    litYear.fill(false);
    // An index outside litYear leaves every entry false.
    if (index >= 0 && index < int(litYear.size()))
        litYear[index] = true;
    isViewSundayWeek = true;
    // Auto and Manual are disabled only when no picker has been created; a hidden picker still
    // counts as present.
    if (!manualModeWin) {
        AutoManualBtn[0]->setEnabled(false);
        AutoManualBtn[1]->setEnabled(false);
    }
    LectLitBtn[0]->setEnabled(false);
    LectLitBtn[1]->setEnabled(false);
    // From the Mass page, the Office page is shown, with Label3 moved out of sight.
    if (PagePanel1->selectedPanelIndex() == 0) {
        PagePanel1->setSelectedPanelIndex(1);
        const int centre = int((content()->width() - Label3bis->width()) / 2.0);
        setLeft(Label3, -2000);
        setLeft(Label3bis, centre);
    }
    HoursLitMenu->setEnabled(true);
    // With inited false, setting the list builds nothing; prevIdx -1 keeps any old row from being
    // reselected.
    inited = false;
    prevIdx = -1;
    LitPopupMenu1->setListIndex(index);
    inited = true;
    menuHoursInited = true;
    // Reselecting the same Hours row with menuHoursInited true lets HoursLitMenu_Change, in browse
    // mode, choose the Hour button that builds the list.
    HoursLitMenu->setListIndex(HoursLitMenu->listIndex());
    doClickReset();
    resetBtn[0]->setEnabled(true);
    resetBtn[1]->setEnabled(true);
    textFld->setVisible(Module1::options.pBanglaTxt);
    fontMenu->setVisible(Module1::options.pBanglaTxt);
    sizeMenu->setVisible(Module1::options.pBanglaTxt);
}
