// Loading the full-size Bible text, next to merely reading the file's bytes,
// in this process and in a fresh one as at a user's start.
#include "bibletextwriter.h"
#include "selfprocess.h"
#include "syntheticbible.h"
#include "text/bibletextfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One full-size file for the whole run.
const QTemporaryDir &bibleDir()
{
    // The lambda runs once, on the first call. It writes the synthetic Bible into a new temporary
    // directory, and returning it hands the directory to the static, so the file stays on disk
    // until the process exits. If the file cannot be opened, nothing is written and the empty
    // directory is still returned.
    static const QTemporaryDir dir = [] {
        QTemporaryDir made;
        QFile file(QDir(made.path()).filePath(BibleTextFile::fileName()));
        if (file.open(QIODevice::WriteOnly))
            file.write(BibleTextWriter::write(syntheticBible()));
        return made;
    }();
    return dir;
}

void BM_BibleTextLoad(benchmark::State &state)
{
    const QString dir = bibleDir().path();
    // Holds the last iteration's count, so the counter reports the pairs that one load yields.
    qsizetype pairs = 0;
    for (auto _ : state) {
        const BibleTextFile::Result result = BibleTextFile::load(dir);
        // A failed load ends this benchmark with the loader's own message rather than timing a
        // failure.
        if (!result.ok()) {
            state.SkipWithError(qPrintable(result.message));
            return;
        }
        pairs = result.pairs.size();
        benchmark::DoNotOptimize(result.pairs.size());
    }
    state.counters["pairs"] = double(pairs);
}
BENCHMARK(BM_BibleTextLoad)->Unit(benchmark::kMillisecond);

// Times only the readAll of the same file, so the gap to BM_BibleTextLoad is the cost of turning
// bytes into pairs.
void BM_BibleTextReadBytesOnly(benchmark::State &state)
{
    const QString path = QDir(bibleDir().path()).filePath(BibleTextFile::fileName());
    qsizetype size = 0;
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open the Bible text file");
            return;
        }
        const QByteArray bytes = file.readAll();
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_BibleTextReadBytesOnly)->Unit(benchmark::kMillisecond);

// The load in a fresh process; rss_ratio: the resident memory it adds over the file's size.
void BM_BibleTextLoadFreshProcess(benchmark::State &state)
{
    const QString dir = bibleDir().path();
    const double fileBytes = double(QFileInfo(QDir(dir).filePath(BibleTextFile::fileName())).size());
    double rssKb = 0;
    for (auto _ : state) {
        const SelfProcess::Outcome outcome = SelfProcess::run({ QStringLiteral("bible-load"), dir });
        // The child writes "ms rssKb pairs". For example, "412.5 98304 31102\n" is trimmed and
        // split into three fields, and only the first two are used.
        const QList<QByteArray> measures = outcome.output.trimmed().split(' ');
        if (!outcome.ok || measures.size() < 2) {
            state.SkipWithError("the child process did not load the Bible text");
            return;
        }
        // SetIterationTime takes seconds, so 412.5 ms becomes 0.4125. The time is the load alone,
        // without process start-up.
        state.SetIterationTime(measures.at(0).toDouble() / 1000.0);
        rssKb = measures.at(1).toDouble();
    }
    state.counters["file_MB"] = fileBytes / 1e6;
    // The child's kB are turned into bytes over the file's bytes. For example, 98304 kB against a
    // 50 MB file gives 100663296 / 5e7 ≈ 2.01. Only the last iteration's value is reported.
    state.counters["rss_ratio"] = rssKb * 1024 / fileBytes;
}
// Manual time keeps the spawn out of the measure. The count is fixed at 20 because each iteration
// starts a process.
BENCHMARK(BM_BibleTextLoadFreshProcess)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
