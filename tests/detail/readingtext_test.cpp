/*
 * Checks how ReadingText looks up verse texts for a row of reference tags in a BibleStore built
 * from the DetailBible test data. forMassRow and forOfficeRow return columnTexts, one text per
 * column, and faultyRefs, the whole tags that could not be read. The fixture fills the digit and
 * book tables before each test, and line() builds the expected "[[label]] text" line from the same
 * test data. The last argument chooses the digits of the labels: Bengali digits when true, as in
 * "১", and Latin digits when false, as in "36".
 */
#include "core/module1state.h"
#include "detail/readingtext.h"
#include "detailbible.h"
#include "text/books.h"
#include "text/localization.h"
#include "text/mainwintexts.h"
#include "text/script.h"

#include <gtest/gtest.h>

namespace {

class ReadingTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::fillDigitTables();
        Module1::fillBookTables();
    }

    // Built from the test data on every call, so each lookup starts from the same pairs and book
    // starts.
    BibleStore store() const { return { bible.pairs, bible.bookStarts }; }

    static QString line(const QString &key, const QString &label)
    {
        return "[[" + label + "]] " + DetailBible::textOf(key);
    }

    DetailBible bible;
    // Part headings passed to the Office lookups; the expected texts contain them verbatim.
    const VespersHeadings headings { "[1st Vespers]", "[2nd Vespers]" };
};

} // namespace

TEST_F(ReadingTextTest, MassRowReadsItsColumnsByListKind)
{
    const QStringList sunday { "", "আদি*১:১", "দা*৩:৫৬", "", "মথি*২৪:৩৯" };
    // With 4 as the third argument, every reading column of a five-entry row is read, and an empty
    // tag gives an empty column.
    const ReadingTexts texts = ReadingText::forMassRow(store(), sunday, 4, true);
    EXPECT_EQ(texts.columnTexts,
        QStringList({ "", line("আদি,১,১", "১"), line("দা,৩,৫৬", "৫৬"), "", line("মথি,২৪,৩৯", "৩৯") }));
    EXPECT_TRUE(texts.faultyRefs.isEmpty());

    // The weekday lists have three reading columns; the memorials list has no fourth.
    const ReadingTexts weekday = ReadingText::forMassRow(store(), sunday, 3, true);
    EXPECT_EQ(weekday.columnTexts.at(4), QString());
    const ReadingTexts memorial = ReadingText::forMassRow(store(), { "", "আদি*১:১", "দা*৩:৫৬", "মথি*২৪:৩৯" }, 4, true);
    EXPECT_EQ(memorial.columnTexts.at(3), line("মথি,২৪,৩৯", "৩৯"));
    EXPECT_EQ(memorial.columnTexts.at(4), QString());
}

TEST_F(ReadingTextTest, MassColumnsJoinTheirVersesAndReportTheWholeTag)
{
    const QStringList tags { "", "", "", "মথি*২৮:২০-২১; ২৪:৩৬-৩৭", "মথি*২৪:৩৬-৩৭; ২৮:২০-২১" };
    const ReadingTexts texts = ReadingText::forMassRow(store(), tags, 4, false);
    // The group 28:20-21 fails, but column 3 keeps the lines of 24:36-37, read after it. Column 4
    // puts the failing group last and ends up empty, and both tags are reported whole and in
    // column order.
    EXPECT_EQ(texts.columnTexts.at(3), line("মথি,২৪,৩৬", "36") + "\n" + line("মথি,২৪,৩৭-৩৮", "37-38"));
    EXPECT_EQ(texts.columnTexts.at(4), QString()); // the failing group drops the lines before it
    EXPECT_EQ(texts.faultyRefs, QStringList({ tags.at(3), tags.at(4) }));
}

