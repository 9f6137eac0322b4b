/*
 * Checks solemnitySeason, which maps a moment to a season constant. Advent and Christmas start at
 * 16:00 on their eve, while Lent, Easter and Ordinary Time change at midnight. When the stored
 * anchors are empty, the call fills them from the clock's year and then keeps them.
 */
#include "calendar/mainwincalendar.h"
#include "calendarfixture.h"

using namespace Module1;

using Season = CalendarTest;

TEST_F(Season, BoundariesOf2025)
{
    // The clock's year does not matter here, because computeYear(2025) has already filled the
    // anchors.
    const FixedClock clock(at(2025, 6, 1));
    const struct
    {
        QDateTime moment;
        int season;
    } cases[] = {
        { at(2025, 1, 1, 0, 0), ChristmasTide },
        { at(2025, 1, 12, 23, 59), ChristmasTide }, // Baptism of the Lord
        { at(2025, 1, 13, 0, 0), OrdinaryTide },
        { at(2025, 3, 4, 23, 59), OrdinaryTide },
        { at(2025, 3, 5, 0, 0), LentTide }, // Ash Wednesday
        { at(2025, 4, 19, 20, 0), LentTide }, // Holy Saturday evening
        { at(2025, 4, 20, 0, 0), EasterTide },
        { at(2025, 6, 8, 23, 59), EasterTide }, // Pentecost
        { at(2025, 6, 9, 0, 0), OrdinaryTide },
        { at(2025, 11, 29, 15, 59), OrdinaryTide },
        { at(2025, 11, 29, 16, 0), AdventTide }, // eve of the First Sunday of Advent
        { at(2025, 11, 30, 0, 0), AdventTide },
        { at(2025, 11, 30, 23, 59), AdventTide },
        { at(2025, 12, 24, 15, 59), AdventTide },
        { at(2025, 12, 24, 16, 0), ChristmasTide },
        { at(2025, 12, 25, 9, 0), ChristmasTide },
        { at(2025, 12, 31, 23, 59), ChristmasTide },
    };
    computeYear(2025);
    for (const auto &c : cases)
        EXPECT_EQ(MainWinCalendar::solemnitySeason(c.moment, clock), c.season) << c.moment.toString().toStdString();
}

TEST_F(Season, BaptismOnMondayWithEpiphanyOnSunday)
{
    // With Epiphany on Sunday 7 January 2024, the Baptism moves to Monday the 8th, which stretches
    // Christmas Time to the end of that day.
    Module1::options.pEpiphany = true;
    const FixedClock clock(at(2024, 1, 7));
    EXPECT_EQ(MainWinCalendar::solemnitySeason(at(2024, 1, 7), clock), ChristmasTide);
    EXPECT_EQ(MainWinCalendar::solemnitySeason(at(2024, 1, 8, 23, 59), clock), ChristmasTide);
    EXPECT_EQ(MainWinCalendar::solemnitySeason(at(2024, 1, 9, 0, 0), clock), OrdinaryTide);
}

TEST_F(Season, ComputesEmptyAnchorsOnceAndJudgesOtherYearsByTheirDayAndMonth)
{
    ASSERT_TRUE(pPonjika.isEmpty());
    // This first call fills the six anchors from the clock's 2025. The 2024 call that follows is
    // then judged by day and month against those same anchors.
    EXPECT_EQ(MainWinCalendar::solemnitySeason(at(2025, 3, 3), FixedClock(at(2025, 3, 3))), OrdinaryTide);
    ASSERT_EQ(pPonjika.size(), 6);
    // 3 March 2024 was in Lent, but the anchors kept are those of 2025.
    EXPECT_EQ(MainWinCalendar::solemnitySeason(at(2024, 3, 3), FixedClock(at(2024, 3, 3))), OrdinaryTide);
}
