// A list rebuilt in the shown main window, as a user meets it from the View
// menu: from the command to the end of the first paint of the new list.
#include "app/app.h"
#include "app/mainwin.h"
#include "benchapp.h"
#include "calendar/clock.h"
#include "core/mainwinprefs.h"
#include "core/userfolders.h"
#include "paintwatch.h"
#include "widgets/listbox.h"

#include <QDeadlineTimer>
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
    for (auto _ : state) {
        // Another list first, so that every rebuild replaces what is shown.
        window.setLitYear(code == 9 ? 8 : 9);
        settle(*window.massBox);
        PaintWatch watch([&window] { return window.massBox->list().rowCount() > 0; });
        window.massBox->viewport()->installEventFilter(&watch);
        const auto start = std::chrono::steady_clock::now();
        window.setLitYear(code);
        const bool painted = waitFor(watch);
        window.massBox->viewport()->removeEventFilter(&watch);
        if (!painted) {
            state.SkipWithError("the list was not painted");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(watch.paintedAt - start).count());
    }
    state.counters["rows"] = window.massBox->list().rowCount();
}
BENCHMARK(BM_MassListRebuildShown)->DenseRange(0, 11)->UseManualTime()->Unit(benchmark::kMillisecond);

// range(0): the View menu's Office list, 0-4 the seasons, 6 Feasts and
// Solemnities, 7 Memorials, at the Hour the clock gives.
void BM_OfficeListRebuildShown(benchmark::State &state)
{
    MainWin &window = shownWindow();
    const int index = int(state.range(0));
    for (auto _ : state) {
        window.setOfficeYear(index == 4 ? 3 : 4);
        settle(*window.officeBox);
        PaintWatch watch([&window] { return window.officeBox->list().rowCount() > 0; });
        window.officeBox->viewport()->installEventFilter(&watch);
        const auto start = std::chrono::steady_clock::now();
        window.setOfficeYear(index);
        const bool painted = waitFor(watch);
        window.officeBox->viewport()->removeEventFilter(&watch);
        if (!painted) {
            state.SkipWithError("the list was not painted");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(watch.paintedAt - start).count());
    }
    state.counters["rows"] = window.officeBox->list().rowCount();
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

} // namespace
