// A list rebuilt in the shown main window, as a user meets it from the View
// menu: from the command to the end of the first paint of the new list; next
// to it, the same texts filled into a bare table window and painted.
// list_paints: the paints of the list until all its rows are measured.
#include "app/app.h"
#include "app/mainwin.h"
#include "benchapp.h"
#include "calendar/clock.h"
#include "core/mainwinprefs.h"
#include "core/userfolders.h"
#include "paintwatch.h"
#include "widgets/listbox.h"

#include <QDeadlineTimer>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

// One main window for the whole run, opened on a fixed day.
MainWin &shownWindow()
{
    static MainWin *window = [] {
        ensureApplication();
        static QTemporaryDir config;
        static QTemporaryDir runtime;
        UserFolders::overrideConfigRoot(config.path());
        static FixedClock clock(QDateTime(QDate(2025, 7, 10), QTime(10, 0)));
        Clock::install(&clock);
        static App program(runtime.path());
        program.Event_Open();
        // A user who has run the program before: no welcome dialog.
        MainWinPrefs::writePrefs({ QRect(QPoint(40, 40), QSize(MainWin::designWidth, MainWin::designHeight)) });
        auto *opened = new MainWin;
        opened->Event_Open();
        opened->show();
        QCoreApplication::processEvents();
        return opened;
    }();
    return *window;
}

// Lets the list shown before finish measuring its rows while idle, as it has
// long done when a user picks the next list.
void settle(const ListBox &box)
{
    const QDeadlineTimer deadline(10000);
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    while (box.rowsPending() && !deadline.hasExpired());
}

// range(0): the View menu's Mass list code, 0 Advent Sundays … 11 Memorials.
void BM_MassListRebuildShown(benchmark::State &state)
{
    MainWin &window = shownWindow();
    const int code = int(state.range(0));
    int paints = 0;
    for (auto _ : state) {
        // Another list first, so that every rebuild replaces what is shown.
        window.setLitYear(code == 9 ? 8 : 9);
        settle(*window.massBox);
        PaintWatch watch([&window] { return window.massBox->list().rowCount() > 0; });
        window.massBox->viewport()->installEventFilter(&watch);
        const auto start = std::chrono::steady_clock::now();
        window.setLitYear(code);
        const bool painted = waitFor(watch);
        settle(*window.massBox);
        paints += watch.paints;
        window.massBox->viewport()->removeEventFilter(&watch);
        if (!painted) {
            state.SkipWithError("the list was not painted");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(watch.paintedAt - start).count());
    }
    state.counters["rows"] = window.massBox->list().rowCount();
    state.counters["list_paints"] = double(paints) / double(state.iterations());
}
BENCHMARK(BM_MassListRebuildShown)->DenseRange(0, 11)->UseManualTime()->Unit(benchmark::kMillisecond);

// range(0): the View menu's Office list, 0-4 the seasons, 6 Feasts and
// Solemnities, 7 Memorials, at the Hour the clock gives.
void BM_OfficeListRebuildShown(benchmark::State &state)
{
    MainWin &window = shownWindow();
    const int index = int(state.range(0));
    int paints = 0;
    for (auto _ : state) {
        window.setOfficeYear(index == 4 ? 3 : 4);
        settle(*window.officeBox);
        PaintWatch watch([&window] { return window.officeBox->list().rowCount() > 0; });
        window.officeBox->viewport()->installEventFilter(&watch);
        const auto start = std::chrono::steady_clock::now();
        window.setOfficeYear(index);
        const bool painted = waitFor(watch);
        settle(*window.officeBox);
        paints += watch.paints;
        window.officeBox->viewport()->removeEventFilter(&watch);
        if (!painted) {
            state.SkipWithError("the list was not painted");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(watch.paintedAt - start).count());
    }
    state.counters["rows"] = window.officeBox->list().rowCount();
    state.counters["list_paints"] = double(paints) / double(state.iterations());
}
BENCHMARK(BM_OfficeListRebuildShown)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(6)
    ->Arg(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The comparison: one list's texts, column widths and row heights, as the
// window shows them, filled into a bare table window of the list's size, from
// the fill to the end of its first paint. range(0): 0 a Mass list, 1 an Office
// list; range(1): its View-menu code.
void BM_BareTableShown(benchmark::State &state)
{
    MainWin &window = shownWindow();
    const bool office = state.range(0) != 0;
    ListBox *box = office ? window.officeBox : window.massBox;
    if (office)
        window.setOfficeYear(int(state.range(1)));
    else
        window.setLitYear(int(state.range(1)));
    settle(*box);
    const ListModel &list = box->list();
    const int rows = list.rowCount();
    const int columns = list.columnCount();

    QTableWidget table;
    table.setFont(box->font());
    table.setWordWrap(true);
    table.setShowGrid(false);
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.verticalHeader()->hide();
    table.horizontalHeader()->setVisible(box->horizontalHeader()->isVisible());
    table.resize(box->size());
    table.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        table.setRowCount(0);
        QCoreApplication::processEvents();
        PaintWatch watch([&table] { return table.rowCount() > 0; });
        table.viewport()->installEventFilter(&watch);
        const auto start = std::chrono::steady_clock::now();
        table.setColumnCount(columns);
        table.setRowCount(rows);
        for (int c = 0; c < columns; ++c) {
            table.setHorizontalHeaderItem(c, new QTableWidgetItem(list.headerData(c, Qt::Horizontal).toString()));
            table.setColumnWidth(c, box->columnWidth(c));
        }
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                table.setItem(r, c, new QTableWidgetItem(list.cell(r, c)));
            table.setRowHeight(r, box->rowHeight(r));
        }
        const bool painted = waitFor(watch);
        table.viewport()->removeEventFilter(&watch);
        if (!painted) {
            state.SkipWithError("the table was not painted");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(watch.paintedAt - start).count());
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BareTableShown)
    ->Args({ 0, 0 })
    ->Args({ 0, 9 })
    ->Args({ 1, 4 })
    ->Args({ 1, 7 })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
