/*
 * Checks returnSolemnityWeek, which counts zero-based weeks within a season that go up on each
 * Sunday. With the flag clear it returns the season's own week. With the flag set every case gives
 * that week modulo 4, for example 34 % 4 = 2. Ordinary Time after Pentecost resumes at stored week
 * w − 1. returnBrevWeek gives the flagged value for the clock's current moment.
 */
#include "calendar/mainwincalendar.h"
#include "calendarfixture.h"

using namespace Module1;

namespace {

struct WeekCase
{
    int season;
    QDate day;
    int psalterWeek; // flag set
    int seasonWeek; // flag clear
};

void expectWeeks(const WeekCase &c, const Clock &clock)
{
    // A fixed 9:15 keeps every case clear of the 16:00 eve change.
    const QDateTime moment(c.day, QTime(9, 15));
    EXPECT_EQ(MainWinCalendar::returnSolemnityWeek(c.season, moment, true, clock), c.psalterWeek)
        << c.season << " " << c.day.toString().toStdString();
    EXPECT_EQ(MainWinCalendar::returnSolemnityWeek(c.season, moment, false, clock), c.seasonWeek)
        << c.season << " " << c.day.toString().toStdString();
}

} // namespace

using Week = CalendarTest;

TEST_F(Week, EverySeasonOf2025)
{
    const FixedClock clock(at(2025, 6, 1, 10, 0));
    // The Saturday before Advent, 29 November, is still counted as Ordinary week 34 because the
    // eve is not met at 9:15. Monday 9 June gives 9 because 2025 stores w = 10.
    const WeekCase cases[] = {
        { AdventTide, QDate(2025, 11, 30), 0, 0 }, { AdventTide, QDate(2025, 12, 6), 0, 0 },
        { AdventTide, QDate(2025, 12, 7), 1, 1 }, { AdventTide, QDate(2025, 12, 17), 2, 2 },
        { AdventTide, QDate(2025, 12, 24), 3, 3 }, { AdventTide, QDate(2025, 11, 29), 2, 34 }, // the eve is not met
        { ChristmasTide, QDate(2025, 12, 25), 0, 0 }, { LentTide, QDate(2025, 3, 5), 3, 3 },
        { LentTide, QDate(2025, 3, 8), 3, 3 }, { LentTide, QDate(2025, 3, 9), 0, 0 },
        { LentTide, QDate(2025, 4, 13), 1, 5 }, { LentTide, QDate(2025, 4, 19), 1, 5 },
        { EasterTide, QDate(2025, 4, 20), 0, 0 }, { EasterTide, QDate(2025, 4, 27), 1, 1 },
        { EasterTide, QDate(2025, 6, 8), 3, 7 }, { OrdinaryTide, QDate(2025, 1, 12), 0, 0 },
        { OrdinaryTide, QDate(2025, 1, 18), 0, 0 }, { OrdinaryTide, QDate(2025, 1, 19), 1, 1 },
        { OrdinaryTide, QDate(2025, 3, 4), 3, 7 }, { OrdinaryTide, QDate(2025, 6, 9), 1, 9 },
        { OrdinaryTide, QDate(2025, 11, 23), 1, 33 }, { OrdinaryTide, QDate(2025, 11, 29), 1, 33 },
        { LentTide, QDate(2019, 3, 9), 0, 0 }, // matched by day and month in 2025
    };
    computeYear(2025);
    for (const WeekCase &c : cases)
        expectWeeks(c, clock);
}

TEST_F(Week, ChristmasTimeInJanuary2026)
{
    const FixedClock clock(at(2026, 1, 2));
    computeYear(2026);
    for (int day = 1; day <= 11; ++day) {
        // 4 and 11 January 2026 are Sundays, and the count goes up on each of them.
        const int expected = day <= 3 ? 0 : day <= 10 ? 1 : 2;
        expectWeeks({ ChristmasTide, QDate(2026, 1, day), expected, expected }, clock);
    }
}

TEST_F(Week, BaptismOnMondayKeepsTheNextSundayInWeekTwo)
{
    Module1::options.pEpiphany = true;
    const FixedClock clock(at(2024, 1, 10));
    computeYear(2024); // Epiphany Sunday 7 January, Baptism Monday 8 January
    for (int day = 8; day <= 13; ++day)
        expectWeeks({ OrdinaryTide, QDate(2024, 1, day), 0, 0 }, clock);
    expectWeeks({ OrdinaryTide, QDate(2024, 1, 14), 1, 1 }, clock); // Second Sunday in Ordinary Time
    expectWeeks({ OrdinaryTide, QDate(2024, 1, 15), 1, 1 }, clock);
    // 20 May 2024 is the Monday after Pentecost, so the season week is w − 1 = 6 and the flagged
    // week is 6 % 4 = 2.
    expectWeeks({ OrdinaryTide, QDate(2024, 5, 20), 2, 6 }, clock); // w = 7
}

TEST_F(Week, ComputesEmptyAnchors)
{
    ASSERT_TRUE(pPonjika.isEmpty());
    // Like solemnitySeason, this call fills the empty anchors from the clock before it counts.
    EXPECT_EQ(MainWinCalendar::returnSolemnityWeek(EasterTide, at(2025, 4, 27), true, FixedClock(at(2025, 4, 27))), 1);
    EXPECT_EQ(pPonjika.size(), 6);
}

TEST_F(Week, BrevWeekIsTheWeekOfThePresentMoment)
{
    const QDateTime moments[] = { at(2025, 12, 10), at(2025, 12, 28), at(2025, 1, 20), at(2025, 3, 20), at(2025, 5, 1),
        at(2025, 7, 15), at(2025, 11, 29, 17, 0) };
    computeYear(2025);
    for (const QDateTime &now : moments) {
        const FixedClock clock(now);
        const int season = MainWinCalendar::solemnitySeason(now, clock);
        EXPECT_EQ(MainWinCalendar::returnBrevWeek(season, clock),
            MainWinCalendar::returnSolemnityWeek(season, now, true, clock))
            << now.toString().toStdString();
    }
    // The feasts and memorials lists pass 6 and 7: the count never meets today.
    EXPECT_EQ(MainWinCalendar::returnBrevWeek(6, FixedClock(at(2025, 7, 15))), 2);
    // 15 July 2025 lies in Ordinary week 14 (from week 9 on 9 June plus five Sundays), and 14 % 4
    // gives 2 for both of these values.
    EXPECT_EQ(MainWinCalendar::returnBrevWeek(7, FixedClock(at(2025, 7, 15))), 2);
}
