#include "text/textutil.h"

#include <gtest/gtest.h>

using namespace TextUtil;

TEST(TextUtil, ComparisonAndSearchIgnoreCase)
{
    EXPECT_TRUE(equals("Advent", "ADVENT"));
    EXPECT_FALSE(equals("Advent", "Advent "));
    EXPECT_EQ(inStr("Feast of the Lord", "LORD"), 14);
    EXPECT_EQ(inStr("a*b*c", "*", 3), 4);
    EXPECT_EQ(inStr("abc", "x"), 0);
    EXPECT_EQ(inStr("abc", "c", 9), 0);
    EXPECT_TRUE(contains("মথি*৫:১", "*"));
}

TEST(TextUtil, ValReadsLeadingNumber)
{
    struct Case {
        const char *text;
        double expected;
    } const cases[] = {
        {"12", 12}, {"  7.]", 7}, {"25.1.]", 25.1}, {"-3x", -3}, {"abc", 0}, {"", 0},
        {"&hFF", 255}, {"&h800080", 0x800080}, {"1e3", 1000}, {"4e", 4}, {".5", 0.5}, {"+", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(TextUtil, ReplaceFirstIsCaseInsensitiveAndSingle)
{
    EXPECT_EQ(replaceFirst("aXbxc", "x", "-"), "a-bxc");
    EXPECT_EQ(replaceFirst("abc", "", "-"), "abc");
    EXPECT_EQ(replaceAllExact("aXbxc", "x", "-"), "aXb-c");
}

TEST(TextUtil, LineEndsAndFields)
{
    EXPECT_EQ(normalizeLineEnds("a\r\nb\rc\nd"), "a\nb\nc\nd");
    EXPECT_EQ(lines("a\r\nb").size(), 2);
    EXPECT_EQ(countFields("a*b*c", "*"), 3);
    EXPECT_EQ(nthField("a*b*c", "*", 2), "b");
    EXPECT_EQ(nthField("a*b*c", "*", 4), "");
    EXPECT_EQ(nthField("a*b*c", "*", 0), "");
}
