/*
 * Checks how Bangla reading references become Latin tags and how single strings are transliterated
 * between the two scripts. SetUp fills Module1's digit and book tables before every test because
 * the conversions read them, and TearDown empties only the two book tag lists.
 */
#include "core/module1options.h"
#include "text/books.h"
#include "text/mainwinscript.h"
#include "text/script.h"

#include <gtest/gtest.h>

class MainWinScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::fillDigitTables();
        Module1::fillBookTables();
    }
    void TearDown() override
    {
        // The digit tables are not cleared, so they stay filled from one test to the next.
        Module1::banglaBooksTags.clear();
        Module1::latinBooksTags.clear();
    }
};

TEST_F(MainWinScriptTest, ReturnSundayTagBox)
{
    // The part before the first "*" gives way to the book argument, and the rest turns into Latin
    // digits and letters: "মথি*২৪:৩৭-৪৪" with "Mt" gives "Mt 24:37-44".
    const struct
    {
        QString ref;
        QString book;
        QString expected;
    } cases[] = {
        { "মথি*২৪:৩৭-৪৪", "Mt", "Mt 24:37-44" },
        { "এস্থার*৪:১৭ঞ-১৭ভ", "Est", "Est 4:17k-17y" },
        { "২ যোহন*০:১-১৩", "2 Jn", "2 Jn 0:1-13" }, // chapter 0 is the caller's
        { "সাম*১১৮:১-২, ১৬", "Ps", "Ps 118:1-2, 16" },
        { "যাত্রা*১৪:১৫-৩১; ১৫:১", "Ex", "Ex 14:15-31; 15:1" },
        { QString::fromUtf16(u"মথি*৯:৩৫\u2013১০:১, ৬-৮"), "Mt", QString::fromUtf16(u"Mt 9:35\u201310:1, 6-8") },
        { "১ পি*৫:৫ক-৭", "1 P", "1 P 5:5a-7" },
        { "লুক*২:৪১-৫১", "Lk", "Lk 2:41-51" },
        { "", "Mt", "" },
        // Only the first book is replaced; "#" stays and later books are transliterated.
        { "১ তি*১:১২-১৩#১ তি*১:১৪", "1 Tm", "1 Tm 1:12-13#1 qি 1:14" },
        { "সাম ১২:৩", "সাম ১২:৩", "সাম ১২:৩" }, // no "*": the book argument alone
        { "সাম*১৩১*১-৩", "Ps", "Ps 131 1-3" },
        { "যোগন*১:২", "যোগন", "যোগন 1:2" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(MainWinScript::ReturnSundayTagBox(c.ref, c.book), c.expected) << c.ref.toStdString();
}

TEST_F(MainWinScriptTest, ReturnLatinAndReturnIndicIgnoreCase)
{
    // With the flag false, Bangla maps to Latin and Latin maps to Bangla, and "*" passes through
    // unchanged. With the flag true, both calls return their input as given.
    EXPECT_EQ(MainWinScript::ReturnLatin("মথি*২৪", false), "zrি*24");
    EXPECT_EQ(MainWinScript::ReturnIndic("12aA", false), "১২কক");
    EXPECT_EQ(MainWinScript::ReturnLatin("মথি*২৪", true), "মথি*২৪");
    EXPECT_EQ(MainWinScript::ReturnIndic("12aA", true), "12aA");
}

TEST_F(MainWinScriptTest, ReturnBanglaBookGivesTheFirstAbbreviationFound)
{
    // The result is the first tag found followed by a blank. Text with no tag comes back
    // unchanged, as "xyz" shows.
    EXPECT_EQ(MainWinScript::ReturnBanglaBook("esther 4:17"), "Est ");
    EXPECT_EQ(MainWinScript::ReturnBanglaBook("1 Co 15:9"), "1 Co ");
    EXPECT_EQ(MainWinScript::ReturnBanglaBook("xyz"), "xyz");
}
