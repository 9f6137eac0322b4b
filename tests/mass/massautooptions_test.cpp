/*
 * Checks the automatic Mass selection under the options that move feasts to Sunday or add an
 * optional celebration, and under chosen optional memorials. Each parameterised case turns on one
 * option through set(), while the Options fixture restores the defaults before and after it. The
 * case then compares the decision's list, season and cycle with today's row, its title, notice and
 * Feasts-list flag. The OptionalMemorial tests pass their own options and memorial index to
 * decideMassAuto, and show when the memorials list is chosen and when a moved solemnity, Ash
 * Wednesday or Holy Week takes its place.
 */
#include "calendar/mainwincalendar.h"
#include "mass/mainwinmassauto.h"
#include "massautofixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace MassAutoFixture;

namespace {

// Short names for the notices keep each case on one or two lines.
constexpr auto N = MassNotice::None;
constexpr auto V = MassNotice::Vigil;
constexpr auto SM = MassNotice::SolemnityMoved;

// The single option a case turns on; Defaults turns none of the four on.
enum Option
{
    Defaults,
    EpiphanyOnSunday,
    AscensionOnSunday,
    CorpusOnSunday,
    PriestCelebrated,
};

// All four flags are assigned on each call, not just the chosen one, so a case never keeps a flag
// set by the case before it.
void set(Option option)
{
    Module1::options.pEpiphany = option == EpiphanyOnSunday;
    Module1::options.pAscension = option == AscensionOnSunday;
    Module1::options.pCorpusDom = option == CorpusOnSunday;
    Module1::options.pPriest = option == PriestCelebrated;
}

// One expected outcome. Row -1 with an empty title means the decision's list has no row for today;
// notice and inFeastsList default to None and false, so most cases give only the first seven
// fields.
struct Case
{
    Option option;
    const char *moment;
    int listKind;
    int season;
    const char *cycle;
    int row;
    const char *title;
    MassNotice notice = N;
    bool inFeastsList = false;
};

// Names a case in test output by its moment and the option's enum value, such as "2026-01-04 10:00
// option 1" for EpiphanyOnSunday.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.moment << " option " << c.option;
}

class WithOptions : public Options, public ::testing::WithParamInterface<Case>
{
};

TEST_P(WithOptions, GiveListSeasonCycleRowAndNotice)
{
    // set() runs after SetUp's reset and TearDown resets again, so an option never reaches another
    // test.
    const Case &c = GetParam();
    set(c.option);
    const QDateTime now = at(c.moment);
    // The two-argument overload is used here, while the memorial tests pass their own feast keys
    // and memorial index.
    const MassAutoDecision decision = MainWinMassAuto::decideMassAuto(now, Module1::options);
    EXPECT_EQ(decision.listKind, c.listKind);
    EXPECT_EQ(decision.season, c.season);
    EXPECT_EQ(decision.cycle, QString::fromLatin1(c.cycle));
    const MassTodayRow row = todaysRow(decision, now);
    EXPECT_EQ(row.row, c.row);
    EXPECT_EQ(titleOf(decision, row, now).toStdString(), c.title);
    EXPECT_EQ(row.notice, c.notice);
    EXPECT_EQ(row.inFeastsList, c.inFeastsList);
}

