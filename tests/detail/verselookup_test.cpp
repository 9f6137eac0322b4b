/*
 * Tests the verse lookup that fills a reading column from a verse reference. Each test reads the
 * reference into start and end keys with ReadingKeys::read. It then calls VerseLookup::lookUp on a
 * store made of the fixture's verse pairs and its book-start index. Each verse found becomes a
 * line "[[label]] text". A group that does not close before the book ends clears the whole column,
 * lines passed in included, and adds the reference to faulty once per failing group. Later sound
 * groups still add their lines. columnText then joins the lines for display.
 */
#include "bibletextwriter.h"
#include "detail/verselookup.h"
#include "detailbible.h"
#include "text/books.h"
#include "text/script.h"

#include <gtest/gtest.h>

namespace {

class VerseLookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::fillDigitTables();
        Module1::fillBookTables();
    }

    struct Found
    {
        QStringList lines;
        QStringList faulty;
    };

    // bangla decides both how the reference is read and the script of the labels. Each call starts
    // from an empty column and an empty faulty list.
    Found lookUp(const QString &reference, bool bangla = true) const
    {
        Found found;
        const BibleStore store { bible.pairs, bible.bookStarts };
        VerseLookup::lookUp(store, ReadingKeys::read(reference, bangla), bangla, found.lines, found.faulty);
        return found;
    }

    // The lines "[[label]] text" of the verses with these keys.
    static QStringList linesOf(const QStringList &keys, const QStringList &labels)
    {
        QStringList lines;
        // labels must hold at least as many entries as keys; the two lists pair by index.
        for (qsizetype i = 0; i < keys.size(); ++i)
            lines.append("[[" + labels.at(i) + "]] " + DetailBible::textOf(keys.at(i)));
        return lines;
    }

    // Inclusive on both ends with Bengali digits. For example, ("মথি,২৪", 39, 44) gives six keys
    // from "মথি,২৪,৩৯" to "মথি,২৪,৪৪".
    static QStringList chapterKeys(const QString &chapter, int first, int last)
    {
        QStringList keys;
        for (int v = first; v <= last; ++v)
            keys.append(chapter + u',' + DetailBible::bengali(v));
        return keys;
    }

    DetailBible bible;
};

} // namespace

TEST_F(VerseLookupTest, RangeOverACombinedVerse)
{
    // The fixture stores 37 and 38 as one combined verse, so the range 37-44 gives seven lines,
    // not eight.
    const QStringList keys = QStringList { "মথি,২৪,৩৭-৩৮" } + chapterKeys("মথি,২৪", 39, 44);
    const Found bangla = lookUp("মথি*২৪:৩৭-৪৪");
    EXPECT_EQ(bangla.lines, linesOf(keys, { "৩৭-৩৮", "৩৯", "৪০", "৪১", "৪২", "৪৩", "৪৪" }));
    EXPECT_TRUE(bangla.faulty.isEmpty());

    const Found english = lookUp("মথি*২৪:৩৭-৪৪", false);
    EXPECT_EQ(english.lines, linesOf(keys, { "37-38", "39", "40", "41", "42", "43", "44" }));

    // Either number of the combined verse starts or ends a group on it.
    EXPECT_EQ(lookUp("মথি*২৪:৩৮-৩৯").lines, linesOf({ "মথি,২৪,৩৭-৩৮", "মথি,২৪,৩৯" }, { "৩৭-৩৮", "৩৯" }));
    EXPECT_EQ(lookUp("মথি*২৪:৩৬-৩৭").lines, linesOf({ "মথি,২৪,৩৬", "মথি,২৪,৩৭-৩৮" }, { "৩৬", "৩৭-৩৮" }));
    EXPECT_EQ(lookUp("মথি*২৪:৩৮").lines, linesOf({ "মথি,২৪,৩৭-৩৮" }, { "৩৭-৩৮" }));
}

