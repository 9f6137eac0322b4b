// The first fill of both pages, the clock watch that keeps them at the present
// moment, and the Mass page's automatic selection applied to its pickers.
#include "calendar/clock.h"
#include "calendar/mainwincalendar.h"
#include "calendar/yearanchors.h"
#include "core/datafolder.h"
#include "core/listmodel.h"
#include "core/module1options.h"
#include "mainwin.h"
#include "mass/clockwatch.h"
#include "mass/masslists.h"
#include "mass/masslistsupport.h"
#include "mass/masstables.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

MassTodayRow feastsRow(ListModel &list, const QDateTime &moment)
{
    const MassLists::FeastsTodayRow today = MassLists::feastsTodayRow(list, moment);
    return { today.row, false, today.evening ? MassNotice::Vigil : MassNotice::None };
}

// True when today's row of the decision's list differs between two moments of
// one day. A season list is built afresh for the question, because the page
// may show the Feasts list in its place (a moved solemnity).
bool todayRowMoved(const MassAutoDecision &decision, ListModel &shown, const QDateTime &from, const QDateTime &to)
{
    if (decision.listKind == FeastsList)
        return feastsRow(shown, from) != feastsRow(shown, to);
    if (decision.listKind == MemorialsList)
        return MassLists::memorialsTodayRow(shown, from) != MassLists::memorialsTodayRow(shown, to);

    ListModel fresh;
    MassLists::BuildContext ctx;
    ctx.now = to;
    ctx.options = Module1::options;
    const QString table = MassTables::seasonTable(decision.season, decision.listKind);
    if (decision.listKind == SundayList) {
        QStringList titles;
        MassLists::buildSundayList(fresh, decision.season, table, ctx, titles);
        return MainWinMassAuto::todaysSundayRow(decision.season, from, fresh.rowCount(), Module1::options)
            != MainWinMassAuto::todaysSundayRow(decision.season, to, fresh.rowCount(), Module1::options);
    }
    MassLists::buildWeekdayList(fresh, decision.season, table, ctx, !decision.evenYear);
    const QStringList weekTags = MassLists::columnTags(fresh, 0);
    return MainWinMassAuto::todaysWeekRow(decision.season, from, weekTags, Module1::options)
        != MainWinMassAuto::todaysWeekRow(decision.season, to, weekTags, Module1::options);
}

} // namespace

// ---- First fill ----

void MainWin::loadBibleForFill()
{
    if (!Module1::options.pBanglaTxt || bibleInited)
        return;
    const QString message = initWin(dataFolder(QCoreApplication::applicationDirPath()), Module1::options);
    if (message.isEmpty())
        return;
    auto *box = new QMessageBox(QMessageBox::Warning, QString(), message, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MainWin::Timer1_Action()
{
    loadBibleForFill();
    isAuto = true;
    inited = false;
    Module1::pPonjika.clear();
    showHideBible();

    Label3->show();
    Label3bis->show();
    const int centre = (content()->width() - Label3->width()) / 2;
    const bool massPage = PagePanel1->selectedPanelIndex() == 0;
    setLeft(Label3, massPage ? centre : -2000);
    setLeft(Label3bis, massPage ? -2000 : centre);

    ResetAuto();
    forcingHour = -1;
    ResetAutoLit();
    if (noPrefs) {
        noPrefs = false;
        setWelcome();
    }
    TimerToday->setMode(Timer::Mode::Multiple);
}

// ---- Clock watch ----

void MainWin::TimerToday_Action()
{
    const QDateTime now = Clock::instance().now();
    const QDateTime previous = m_lastTick.isValid() ? m_lastTick : todayDate;
    m_lastTick = now;
    const ClockWatchTick tick
        = ClockWatch::tick(previous, now, HoursLitMenu->listIndex(), Module1::options.pReadingTime);
    // The anchors carry no year.
    if (tick.newYear)
        Module1::pPonjika.clear();
    const bool mass = tick.massCheck && (tick.newDay || massSelectionChanged(now));
    if (!mass && !tick.office)
        return;

    isAuto = true;
    inited = false;
    if (mass)
        ResetAuto();
    if (tick.office) {
        forcingHour = -1;
        ResetAutoLit();
    }
    Label1->setCaption(dateText(now));
    Label1bis->setCaption(Label1->caption());
    todayDate = now;
}

bool MainWin::massSelectionChanged(const QDateTime &now)
{
    if (!m_massShownAt.isValid() || m_massShownAt.date() != now.date())
        return true;
    const MassAutoDecision decision = decideMassAuto(now, Module1::options);
    return decision != m_massShown || todayRowMoved(decision, massBox->list(), m_massShownAt, now);
}

// ---- Calendar ----

int MainWin::ResetSolemnitySeason(const QDateTime &d)
{
    const int season = MainWinCalendar::solemnitySeason(d, Clock::instance());
    inited = true;
    return season;
}

// ---- Mass automatic selection ----

void MainWin::ResetAuto()
{
    isViewSundayWeek = false;
    litYear.fill(false);
    resetBtn[0]->setEnabled(false);
    resetBtn[1]->setEnabled(false);
    TimerToday->setMode(Timer::Mode::Multiple);
    const QDateTime now = Clock::instance().now();
    // Every step this triggers (list building, today's row, the row's detail)
    // sees the moment read here, even when the clock passes a boundary meanwhile.
    const FixedClock decided(now);
    const ScopedClock oneMoment(decided);
    // The clock watch restarts from the moment applied here.
    m_lastTick = now;
    inited = false;
    PopupMenu1->setListIndex(-1);

    const MassAutoDecision decision = decideMassAuto(now, Module1::options);
    choose(evenOddBtn, decision.evenYear ? 1 : 0);
    // The pickers build nothing until just before the one change that builds the list.
    if (decision.listKind == SundayList || decision.listKind == WeekdayList) {
        choose(lectBtn, decision.listKind);
        inited = true;
        PopupMenu1->setListIndex(decision.season);
    } else {
        PopupMenu1->setListIndex(0);
        inited = true;
        choose(lectBtn, decision.listKind);
    }
    m_massShown = decision;
    m_massShownAt = now;
}