// Moments where an option changes the outcome. With EpiphanyOnSunday, Tuesday 6 January 2026
// becomes weekday row 10, "Tuesday or 8 January", where the defaults would give the Epiphany.
INSTANTIATE_TEST_SUITE_P(MassAuto, WithOptions,
    ::testing::Values(
        // Epiphany on Sunday 4 January 2026, Baptism on Sunday 11 January.
        Case { EpiphanyOnSunday, "2026-01-02 10:00", WeekdayList, 1, "A", 3, "2 January" },
        Case { EpiphanyOnSunday, "2026-01-03 16:00", SundayList, 1, "A", 7, "Epiphany, Solemnity", V },
        Case { EpiphanyOnSunday, "2026-01-04 10:00", SundayList, 1, "A", 7, "Epiphany, Solemnity" },
        Case { EpiphanyOnSunday, "2026-01-05 10:00", WeekdayList, 1, "A", 9, "Monday or 7 January" },
        Case { EpiphanyOnSunday, "2026-01-06 10:00", WeekdayList, 1, "A", 10, "Tuesday or 8 January" },
        Case { EpiphanyOnSunday, "2026-01-10 16:00", SundayList, 1, "A", 8, "Baptism A, Feast", V },
        // Epiphany on Sunday 5 January 2025.
        Case { EpiphanyOnSunday, "2025-01-04 10:00", WeekdayList, 1, "C", 5, "4 January" },
        Case { EpiphanyOnSunday, "2025-01-06 10:00", WeekdayList, 1, "C", 9, "Monday or 7 January" },
        // Epiphany on Sunday 2 January 2022: Saturday 8 January is the Baptism's eve.
        Case { EpiphanyOnSunday, "2022-01-08 10:00", WeekdayList, 1, "C", 14, "Saturday or 12 January" },
        Case { EpiphanyOnSunday, "2022-01-08 16:00", SundayList, 1, "C", 8, "Baptism C, Feast", V },
        // Epiphany on Sunday 2 January 2028: it outranks Mary, Mother of God, on her evening.
        Case { EpiphanyOnSunday, "2028-01-01 15:59", SundayList, 1, "C", 5, "Mary, Mother of God, Solemnity" },
        Case { EpiphanyOnSunday, "2028-01-01 16:00", SundayList, 1, "C", 7, "Epiphany, Solemnity", V },
        // Epiphany on Sunday 7 January 2024, Baptism on Monday 8 January.
        Case { EpiphanyOnSunday, "2024-01-06 16:00", SundayList, 1, "B", 7, "Epiphany, Solemnity", V },
        Case { EpiphanyOnSunday, "2024-01-08 10:00", SundayList, 1, "B", 8, "Baptism B, Feast" },
        Case { EpiphanyOnSunday, "2024-01-09 10:00", WeekdayList, 4, "B", 1, "1st Week - Tuesday" },
        Case { EpiphanyOnSunday, "2024-01-13 16:00", SundayList, 4, "B", 0, "2nd Week - Sunday B", V },
        Case { EpiphanyOnSunday, "2024-01-14 10:00", SundayList, 4, "B", 0, "2nd Week - Sunday B" },
        Case { EpiphanyOnSunday, "2024-01-15 10:00", WeekdayList, 4, "B", 6, "2nd Week - Monday" },
        // Ascension on the Seventh Sunday of Easter, 1 June 2025.
        Case { AscensionOnSunday, "2025-05-29 10:00", WeekdayList, 3, "C", 33, "6th Week - Thursday" },
        Case { AscensionOnSunday, "2025-05-31 16:00", SundayList, 3, "C", 7, "Ascension C, Solemnity", V },
        Case { AscensionOnSunday, "2025-06-01 10:00", SundayList, 3, "C", 7, "Ascension C, Solemnity" },
        // Corpus Christi on Sunday 22 June 2025.
        Case { CorpusOnSunday, "2025-06-19 09:00", WeekdayList, 4, "C", 63, "11th Week - Thursday" },
        Case { CorpusOnSunday, "2025-06-21 16:00", SundayList, 4, "C", 34, "Corpus Christi C, Solemnity", V },
        Case { CorpusOnSunday, "2025-06-22 10:00", SundayList, 4, "C", 34, "Corpus Christi C, Solemnity" },
        // Christ the Eternal High Priest, Thursday 12 June 2025.
        Case { Defaults, "2025-06-12 10:00", WeekdayList, 4, "C", 57, "10th Week - Thursday" },
        Case { PriestCelebrated, "2025-06-12 10:00", FeastsList, 0, "C", -1, "" },
        // The Annunciation moved to Monday 26 March 2007.
        Case { Defaults, "2007-03-26 10:00", WeekdayList, 2, "C", 5, "25 March - Annunciation of the Lord, Solemnity",
            SM, true },
        // Nine weeks of Ordinary Time before Lent (Ash Wednesday 10 March 2038).
        Case { Defaults, "2038-03-09 10:00", WeekdayList, 4, "A", 49, "9th Week - Tuesday" },
        // A solemnity on Sunday keeps its vigil on Saturday evening.
        Case { Defaults, "2025-06-28 15:59", FeastsList, 0, "C", -1, "" },
        Case { Defaults, "2025-06-28 16:00", FeastsList, 0, "C", -1, "" },
        Case { Defaults, "2027-08-14 16:00", FeastsList, 0, "B", -1, "" },
        Case { Defaults, "2029-06-23 16:00", FeastsList, 0, "A", -1, "" },
        Case { Defaults, "2024-12-07 16:00", SundayList, 0, "C", 1, "2nd Week - Sunday C", V }));