TEST_F(ReadingTextTest, OfficeCellOfTwoReferencesGetsPartHeadings)
{
    const QStringList tags { "", "আদি*১:১", "", "", "মথি*২৪:৩৯#দা*৩:৫৬" };
    // With the third argument false, the two alternatives split on "#" get their part headings,
    // each on its own line before that part's verses.
    const ReadingTexts vespers = ReadingText::forOfficeRow(store(), tags, false, headings, true);
    EXPECT_EQ(vespers.columnTexts.at(1), line("আদি,১,১", "১"));
    EXPECT_EQ(vespers.columnTexts.at(4),
        QStringList({ "[1st Vespers]", line("মথি,২৪,৩৯", "৩৯"), "[2nd Vespers]", line("দা,৩,৫৬", "৫৬") }).join(u'\n'));

    // With the third argument true, the parts are joined without headings.
    const ReadingTexts readings = ReadingText::forOfficeRow(store(), tags, true, headings, true);
    EXPECT_EQ(readings.columnTexts.at(4), line("মথি,২৪,৩৯", "৩৯") + "\n" + line("দা,৩,৫৬", "৫৬"));
}

TEST_F(ReadingTextTest, OfficeAlternativesEmptyOrFaulty)
{
    // An empty second alternative adds its heading but no text after it.
    const ReadingTexts open = ReadingText::forOfficeRow(store(), { "", "মথি*২৪:৩৯#" }, false, headings, true);
    // The column holds only the first heading and its verse.
    EXPECT_EQ(open.columnTexts.at(1), "[1st Vespers]\n" + line("মথি,২৪,৩৯", "৩৯"));

    // A faulty second alternative empties the whole column and is reported alone.
    const ReadingTexts faulty
        = ReadingText::forOfficeRow(store(), { "", "মথি*২৪:৩৯#মার্ক*১:৩-৪" }, false, headings, true);
    EXPECT_EQ(faulty.columnTexts.at(1), QString());
    EXPECT_EQ(faulty.faultyRefs, QStringList { "মার্ক*১:৩-৪" });

    // A faulty first alternative leaves the second heading and reference.
    const ReadingTexts first
        = ReadingText::forOfficeRow(store(), { "", "মার্ক*১:৩-৪#মথি*২৪:৩৯" }, false, headings, true);
    EXPECT_EQ(first.columnTexts.at(1), "[2nd Vespers]\n" + line("মথি,২৪,৩৯", "৩৯"));
    EXPECT_EQ(first.faultyRefs, QStringList { "মার্ক*১:৩-৪" });
}

// A lookup leaves nothing behind: the same row read twice gives the same texts.
TEST_F(ReadingTextTest, SelectingTheSameRowAgainGivesTheSameTexts)
{
    // Matthew 24 ends at verse 51: the range fails, the verse after it is still read.
    const QStringList tags { "", "মথি*২৪:৪৪-৫৫, ৩৬", "দা*৩:৫৭-৮৮, ৫৬" };
    // The expected Daniel lines keep the order of the reference: verses 57 to 88, then 56.
    QStringList daniel;
    for (int v = 57; v <= 88; ++v)
        daniel.append(line("দা,৩," + DetailBible::bengali(v), DetailBible::bengali(v)));
    daniel.append(line("দা,৩,৫৬", "৫৬"));
    // Columns with no tag still appear as empty strings, so the result always has five columns.
    const QStringList expected { "", line("মথি,২৪,৩৬", "৩৬"), daniel.join(u'\n'), "", "" };
    // Two passes over the same row must give identical texts and the same single faulty tag.
    for (int time = 1; time <= 2; ++time) {
        const ReadingTexts texts = ReadingText::forMassRow(store(), tags, 4, true);
        EXPECT_EQ(texts.columnTexts, expected) << time;
        EXPECT_EQ(texts.faultyRefs, QStringList { tags.at(1) }) << time;
    }
}

TEST(VespersHeadings, BanglaWhenTheBanglaInterfaceWasChosen)
{
    Module1State saved;
    // With a null override, forInterface(false) gives the English headings and forInterface(true)
    // gives the Bangla texts from MainWinTexts.
    Localization::overrideInterfaceLanguage(QString());
    EXPECT_EQ(VespersHeadings::forInterface(false).first, "[1st Vespers]");
    EXPECT_EQ(VespersHeadings::forInterface(false).second, "[2nd Vespers]");
    EXPECT_EQ(VespersHeadings::forInterface(true).first, MainWinTexts::kFirstVsp("bn"));
    EXPECT_EQ(VespersHeadings::forInterface(true).second, MainWinTexts::kSecndVsp("bn"));
}
