/*
 * Checks how stored Bible references become display text and how they are parsed. A stored
 * reference is a Bangla book tag, then '*', then chapter:verse parts in Bangla digits, with '#'
 * between alternatives and an en dash for a range that runs into a later chapter. displayForm
 * shows Latin abbreviations with Western digits by default, or Bangla with a space after the book,
 * drops chapter 0 and joins alternatives with " / ". parse gives a book index and verse groups,
 * and nothing for text off the notation. The display fixture fills the digit and book tables
 * before each test and clears the book tags after it.
 */
#include "core/module1options.h"
#include "text/biblereference.h"
#include "text/books.h"
#include "text/module1texts.h"
#include "text/script.h"

#include <gtest/gtest.h>

using BibleRef::DisplayOptions;
using BibleRef::Verse;
using BibleRef::VerseGroup;

namespace {

// U+2013, the en dash the notation uses between a verse and a verse of a later chapter.
const QString kEnDash = QString(QChar(0x2013));

// Lets cases write the en dash as "--" in source, so "৯:৩৫--১০:১" stands for 9:35 through 10:1.
QString withDash(QString s)
{
    return s.replace("--", kEnDash);
}

} // namespace

class BibleRefDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::fillDigitTables();
        Module1::fillBookTables();
    }
    void TearDown() override
    {
        // Clearing the tag tables keeps one test's filled tables from carrying into the next.
        Module1::banglaBooksTags.clear();
        Module1::latinBooksTags.clear();
    }
};

TEST_F(BibleRefDisplayTest, LatinForm)
{
    // Chapter 0 marks a one-chapter book and is dropped, so "২ যোহন*০:১-১৩" shows as "2 Jn 1-13".
    // Verse part letters become Latin, as খ gives "14b". '#' becomes " / " and each alternative
    // keeps its book.
    const struct
    {
        QString stored;
        QString expected;
    } cases[] = {
        { "মথি*২৪:৩৭-৪৪", "Mt 24:37-44" },
        { "২ যোহন*০:১-১৩", "2 Jn 1-13" },
        { QString::fromUtf16(u"ওবাদি\u09DFা*০:১-২১"), "Ob 1-21" },
        { "যুদা*০:১৭, ২০-২৫", "Jude 17, 20-25" },
        { "প্রেরিত*১৩:১৪খ-৪৩", "Ac 13:14b-43" },
        { "এস্থার*৪:১৭ঞ-১৭ভ", "Est 4:17k-17y" },
        { withDash("মথি*৯:৩৫--১০:১, ৬-৮"), withDash("Mt 9:35--10:1, 6-8") },
        { "সাম*৩১:২-৬; ১৩০:১-৮", "Ps 31:2-6; 130:1-8" },
        { "১ তি*১:১২-১৩#১ তি*১:১৪-১৫#১ তি*১:১৬", "1 Tm 1:12-13 / 1 Tm 1:14-15 / 1 Tm 1:16" },
        // Each alternative shows its own book.
        { "রো*১৩:১৩-১৪#১ থে*৩:১২-১৩#২ থে*১:৬, ৭, ১০", "Rm 13:13-14 / 1 Th 3:12-13 / 2 Th 1:6, 7, 10" },
        { "সাম*১৪১:১-৯#সাম*১১০:১-৫, ৭", "Ps 141:1-9 / Ps 110:1-5, 7" },
        { "ইশা*৪:২#", "Is 4:2 / " },
        { "", "" },
        // Off the notation: shown as the conversion makes it.
        { "যোগন*১:২", "যোগন 1:2" },
        { "সাম ১২:৩", "সাম ১২:৩" },
        { "সাম*১৩১*১-৩", "Ps 131 1-3" },
        { "৩ যোহন*০:১-১৫\t", "3 Jn 1-15\t" },
    };
    // The off-notation entries show that an unknown tag, a missing '*' or a trailing tab is not
    // rejected. The text goes through as converted, so "সাম ১২:৩" with no '*' stays untouched.
    for (const auto &c : cases)
        EXPECT_EQ(BibleRef::displayForm(c.stored), c.expected) << c.stored.toStdString();
}

