/*
 * Tests how MainWinMassAuto picks the row of today's Mass list for a season and a moment, what
 * notice goes with that row, and the captions and table keys behind it. Most cases go through
 * weekRow, which clears Module1::pPonjika and then asks todaysWeekRow with that season's weekday
 * tags. weekTitle turns the chosen row back into its list title so that the expected titles can be
 * read as text. Each MassTodayRow is compared as a whole, so the row, the flag and the notice must
 * all match.
 */
#include "calendar/mainwincalendar.h"
#include "mass/mainwinmassauto.h"
#include "massautofixture.h"
#include "text/module1texts.h"

#include <gtest/gtest.h>

using namespace MassAutoFixture;

namespace {

// Adds nothing to Options; it only gives these tests their own suite name.
class TodaysRow : public Options
{
};

// Each call asks about its own year: the anchors are computed afresh.
MassTodayRow weekRow(int season, const char *moment)
{
    Module1::pPonjika.clear();
    // The tags and the options passed are the ones the fixture holds for that season, so a case
    // differs from another only in season and moment.
    return MainWinMassAuto::todaysWeekRow(season, at(moment), weekdayListTags(season), Module1::options);
}

QString weekTitle(int season, const char *moment)
{
    // value() gives an empty string for row -1 or any index past the end, so a day that selects
    // nothing fails a title comparison instead of crashing.
    return weekdayListTitles(season).value(weekRow(season, moment).row);
}

TEST_F(TodaysRow, SaturdayVigilCountsFromItsAnchorAcrossMonthEnds)
{
    // (30, 2) is 1 March in a leap year and 2 March otherwise; the month of d plays no part.
    EXPECT_EQ(MainWinMassAuto::returnSaturdayVespertin(QDate(2024, 3, 1), { 30, 2 }, 1, 1), 1);
    EXPECT_EQ(MainWinMassAuto::returnSaturdayVespertin(QDate(2025, 3, 2), { 30, 2 }, 1, 1), 1);
    // 2 March is the anchor only in a non-leap year; in 2024 the same date is one day past it and
    // gives 0.
    EXPECT_EQ(MainWinMassAuto::returnSaturdayVespertin(QDate(2024, 3, 2), { 30, 2 }, 1, 1), 0);
    EXPECT_EQ(MainWinMassAuto::returnSaturdayVespertin(QDate(2025, 3, 31), { 25, 2 }, 1, 6), 0);
    EXPECT_EQ(MainWinMassAuto::returnSaturdayVespertin(QDate(2025, 12, 13), { 29, 11 }, 1, 4), 3);
    EXPECT_EQ(MainWinMassAuto::returnSaturdayVespertin(QDate(2025, 7, 12), { 14, 6 }, 11, 34), 15);
}

TEST_F(TodaysRow, WeekdayListSelectsNothingOnSundays)
{
    // Five seasons crossed with five Sundays make 25 calls, each expected to select nothing; one
    // of the Sundays is taken at 16:00.
    for (int season = 0; season <= 4; ++season) {
        for (const char *sunday :
            { "2025-12-07 10:00", "2026-01-04 10:00", "2025-03-16 16:00", "2025-05-04 10:00", "2025-07-13 10:00" })
            EXPECT_EQ(weekRow(season, sunday), MassTodayRow {}) << season << " " << sunday;
    }
}

TEST_F(TodaysRow, DaysNoRuleNamesSelectNothing)
{
    // A Wednesday, a Saturday one minute before 16:00, and a Sunday with season 5, outside the 0
    // to 4 used elsewhere, all give the empty row.
    EXPECT_EQ(MainWinMassAuto::todaysSundayRow(0, at("2025-12-10 10:00"), 4, Module1::options), MassTodayRow {});
    EXPECT_EQ(MainWinMassAuto::todaysSundayRow(0, at("2025-12-13 15:59"), 4, Module1::options), MassTodayRow {});
    EXPECT_EQ(MainWinMassAuto::todaysSundayRow(5, at("2025-12-14 10:00"), 4, Module1::options), MassTodayRow {});
    EXPECT_EQ(weekRow(-1, "2025-12-10 10:00"), MassTodayRow {});
    // 26 to 28 December, 1 January and, with Epiphany on 6 January, that day.
    for (const char *day : { "2025-12-26 10:00", "2025-12-27 10:00", "2026-01-01 10:00", "2026-01-06 10:00" })
        EXPECT_EQ(weekRow(1, day), MassTodayRow {}) << day;
    // Ash Wednesday, Holy Thursday, the Saturday before Pentecost from 16:00.
    EXPECT_EQ(weekRow(2, "2025-03-05 10:00"), MassTodayRow {});
    EXPECT_EQ(weekRow(2, "2025-04-17 10:00"), MassTodayRow {});
    EXPECT_EQ(weekRow(3, "2025-06-07 16:00"), MassTodayRow {});
    // Advent from 16:00 on 24 December.
    EXPECT_EQ(weekRow(0, "2025-12-24 16:00"), MassTodayRow {});
}

TEST_F(TodaysRow, SundayRowOutsideTheListKeepsItsNotice)
{
    // A list shorter than the rules expect: nothing selected, the vigil notice stays.
    const MassTodayRow row = MainWinMassAuto::todaysSundayRow(0, at("2025-12-20 16:00"), 3, Module1::options);
    // Unlike the empty MassTodayRow, the notice is kept although the row is -1; a length of 3 is
    // passed where the other Advent calls pass 4.
    EXPECT_EQ(row.row, -1);
    EXPECT_EQ(row.notice, MassNotice::Vigil);
}

TEST_F(TodaysRow, AscensionVigilAcrossTheMonthEnd)
{
    // Ascension on Thursday 1 June 2000.
    Module1::pPonjika.clear();
    // The moment is 16:00 on 31 May, the evening before Ascension, so the count has to cross into
    // June; the expected row is 7, with the flag false.
    const MassTodayRow row = MainWinMassAuto::todaysSundayRow(3, at("2000-05-31 16:00"), 11, Module1::options);
    EXPECT_EQ(row, (MassTodayRow { 7, false, MassNotice::Vigil }));
}

TEST_F(TodaysRow, WeekdayRowsByDate)
{
    // Each case gives a season, a moment and the title expected for the row chosen then.
    const struct
    {
        int season;
        const char *moment;
        const char *title;
    } cases[] = {
        // Advent beginning on 27 November 2022.
        { 0, "2022-11-28 10:00", "1st Week - Monday" },
        { 0, "2022-12-16 10:00", "3rd Week - Friday" },
        { 0, "2025-12-17 10:00", "17 December" },
        { 1, "2025-12-30 10:00", "30 December" },
        { 1, "2025-01-11 10:00", "Friday or 11 January" },
        { 2, "2025-03-06 10:00", "Thursday (after Ash Wednesday)" },
        { 2, "2025-03-10 10:00", "1st Week - Monday" },
        { 2, "2025-03-24 10:00", "3rd Week - Monday" },
        { 3, "2025-06-07 15:59", "7th Week - Saturday (morning)" },
        // The Monday after Pentecost 2025 opens week 10.
        { 4, "2025-06-09 10:00", "10th Week - Monday" },
        { 4, "2025-01-13 10:00", "1st Week - Monday" },
    };
    // The moment is streamed on failure because several cases share a title.
    for (const auto &c : cases)
        EXPECT_EQ(weekTitle(c.season, c.moment).toStdString(), c.title) << c.moment;
}

TEST_F(TodaysRow, SolemnitiesOnWeekdaysMoveToTheFeastsList)
{
    // 8 December 2025 is a Monday; in 2024 it fell on a Sunday, and the same row is expected on
    // Monday 9 December.
    const MassTodayRow conception { kConceptionFeastRow, true, MassNotice::SolemnityMoved };
    EXPECT_EQ(weekRow(0, "2025-12-08 10:00"), conception);
    EXPECT_EQ(weekRow(0, "2024-12-09 10:00"), conception);
    // The row shown as moved must carry the Immaculate Conception title in the feasts list for
    // that moment.
    EXPECT_EQ(feastsListTitles(at("2025-12-08 10:00")).value(kConceptionFeastRow),
        QStringLiteral("8 December - Immaculate Conception, Solemnity"));
}

} // namespace