TEST_F(VerseLookupTest, DanielThreeInTheOrderOfTheReference)
{
    // Groups are looked up in the order the reference gives them: 57 to 88 first, then 56, so
    // verse 56 is the last of 33 lines.
    const Found found = lookUp("দা*৩:৫৭-৮৮, ৫৬", false);
    QStringList labels;
    for (int v = 57; v <= 88; ++v)
        labels.append(QString::number(v));
    labels.append("56");
    EXPECT_EQ(found.lines, linesOf(chapterKeys("দা,৩", 57, 88) + QStringList { "দা,৩,৫৬" }, labels));
    EXPECT_TRUE(found.faulty.isEmpty());
}

TEST_F(VerseLookupTest, VersePartsAndOneChapterBooks)
{
    // A start key may carry a verse part ("৪খ"). One-chapter books use chapter 0, and "৭, ২০-২১"
    // is two groups.
    EXPECT_EQ(lookUp("আদি*২:৪খ-৬", false).lines, linesOf({ "আদি,২,৪খ", "আদি,২,৫", "আদি,২,৬" }, { "4b", "5", "6" }));
    EXPECT_EQ(lookUp("ফিলে*০:৭, ২০-২১").lines, linesOf({ "ফিলে,০,৭", "ফিলে,০,২০", "ফিলে,০,২১" }, { "৭", "২০", "২১" }));
}

TEST_F(VerseLookupTest, RangeIntoTheNextBookIsFaultyAndEmptiesTheColumn)
{
    // Matthew 28:20 is followed by Mark 1:1; the later sound group stays.
    const Found found = lookUp("মথি*২৪:৪৪-৫৫, ৩৬");
    EXPECT_EQ(found.lines, linesOf({ "মথি,২৪,৩৬" }, { "৩৬" }));
    EXPECT_EQ(found.faulty, QStringList { "মথি*২৪:৪৪-৫৫, ৩৬" });

    // Two failing groups report the reference twice.
    const Found twice = lookUp("মথি*২৮:১৯-২১, ২০-২২");
    EXPECT_TRUE(twice.lines.isEmpty());
    EXPECT_EQ(twice.faulty, QStringList({ "মথি*২৮:১৯-২১, ২০-২২", "মথি*২৮:১৯-২১, ২০-২২" }));

    // A comma without space: the first group runs into Hebrews, the second has no start.
    const Found philemon = lookUp("ফিলে*০,৯-১০, ১২-১৭");
    EXPECT_TRUE(philemon.lines.isEmpty());
    EXPECT_EQ(philemon.faulty, QStringList({ "ফিলে*০,৯-১০, ১২-১৭", "ফিলে*০,৯-১০, ১২-১৭" }));
}

TEST_F(VerseLookupTest, EarlierLinesOfTheColumnAreDroppedWithAFaultyGroup)
{
    // The column already holds lines here, to show that a failing group clears lines it did not
    // add itself.
    QStringList lines { "[1st Vespers]", "[[১]] পাঠ" };
    QStringList faulty;
    const BibleStore store { bible.pairs, bible.bookStarts };
    VerseLookup::lookUp(store, ReadingKeys::read("মার্ক*১:২-৯", true), true, lines, faulty);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(faulty, QStringList { "মার্ক*১:২-৯" });
}

TEST_F(VerseLookupTest, EndOfRevelation)
{
    const Found whole = lookUp("প্রকাশ*২২:২০-২১");
    EXPECT_EQ(whole.lines, linesOf({ "প্রকাশ,২২,২০", "প্রকাশ,২২,২১" }, { "২০", "২১" }));
    EXPECT_TRUE(whole.faulty.isEmpty());

    // Past the last verse of the text: reported like any range that does not close.
    const Found past = lookUp("প্রকাশ*২২:২০-২৫");
    EXPECT_TRUE(past.lines.isEmpty());
    EXPECT_EQ(past.faulty, QStringList { "প্রকাশ*২২:২০-২৫" });
}