class OptionalMemorial : public Options
{
};

TEST_F(OptionalMemorial, ShowsTheMemorialsListOnlyOnAnOrdinaryWeekday)
{
    // dateKeys and identityLines share positions, so the identity line at a date key's index names
    // that day's memorial.
    const Module1::MemorialIndex memorials = Module1::massMemorialIndex();
    const qsizetype francis = memorials.dateKeys.indexOf(QStringLiteral("24.1."));
    // Stops the test when the key is missing, before at() could be called with -1.
    ASSERT_GE(francis, 0);
    Module1::Options o;
    // Chosen memorials are matched by identity line; the line "someone else" matches no day, so
    // the same Friday falls back to the weekday list.
    o.pOptMemories = { memorials.identityLines.at(francis) };
    const auto decide = [&](const char *moment) {
        return MainWinMassAuto::decideMassAuto(at(moment), o, feastKeys(), memorials).listKind;
    };
    // The memorials list holds on a weekday and on a Saturday before 16:00; from 16:00 on
    // Saturday, and on the Sunday itself, the Sunday list wins.
    EXPECT_EQ(decide("2025-01-24 10:00"), MemorialsList); // Friday
    EXPECT_EQ(decide("2026-01-24 10:00"), MemorialsList); // Saturday morning
    EXPECT_EQ(decide("2026-01-24 16:00"), SundayList); // Saturday evening
    EXPECT_EQ(decide("2027-01-24 10:00"), SundayList); // Sunday

    o.pOptMemories = { QStringLiteral("someone else") };
    EXPECT_EQ(decide("2025-01-24 10:00"), WeekdayList);
}

TEST_F(OptionalMemorial, GivesWayToTheMovedAnnunciation)
{
    // Easter on 28 March 2027: the Annunciation on Monday 5 April, St Vincent Ferrer's day.
    const Module1::MemorialIndex memorials = Module1::massMemorialIndex();
    const qsizetype vincent = memorials.dateKeys.indexOf(QStringLiteral("5.4."));
    ASSERT_GE(vincent, 0);
    Module1::Options o;
    o.pOptMemories = { memorials.identityLines.at(vincent) };
    const QDateTime moment = at("2027-04-05 10:00");
    // The decision stays the weekday list while its row points into the Feasts list, where the
    // moved Annunciation is found.
    const MassAutoDecision decision = MainWinMassAuto::decideMassAuto(moment, o, feastKeys(), memorials);
    EXPECT_EQ(decision.listKind, WeekdayList);
    const MassTodayRow row = todaysRow(decision, moment);
    EXPECT_TRUE(row.inFeastsList);
    EXPECT_EQ(titleOf(decision, row, moment), QStringLiteral("25 March - Annunciation of the Lord, Solemnity"));
    // The next year St Vincent Ferrer falls on an ordinary weekday of Lent.
    Module1::pPonjika.clear();
    // The anchors are cleared before a moment in another year, as the clock-driven test does at
    // each new year.
    EXPECT_EQ(
        MainWinMassAuto::decideMassAuto(at("2028-04-05 10:00"), o, feastKeys(), memorials).listKind, MemorialsList);
}

TEST_F(OptionalMemorial, GivesWayToAshWednesdayAndHolyWeek)
{
    // A small index: chosen memorials on Ash Wednesday, on the Tuesday of Holy
    // Week 2025 and on an ordinary weekday of Lent; the last line has no entry.
    const Module1::MemorialIndex memorials { { "5.3.", "15.4.", "7.3." }, { "ash", "holy", "lent", "no entry" } };
    Module1::Options o;
    o.pOptMemories = { "ash", "holy", "lent", "no entry" };
    const auto decide = [&](const char *moment) {
        return MainWinMassAuto::decideMassAuto(at(moment), o, feastKeys(), memorials).listKind;
    };
    // Despite a chosen memorial, Ash Wednesday gives the Sunday list and the Tuesday of Holy Week
    // the weekday list; only Friday 7 March 2025, an ordinary day of Lent, gives the memorials
    // list.
    EXPECT_EQ(decide("2025-03-05 10:00"), SundayList);
    EXPECT_EQ(decide("2025-04-15 10:00"), WeekdayList);
    EXPECT_EQ(decide("2025-03-07 10:00"), MemorialsList);
}

} // namespace
