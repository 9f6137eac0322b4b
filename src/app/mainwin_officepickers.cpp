// The Office page's pickers: the list menu, the Hour buttons, the little-Hour
// menu, the year I/II menu and the Hours menu, with the column headings and the
// tables of each Hour family.
#include "calendar/clock.h"
#include "calendar/yearanchors.h"
#include "core/module1options.h"
#include "core/scopeguard.h"
#include "mainwin.h"
#include "office/officeautodecision.h"
#include "office/officelisttables.h"
#include "office/psalmtables.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "text/textutil.h"
#include "widgets/caption.h"
#include "widgets/fontsize.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"
#include "widgets/windowplacement.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

using namespace OfficeAuto;
using namespace Qt::StringLiterals;

namespace {

// Any press on an Office picker means the page may leave today: its Reset
// button comes alive; the list menu also forgets the remembered row.
class PressWatch : public QObject
{
public:
    // The filter's parent is the watched control, so the filter is deleted with it.
    PressWatch(QObject *parent, std::function<void()> onPress)
        : QObject(parent)
        , m_onPress(std::move(onPress))
    { }

protected:
    // The callback runs on each mouse press before the control handles it. The base result is
    // returned, so the press still reaches the control.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_onPress();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onPress;
};

void watchPresses(QWidget *control, std::function<void()> onPress)
{
    // Each call installs one more filter, so a control watched twice runs its callback twice for
    // each press.
    control->installEventFilter(new PressWatch(control, std::move(onPress)));
}

} // namespace

// ---- Office list menu ----

void MainWin::LitPopupMenu1_Open()
{
    setMainMenuLit();
    watchPresses(LitPopupMenu1, [this] {
        // A press on the list menu means another list may be chosen, so the remembered row is not
        // reselected.
        prevIdx = -1;
        resetBtn[1]->setEnabled(true);
    });
}

void MainWin::setMainMenuLit()
{
    LitPopupMenu1->removeAllRows();
    // The rows are the seasons, a separator, the saints and the memorials. officeidx and the list
    // constants refer to rows in this order.
    for (const QString &season : Module1::kTides(Module1::options.lang()).split(u'*'))
        LitPopupMenu1->addRow(season);
    LitPopupMenu1->addSeparator();
    LitPopupMenu1->addRow(Module1::kSaints(Module1::options.lang()));
    LitPopupMenu1->addRow(MainWinTexts::kMemoryTitle(Module1::options.lang()));
    // The rows first get the day-Hours tables, as for Lauds.
    SetLitTideTags(Lauds);
    // The separator cannot be the kept row, so it falls back to Advent.
    if (officeidx == SeparatorRow)
        officeidx = AdventList;
    LitPopupMenu1->setListIndex(officeidx);
}

void MainWin::SetLitTideTags(int hour)
{
    Module1::ensurePonjika(Clock::instance());
    LitPopupMenu1->setEnabled(true);
    // Each list row gets its table for the Office of Readings or for the day Hours, chosen by the
    // given hour.
    for (const int row :
        { AdventList, ChristmasList, LentList, EasterList, OrdinaryList, OfficeFeastsList, OfficeMemorialsList })
        LitPopupMenu1->setRowTag(row, OfficeListTables::table(row, hour == Readings, Module1::options));
}

void MainWin::LitPopupMenu1_Change()
{
    const int index = LitPopupMenu1->listIndex();
    // Changes are ignored before the pickers are live, on an empty menu, or with no row chosen.
    if (!inited || LitPopupMenu1->count() < 1 || index < 0)
        return;
    // The separator cannot stay chosen: Advent is selected instead, and that change builds the
    // list.
    if (index == SeparatorRow) {
        LitPopupMenu1->setListIndex(AdventList);
        return;
    }
    // Compline and the Invitatory have their own lists, which the list menu does not touch.
    if (HourBtn[Compline]->isChecked() || HourBtn[Invitatory]->isChecked())
        return;
    {
        const FlagGuard emptying(deleting, true);
        officeBox->list().removeAllRows();
    }
    officeidx = index;
    const QString titles = OfficeListTables::titles(index, Module1::options, QString());
    // Tags are refreshed for the current Hour before the chosen row's table is read.
    SetLitTideTags(pofficehour);
    const QString table = LitPopupMenu1->rowTag(index).toString();
    // Any Hour but Readings builds the day-Hours list. Readings builds the solemn list for feasts,
    // the common list for memorials, and the season list otherwise.
    if (!HourBtn[Readings]->isChecked())
        populate(table, titles);
    else if (index == OfficeFeastsList)
        populateMatinsSolemn(table, titles);
    else if (index == OfficeMemorialsList)
        populateMatinsCommonLit(table, titles);
    else
        populateMatins(table, titles);
    if (PagePanel1->selectedPanelIndex() == 1)
        Label3bis->setCaption(Caption::listTitle(LitPopupMenu1->selectedText()));
    writeOfficeDateLine();
}

// ---- Hour buttons ----

void MainWin::HourBtn_Open(int index)
{
    if (index < 0 || index >= HourBtn.size())
        return;
    watchPresses(HourBtn[index], [this] { resetBtn[1]->setEnabled(true); });
    if (!Module1::banglaMode())
        return;
    using Caption = QString (*)(const QString &);
    // The captions are indexed by the button's index, in this order.
    static const Caption captions[] = { MainWinTexts::kLauds, MainWinTexts::kLH, MainWinTexts::kVespers,
        MainWinTexts::kReadingCapt, MainWinTexts::kCompline, MainWinTexts::kInvitat };
    HourBtn[index]->setText(captions[index](u"bn"_s));
}

void MainWin::HourBtn_Action(int index)
{
    // The little-Hour menu is live only with the little-Hours button, and the year menu only with
    // Readings.
    LHmenu->setEnabled(HourBtn[LittleHours]->isChecked());
    evenOddMenu->setEnabled(HourBtn[Readings]->isChecked());
    if (forcingHour != -1) {
        // Only Hours rows from the Invitatory to Compline are turned into a button; other forced
        // rows keep the pofficehour set by ResetAutoLit.
        if (forcingHour >= HoursInvitatory && forcingHour <= HoursCompline)
            pofficehour = hourFromClock({}, forcingHour, false).officeHour;
        {
            // The button of the forced Hour is the one acting: no second action.
            const QSignalBlocker quiet(HourBtn[pofficehour]);
            HourBtn[pofficehour]->setChecked(true);
        }
        // Terce, Sext and None map to menu rows 0, 1 and 2.
        if (pofficehour == LittleHours)
            LHmenu->setListIndex(forcingHour - HoursTerce);
        // A forced run stops at the headings, because ResetAutoLit builds the list through the
        // list menu.
        SetLitHeaders(pofficehour);
        return;
    }
    pofficehour = index;
    SetLitHeaders(index);
    // While the pickers are not live, only the headings change.
    if (!inited)
        return;
    if (index == Compline) {
        populateCompline(TextUtil::normalizeLineEnds(PsalmTables::complineTable()),
            TextUtil::normalizeLineEnds(MainWinTexts::kWeekDays(QString())).replace(u'\r', u'\n'));
        return;
    }
    if (index == Invitatory) {
        populateInvitatory();
        return;
    }
    SetLitTideTags(index);
    rebuildOfficeList();
    if (isViewSundayWeek) {
        officeBox->scrollToTop();
        return;
    }
    // The remembered row is reselected in the rebuilt list when it still exists.
    reselectOfficeRow(prevIdx);
}

void MainWin::rebuildOfficeList()
{
    const int index = LitPopupMenu1->listIndex();
    if (index < 0)
        return;
    // Going through -1 makes choosing the same list a change, so LitPopupMenu1_Change rebuilds it
    // with the current pickers.
    LitPopupMenu1->setListIndex(-1);
    LitPopupMenu1->setListIndex(index);
}

void MainWin::reselectOfficeRow(int row)
{
    // Rows outside the list, including a prevIdx of -1, select nothing.
    if (row < 0 || row >= officeBox->list().rowCount())
        return;
    selectRow(officeBox, row);
    Module1::setScrollPos(officeBox);
    writeOfficeDateLine();
}

void MainWin::writeOfficeDateLine()
{
    const QString shown = Label1bis->caption();
    // Only an empty or "---" date line is written; an invalid todayDate falls back to the present
    // moment.
    if (shown.isEmpty() || shown == u"---")
        Label1bis->setCaption(dateText(todayDate.isValid() ? todayDate : Clock::instance().now()));
}

// ---- Column headings ----

void MainWin::SetLitHeaders(int hour)
{
    using Heading = QString (*)(const QString &);
    const Heading day = Module1::kReadingDay, first = Module1::kReadingFirstPs, second = Module1::kReadingSecPs,
                  third = Module1::kReadingThirdPs, psalm = Module1::kReadingPs, reading = Module1::kReadingRead,
                  alternative = Module1::kAlternative, canticle = MainWinTexts::kReadingCant,
                  anyDay = MainWinTexts::kAnyDay;
    // An unknown hour leaves no headings, so the heading is empty across five columns.
    QList<Heading> headings;
    switch (hour) {
    case Lauds:
        headings = { day, first, canticle, second, reading };
        break;
    case LittleHours:
    case Readings:
        headings = { day, first, second, third, reading };
        break;
    case Vespers:
        headings = { day, first, second, canticle, reading };
        break;
    case Compline:
        headings = { day, psalm, reading, canticle };
        break;
    case Invitatory:
        headings = { anyDay, psalm, alternative, alternative, alternative };
        break;
    default:
        break;
    }
    QStringList texts;
    for (const Heading h : headings)
        texts.append(h(Module1::options.lang()));
    ListModel &list = officeBox->list();
    // Compline has four columns; every other Hour has five.
    list.setColumnCount(hour == Compline ? 4 : 5);
    list.setHeading(texts.join(u'\t'));
    // Sorting is off, so the rows keep the order the builder gave them.
    officeBox->setSortingEnabled(false);
}

