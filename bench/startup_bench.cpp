// What the user waits for. Start-up: from constructing the main window to the
// end of its first fill and first paint, in a fresh process on a fixed clock,
// next to a bare table window of the same size started the same way; each
// Startup benchmark gives its ratio to the bare window.
#include "selfprocess.h"
#include "text/bibletextfile.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Milliseconds the child measured, the first number it wrote; negative on failure.
double childMs(const SelfProcess::Outcome &outcome)
{
    return outcome.ok ? outcome.output.split(' ').value(0).trimmed().toDouble() : -1;
}

// The bare window's mean start, measured once for the whole run.
double bareMeanMs()
{
    static const double mean = [] {
        constexpr int runs = 10;
        double total = 0;
        for (int i = 0; i < runs; ++i)
            total += childMs(SelfProcess::run({ QStringLiteral("bare") }));
        return total / runs;
    }();
    return mean;
}

void BM_StartupBareWindow(benchmark::State &state)
{
    for (auto _ : state) {
        const double ms = childMs(SelfProcess::run({ QStringLiteral("bare") }));
        if (ms < 0) {
            state.SkipWithError("the bare window did not start");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// range(0): 0 a day with a 4-row list (2nd Sunday of Advent), 1 the longest
// Ordinary Time list (a weekday, 204 rows); range(1): 1 Bible text on.
void BM_Startup(benchmark::State &state)
{
    const bool bible = state.range(1) != 0;
    if (bible && !QFile::exists(QDir(QStringLiteral(KELVAD_SOURCE_DATA_DIR)).filePath(BibleTextFile::fileName()))) {
        state.SkipWithError("no Bible text file in data/ (make-bible-text writes one)");
        return;
    }
    const QString moment
        = state.range(0) == 0 ? QStringLiteral("2025-12-07T10:00:00") : QStringLiteral("2025-07-10T10:00:00");
    const double bare = bareMeanMs();
    double total = 0;
    int rows = 0;
    for (auto _ : state) {
        const SelfProcess::Outcome outcome = SelfProcess::run(
            { QStringLiteral("startup"), moment, bible ? QStringLiteral("1") : QStringLiteral("0") });
        const double ms = childMs(outcome);
        if (ms < 0) {
            state.SkipWithError("the main window did not start");
            return;
        }
        rows = outcome.output.split(' ').value(1).trimmed().toInt();
        total += ms;
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["rows"] = rows;
    state.counters["bare_ms"] = bare;
    state.counters["ratio"] = total / double(state.iterations()) / bare;
}
BENCHMARK(BM_Startup)
    ->ArgsProduct({ { 0, 1 }, { 0, 1 } })
    ->ArgNames({ "longest", "bible" })
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace
