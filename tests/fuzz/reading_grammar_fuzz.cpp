// Feeds arbitrary text through the reading-table grammar: every layer, the
// date keys, the placeholders, and every reference in both display forms.
#include "text/biblereference.h"
#include "text/books.h"
#include "text/readingtable.h"
#include "text/script.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Bengali digits run from U+09E6 "০" to U+09EF "৯", one contiguous range.
bool hasBengaliDigit(const QString &s)
{
    for (const QChar c : s) {
        if (c >= QChar(u'০') && c <= QChar(u'৯'))
            return true;
    }
    return false;
}

void readReference(const QString &reference)
{
    // Both display forms run on any input, but only a text that parses is checked: its book index
    // must lie within the book tags and it must have at least one group.
    const QString latin = BibleRef::displayForm(reference);
    BibleRef::displayForm(reference, { .bangla = true });
    const auto parsed = BibleRef::parse(reference);
    if (!parsed)
        return;
    check(parsed->book >= 0 && parsed->book < Module1::banglaBooksTags.size());
    check(!parsed->groups.isEmpty());
    // A reference in the notation shows no Bengali digit in Latin script.
    check(!hasBengaliDigit(latin));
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

    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // The callback answers every query with the same text, so the walk depends on the fuzz input
    // alone.
    const QString table = ReadingTable::withMovableDates(text, [](const QString &) { return QStringLiteral("9.6.]"); });
    for (const QString &week : ReadingTable::weeks(table)) {
        for (const QString &entry : ReadingTable::entries(week)) {
            const QStringList lines = ReadingTable::lines(entry);
            const ReadingTable::DateKey key = ReadingTable::parseDateKey(ReadingTable::keyOf(lines.at(0)));
            // Only dated keys are checked; each dated key must have a day and a month from 0 to
            // 99.
            if (key.isDated())
                check(
                    key.dayNumber() >= 0 && key.dayNumber() < 100 && key.monthNumber() >= 0 && key.monthNumber() < 100);
            ReadingTable::movableOf(ReadingTable::keyOf(lines.at(0)));
            for (const QString &line : lines) {
                ReadingTable::complementaryPsalmody(line);
                // Each line is split into seasonal variants, then alternatives, then psalms, and
                // every resulting piece is read as a reference.
                for (const QString &variant : ReadingTable::variants(line)) {
                    for (const QString &alternative : ReadingTable::alternatives(variant)) {
                        for (const QString &psalm : ReadingTable::psalms(alternative))
                            readReference(psalm);
                    }
                }
            }
        }
    }
    return 0;
}
