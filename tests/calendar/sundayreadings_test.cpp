/*
 * Checks ReturnAshAscens, resetHolyFamily and resetTiming against computed anchors. Christmas, the
 * Octave day, Epiphany and Ascension are also matched from 16:00 on their eve, while Lent and the
 * Triduum count only on the day itself. Options move Epiphany, Ascension and Corpus Christi to a
 * Sunday, and the Thursday dates stop matching. With empty anchors or null movable dates, only
 * rules fixed by the calendar still hold.
 */
#include "calendar/mainwincalendar.h"
#include "calendarfixture.h"

using namespace Module1;

namespace {

struct MomentCase
{
    QDateTime moment;
    bool expected;
};

// Reads Module1::options, so a test's option changes must come before its calls.
void expectSundayReadings(const MomentCase &c)
{
    EXPECT_EQ(MainWinCalendar::ReturnAshAscens(c.moment, Module1::options), c.expected)
        << c.moment.toString().toStdString();
}

} // namespace

using SundayReadings = CalendarTest;

TEST_F(SundayReadings, ChristmasAndEpiphanyOnTheirDays)
{
    // Each moment computes the anchors of its own year, because the cases run across two years. 5
    // January 16:00 opens Epiphany and 31 December 16:00 opens 1 January.
    const MomentCase cases[] = {
        { at(2026, 1, 1, 9), true },
        { at(2026, 1, 5, 15, 59), false },
        { at(2026, 1, 5, 16, 0), true },
        { at(2026, 1, 6, 10), true },
        { at(2026, 1, 7, 10), false },
        { at(2026, 1, 12, 10), false },
        { at(2025, 12, 24, 15, 59), false },
        { at(2025, 12, 24, 16, 0), true },
        { at(2025, 12, 25, 8), true },
        { at(2025, 12, 31, 15, 59), false },
        { at(2025, 12, 31, 16, 0), true },
    };
    for (const MomentCase &c : cases) {
        computeYear(c.moment.date().year());
        expectSundayReadings(c);
    }
    computeYear(2024);
    // Plain December weekdays at 17:00 stay false because they are not the eve of anything listed.
    expectSundayReadings({ at(2024, 12, 5, 17), false });
    expectSundayReadings({ at(2024, 12, 6, 17), false });
}

TEST_F(SundayReadings, EpiphanyOnSunday)
{
    // With pEpiphany, 2026 keeps Epiphany on Sunday 4 January and 6 January is plain. In 2024 the
    // Baptism falls on Monday 8 January and also counts.
    Module1::options.pEpiphany = true;
    computeYear(2026);
    expectSundayReadings({ at(2026, 1, 6, 10), false });
    expectSundayReadings({ at(2026, 1, 4, 10), true });
    computeYear(2024);
    expectSundayReadings({ at(2024, 1, 7, 10), true });
    expectSundayReadings({ at(2024, 1, 8, 10), true }); // Baptism of the Lord on Monday
    expectSundayReadings({ at(2024, 1, 9, 10), false });
}

TEST_F(SundayReadings, LentAndTheTriduum)
{
    computeYear(2025);
    const MomentCase cases[] = {
        { at(2025, 3, 5, 7), true },
        { at(2025, 3, 6, 7), false },
        { at(2025, 4, 16, 18), false },
        { at(2025, 4, 17, 8), true },
        { at(2025, 4, 18, 15), true },
        { at(2025, 4, 19, 10), true },
    };
    for (const MomentCase &c : cases)
        expectSundayReadings(c);
}

TEST_F(SundayReadings, AscensionCorpusChristiAndSacredHeartByOption)
{
    computeYear(2025); // Ascension Thursday 29 May, Corpus Christi Thursday 19 June, Sacred Heart 27 June
    expectSundayReadings({ at(2025, 5, 29, 9), true });
    expectSundayReadings({ at(2025, 5, 28, 15), false });
    expectSundayReadings({ at(2025, 5, 28, 16), true });
    expectSundayReadings({ at(2025, 6, 19, 9), true });
    expectSundayReadings({ at(2025, 6, 27, 9), true });
    expectSundayReadings({ at(2025, 6, 26, 17), false });

    // Moving Ascension and Corpus Christi to Sunday clears their Thursdays. The Sacred Heart on
    // Friday 27 June has no such option and stays true.
    Module1::options.pAscension = true;
    Module1::options.pCorpusDom = true;
    computeYear(2025);
    expectSundayReadings({ at(2025, 5, 29, 9), false });
    expectSundayReadings({ at(2025, 6, 19, 9), false });
    expectSundayReadings({ at(2025, 6, 27, 9), true });
}

