/*
 * Checks the two book abbreviation tables that Module1::fillBookTables fills, one Bangla and one
 * Latin, and ReturnEnBook, which maps a Bangla abbreviation to the Latin entry at the same
 * position. The tables are shared global lists. The fixture fills them before each test and clears
 * both afterwards, so a test that refills them with other tables leaves nothing behind. The last
 * test has no fixture and relies on the tables being empty.
 */
#include "text/books.h"

#include <QSet>
#include <gtest/gtest.h>

class BooksTest : public ::testing::Test
{
protected:
    void SetUp() override { Module1::fillBookTables(); }
    void TearDown() override
    {
        // Clearing both lists here is what lets BooksEmptyTables, which runs without this fixture,
        // see empty tables.
        Module1::banglaBooksTags.clear();
        Module1::latinBooksTags.clear();
    }
};

TEST_F(BooksTest, SeventyThreeDistinctBooksInCanonicalOrder)
{
    // The sizes are asserted, not merely expected, so that the at() calls below never run past the
    // end of a short table.
    ASSERT_EQ(Module1::banglaBooksTags.size(), 73);
    ASSERT_EQ(Module1::latinBooksTags.size(), 73);
    // Building a set drops duplicates, so a set size of 73 means no two abbreviations in a table
    // are equal.
    EXPECT_EQ(QSet<QString>(Module1::banglaBooksTags.begin(), Module1::banglaBooksTags.end()).size(), 73);
    EXPECT_EQ(QSet<QString>(Module1::latinBooksTags.begin(), Module1::latinBooksTags.end()).size(), 73);

    // These are sample positions rather than every book. Each row checks both tables at the same
    // index, which shows the two lists stay aligned entry for entry.
    const struct
    {
        int index;
        const char16_t *bangla;
        const char *latin;
    } rows[] = {
        { 0, u"আদি", "Gn" },
        { 2, u"লেবী\u09DF", "Lv" },
        { 4, u"দ্বিঃবিঃ", "Dt" },
        { 8, u"১ শামু", "1 S" },
        { 24, u"উপ", "Qo" },
        { 37, u"ওবাদি\u09DFা", "Ob" },
        { 43, u"হগ\u09DF", "Hg" },
        { 46, u"মথি", "Mt" },
        { 49, u"যোহন", "Jn" },
        { 63, u"ফিলে", "Phm" },
        { 68, u"১ যোহন", "1 Jn" },
        { 71, u"যুদা", "Jude" },
        { 72, u"প্রকাশ", "Rv" },
    };
    for (const auto &row : rows) {
        // fromUtf16 keeps U+09DF as one code point, so the comparison fails if the table spells
        // that letter as a letter plus a nukta.
        EXPECT_EQ(Module1::banglaBooksTags.at(row.index), QString::fromUtf16(row.bangla)) << row.index;
        EXPECT_EQ(Module1::latinBooksTags.at(row.index), QString::fromLatin1(row.latin)) << row.index;
    }
}

TEST_F(BooksTest, ReturnEnBookMatchesTheWholeAbbreviation)
{
    const struct
    {
        QString book;
        QString expected;
    } cases[] = {
        { "মথি", "Mt" },
        { "১ করি", "1 Co" },
        { "যোহন", "Jn" },
        { "১ যোহন", "1 Jn" },
        { QString::fromUtf16(u"হগ\u09DF"), "Hg" },
        { "যোগন", "যোগন" }, // not a book
        { "মথি ", "মথি " }, // no trimming
        { "১ যোহ", "১ যোহ" }, // no partial match
        { QString::fromUtf16(u"হগ\u09AF\u09BC"), QString::fromUtf16(u"হগ\u09AF\u09BC") }, // not the single U+09DF
        { "", "" },
    };
    // Only an exact match of the whole string is mapped. Any other input, including one with a
    // trailing blank, a prefix of an abbreviation, the two-code-point spelling or an empty string,
    // comes back unchanged.
    for (const auto &c : cases)
        EXPECT_EQ(Module1::ReturnEnBook(c.book), c.expected) << c.book.toStdString();
}

TEST_F(BooksTest, BanglaLocalisationKeepsBanglaAbbreviations)
{
    // With the Bangla table given as both source and target, a found abbreviation maps to itself.
    Module1::fillBookTables(Module1::booksTagBangla(), Module1::booksTagBangla());
    EXPECT_EQ(Module1::ReturnEnBook("মথি"), "মথি");
}

// With no tables filled, the lookup finds nothing and returns its argument.
TEST(BooksEmptyTables, ReturnEnBookGivesItsArgument)
{
    EXPECT_EQ(Module1::ReturnEnBook("মথি"), "মথি");
}
