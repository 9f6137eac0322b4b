// The Mass page's pickers and the builds of its list: season lists, feasts
// and solemnities, memorials, headings and the View-menu picks.
#include "calendar/clock.h"
#include "calendar/mainwincalendar.h"
#include "core/module1options.h"
#include "core/scopeguard.h"
#include "mainwin.h"
#include "mass/mainwinmassauto.h"
#include "mass/masslists.h"
#include "mass/masslistsupport.h"
#include "mass/masstables.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "text/textutil.h"
#include "widgets/clrcanvas.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"
#include "widgets/windowplacement.h"

#include <QPushButton>
#include <QTextEdit>

namespace {

bool manualModeOpen(const MainWin &win)
{
    return win.manualModeWin && win.manualModeWin->isVisible();
}

// Gathers the list-build inputs from the window's state at the moment of the call: browse mirrors
// isViewSundayWeek and isAuto mirrors isAuto, while showAll is the caller's choice.
MassLists::BuildContext buildContext(const MainWin &win, const QDateTime &now, bool showAll)
{
    MassLists::BuildContext ctx;
    ctx.now = now;
    ctx.options = Module1::options;
    ctx.browse = win.isViewSundayWeek;
    ctx.showAll = showAll;
    ctx.isAuto = win.isAuto;
    return ctx;
}

} // namespace

// ---- Pickers ----

void MainWin::PopupMenu1_Open()
{
    setMainMenu();
}

void MainWin::lectBtn_Open(int index)
{
    if (Module1::banglaMode()) {
        const QString bn = QStringLiteral("bn");
        const QString captions[]
            = { Module1::kSundays(bn), Module1::kWeeks(bn), Module1::kSaints(bn), Module1::kOptMemoriesTitle(bn) };
        // Only indexes 0 to 3 have a Bangla caption; any other index leaves its button as it was.
        if (index >= 0 && index < 4)
            lectBtn[index]->setText(captions[index]);
        return;
    }
    // Outside Bangla mode only button 3 and the feasts button 2 get captions here; buttons 0 and 1
    // keep their designed text.
    if (index == 3) {
        lectBtn[3]->setText(MainWinTexts::kOptMemories(QString()));
        return;
    }
    // The caption shows a single "&" as such.
    QString saints = TextUtil::replaceFirst(Module1::kSaints(QString()), QStringLiteral("&"), QStringLiteral("&&"));
    // The first "&" is doubled so the caption shows it. A title that already held "&&" becomes
    // "&&&" after that, and this second replacement folds it back. For example, "A & B" becomes "A
    // && B", and "A && B" becomes "A &&& B" and then "A && B".
    lectBtn[2]->setText(TextUtil::replaceFirst(saints, QStringLiteral("&&&"), QStringLiteral("&&")));
}

void MainWin::Canvas1_Open()
{ }

void MainWin::evenOddBtn_Open(int index)
{
    // Outside Bangla mode the year buttons keep their designed captions.
    if (!Module1::banglaMode())
        return;
    if (index == 0)
        evenOddBtn[0]->setText(Module1::kOdd(QStringLiteral("bn")));
    else if (index == 1)
        evenOddBtn[1]->setText(Module1::kEven(QStringLiteral("bn")));
}

void MainWin::setMainMenu()
{
    PopupMenu1->removeAllRows();
    // kTides holds the season names joined by "*"; each piece becomes one row in that order, and
    // the saved lectIdx reselects the last season chosen.
    for (const QString &season : Module1::kTides(Module1::options.lang()).split(u'*'))
        PopupMenu1->addRow(season);
    PopupMenu1->setListIndex(Module1::lectIdx);
}

void MainWin::lectBtn_Action(int kind)
{
    // Headings and picker tags follow the kind before the page check, so they are set even while
    // the Office page is shown.
    SetHeaders(kind);
    SetTideTags(kind);
    // With no row selected, the reading text of an earlier row is cleared.
    if (massBox->listIndex() < 0)
        textFld->clear();
    if (PagePanel1->selectedPanelIndex() != 0)
        return;
    // Only the feasts and memorials kinds set the title here; the season kinds get theirs at the
    // end of PopupMenu1_Change.
    if (kind == 2)
        Label3->setCaption(Module1::kSaints(Module1::options.lang()));
    else if (kind == 3)
        Label3->setCaption(Module1::kOptMemoriesTitle(Module1::options.lang()));
}

void MainWin::evenOddBtn_Action(int)
{
    // The selected row is read before the inited check and before the rebuild empties the list, so
    // the same position can be selected again in the other year's list.
    const int kept = massBox->listIndex();
    if (!inited)
        return;
    const int season = PopupMenu1->listIndex();
    // The detour through -1 makes choosing the same season a change, so PopupMenu1_Change rebuilds
    // the list with the new year.
    PopupMenu1->setListIndex(-1);
    PopupMenu1->setListIndex(season);
    // The kept row is reselected only when it still exists in the rebuilt list.
    if (kept >= 0 && kept < massBox->list().rowCount()) {
        selectRow(massBox, kept);
        Module1::setScrollPos(massBox);
    }
}