TEST_F(VerseLookupTest, MissingFirstVerseIsFaulty)
{
    // Every case fails at its first key. Each faulty entry repeats the reference exactly as it was
    // given.
    const QString cases[] = {
        "মথি*২৪:৯৯-১০০", // no such verse
        "ইশা*১:১", // a book the text lacks
        "মথ*২৪:৩৭", // a misspelt book
        "মথি", // no "*"
        "ইশা*১-৪, ৭-৯, ১২", // no chapter
    };
    for (const QString &reference : cases) {
        const Found found = lookUp(reference);
        EXPECT_TRUE(found.lines.isEmpty()) << reference.toStdString();
        EXPECT_FALSE(found.faulty.isEmpty()) << reference.toStdString();
        for (const QString &entry : found.faulty)
            EXPECT_EQ(entry, reference);
    }
}

TEST_F(VerseLookupTest, NoTextFindsAndReportsNothing)
{
    // With no text, neither the empty index nor the real one leads to a report: nothing is added
    // to either list.
    const BibleText none;
    const QHash<QString, QString> noIndex;
    QStringList lines;
    QStringList faulty;
    VerseLookup::lookUp({ none, noIndex }, ReadingKeys::read("মথি*২৪:৩৭-৪৪", true), true, lines, faulty);
    VerseLookup::lookUp({ none, bible.bookStarts }, ReadingKeys::read("মথি*২৪:৩৭-৪৪", true), true, lines, faulty);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(faulty.isEmpty());
}

// A text shorter than the book index expects lacks the verses of the books
// it does not reach: they are faulty references, not silently empty.
TEST_F(VerseLookupTest, ABookPositionBeyondTheTextIsFaulty)
{
    // Every position names no verse of the text: one past the last pair, a large number, a
    // negative one, one that overflows, and one that is not a number. Each gives one faulty entry
    // and no lines.
    for (const QString &position : { QString::number(bible.pairs.size()), QStringLiteral("27568"), QStringLiteral("-1"),
             QStringLiteral("99999999999999999999"), QStringLiteral("x") }) {
        QHash<QString, QString> index = bible.bookStarts;
        index.insert("মথি", position);
        QStringList lines;
        QStringList faulty;
        VerseLookup::lookUp({ bible.pairs, index }, ReadingKeys::read("মথি*২৪:৩৭-৪৪", true), true, lines, faulty);
        EXPECT_TRUE(lines.isEmpty()) << position.toStdString();
        EXPECT_EQ(faulty, QStringList { "মথি*২৪:৩৭-৪৪" }) << position.toStdString();
    }
}

TEST_F(VerseLookupTest, EveryVerseIsOneLine)
{
    // The verse text mixes CRLF, LF and lone CR breaks, and each becomes a single space.
    const BibleText pairs = BibleTextWriter::store({ { "মথি,১,১", "প্রথম\r\nদ্বিতীয়\nতৃতীয়\rশেষ" } });
    const QHash<QString, QString> index { { "মথি", "0" } };
    QStringList lines;
    QStringList faulty;
    VerseLookup::lookUp({ pairs, index }, ReadingKeys::read("মথি*১:১", true), true, lines, faulty);
    EXPECT_EQ(lines, QStringList { "[[১]] প্রথম দ্বিতীয় তৃতীয় শেষ" });
}

TEST(VerseLookupColumnText, JoinsLinesAndDropsChapterZero)
{
    // An empty list gives a null QString. Lines join with "\n", and a "0:" before a verse number
    // is dropped for Bengali and Latin digits alike.
    EXPECT_EQ(VerseLookup::columnText({}), QString());
    EXPECT_EQ(VerseLookup::columnText({ "[[1]] a", "[[2]] b" }), "[[1]] a\n[[2]] b");
    EXPECT_EQ(VerseLookup::columnText({ "[[১]] দেখ ০:৩ ও 0:4" }), "[[১]] দেখ ৩ ও 4");
}
