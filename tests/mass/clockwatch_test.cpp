#include "mass/clockwatch.h"
#include "mass/mainwinmassauto.h"
#include "massautofixture.h"

#include <gtest/gtest.h>

using namespace MassAutoFixture;

namespace {

constexpr int kLauds = 1;
constexpr int kTerce = 2;
constexpr int kSext = 3;
constexpr int kNone = 4;

ClockWatchTick tickBetween(const char *previous, const char *now, int hoursLitIndex = kLauds, bool readingTime = false)
{
    return ClockWatch::tick(at(previous), at(now), hoursLitIndex, readingTime);
}

TEST(ClockWatch, DayAndYearChangesRefreshBothPages)
{
    const ClockWatchTick midnight = tickBetween("2025-06-18 23:59", "2025-06-19 00:00");
    EXPECT_EQ(midnight, (ClockWatchTick { false, true, true, true }));
    const ClockWatchTick newYear = tickBetween("2025-12-31 23:59", "2026-01-01 00:00");
    EXPECT_EQ(newYear, (ClockWatchTick { true, true, true, true }));
}

TEST(ClockWatch, MassIsCheckedAtEveryHourItsSelectionCanChange)
{
    for (const auto &[previous, now] :
        { std::pair { "2025-12-25 00:59", "2025-12-25 01:00" }, { "2025-12-25 05:59", "2025-12-25 06:00" },
            { "2025-04-17 11:59", "2025-04-17 12:00" }, { "2025-06-18 15:59", "2025-06-18 16:00" },
            { "2025-04-19 18:59", "2025-04-19 19:00" }, { "2025-12-24 20:59", "2025-12-24 21:00" },
            // The clock set back within the day.
            { "2025-06-18 17:00", "2025-06-18 15:30" } })
        EXPECT_TRUE(tickBetween(previous, now).massCheck) << previous << " -> " << now;
    for (const auto &[previous, now] : { std::pair { "2025-06-18 09:59", "2025-06-18 10:00" },
             { "2025-06-18 16:00", "2025-06-18 16:01" }, { "2025-06-18 16:59", "2025-06-18 17:00" } })
        EXPECT_FALSE(tickBetween(previous, now).massCheck) << previous << " -> " << now;
}

TEST(ClockWatch, OfficeFollowsItsHourSlotsWhicheverPageIsShown)
{
    EXPECT_TRUE(tickBetween("2025-06-18 08:59", "2025-06-18 09:00", kLauds).office);
    EXPECT_FALSE(tickBetween("2025-06-18 08:59", "2025-06-18 09:00", kTerce).office);
    EXPECT_TRUE(tickBetween("2025-06-18 10:59", "2025-06-18 11:00", kTerce).office);
    EXPECT_TRUE(tickBetween("2025-06-18 12:59", "2025-06-18 13:00", kTerce).office);
    EXPECT_TRUE(tickBetween("2025-06-18 15:59", "2025-06-18 16:00", kTerce).office);
    EXPECT_FALSE(tickBetween("2025-06-18 18:59", "2025-06-18 19:00", kLauds, false).office);
    EXPECT_TRUE(tickBetween("2025-06-18 18:59", "2025-06-18 19:00", kLauds, true).office);
    EXPECT_FALSE(tickBetween("2025-06-18 16:59", "2025-06-18 17:00", kLauds, true).office);
    EXPECT_TRUE(tickBetween("2025-06-18 13:59", "2025-06-18 14:00", kSext).office);
    EXPECT_TRUE(tickBetween("2035-03-17 14:59", "2035-03-17 15:00", kNone).office);
    EXPECT_TRUE(tickBetween("2025-06-18 19:59", "2025-06-18 20:00", kLauds).office);
    EXPECT_FALSE(tickBetween("2025-06-18 20:59", "2025-06-18 21:00", kLauds).office);
}

// What the Mass page shows: the decision and today's row in its list.
struct Shown
{
    MassAutoDecision decision;
    MassTodayRow row;
    friend bool operator==(const Shown &, const Shown &) = default;
};

Shown freshStart(const QDateTime &now)
{
    static const Module1::MemorialIndex memorials = Module1::massMemorialIndex();
    const MassAutoDecision decision = MainWinMassAuto::decideMassAuto(now, Module1::options, feastKeys(), memorials);
    return { decision, todaysRow(decision, now) };
}

class LeftOpen : public Options
{
};

// A program left open from `from` to `to` (a tick every five minutes) shows at each
// tick what a program started then would show, and changes its list only
// when the selection changes.
TEST_F(LeftOpen, ShowsWhatAFreshStartShows)
{
    const struct
    {
        const char *from;
        const char *to;
        int changes;
    } spans[] = {
        // 16:00 vigil, 21:00 Midnight Mass, 01:00 Dawn, 06:00 Day, midnight to the 26th.
        { "2025-12-24 00:00", "2025-12-26 00:00", 5 },
        // Holy Thursday noon, Good Friday, Holy Saturday, its 19:00, Easter.
        { "2025-04-17 00:00", "2025-04-20 00:00", 5 },
        // St Joseph on Saturday 17 March 2035 until the Palm Sunday vigil at 16:00.
        { "2035-03-17 00:00", "2035-03-17 23:59", 1 },
        // The vigil of Corpus Christi at 16:00, Corpus Christi at midnight (same row, no notice).
        { "2025-06-18 00:00", "2025-06-19 12:00", 2 },
        // An ordinary Tuesday keeps its row all day; a Saturday passes to the Sunday at 16:00.
        { "2025-07-08 00:00", "2025-07-08 23:55", 0 },
        { "2025-07-12 00:00", "2025-07-12 23:55", 1 },
        // 16:00 vigil of Mary Mother of God, then the new year's anchors.
        { "2025-12-31 00:00", "2026-01-01 12:00", 2 },
    };
    for (const auto &span : spans) {
        Module1::pPonjika.clear();
        QDateTime previous = at(span.from);
        Shown shown = freshStart(previous);
        int changes = 0;
        for (QDateTime now = previous.addSecs(300); now <= at(span.to); now = now.addSecs(300)) {
            const ClockWatchTick tick = ClockWatch::tick(previous, now, kLauds, false);
            if (tick.newYear)
                Module1::pPonjika.clear();
            if (tick.newDay || tick.massCheck) {
                const Shown candidate = freshStart(now);
                if (candidate != shown) {
                    shown = candidate;
                    ++changes;
                }
            }
            previous = now;
            ASSERT_EQ(shown, freshStart(now)) << now.toString(Qt::ISODate).toStdString();
        }
        EXPECT_EQ(changes, span.changes) << span.from;
    }
}

} // namespace
