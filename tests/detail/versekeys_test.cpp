/*
 * Tests the helpers that work on verse keys of the form "book,chapter,verse" with Bengali digits.
 * They cover matching a wanted key against a stored key, which may hold a combined verse such as
 * "৩৭-৩৮", writing a key in Latin script with a given book tag, and the verse label shown in
 * either script. Each test starts from filled digit and book tables.
 */
#include "detail/versekeys.h"
#include "text/books.h"
#include "text/script.h"

#include <gtest/gtest.h>

namespace {

class VerseKeysTest : public ::testing::Test
{
protected:
    // Runs before each test, so every test sees both tables filled, whatever order the tests run
    // in.
    void SetUp() override
    {
        Module1::fillDigitTables();
        Module1::fillBookTables();
    }
};

} // namespace

TEST_F(VerseKeysTest, ReturnMiddleHyphenMatchesEitherNumberOfACombinedVerse)
{
    struct Case
    {
        const char *storeKey;
        const char *wanted;
        bool expected;
    };
    // Traced: a stored "৩৭-৩৮" matches wanted 37 and 38 but not 39. A plain "৩৭" gives false
    // because only a hyphen makes a combined verse. With "৩৭-৩৮-৩৯" only the first two numbers
    // count, so 39 is false. A key with fewer than three comma fields gives false.
    const Case cases[] = {
        { "মথি,২৪,৩৭-৩৮", "মথি,২৪,৩৭", true }, { "মথি,২৪,৩৭-৩৮", "মথি,২৪,৩৮", true },
        { "মথি,২৪,৩৭-৩৮", "মথি,২৪,৩৯", false },
        { "মথি,২৪,৩৭", "মথি,২৪,৩৭", false }, // no combined verse: the equality test finds it
        { "ফিলে,০,১-২", "ফিলে,০,২", true }, { "মথি,২৪,৩৭–৩৮", "মথি,২৪,৩৭", false }, // an en dash is no combined verse
        { "মথি,২৪,৩৭-৩৮-৩৯", "মথি,২৪,৩৮", true }, // the part after a second "-" is not read
        { "মথি,২৪,৩৭-৩৮-৩৯", "মথি,২৪,৩৯", false }, { "মথি-২৪", "মথি", false }, // fewer than three fields
    };
    for (const Case &c : cases)
        EXPECT_EQ(Module1::returnMiddleHyphen(QString::fromUtf8(c.storeKey), QString::fromUtf8(c.wanted)), c.expected)
            << c.storeKey << " / " << c.wanted;
}

TEST_F(VerseKeysTest, MatchTriesEqualityThenEitherEndOfACombinedVerse)
{
    // The wanted key's own hyphen is not read as a combined verse: the last case fails against a
    // plain stored key.
    EXPECT_TRUE(VerseKeys::matches("মথি,২৪,৩৭", "মথি,২৪,৩৭"));
    EXPECT_TRUE(VerseKeys::matches("মথি,২৪,৩৭-৩৮", "মথি,২৪,৩৭"));
    EXPECT_TRUE(VerseKeys::matches("মথি,২৪,৩৭-৩৮", "মথি,২৪,৩৮"));
    EXPECT_FALSE(VerseKeys::matches("মথি,২৪,৩৭", "মথি,২৪,৩"));
    EXPECT_FALSE(VerseKeys::matches("মথি,২৪,৩৭-৩৮", "মথি,২৪,৩"));
    EXPECT_FALSE(VerseKeys::matches("মথি,২৪,৩৭", "মথি,২৪,৩৭-৩৮"));
}

TEST_F(VerseKeysTest, ReturnSundayTagWritesTheKeyInLatinWithTheGivenBook)
{
    // Digits and the verse-part letter "খ" become Latin ("14b"). The Bengali book name is replaced
    // by the tag passed in.
    EXPECT_EQ(MainWinVerseKeys::ReturnSundayTag("মথি,২৪,৩৭", "Mt"), "Mt,24,37");
    EXPECT_EQ(MainWinVerseKeys::ReturnSundayTag("প্রেরিত,১৩,১৪খ", "Ac"), "Ac,13,14b");
    EXPECT_EQ(MainWinVerseKeys::ReturnSundayTag("মথি,২৪,৩৭-৩৮", "Mt"), "Mt,24,37-38");
}

TEST_F(VerseKeysTest, LabelIsTheVerseFieldInTheInterfaceScript)
{
    // With true the label keeps Bengali digits and the tag may be empty. With false the digits
    // become Latin. A key of four fields gives everything after the chapter.
    EXPECT_EQ(VerseKeys::label("মথি,২৪,৩৭", true, {}), "৩৭");
    EXPECT_EQ(VerseKeys::label("মথি,২৪,৩৭-৩৮", true, {}), "৩৭-৩৮");
    EXPECT_EQ(VerseKeys::label("মথি,২৪,৩৭-৩৮", false, "Mt"), "37-38");
    EXPECT_EQ(VerseKeys::label("আদি,২,৪খ", false, "Gn"), "4b");
    EXPECT_EQ(VerseKeys::label("২ যোহন,০,১৩", false, "2 Jn"), "13");
    EXPECT_EQ(VerseKeys::label("ফিলে,০,৯,১০", true, {}), "৯,১০"); // a key of four fields
}
