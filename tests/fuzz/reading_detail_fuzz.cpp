// Feeds arbitrary text as the tag of a list cell through the tolerant reading
// of references and the verse lookup, against a small Bible text.
#include "bibletextwriter.h"
#include "detail/readingkeys.h"
#include "detail/verselookup.h"
#include "text/books.h"
#include "text/script.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Aborting is how libFuzzer sees a broken rule as a crash.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

const BibleText &bible()
{
    // Five verses in book-index order, including a combined verse and a text holding "0:", which
    // columnText rewrites.
    static const BibleText pairs = BibleTextWriter::store({
        { QStringLiteral("মথি,২৪,৩৬"), QStringLiteral("ক") },
        { QStringLiteral("মথি,২৪,৩৭-৩৮"), QStringLiteral("খ") },
        { QStringLiteral("মথি,২৪,৩৯"), QStringLiteral("গ 0:") },
        { QStringLiteral("মার্ক,১,১"), QStringLiteral("ঘ") },
        { QStringLiteral("প্রকাশ,২২,২১"), QStringLiteral("ঙ") },
    });
    return pairs;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool filled = [] {
        Module1::fillDigitTables();
        Module1::fillBookTables();
        return true;
    }();
    (void)filled;
    // Positions index the five pairs above. "যোহন" points far past the end, so references to it
    // must come out faulty.
    static const QHash<QString, QString> starts { { QStringLiteral("মথি"), QStringLiteral("0") },
        { QStringLiteral("মার্ক"), QStringLiteral("3") }, { QStringLiteral("প্রকাশ"), QStringLiteral("4") },
        { QStringLiteral("যোহন"), QStringLiteral("99") } };

    const QString tag = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // Any tag, even an empty one, must split into one or two alternatives.
    const QStringList alternatives = officeAlternatives(tag);
    check(alternatives.size() == 1 || alternatives.size() == 2);
    for (const QString &alternative : alternatives) {
        for (const bool bangla : { true, false }) {
            const ReadingKeys keys = ReadingKeys::read(alternative, bangla);
            // Start and end keys pair by index, and every reading has at least one group.
            check(keys.startKeys.size() == keys.endKeys.size() && !keys.startKeys.isEmpty());
            QStringList lines;
            QStringList faulty;
            VerseLookup::lookUp({ bible(), starts }, keys, bangla, lines, faulty);
            // Each group can add at most the whole text, so the lines are bounded by verses times
            // groups.
            check(lines.size() <= bible().size() * keys.startKeys.size());
            for (const QString &entry : faulty)
                check(entry == alternative);
            VerseLookup::columnText(lines);
        }
    }
    return 0;
}
