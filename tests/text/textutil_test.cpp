/*
 * Checks TextUtil's case-insensitive comparison and search, its reading of a leading number in
 * decimal, hexadecimal and exponent forms, its clamped integer conversion, and its splitting of
 * lines and fields. Positions and field numbers start at 1, and 0 or an empty string means not
 * found or out of range, as the expected values show.
 */
#include "text/textutil.h"

#include <gtest/gtest.h>
#include <limits>

using namespace TextUtil;

TEST(TextUtil, ComparisonAndSearchIgnoreCase)
{
    EXPECT_TRUE(equals("Advent", "ADVENT"));
    EXPECT_FALSE(equals("Advent", "Advent "));
    // Positions start at 1: "LORD" begins at the fourteenth character.
    EXPECT_EQ(inStr("Feast of the Lord", "LORD"), 14);
    // The start position counts from 1 too: searching from 3 skips the star at 2 and finds the one
    // at 4.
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
    // Reading stops at the first character that cannot continue the number: "25.1.]" gives 25.1,
    // and "4e" keeps 4 because no exponent digits follow. The case text is streamed so that a
    // failure names its input.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Numbers beyond a double give 0 in both forms; beyond an int, the int
// conversion clamps instead of being undefined.
TEST(TextUtil, ConversionsStayDefinedOutsideTheirRange)
{
    EXPECT_EQ(val("&h" + QString(300, u'F')), 0);
    EXPECT_EQ(val("1e400"), 0);
    struct Case
    {
        const char *text;
        int expected;
    } const cases[] = {
        { "31", 31 },
        { "7.9", 7 },
        { "-7.9", -7 },
        { "2147483647", 2147483647 },
        { "2147483648", 2147483647 },
        { "-2147483649", -2147483647 - 1 },
        { "1e300", 2147483647 },
        { "-1e300", -2147483647 - 1 },
        { "&hFFFFFFFFFF", 2147483647 },
        { "x", 0 },
    };
    // Fractions are cut toward zero, as 7.9 and -7.9 show.
    for (const auto &c : cases)
        EXPECT_EQ(valInt(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_EQ(toInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(toInt(std::numeric_limits<double>::infinity()), 2147483647);
}

TEST(TextUtil, ReplaceFirstIsCaseInsensitiveAndSingle)
{
    EXPECT_EQ(replaceFirst("aXbxc", "x", "-"), "a-bxc");
    // An empty search text leaves the string unchanged.
    EXPECT_EQ(replaceFirst("abc", "", "-"), "abc");
    // This form matches case: the capital X stays and only the lowercase x is replaced.
    EXPECT_EQ(replaceAllExact("aXbxc", "x", "-"), "aXb-c");
}

TEST(TextUtil, LineEndsAndFields)
{
    // Both CR LF and a lone CR become one LF each.
    EXPECT_EQ(normalizeLineEnds("a\r\nb\rc\nd"), "a\nb\nc\nd");
    EXPECT_EQ(lines("a\r\nb").size(), 2);
    EXPECT_EQ(countFields("a*b*c", "*"), 3);
    EXPECT_EQ(nthField("a*b*c", "*", 2), "b");
    // Field numbers start at 1, so 0 or a number past the last field gives an empty string.
    EXPECT_EQ(nthField("a*b*c", "*", 4), "");
    EXPECT_EQ(nthField("a*b*c", "*", 0), "");
}
