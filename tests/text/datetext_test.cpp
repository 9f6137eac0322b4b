/*
 * Checks the date text of returnWeekShort and returnBanglaDate. The order of day and month comes
 * from the locale passed in, and isDayFirst decides it from the first field of a date format
 * string. The names used depend on the interface language, not on the locale. The fixture fills
 * the digit tables used for Bangla numerals and forces the English interface with an empty
 * override. TearDown passes a null QString, which these tests use to drop the override.
 */
#include "text/datetext.h"
#include "text/localization.h"
#include "text/script.h"

#include <gtest/gtest.h>

namespace {

class DateTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::fillDigitTables();
        // An empty string, unlike the null string in TearDown, selects English as the interface
        // language.
        Localization::overrideInterfaceLanguage("");
    }
    void TearDown() override { Localization::overrideInterfaceLanguage(QString()); }
};

} // namespace

TEST_F(DateTextTest, WeekdayNames)
{
    // Day 1 is Sunday and day 7 is Saturday. Days 0 and 8 are out of range and give only the
    // separator ", ".
    EXPECT_EQ(Module1::returnWeekShort(1, false), "Sun, ");
    EXPECT_EQ(Module1::returnWeekShort(7, false), "Sat, ");
    EXPECT_EQ(Module1::returnWeekShort(0, false), ", ");
    EXPECT_EQ(Module1::returnWeekShort(8, false), ", ");
    // A true second argument selects the Bangla names, keeping the same ", " suffix.
    EXPECT_EQ(Module1::returnWeekShort(1, true), "রবি, ");
    EXPECT_EQ(Module1::returnWeekShort(7, true), "শনি, ");
}

TEST_F(DateTextTest, DayOrMonthFirstFromTheLocale)
{
    const LitDate sunday(2025, 1, 5);
    // 5 January 2025 is a Sunday. Only the US locale puts the month first. The year-first Swedish
    // format counts as day first, like the others.
    const struct
    {
        QLocale locale;
        const char *expected;
    } cases[] = {
        { QLocale(QLocale::English, QLocale::UnitedKingdom), "Sun, 5 January 2025" },
        { QLocale(QLocale::English, QLocale::UnitedStates), "Sun, January 5 2025" },
        { QLocale(QLocale::Swedish, QLocale::Sweden), "Sun, 5 January 2025" }, // year first
        { QLocale(QLocale::German, QLocale::Germany), "Sun, 5 January 2025" },
        { QLocale(QLocale::Bengali, QLocale::Bangladesh), "Sun, 5 January 2025" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Module1::returnBanglaDate(sunday, false, c.locale), c.expected) << c.locale.name().toStdString();
}

TEST_F(DateTextTest, FirstFieldOfTheFormatDecides)
{
    // In these cases the first day or month field decides. A leading day number, year, quoted text
    // or empty format gives day first. A leading month, or a weekday name (ddd, dddd) before the
    // day number, gives month first.
    const struct
    {
        const char *format;
        bool dayFirst;
    } cases[] = {
        { "d/M/yy", true },
        { "dd.MM.yyyy", true },
        { "yyyy-MM-dd", true },
        { "", true },
        { "'day' d MMM", true },
        { "M/d/yy", false },
        { "MMM d, yyyy", false },
        { "ddd d MMM", false },
        { "dddd, MMMM d", false },
        { "yy/M/d", true },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Module1::isDayFirst(c.format), c.dayFirst) << c.format;
}

TEST_F(DateTextTest, ItalianNames)
{
    // Italian names and "1°" for the first of a month appear only under the Italian interface.
    // With the English override, the same Italian locale gives English names and a plain "1".
    Localization::overrideInterfaceLanguage("it");
    EXPECT_EQ(Module1::returnBanglaDate(LitDate(2025, 1, 5), false, QLocale(QLocale::Italian, QLocale::Italy)),
        "Dom, 5 gennaio 2025");
    EXPECT_EQ(Module1::returnBanglaDate(LitDate(2025, 11, 1), false, QLocale(QLocale::Italian, QLocale::Italy)),
        "Sab, 1° novembre 2025");
    Localization::overrideInterfaceLanguage("");
    EXPECT_EQ(Module1::returnBanglaDate(LitDate(2025, 11, 1), false, QLocale(QLocale::Italian, QLocale::Italy)),
        "Sat, 1 November 2025");
}

TEST_F(DateTextTest, BanglaDates)
{
    // The US locale is month first, yet the Bangla output still puts the day first. Only the
    // English line at the end keeps the month-first order.
    const QLocale monthFirst(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(Module1::returnBanglaDate(LitDate(2022, 12, 31), true, monthFirst), "শনি, ৩১ ডিসেম্বর ২০২২");
    EXPECT_EQ(Module1::returnBanglaDate(LitDate(2025, 1, 5), true, monthFirst), "রবি, ৫ জানুয়ারী ২০২৫");
    EXPECT_EQ(Module1::returnBanglaDate(LitDate(2024, 8, 29), true, monthFirst), "বৃহস্পতি, ২৯ আগষ্ট ২০২৪");
    EXPECT_EQ(Module1::returnBanglaDate(LitDate(2022, 12, 31), false, monthFirst), "Sat, December 31 2022");
}