TEST_F(BibleRefDisplayTest, BanglaForm)
{
    // Bangla display keeps book tags and digits, turns '*' into a space and still drops chapter 0.
    const DisplayOptions bangla { .bangla = true };
    const struct
    {
        QString stored;
        QString expected;
    } cases[] = {
        { "২ যোহন*০:১-১৩", "২ যোহন ১-১৩" },
        { "রো*১৩:১১-১২", "রো ১৩:১১-১২" },
        { "সাম*৩১:২-৬; ১৩০:১-৮", "সাম ৩১:২-৬; ১৩০:১-৮" },
        { withDash("মথি*৯:৩৫--১০:১, ৬-৮"), withDash("মথি ৯:৩৫--১০:১, ৬-৮") },
        { "১ তি*১:১২-১৩#১ তি*১:১৪-১৫#১ তি*১:১৬", "১ তি ১:১২-১৩ / ১ তি ১:১৪-১৫ / ১ তি ১:১৬" },
        { "মথি*১:১#২ যোহন*০:১-১৩", "মথি ১:১ / ২ যোহন ১-১৩" },
        { "সাম*১৩১*১-৩", "সাম ১৩১ ১-৩" },
        { "", "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(BibleRef::displayForm(c.stored, bangla), c.expected) << c.stored.toStdString();
}

TEST_F(BibleRefDisplayTest, Options)
{
    const QString pair = "১ তি*১:১২-১৩#২ যোহন*০:১-১৩";
    // An empty separator leaves the stored '#' in place, and dropChapterZero false keeps "0:". The
    // options combine freely.
    EXPECT_EQ(BibleRef::displayForm(pair, { .alternativeSeparator = "; " }), "1 Tm 1:12-13; 2 Jn 1-13");
    EXPECT_EQ(BibleRef::displayForm(pair, { .alternativeSeparator = QString() }), "1 Tm 1:12-13#2 Jn 1-13");
    EXPECT_EQ(BibleRef::displayForm(pair, { .dropChapterZero = false }), "1 Tm 1:12-13 / 2 Jn 0:1-13");
    EXPECT_EQ(BibleRef::displayForm(pair, { .bangla = true, .dropChapterZero = false, .alternativeSeparator = "; " }),
        "১ তি ১:১২-১৩; ২ যোহন ০:১-১৩");
}

TEST(BibleRefParse, ReferencesInTheNotation)
{
    // v builds a Verse with an optional part letter; a zero part gives a null QChar, meaning no
    // part.
    const auto v = [](int number, char16_t part = 0) { return Verse { number, part ? QChar(part) : QChar() }; };
    // Each group is start chapter, start verse, end chapter, end verse, and a lone verse such as ৫
    // becomes 5 to 5. After ';', a group without a chapter, as in "১৩:১-৩; ১৭-৩৩", stays in
    // chapter 13. Book indices start at 0 with আদি.
    const struct
    {
        QString stored;
        int book;
        QList<VerseGroup> groups;
    } cases[] = {
        { "মথি*২৪:৩৭-৪৪", 46, { { 24, v(37), 24, v(44) } } },
        { "সাম*৪২:২-৩, ৫; ৪৩:৩-৫", 22, { { 42, v(2), 42, v(3) }, { 42, v(5), 42, v(5) }, { 43, v(3), 43, v(5) } } },
        { "যাত্রা*১৪:১৫-৩১; ১৫:১", 1, { { 14, v(15), 14, v(31) }, { 15, v(1), 15, v(1) } } },
        { "দা*৩:৫৭-৮৮, ৫৬", 33, { { 3, v(57), 3, v(88) }, { 3, v(56), 3, v(56) } } },
        { "গণনা*১৩:১-৩; ১৭-৩৩", 3, { { 13, v(1), 13, v(3) }, { 13, v(17), 13, v(33) } } },
        { "২ যোহন*০:১-১৩", 69, { { 0, v(1), 0, v(13) } } },
        { "যুদা*০:১৭, ২০-২৫", 71, { { 0, v(17), 0, v(17) }, { 0, v(20), 0, v(25) } } },
        { "প্রেরিত*১৩:১৪খ-৪৩", 50, { { 13, v(14, u'খ'), 13, v(43) } } },
        { "এস্থার*৪:১৭ঞ-১৭ভ", 18, { { 4, v(17, u'ঞ'), 4, v(17, u'ভ') } } },
        { "১ পি*৫:৫ক-৭", 66, { { 5, v(5, u'ক'), 5, v(7) } } },
        { withDash("মথি*৯:৩৫--১০:১, ৬-৮"), 46, { { 9, v(35), 10, v(1) }, { 10, v(6), 10, v(8) } } },
        { withDash("২ শামু*১৮:৯-১০, ১৪, ২৪-২৫, ৩০--১৯:৩"), 9,
            { { 18, v(9), 18, v(10) }, { 18, v(14), 18, v(14) }, { 18, v(24), 18, v(25) }, { 18, v(30), 19, v(3) } } },
        { "আদি*২৩:১-৪, ১৯; ২৪:১-৮, ৬২-৬৭", 0,
            { { 23, v(1), 23, v(4) }, { 23, v(19), 23, v(19) }, { 24, v(1), 24, v(8) }, { 24, v(62), 24, v(67) } } },
    };
    for (const auto &c : cases) {
        // Tags every failure in the loop with the stored text.
        SCOPED_TRACE(c.stored.toStdString());
        const auto parsed = BibleRef::parse(c.stored);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->book, c.book);
        EXPECT_EQ(parsed->groups, c.groups);
    }
}

// Each one-chapter book is read with chapter 0 only; its neighbours need a chapter.
TEST(BibleRefParse, OneChapterBooks)
{
    // booksTag("bn") joins the book tags with '*', so splitting gives the tag at each book index.
    const QStringList tags = Module1::booksTag("bn").split(u'*');
    const struct
    {
        int book;
        bool oneChapter;
    } cases[] = { { 37, true }, { 63, true }, { 69, true }, { 70, true }, { 71, true }, { 36, false }, { 38, false },
        { 62, false }, { 64, false }, { 68, false }, { 72, false } };
    for (const auto &c : cases) {
        const QString tag = tags.value(c.book);
        SCOPED_TRACE(tag.toStdString());
        // Each tag is tried with chapter 0 and with chapter 1. Exactly one form parses: chapter 0
        // for books 37, 63, 69, 70 and 71, and chapter 1 for their neighbours.
        const auto withZero = BibleRef::parse(tag + "*০:৫-৮");
        const auto withOne = BibleRef::parse(tag + "*১:৫-৮");
        ASSERT_EQ(withZero.has_value(), c.oneChapter);
        ASSERT_EQ(withOne.has_value(), !c.oneChapter);
        // parsed is dereferenced only after the asserts above have ended the case if the chosen
        // form failed.
        const auto &parsed = c.oneChapter ? withZero : withOne;
        EXPECT_EQ(parsed->book, c.book);
        const int chapter = c.oneChapter ? 0 : 1;
        EXPECT_EQ(parsed->groups, (QList<VerseGroup> { { chapter, { 5 }, chapter, { 8 } } }));
    }
}

TEST(BibleRefParse, RejectsTextOffTheNotation)
{
    // Also rejected: trailing whitespace, a space before '*', an empty or trailing comma, no space
    // after ';', Latin digits and leading zeros.
    const QString rejected[] = {
        "", "মথি", "মথি*", "মথি*২৪:",
        "যোগন*১:২", // not a book
        "মথি*০:১", // chapter 0 outside the one-chapter books
        "যুদা*১:১", // a one-chapter book written with a chapter
        "মথি*২৪:৪৪-৩৭", // backward range
        withDash("মথি*৯:৩৫--৮:১"), // en dash to an earlier chapter
        "মথি*২৪:৩৭-৪৪\t", "মথি*২৪:৩৭-৪৪ ", "সাম *১১২:১-৯", "সাম*১৩১*১-৩",
        "ইশা*১-৪, ৭-৯, ১২", // first group without a chapter
        "ফিলে*০,৯-১০, ১২-১৭", "দ্বিঃবিঃ*৩২:৩৫-৩৬, , ৩৯, ৪১", "মথি*২৪:৩৭-৪৪,",
        "মথি*২৪:০৩৭", // leading zero
        "মথি*০২৪:৩৭", "মথি*24:37",
        "মথি*২৪:৩৭অ", // a vowel names no part of a verse
        "মথি*২৪:৩৭-৪৪#মথি*১:১", // a line of alternatives, not one reference
        "মথি*২৪:৩৭-৪৪;৪৫",
        "মথি*১২৩৪৫:১", // absurdly long number
    };
    for (const QString &text : rejected)
        EXPECT_FALSE(BibleRef::parse(text).has_value()) << text.toStdString();
}

TEST(BibleRefParse, BookOf)
{
    // bookOf returns the text before '*', or the whole text when there is no '*'.
    EXPECT_EQ(BibleRef::bookOf("১ করি*১৫:৯-১০"), "১ করি");
    EXPECT_EQ(BibleRef::bookOf("সাম ১২"), "সাম ১২");
    EXPECT_EQ(BibleRef::bookOf(""), "");
}
