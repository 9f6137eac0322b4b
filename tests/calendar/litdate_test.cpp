/*
 * Checks LitDate's date arithmetic and the Clock swap. Out-of-range days and months roll into
 * neighbouring months and years, weekdays count Sunday as 1, and comparison and daysTo work by
 * calendar day. ScopedClock installs a clock only for its own scope.
 */
#include "calendar/clock.h"
#include "calendar/litdate.h"

#include <gtest/gtest.h>

TEST(LitDate, CarriesDaysAndMonthsIntoNeighbours)
{
    struct Case
    {
        int y, m, d;
        QDate expected;
    } const cases[] = {
        { 2025, 3, 0, QDate(2025, 2, 28) }, { 2024, 3, 0, QDate(2024, 2, 29) }, { 2025, 1, 32, QDate(2025, 2, 1) },
        { 2025, 1, -45, QDate(2024, 11, 16) }, { 2025, 13, 1, QDate(2026, 1, 1) }, { 2025, 0, 31, QDate(2024, 12, 31) },
        { 2025, -11, 1, QDate(2024, 1, 1) }, { 2025, 4, 20 - 46, QDate(2025, 3, 5) }, // Ash Wednesday from Easter
    };
    // Day 0 is the last day of the previous month. So 1/-45 steps back 45 days from 31 Dec 2024 to
    // 16 Nov 2024, and month -11 of 2025 lands on January 2024.
    for (const auto &c : cases)
        EXPECT_EQ(LitDate(c.y, c.m, c.d).toQDate(), c.expected) << c.y << "-" << c.m << "-" << c.d;
}

TEST(LitDate, WeekdayOneIsSunday)
{
    // QDate numbers Sunday 7, but LitDate numbers it 1, which makes Saturday 12 December a 7.
    EXPECT_EQ(LitDate(2026, 12, 13).dayOfWeek(), 1); // a Sunday
    EXPECT_EQ(LitDate(2026, 12, 14).dayOfWeek(), 2);
    EXPECT_EQ(LitDate(2026, 12, 12).dayOfWeek(), 7);
}

TEST(LitDate, OrdersByDay)
{
    EXPECT_LT(LitDate(2025, 12, 31), LitDate(2026, 1, 1));
    EXPECT_EQ(LitDate(2026, 1, 0), LitDate(2025, 12, 31));
    EXPECT_EQ(LitDate(2026, 1, 1).daysTo(LitDate(2026, 3, 1)), 59);
}

TEST(Clock, ScopedClockInstallsAndRestores)
{
    const FixedClock fixed(QDateTime(QDate(2030, 5, 1), QTime(16, 0)));
    {
        ScopedClock scope(fixed);
        EXPECT_EQ(Clock::instance().now(), fixed.now());
    }
    EXPECT_NE(Clock::instance().now(), fixed.now());
}
