/*
 * Checks the Sunday cycle and the fixed and movable feasts. returnLetterYear maps a calendar year
 * onto the A/B/C cycle. liturgicalYearLetter switches to the next letter on the First Sunday of
 * Advent. ReturnFeasts picks out fixed feast days, plus those that follow moved anchors. The
 * MovableMemorialDates fixture fills the digit tables first, then checks the texts of movable
 * memorials in English, Italian and Bangla.
 */
#include "calendar/movablememorialdates.h"
#include "calendar/sundaycycle.h"
#include "calendarfixture.h"
#include "text/script.h"

using namespace Module1;

TEST(LetterYear, CycleFrom1966)
{
    const struct
    {
        int year;
        const char *letter;
    } cases[] = { { 1965, "" }, { 1966, "A" }, { 1967, "B" }, { 1968, "C" }, { 1969, "A" }, { 2025, "C" },
        { 2026, "A" }, { 4099, "A" }, { 1, "" } };
    // 1966 is A and the letters cycle every three years, so 2025 gives (2025 − 1966) % 3 = 2,
    // which is C. Years before 1966 give an empty string.
    for (const auto &c : cases)
        EXPECT_EQ(returnLetterYear(c.year), QString::fromLatin1(c.letter)) << c.year;
}

// Each liturgical year begins on its First Sunday of Advent: A on 1 Dec 2019,
// 27 Nov 2022, 30 Nov 2025; B on 29 Nov 2020, 3 Dec 2023, 29 Nov 2026; C on
// 28 Nov 2021, 1 Dec 2024, 28 Nov 2027.
TEST(LetterYear, LiturgicalYearBeginsWithAdvent)
{
    const struct
    {
        QDate day;
        const char *letter;
    } cases[] = {
        { QDate(2019, 11, 30), "C" },
        { QDate(2019, 12, 1), "A" },
        { QDate(2020, 11, 28), "A" },
        { QDate(2020, 11, 29), "B" },
        { QDate(2021, 11, 27), "B" },
        { QDate(2021, 11, 28), "C" },
        { QDate(2022, 11, 26), "C" },
        { QDate(2022, 11, 27), "A" },
        { QDate(2023, 12, 2), "A" },
        { QDate(2023, 12, 3), "B" },
        { QDate(2024, 11, 30), "B" },
        { QDate(2024, 12, 1), "C" },
        { QDate(2024, 12, 29), "C" },
        { QDate(2025, 1, 5), "C" },
        { QDate(2025, 7, 10), "C" },
        { QDate(2025, 11, 29), "C" },
        { QDate(2025, 11, 30), "A" },
        { QDate(2025, 12, 28), "A" },
        { QDate(2026, 11, 28), "A" },
        { QDate(2026, 11, 29), "B" },
        { QDate(2027, 1, 1), "B" },
        { QDate(2027, 11, 27), "B" },
        { QDate(2027, 11, 28), "C" },
    };
    // The cases match the calendar-year letter before Advent and the next year's letter from
    // Advent on. For example, 29 November 2025 gives C and 30 November 2025 gives A.
    for (const auto &c : cases)
        EXPECT_EQ(liturgicalYearLetter(c.day), QString::fromLatin1(c.letter)) << c.day.toString().toStdString();
}

using SundayFeasts = CalendarTest;

TEST_F(SundayFeasts, FixedFeastsInAnyYear)
{
    computeYear(2025);
    // These dates are set by day and month, so a 2031 date still matches while the 2025 anchors
    // are loaded.
    const QDate always[] = { QDate(2031, 2, 2), QDate(2031, 6, 29), QDate(2031, 8, 6), QDate(2031, 8, 15),
        QDate(2031, 9, 14), QDate(2031, 11, 1), QDate(2031, 11, 9), QDate(2031, 12, 8) };
    for (const QDate &d : always)
        EXPECT_TRUE(ReturnFeasts(QDateTime(d, QTime(8, 0)))) << d.toString().toStdString();
    const QDate never[] = { QDate(2025, 12, 25), QDate(2025, 11, 2), QDate(2025, 6, 28), QDate(2025, 2, 3) };
    for (const QDate &d : never)
        EXPECT_FALSE(ReturnFeasts(QDateTime(d, QTime(8, 0)))) << d.toString().toStdString();
}

TEST_F(SundayFeasts, StJohnFollowsItsMovedDate)
{
    computeYear(2025);
    EXPECT_TRUE(ReturnFeasts(at(2025, 6, 24)));
    EXPECT_FALSE(ReturnFeasts(at(2025, 6, 23)));
    // In 2022 the Sacred Heart takes 24 June, so the moved johnBaptist date of 23 June becomes the
    // feast.
    computeYear(2022); // Sacred Heart on 24 June
    EXPECT_FALSE(ReturnFeasts(at(2022, 6, 24)));
    EXPECT_TRUE(ReturnFeasts(at(2022, 6, 23)));
}

TEST_F(SundayFeasts, ImmaculateConceptionStaysOnTheEighth)
{
    // conceptionDate moves to Monday the 9th, yet ReturnFeasts still matches the 8th and not the
    // 9th.
    computeYear(2024); // celebrated on Monday 9 December
    EXPECT_TRUE(ReturnFeasts(at(2024, 12, 8)));
    EXPECT_FALSE(ReturnFeasts(at(2024, 12, 9)));
}

class MovableMemorialDates : public CalendarTest
{
protected:
    // The cases below expect Bangla digits, so the digit tables are filled before any date text is
    // built.
    void SetUp() override { fillDigitTables(); }
};

TEST_F(MovableMemorialDates, KeysAndTextsIn2025)
{
    Options o;
    computeYear(2025);
    // An empty prefix returns only the text. When a prefix is given, its part before ']' becomes
    // "d.m." ("+++.B]" gives "12.6.]"), whatever the boolean says.
    EXPECT_EQ(returnMotherDate(QString(), false, o), "9 June");
    EXPECT_EQ(returnMotherDate("!!!]", true, o), "9.6.]9 June");
    EXPECT_EQ(returnXstPriestDate("+++.B]", true, o), "12.6.]12 June");
    EXPECT_EQ(returnImmaculateDate("???]", false, o), "28.6.]28 June");

    o.pItalian = true;
    EXPECT_EQ(returnImmaculateDate(QString(), false, o), "28 Giugno");
    EXPECT_EQ(returnMotherDate("!!!]", true, o), "9.6.]9 Giugno");
}

TEST_F(MovableMemorialDates, BanglaTextOnlyWithIndicInBanglaMode)
{
    Options o;
    computeYear(2025);
    // With pLanguage set, the boolean decides between Bangla and the plain text, and Bangla wins
    // over pItalian. In the MayAndJuly test below, pBangla gives the same Bangla output.
    o.pLanguage = true;
    EXPECT_EQ(returnMotherDate("!!!]", true, o), QString::fromUtf8("9.6.]৯ জুন"));
    EXPECT_EQ(returnMotherDate(QString(), false, o), "9 June");
    EXPECT_EQ(returnXstPriestDate("+++]", true, o), QString::fromUtf8("12.6.]১২ জুন"));
    o.pItalian = true; // the Bangla word wins over the Italian one
    EXPECT_EQ(returnImmaculateDate(QString(), true, o), QString::fromUtf8("২৮ জুন"));
    EXPECT_EQ(returnImmaculateDate(QString(), false, o), "28 Giugno");
}

TEST_F(MovableMemorialDates, MayAndJuly)
{
    Options o;
    computeYear(2008); // Pentecost 11 May
    EXPECT_EQ(returnMotherDate(QString(), false, o), "12 May");
    EXPECT_EQ(returnImmaculateDate(QString(), false, o), "31 May");

    computeYear(2038); // Immaculate Heart on 3 July
    EXPECT_EQ(returnImmaculateDate(QString(), false, o), "3 July");
    o.pItalian = true;
    EXPECT_EQ(returnImmaculateDate(QString(), false, o), "3 Luglio");
    o.pItalian = false;
    o.pBangla = true;
    EXPECT_EQ(returnImmaculateDate("???]", true, o), QString::fromUtf8("3.7.]৩ জুলাই"));
    EXPECT_EQ(returnXstPriestDate(QString(), true, o), QString::fromUtf8("১৭ জুন"));

    computeYear(2000); // Immaculate Heart on 1 July
    o.pBangla = false;
    EXPECT_EQ(returnImmaculateDate("???]", false, o), "1.7.]1 July");
    o.pItalian = true;
    // The first day of a month is written in Italian as the ordinal "1°".
    EXPECT_EQ(returnImmaculateDate("???]", false, o), "1.7.]1° Luglio");
}