void MainWin::SetHeaders(int kind)
{
    MassLists::setHeaders(massBox->list(), kind, Module1::banglaMode());
}

void MainWin::SetTideTags(int kind)
{
    // Only the Sunday and weekday kinds use the season picker; its five rows get this kind's table
    // names as tags, which PopupMenu1_Change reads.
    if (kind == SundayList || kind == WeekdayList) {
        PopupMenu1->setEnabled(true);
        for (int season = 0; season < 5; ++season)
            PopupMenu1->setRowTag(season, MassTables::seasonTable(season, kind));
        const int kept = PopupMenu1->listIndex();
        // A season already chosen is chosen again through -1, so the list is rebuilt from the new
        // tags.
        if (kept >= 0) {
            PopupMenu1->setListIndex(-1);
            PopupMenu1->setListIndex(kept);
        }
        return;
    }
    // The feasts and memorials kinds have no season: the picker is disabled and they build their
    // own list.
    PopupMenu1->setEnabled(false);
    if (kind == FeastsList)
        populateSaints();
    else
        populateMemories();
}

// ---- Season lists ----

void MainWin::PopupMenu1_Change()
{
    // ResetAuto and setLitYear keep inited false while they set the season, so no list is built
    // until the list kind is chosen.
    if (!inited)
        return;
    const int season = PopupMenu1->listIndex();
    // -1 only serves to make the next selection a change.
    if (season < 0)
        return;
    Module1::lectIdx = season;
    {
        // deleting stays true while the rows go and returns to its former value at the end of the
        // block.
        const FlagGuard quiet(deleting, true);
        massBox->list().removeAllRows();
    }
    // theArray collects the Sunday titles from buildSundayList; clearing it leaves it empty for
    // the other kinds.
    theArray.clear();

    const int kind = lectBtn.chosen();
    // The year buttons are live only for the weekday list of Ordinary Time.
    evenOddBtn[0]->setEnabled(kind == WeekdayList && season == OrdinaryTide);
    evenOddBtn[1]->setEnabled(kind == WeekdayList && season == OrdinaryTide);
    if (kind == FeastsList || kind == MemorialsList)
        clearCanvasRubrics();
    else
        returnColor(season);

    // showAll is true while the Manual Mode picker is shown or a View-menu list is being browsed.
    const MassLists::BuildContext ctx
        = buildContext(*this, Clock::instance().now(), manualModeOpen(*this) || isViewSundayWeek);
    // A row refilled in another language has no table until a list kind is chosen again.
    const QString table = PopupMenu1->rowTag(season).toString();
    // An empty tag builds nothing, and the list stays empty.
    if (!table.isEmpty()) {
        const FlagGuard quiet(deleting, true);
        // Only the Sunday build gives a letter year. The weekday build gets true when the first
        // year button is checked, as the clock watch passes !evenYear.
        if (kind == SundayList)
            mLetterYear = MassLists::buildSundayList(massBox->list(), season, table, ctx, theArray);
        else if (kind == WeekdayList)
            MassLists::buildWeekdayList(massBox->list(), season, table, ctx, evenOddBtn[0]->isChecked());
    }
    massBox->scrollToTop();

    // Only the automatic selection looks for today's row. isAuto is then cleared, so a later
    // season change by hand leaves the list unselected.
    if (isAuto) {
        if (kind == SundayList)
            returnDateSunday(season);
        else
            returnDateWeek(season, massBox);
    }
    isAuto = false;

    if (PagePanel1->selectedPanelIndex() == 0) {
        const int row = massBox->listIndex();
        // The title gets the first cell of the selected row, or no title text when nothing is
        // selected.
        const std::optional<QString> title
            = row >= 0 ? std::optional<QString>(massBox->list().cell(row, 0)) : std::nullopt;
        Label3->setCaption(
            MassLists::seasonListTitle(season, title, PopupMenu1->selectedText(), Module1::banglaMode()));
    }
    // An empty or "---" date line is filled from todayDate.
    if (Label1->caption().isEmpty() || Label1->caption() == u"---")
        Label1->setCaption(dateText(todayDate));
}

namespace {

// Selects today's row found by the automatic selection; a solemnity that takes
// the day's place shows the feasts list instead.
void showTodayRow(MainWin &win, ListBox *box, const MassTodayRow &today)
{
    // Choosing the feasts kind replaces the list. today.row is applied only when that list has no
    // selection yet, so a row the feasts build chose itself stays.
    if (today.inFeastsList) {
        choose(win.lectBtn, FeastsList);
        if (win.massBox->listIndex() < 0 && today.row >= 0) {
            selectRow(win.massBox, today.row);
            Module1::setScrollPos(win.massBox);
        }
    } else if (today.row >= 0) {
        selectRow(box, today.row);
        Module1::setScrollPos(box);
    }
    // A notice is written only when there is one; otherwise Label2 keeps its text.
    if (today.notice != MassNotice::None)
        win.Label2->setCaption(MainWinMassAuto::noticeText(today.notice, Module1::options));
}

} // namespace

void MainWin::returnDateSunday(int season)
{
    // Inside ResetAuto, the clock returns the moment fixed there.
    const QDateTime now = Clock::instance().now();
    // todaysSundayRow gets only the number of rows of the built Sunday list.
    showTodayRow(
        *this, massBox, MainWinMassAuto::todaysSundayRow(season, now, massBox->list().rowCount(), Module1::options));
}

void MainWin::returnDateWeek(int season, ListBox *box, const QDateTime &d)
{
    // An invalid d takes the clock's present moment.
    const QDateTime moment = d.isValid() ? d : Clock::instance().now();
    // The weekday row is found from the tags of the list's first column.
    showTodayRow(*this, box,
        MainWinMassAuto::todaysWeekRow(season, moment, MassLists::columnTags(box->list(), 0), Module1::options));
}

void MainWin::fillExtraBox(const QDateTime &d)
{
    MassLists::fillWeekdayListForDate(extraBox->list(), d, Module1::options);
}

// ---- Feasts and memorials ----

// The feasts and memorials lists have no weekday cycle and no online links.
void MainWin::clearForSaintsList()
{
    {
        const FlagGuard quiet(deleting, true);
        massBox->list().removeAllRows();
    }
    evenOddBtn[0]->setEnabled(false);
    evenOddBtn[1]->setEnabled(false);
    theArray.clear();
    // Notices left from the earlier list are cleared.
    Label2->setCaption(QString());
}

void MainWin::populateSaints()
{
    const QDateTime now = Clock::instance().now();
    clearForSaintsList();
    {
        const FlagGuard quiet(deleting, true);
        // The feasts build also fills extraBox, and it is never asked to show all rows.
        mLetterYear = MassLists::buildFeastsList(massBox->list(), extraBox->list(), buildContext(*this, now, false));
    }
    massBox->scrollToTop();
    // A list chosen by hand is shown without a selection.
    if (!isAuto)
        return;

    const MassLists::FeastsTodayRow today = MassLists::feastsTodayRow(massBox->list(), now);
    if (today.row >= 0) {
        selectRow(massBox, today.row);
        Module1::setScrollPos(massBox);
    }
    isAuto = false;
    // When both flags hold, the evening notice wins, because it is written last.
    if (today.movedTo23)
        Label2->setCaption(MainWinTexts::kMovedTo23(Module1::options.lang()));
    if (today.evening)
        Label2->setCaption(Module1::kVespertine(Module1::options.lang()));
    // The date line is filled only while it still shows the placeholder.
    if (Label1->caption() == u"---") {
        Label1->setCaption(dateText(now));
        todayDate = now;
    }
}

void MainWin::populateMemories()
{
    const QDateTime now = Clock::instance().now();
    clearForSaintsList();
    {
        const FlagGuard quiet(deleting, true);
        MassLists::buildMemorialsList(massBox->list(), buildContext(*this, now, false));
    }
    massBox->scrollToTop();
    if (!isAuto)
        return;

    // A negative row means today has no memorial in the list, and nothing is selected.
    const int row = MassLists::memorialsTodayRow(massBox->list(), now);
    if (row >= 0) {
        selectRow(massBox, row);
        Module1::setScrollPos(massBox);
    }
    isAuto = false;
    if (Label1->caption() == u"---") {
        Label1->setCaption(dateText(now));
        todayDate = now;
    }
}

// ---- View-menu picks ----

void MainWin::setLitYear(int code)
{
    const std::optional<MassLists::ViewPick> pick = MassLists::viewPick(code);
    // Codes that viewPick does not know are ignored.
    if (!pick)
        return;
    litYear.fill(false);
    litYear[std::size_t(code)] = true;
    isViewSundayWeek = true;
    LectLitBtn[0]->setEnabled(false);
    LectLitBtn[1]->setEnabled(false);
    // Auto and Manual are disabled only while the Manual Mode picker is not shown.
    if (!manualModeOpen(*this)) {
        AutoManualBtn[0]->setEnabled(false);
        AutoManualBtn[1]->setEnabled(false);
    }
    // From the Office page, the Mass page is shown: Label3 is centred and Label3bis is moved out
    // of sight at -2000.
    if (PagePanel1->selectedPanelIndex() == 1) {
        HoursLitMenu->hide();
        setLeft(Label3, (content()->width() - Label3->width()) / 2);
        setLeft(Label3bis, -2000);
        PagePanel1->setSelectedPanelIndex(0);
    }

    // With inited false, setting the season builds nothing. Choosing the kind afterwards reselects
    // the season through SetTideTags, which builds the list once.
    inited = false;
    PopupMenu1->setListIndex(-1);
    PopupMenu1->setListIndex(pick->season);
    inited = true;
    choose(lectBtn, pick->kind);

    // Kinds from FeastsList up hide the colour canvas.
    if (pick->kind >= FeastsList)
        CanvasClr->hide();
    doClickReset();
    resetBtn[0]->setEnabled(true);
    resetBtn[1]->setEnabled(true);
    // The text field and its font menus are shown only with the Bangla text option.
    if (Module1::options.pBanglaTxt) {
        textFld->show();
        fontMenu->show();
        sizeMenu->show();
    }
}
