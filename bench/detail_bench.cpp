// Selecting a Sunday row whose Gospel has 40 verses, with the full-size Bible
// text loaded: looking up its verses, composing the pane and writing it.
#include "benchapp.h"
#include "bibletextwriter.h"
#include "detail/readingpane.h"
#include "detail/readingtext.h"
#include "syntheticbible.h"
#include "text/bibletextfile.h"
#include "text/bookindex.h"
#include "text/books.h"
#include "text/script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// Matthew 26:1-25 and 27:1-15 of the generated text: 40 single verses.
const QString kGospel = QStringLiteral("মথি*২৬:১-২৫; ২৭:১-১৫");
// Index 4 of this row is kGospel, the index passed to forMassRow below.
const QStringList kSundayRow { QString(), QStringLiteral("ইশা*২:১-৫"), QStringLiteral("সাম*২২:১-৯"),
    QStringLiteral("রো*১৩:১১-১৪"), kGospel };

const BibleText &loadedBible()
{
    // Built once. The close flushes the file before load reads it. The temporary directory is
    // removed when the lambda returns, so only the pairs live on. The digit, book and serial-book
    // tables are filled here, before the load and before any store reads serialBooks.
    static const BibleText pairs = [] {
        QTemporaryDir dir;
        QFile file(QDir(dir.path()).filePath(BibleTextFile::fileName()));
        if (file.open(QIODevice::WriteOnly))
            file.write(BibleTextWriter::write(syntheticBible()));
        file.close();
        Module1::fillDigitTables();
        Module1::fillBookTables();
        Module1::fillSerialBooks();
        return BibleTextFile::load(dir.path()).pairs;
    }();
    return pairs;
}

void BM_GospelLookup(benchmark::State &state)
{
    // Braced members are evaluated left to right, so loadedBible() fills serialBooks before it is
    // read.
    const BibleStore store { loadedBible(), Module1::serialBooks };
    QStringList lines;
    for (auto _ : state) {
        QStringList faulty;
        // Cleared each time so that lines holds only the last lookup's lines.
        lines.clear();
        VerseLookup::lookUp(store, ReadingKeys::read(kGospel, false), false, lines, faulty);
        benchmark::DoNotOptimize(lines.constData());
    }
    state.counters["verses"] = double(lines.size());
}
BENCHMARK(BM_GospelLookup)->Unit(benchmark::kMicrosecond);

void BM_SundayRowReadingPane(benchmark::State &state)
{
    // The QTextDocument below lays out text with fonts, which needs the application object.
    ensureApplication();
    const BibleStore store { loadedBible(), Module1::serialBooks };
    ReadingPaneInput input;
    input.headerRow = QStringLiteral("Day\tFirst reading\tPsalm\tSecond reading\tGospel");
    // These header cells stay fixed. columnTexts is replaced each iteration from the lookup.
    input.cellTexts = { QStringLiteral("1st Week - Sunday A"), QStringLiteral("Is 2:1-5"), QStringLiteral("Ps 22:1-9"),
        QStringLiteral("Rm 13:11-14"), QStringLiteral("Mt 26:1-25; 27:1-15") };
    input.textColour = Qt::black;
    input.pixelSize = 16;
    qsizetype blocks = 0;
    qsizetype faulty = 0;
    for (auto _ : state) {
        // Each iteration covers the verse lookup, composing the pane and writing it into a fresh
        // document. blockCount therefore counts one pane.
        const ReadingTexts texts = ReadingText::forMassRow(store, kSundayRow, 4, false);
        input.columnTexts = texts.columnTexts;
        QTextDocument document;
        QTextCursor cursor(&document);
        ReadingPane::write(cursor, ReadingPane::compose(input));
        blocks = document.blockCount();
        faulty = texts.faultyRefs.size();
    }
    state.counters["blocks"] = double(blocks);
    // Counts the references that the lookup reported as faulty for the row.
    state.counters["faulty"] = double(faulty);
}
BENCHMARK(BM_SundayRowReadingPane)->Unit(benchmark::kMicrosecond);

} // namespace
