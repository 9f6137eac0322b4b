/*
 * Fetches the Bible text of a selected Mass or Office row. Each cell tag is read into verse keys,
 * VerseLookup gathers the matching lines and collects the references it cannot find whole, and the
 * gathered lines become that column's text.
 */
#include "readingtext.h"

#include "text/mainwintexts.h"

VespersHeadings VespersHeadings::forInterface(bool banglaChosen)
{
    const QString lang = banglaChosen ? QStringLiteral("bn") : QString();
    return { MainWinTexts::kFirstVsp(lang), MainWinTexts::kSecndVsp(lang) };
}

ReadingTexts ReadingText::forMassRow(const BibleStore &store, const QStringList &cellTags, int lastColumn, bool bangla)
{
    ReadingTexts texts;
    // Column 4 is the last one read even when lastColumn is larger, and an empty tag leaves its
    // column empty.
    for (int c = 1; c <= std::min(lastColumn, 4); ++c) {
        const QString tag = cellTags.value(c);
        if (tag.isEmpty())
            continue;
        QStringList columnLines;
        VerseLookup::lookUp(store, ReadingKeys::read(tag, bangla), bangla, columnLines, texts.faultyRefs);
        texts.columnTexts[c] = VerseLookup::columnText(columnLines);
    }
    return texts;
}

ReadingTexts ReadingText::forOfficeRow(const BibleStore &store, const QStringList &cellTags, bool officeOfReadings,
    const VespersHeadings &headings, bool bangla)
{
    ReadingTexts texts;
    for (int c = 1; c <= 4; ++c) {
        const QStringList alternatives = officeAlternatives(cellTags.value(c));
        const bool headed = !officeOfReadings && alternatives.size() == 2;
        QStringList columnLines;
        for (qsizetype a = 0; a < alternatives.size(); ++a) {
            if (headed)
                columnLines.append(a == 0 ? headings.first : headings.second);
            if (alternatives.at(a).isEmpty())
                continue;
            VerseLookup::lookUp(
                store, ReadingKeys::read(alternatives.at(a), bangla), bangla, columnLines, texts.faultyRefs);
            // columnLines keeps growing across both references, so the text set after the second
            // one holds both references with their headings.
            texts.columnTexts[c] = VerseLookup::columnText(columnLines);
        }
    }
    return texts;
}