TEST_F(SundayReadings, HolyFamilyWhenChristmasIsASunday)
{
    // When Christmas is a Sunday, the Holy Family falls on Friday 30 December and has no 16:00
    // eve, so only the 30th gives true.
    computeYear(2022); // Holy Family on Friday 30 December
    const MomentCase cases[] = {
        { at(2022, 12, 29, 15, 59), false },
        { at(2022, 12, 29, 16, 0), false },
        { at(2022, 12, 30, 9), true },
        { at(2022, 12, 31, 10), false },
        { at(2022, 12, 28, 10), false },
    };
    for (const MomentCase &c : cases) {
        EXPECT_EQ(MainWinCalendar::resetHolyFamily(c.moment), c.expected) << c.moment.toString().toStdString();
        expectSundayReadings(c);
    }
}

TEST_F(SundayReadings, HolyFamilyOnASundayAfterChristmas)
{
    // Here the Holy Family is Sunday 28 December, so its Saturday eve counts from 16:00. 7
    // December, another Sunday, is also true.
    const MomentCase cases[] = {
        { at(2025, 12, 29, 10), false },
        { at(2025, 12, 30, 17), false },
        { at(2025, 12, 27, 15, 59), false },
        { at(2025, 12, 27, 16, 0), true },
        { at(2025, 12, 28, 10), true },
        { at(2025, 12, 7, 10), true },
    };
    for (const MomentCase &c : cases)
        EXPECT_EQ(MainWinCalendar::resetHolyFamily(c.moment), c.expected) << c.moment.toString().toStdString();
}

TEST_F(SundayReadings, EveningThatOpensTheNextDay)
{
    const struct
    {
        int year;
        QDateTime moment;
        bool expected;
    } cases[] = {
        { 2025, at(2025, 12, 6, 15, 0), false }, // Saturday, before the hour
        { 2025, at(2025, 12, 6, 17, 0), false }, { 2025, at(2025, 12, 6, 16, 0), true },
        { 2027, at(2027, 6, 23, 16, 0), true }, // a Wednesday
        { 2025, at(2025, 6, 28, 16, 30), true }, { 2025, at(2025, 8, 14, 16, 0), true },
        { 2025, at(2025, 12, 24, 16, 0), false }, { 2025, at(2025, 6, 18, 16, 0), true }, // eve of Corpus Christi
        { 2025, at(2025, 6, 26, 16, 0), true }, // eve of the Sacred Heart
        { 2025, at(2025, 6, 25, 16, 0), false }, { 2022, at(2022, 6, 22, 16, 0), false }, // Sacred Heart on 24 June
        { 2011, at(2011, 6, 30, 16, 0), true }, // Sacred Heart on 1 July
    };
    // The cases give true only within the 16:00 hour, since 17:00 on 6 December is false. The day
    // must also precede a Sunday or a listed feast. Christmas Eve stays false, and 22 June 2022 is
    // false in the year the Sacred Heart takes 24 June.
    for (const auto &c : cases) {
        computeYear(c.year);
        EXPECT_EQ(MainWinCalendar::resetTiming(c.moment), c.expected) << c.moment.toString().toStdString();
    }
}

TEST_F(SundayReadings, WithoutAnchorsNoMovableRuleHolds)
{
    ASSERT_TRUE(pPonjika.isEmpty());
    expectSundayReadings({ at(2025, 3, 5, 10), false });
    expectSundayReadings({ at(2025, 12, 25, 10), true });
    // The globals are cleared for the check and put back afterwards, so later code sees the values
    // held before. With null dates the Corpus Christi eve no longer opens, but a Saturday at 16:00
    // still does.
    const QDateTime corpus = corpusDate, sacred = sacredDate;
    corpusDate = sacredDate = QDateTime();
    EXPECT_FALSE(MainWinCalendar::resetTiming(at(2025, 6, 18, 16)));
    EXPECT_TRUE(MainWinCalendar::resetTiming(at(2025, 6, 21, 16)));
    corpusDate = corpus;
    sacredDate = sacred;
}
