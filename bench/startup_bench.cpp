// What the user waits for at start-up, in a fresh process on a fixed clock,
// next to a bare table window of the same size started the same way. Two
// measures of each start: from constructing the window to the end of its
// first filled paint (the benchmark's time, with its ratio to the bare window
// as "ratio"), and from spawning the process to that same moment, Qt's own
// start included as a user meets it ("process_ms", "process_ratio").
#include "selfprocess.h"
#include "text/bibletextfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// What one child measured; negative figures on failure.
struct Start
{
    double windowMs = -1;
    double processMs = -1;
    int rows = 0;
};

// The child writes the window's milliseconds first and the paint's stamp last.
Start startOf(const SelfProcess::Outcome &outcome)
{
    Start start;
    if (!outcome.ok)
        return start;
    const QList<QByteArray> fields = outcome.output.trimmed().split(' ');
    start.windowMs = fields.value(0).toDouble();
    start.processMs = SelfProcess::msFromSpawn(outcome, fields.value(fields.size() - 1));
    if (fields.size() > 2)
        start.rows = fields.value(1).toInt();
    return start;
}

// The bare window's mean start, measured once for the whole run.
const Start &bareMean()
{
    static const Start mean = [] {
        constexpr int runs = 10;
        Start total { 0, 0, 0 };
        for (int i = 0; i < runs; ++i) {
            const Start one = startOf(SelfProcess::run({ QStringLiteral("bare") }));
            total.windowMs += one.windowMs / runs;
            total.processMs += one.processMs / runs;
        }
        return total;
    }();
    return mean;
}

void BM_StartupBareWindow(benchmark::State &state)
{
    double processTotal = 0;
    for (auto _ : state) {
        const Start start = startOf(SelfProcess::run({ QStringLiteral("bare") }));
        if (start.windowMs < 0 || start.processMs < 0) {
            state.SkipWithError("the bare window did not start");
            return;
        }
        processTotal += start.processMs;
        state.SetIterationTime(start.windowMs / 1000.0);
    }
    state.counters["process_ms"] = processTotal / double(state.iterations());
}
BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The settings a start reads, in a folder of their own: Bible text on or off.
bool prepareConfig(const QTemporaryDir &config, const QString &bible)
{
    return SelfProcess::run({ QStringLiteral("prepare-config"), config.path(), bible }).ok;
}

// range(0): 0 a day with a 4-row list (2nd Sunday of Advent), 1 the longest
// Ordinary Time list (a weekday, 204 rows); range(1): 1 Bible text on.
void BM_Startup(benchmark::State &state)
{
    const QString bible = state.range(1) != 0 ? QStringLiteral("1") : QStringLiteral("0");
    if (state.range(1) != 0
        && !QFile::exists(QDir(QStringLiteral(KELVAD_SOURCE_DATA_DIR)).filePath(BibleTextFile::fileName()))) {
        state.SkipWithError("no Bible text file in data/ (make-bible-text writes one)");
        return;
    }
    QTemporaryDir config;
    QTemporaryDir runtime;
    if (!prepareConfig(config, bible)) {
        state.SkipWithError("the settings could not be written");
        return;
    }
    const QString moment
        = state.range(0) == 0 ? QStringLiteral("2025-12-07T10:00:00") : QStringLiteral("2025-07-10T10:00:00");
    const Start &bare = bareMean();
    double windowTotal = 0;
    double processTotal = 0;
    int rows = 0;
    for (auto _ : state) {
        const Start start
            = startOf(SelfProcess::run({ QStringLiteral("startup"), moment, config.path(), runtime.path(), bible }));
        if (start.windowMs < 0 || start.processMs < 0) {
            state.SkipWithError("the main window did not start");
            return;
        }
        rows = start.rows;
        windowTotal += start.windowMs;
        processTotal += start.processMs;
        state.SetIterationTime(start.windowMs / 1000.0);
    }
    const double runs = double(state.iterations());
    state.counters["rows"] = rows;
    state.counters["bare_ms"] = bare.windowMs;
    state.counters["ratio"] = windowTotal / runs / bare.windowMs;
    state.counters["process_ms"] = processTotal / runs;
    state.counters["bare_process_ms"] = bare.processMs;
    state.counters["process_ratio"] = processTotal / runs / bare.processMs;
}
BENCHMARK(BM_Startup)
    ->ArgsProduct({ { 0, 1 }, { 0, 1 } })
    ->ArgNames({ "longest", "bible" })
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace
