/*
 * Tests the year table against fixed rows and against the calendar engine. The selected years are
 * checked as ten rendered cells, with Ascension either on Thursday or moved to Sunday. The table
 * runs from a given year to 4099, and every row from 1970 on must match the dates yearAnchors
 * gives. The cycle letter is computed from a digit sum, and Bangla cells use Indic digits and
 * localized month names and letters. The fixture pins the interface language and fills the digit
 * tables before each test, then clears the override afterwards.
 */
#include "calendar/yearanchors.h"
#include "calendar/yeartable.h"
#include "text/localization.h"
#include "text/script.h"

#include <gtest/gtest.h>

namespace {

// One expected row: the year, its ten cells with Ascension on Thursday, and the date that takes
// cell 4 when Ascension is kept on Sunday.
struct TableCase
{
    int year;
    QStringList thursday; // the ten cells, Ascension on Thursday
    // Three days after the Thursday date, as in 2024: 9 May becomes 12 May.
    QString ascensionSunday;
};

// Traced for 2024: Easter 31 March, Ascension 9 May (Easter plus 39 days), Pentecost 19 May and
// the day after it 20 May. The letter in cell 1 is B and the last cell holds the next one in the
// C, A, B cycle, here C.
const TableCase tableCases[] = {
    { 2024, { "2024", "B", "14 February", "31 March", "9 May", "19 May", "20 May", "7", "1 December", "C" }, "12 May" },
    { 2025, { "2025", "C", "5 March", "20 April", "29 May", "8 June", "9 June", "10", "30 November", "A" }, "1 June" },
    { 2026, { "2026", "A", "18 February", "5 April", "14 May", "24 May", "25 May", "8", "29 November", "B" },
        "17 May" },
    { 2028, { "2028", "C", "1 March", "16 April", "25 May", "4 June", "5 June", "9", "3 December", "A" }, "28 May" },
    { 2038, { "2038", "A", "10 March", "25 April", "3 June", "13 June", "14 June", "11", "28 November", "B" },
        "6 June" },
    { 2100, { "2100", "C", "10 February", "28 March", "6 May", "16 May", "17 May", "7", "28 November", "A" }, "9 May" },
    { 2285, { "2285", "B", "4 February", "22 March", "30 April", "10 May", "11 May", "6", "29 November", "C" },
        "3 May" },
    { 4099, { "4099", "A", "4 March", "19 April", "28 May", "7 June", "8 June", "10", "29 November", "B" }, "31 May" },
};

class YearTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Pins the language override with an empty, non-null string; TearDown passes a null
        // QString, as the module state helper does to clear it.
        Localization::overrideInterfaceLanguage("");
        // Fills the digit tables that the Bangla cell texts and ReturnIndicNmb draw on.
        Module1::fillDigitTables();
    }
    void TearDown() override { Localization::overrideInterfaceLanguage(QString()); }
};

} // namespace

TEST_F(YearTableTest, RowsOfSelectedYears)
{
    // Each year is checked in both modes.
    for (const TableCase &c : tableCases) {
        EXPECT_EQ(YearTable::cellTexts(YearTable::row(c.year, false), false), c.thursday) << c.year;
        QStringList sunday = c.thursday;
        // Only cell 4 may change when Ascension moves to Sunday; every other cell must match the
        // Thursday row.
        sunday[4] = c.ascensionSunday;
        EXPECT_EQ(YearTable::cellTexts(YearTable::row(c.year, true), false), sunday) << c.year;
    }
}

TEST_F(YearTableTest, RunsFromTheFirstYearTo4099)
{
    // Starting at 2026 the table holds 2026 through 4099 inclusive: 4099 - 2026 + 1 = 2074 rows.
    const QList<YearTable::Row> rows = YearTable::rows(2026, false);
    ASSERT_EQ(rows.size(), 2074);
    EXPECT_EQ(rows.first().year, 2026);
    EXPECT_EQ(rows.last().year, 4099);
    // A start year past 4099 yields no rows at all.
    EXPECT_TRUE(YearTable::rows(4100, false).isEmpty());
}

// Two independent computations of the same dates must agree on every row.
TEST_F(YearTableTest, AgreesWithTheCalendarEngineEveryYear)
{
    for (const YearTable::Row &row : YearTable::rows(1970, false)) {
        const Module1::AnchorsOfYear anchors = Module1::yearAnchors(row.year, {});
        const auto date = [&](Module1::Anchor a) {
            const Module1::AnchorPair p = anchors.ponjika.value(a);
            // The anchor pair is read with right as the month and left as the day.
            return QDate(row.year, p.right, p.left);
        };
        ASSERT_EQ(row.easter, date(Module1::EasterAnchor)) << row.year;
        ASSERT_EQ(row.ashWednesday, date(Module1::AshWednesdayAnchor)) << row.year;
        ASSERT_EQ(row.pentecost, date(Module1::PentecostAnchor)) << row.year;
        ASSERT_EQ(row.adventSunday, date(Module1::AdventAnchor)) << row.year;
        ASSERT_EQ(row.resumeWeek, anchors.ponjika.value(Module1::ResumedWeekAnchor).left) << row.year;
        // Easter Sunday plus 39 days lands on a Thursday, which the next line checks.
        ASSERT_EQ(row.ascension, row.easter.addDays(39));
        ASSERT_EQ(row.ascension.dayOfWeek(), Qt::Thursday);
        ASSERT_EQ(row.adventSunday.dayOfWeek(), Qt::Sunday);
        // The first Sunday of Advent falls between 27 November and 3 December, the only seven days
        // in which that Sunday can lie.
        ASSERT_GE(row.adventSunday, QDate(row.year, 11, 27));
        ASSERT_LE(row.adventSunday, QDate(row.year, 12, 3));
    }
}

// Traced: "1966" has digit sum 22 and 22 mod 3 = 1; "2026" gives 10 and 1; "2024" gives 8 and 2;
// "2025" and "99" give 9 and 18, both 0. In "2x9" only the digits count, so 11 gives 2, and the
// empty string gives 0. With the letters C*A*B this makes 2026 an A, 2024 a B and 2025 a C, as in
// the table.
TEST_F(YearTableTest, CycleLetterFromTheDigitSum)
{
    EXPECT_EQ(YearTable::returnLetter("1966"), 1); // a year A
    EXPECT_EQ(YearTable::returnLetter("2026"), 1);
    EXPECT_EQ(YearTable::returnLetter("2024"), 2);
    EXPECT_EQ(YearTable::returnLetter("2025"), 0);
    EXPECT_EQ(YearTable::returnLetter("99"), 0);
    EXPECT_EQ(YearTable::returnLetter("2x9"), 2);
    EXPECT_EQ(YearTable::returnLetter(""), 0);
}

TEST_F(YearTableTest, BanglaDigitsMonthsAndLetters)
{
    const QStringList cells = YearTable::cellTexts(YearTable::row(2026, false), true);
    EXPECT_EQ(cells[0], Module1::ReturnIndicNmb("2026"));
    EXPECT_EQ(cells[7], Module1::ReturnIndicNmb("8"));
    // The month list is zero-based from January, so index 3 is the Easter month of 2026 (5 April),
    // shown in cell 3.
    const QStringList months = Localization::lookup("Module1.kMonthsfull", "", "bn").split(u'*');
    EXPECT_EQ(cells[3], Module1::ReturnIndicNmb("5") + u' ' + months.value(3));
    // The English fallback orders the letters C, A, B, so index 1 is the letter of 2026 and index
    // 2 is that of the next year.
    const QStringList letters = Localization::lookup("tableWin.yearLetter", "C*A*B", "bn").split(u'*');
    ASSERT_EQ(letters.size(), 3);
    EXPECT_EQ(cells[1], letters[1]);
    EXPECT_EQ(cells[9], letters[2]);
    // No cell may keep an ASCII digit once the Bangla conversion has run.
    for (const QString &cell : cells)
        for (QChar ch : cell)
            EXPECT_FALSE(ch.isDigit() && ch.unicode() < 128) << cell.toStdString();
}
