// Loading the full-size Bible text, next to merely reading the file's bytes.
#include "bibletextwriter.h"
#include "syntheticbible.h"
#include "text/bibletextfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One full-size file for the whole run.
const QTemporaryDir &bibleDir()
{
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
    qsizetype pairs = 0;
    for (auto _ : state) {
        const BibleTextFile::Result result = BibleTextFile::load(dir);
        if (!result.ok()) {
            state.SkipWithError(qPrintable(result.message));
            return;
        }
        pairs = result.pairs.size();
        benchmark::DoNotOptimize(result.pairs.constData());
    }
    state.counters["pairs"] = double(pairs);
}
BENCHMARK(BM_BibleTextLoad)->Unit(benchmark::kMillisecond);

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

} // namespace