// ---- Little Hour, year and Hours menus ----

void MainWin::LHmenu_Open()
{
    // Each open appends the rows, then reselects the saved little Hour.
    for (const QString &hour : MainWinTexts::kMiddays(Module1::options.lang()).split(u'*'))
        LHmenu->addRow(hour);
    LHmenu->setListIndex(pLittleHours);
    watchPresses(LHmenu, [this] { resetBtn[1]->setEnabled(true); });
}

void MainWin::LHmenu_Change()
{
    // The little Hour is saved even when the list is not rebuilt.
    pLittleHours = LHmenu->listIndex();
    // The row is read before the rebuild empties the list.
    const int row = officeBox->listIndex();
    if (!inited || !HourBtn[LittleHours]->isChecked())
        return;
    if (isViewSundayWeek) {
        officeBox->scrollToTop();
        return;
    }
    rebuildOfficeList();
    reselectOfficeRow(row);
}

void MainWin::evenOddMenu_Open()
{
    evenOddMenu->addRow(Module1::kOdd(Module1::options.lang()));
    evenOddMenu->addRow(Module1::kEven(Module1::options.lang()));
    {
        // The automatic selection chooses the year of the civil year.
        const QSignalBlocker quiet(evenOddMenu);
        // No year is shown until the automatic selection sets evenOddMenu.
        evenOddMenu->setCurrentIndex(-1);
    }
    watchPresses(evenOddMenu, [this] { resetBtn[1]->setEnabled(true); });
}

void MainWin::evenOddMenu_Change()
{
    const int row = officeBox->listIndex();
    if (!inited || !HourBtn[Readings]->isChecked())
        return;
    rebuildOfficeList();
    if (isViewSundayWeek) {
        officeBox->scrollToTop();
        return;
    }
    reselectOfficeRow(row);
}

void MainWin::HoursLitMenu_Open()
{
    setHourLitMenu();
    watchPresses(HoursLitMenu, [this] { resetBtn[1]->setEnabled(true); });
}

void MainWin::setHourLitMenu()
{
    // The chosen row is reapplied after the refill, so a change of language keeps the Hour.
    const int kept = HoursLitMenu->listIndex();
    // menuHoursInited is false during the refill, so HoursLitMenu_Change ignores it.
    const FlagGuard quiet(menuHoursInited, false);
    HoursLitMenu->removeAllRows();
    for (const QString &hour : MainWinTexts::kTheHours(Module1::options.lang()).split(u'*'))
        HoursLitMenu->addRow(hour);
    HoursLitMenu->setListIndex(kept);
    int width = 0;
    // In Bangla mode the text size follows pTxtSize and the width is 112. Otherwise it is 134, or
    // 138 with the Italian option.
    if (Module1::banglaMode()) {
        setFontSize(HoursLitMenu, Module1::options.pTxtSize);
        width = 112;
    } else {
        setFontSize(HoursLitMenu, 0);
        width = Module1::options.pItalian ? 138 : 134;
    }
    // The designed width, or more where the longest Hour would be cut.
    HoursLitMenu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setWidth(HoursLitMenu, std::max(width, HoursLitMenu->sizeHint().width()));
}

void MainWin::HoursLitMenu_Change()
{
    if (!menuHoursInited)
        return;
    // In Auto mode forcingHour holds the row only during the ResetAutoLit run and is back at -1
    // afterwards.
    forcingHour = -1;
    const int row = HoursLitMenu->listIndex();
    if (!isViewSundayWeek) {
        // The chosen Hours row forces the Hour for this run of the automatic selection.
        const FlagGuard forced(forcingHour, row);
        ResetAutoLit();
        return;
    }
    switch (row) {
    case HoursTerce:
    case HoursSext:
    case HoursNone: {
        {
            // LHmenu is set while inited is false, so LHmenu_Change does not rebuild. Choosing the
            // little-Hours button then builds the list once.
            const FlagGuard recordOnly(inited, false);
            LHmenu->setListIndex(row - HoursTerce);
        }
        inited = true;
        choose(HourBtn, LittleHours);
        break;
    }
    case HoursInvitatory:
    case HoursLauds:
    case HoursVespers:
    case HoursReadings:
    case HoursCompline:
        // hourFromClock, given no time, turns the Hours row into its Hour button.
        choose(HourBtn, hourFromClock({}, row, false).officeHour);
        break;
    default:
        break;
    }
}

void MainWin::resetMiniMenu()
{
    // With menuHoursInited false, setting the menu does not run HoursLitMenu_Change and the
    // automatic selection again.
    menuHoursInited = false;
    // For Hours from Lauds to the Invitatory, pHoursLit is derived from the Hour and the
    // little-Hour row. Otherwise the earlier pHoursLit is shown.
    if (pofficehour >= Lauds && pofficehour <= Invitatory)
        pHoursLit = hoursLitOf(pofficehour, LHmenu->listIndex());
    HoursLitMenu->setListIndex(pHoursLit);
    menuHoursInited = true;
}