namespace {

TEST_F(TodaysRow, NoticesAreTheLocalisedCaptions)
{
    // Default options give the English captions; None gives an empty string.
    Module1::Options o;
    EXPECT_EQ(MainWinMassAuto::noticeText(MassNotice::None, o), QString());
    EXPECT_EQ(MainWinMassAuto::noticeText(MassNotice::Vigil, o), QStringLiteral("Vigil Evening Mass"));
    EXPECT_EQ(MainWinMassAuto::noticeText(MassNotice::SolemnityMoved, o),
        QStringLiteral("This year this Solemnity is celebrated on this date."));
    EXPECT_TRUE(MainWinMassAuto::noticeText(MassNotice::PaschalVigil, o).startsWith(QStringLiteral("Paschal Vigil")));

    // With pLanguage on, the Vigil caption must be the Bangla kVespertine text and must differ
    // from the English one.
    o.pLanguage = true;
    const QString bangla = MainWinMassAuto::noticeText(MassNotice::Vigil, o);
    EXPECT_EQ(bangla, Module1::kVespertine(QStringLiteral("bn")));
    EXPECT_NE(bangla, QStringLiteral("Vigil Evening Mass"));
}

} // namespace

namespace {

TEST_F(TodaysRow, FeastsTableKeysAreTheScannedKeysInBothVariants)
{
    Module1::Options o;
    // The keys must not depend on pMemoryOpt: both values give the scanned feastKeys().
    EXPECT_EQ(MainWinMassAuto::feastsTableKeys(o), feastKeys());
    o.pMemoryOpt = true;
    EXPECT_EQ(MainWinMassAuto::feastsTableKeys(o), feastKeys());
}

} // namespace
