#include "calendar/mainwincalendar.h"
#include "mass/mainwinmassauto.h"
#include "massautofixture.h"

#include <gtest/gtest.h>

using namespace MassAutoFixture;

namespace {

constexpr auto N = MassNotice::None;
constexpr auto V = MassNotice::Vigil;
constexpr auto PV = MassNotice::PaschalVigil;
constexpr auto SM = MassNotice::SolemnityMoved;
constexpr bool InFeasts = true;

struct Case
{
    const char *moment;
    int listKind;
    int season;
    const char *cycle;
    int row;
    const char *title;
    MassNotice notice = N;
    bool inFeastsList = false;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.moment;
}

void expectCase(const Case &c)
{
    const QDateTime now = at(c.moment);
    const MassAutoDecision decision = MainWinMassAuto::decideMassAuto(now, Module1::options);
    EXPECT_EQ(decision.listKind, c.listKind);
    EXPECT_EQ(decision.season, c.season);
    EXPECT_EQ(decision.cycle, QString::fromLatin1(c.cycle));
    EXPECT_EQ(decision.evenYear, now.date().year() % 2 == 0);
    const MassTodayRow row = todaysRow(decision, now);
    EXPECT_EQ(row.row, c.row);
    EXPECT_EQ(titleOf(decision, row, now).toStdString(), c.title);
    EXPECT_EQ(row.notice, c.notice);
    EXPECT_EQ(row.inFeastsList, c.inFeastsList);
}

class DecisiveMoments : public Options, public ::testing::WithParamInterface<Case>
{
};

TEST_P(DecisiveMoments, GiveListSeasonCycleRowAndNotice)
{
    expectCase(GetParam());
}

// The moments the selection must get right with the default options.
INSTANTIATE_TEST_SUITE_P(MassAuto, DecisiveMoments,
    ::testing::Values(
        // Corpus Christi (Thursday 19 June 2025) and its vigil.
        Case { "2025-06-19 09:00", SundayList, 4, "C", 34, "Corpus Christi C, Solemnity" },
        Case { "2025-06-18 15:59", WeekdayList, 4, "C", 62, "11th Week - Wednesday" },
        Case { "2025-06-18 16:00", SundayList, 4, "C", 34, "Corpus Christi C, Solemnity", V },
        // The Triduum and Easter 2025.
        Case { "2025-04-17 11:59", SundayList, 2, "C", 7, "Holy Thursday (Morning)" },
        Case { "2025-04-17 12:00", SundayList, 2, "C", 8, "Holy Thursday (Evening)" },
        Case { "2025-04-18 10:00", SundayList, 2, "C", 9, "Holy Friday" },
        Case { "2025-04-19 10:00", SundayList, 3, "C", 0, "Easter Vigil C, Solemnity", PV },
        Case { "2025-04-19 18:59", SundayList, 3, "C", 0, "Easter Vigil C, Solemnity", PV },
        Case { "2025-04-19 19:00", SundayList, 3, "C", 0, "Easter Vigil C, Solemnity" },
        Case { "2025-04-20 10:00", SundayList, 3, "C", 1, "Easter Sunday, Solemnity" },
        // Pentecost and its vigil (no vigil notice: the list has its own row).
        Case { "2025-06-07 15:59", WeekdayList, 3, "C", 41, "7th Week - Saturday (morning)" },
        Case { "2025-06-07 16:00", SundayList, 3, "C", 9, "Pentecost - Vigil, Solemnity" },
        Case { "2025-06-08 10:00", SundayList, 3, "C", 10, "Pentecost C, Solemnity" },
        // Immaculate Conception moved to Monday 9 December 2024.
        Case { "2024-12-08 10:00", SundayList, 0, "C", 1, "2nd Week - Sunday C" },
        Case {
            "2024-12-08 16:00", SundayList, 0, "C", 42, "8 December - Immaculate Conception, Solemnity", V, InFeasts },
        Case { "2024-12-09 10:00", WeekdayList, 0, "B", 42, "8 December - Immaculate Conception, Solemnity", SM,
            InFeasts },
        // Immaculate Conception on Saturday 8 December 2029: the evening belongs to the
        // Second Sunday of Advent.
        Case { "2029-12-08 15:59", FeastsList, 0, "A", -1, "" },
        Case { "2029-12-08 16:00", SundayList, 0, "B", 1, "2nd Week - Sunday B", V },
        // St Joseph moved to Monday 20 March 2023.
        Case { "2023-03-19 10:00", SundayList, 2, "A", 4, "4th Week - Sunday A" },
        Case { "2023-03-20 10:00", WeekdayList, 2, "A", 4,
            "19 March - St Joseph, Husband of the Blessed Virgin Mary, Solemnity", SM, InFeasts },
        // 2035: St Joseph on Saturday 17 March, before Palm Sunday.
        Case { "2035-03-15 10:00", WeekdayList, 2, "A", 33, "5th Week - Thursday" },
        Case { "2035-03-16 15:59", WeekdayList, 2, "A", 34, "5th Week - Friday" },
        Case { "2035-03-16 16:00", WeekdayList, 2, "A", 4,
            "19 March - St Joseph, Husband of the Blessed Virgin Mary, Solemnity", V, InFeasts },
        Case { "2035-03-17 14:59", WeekdayList, 2, "A", 4,
            "19 March - St Joseph, Husband of the Blessed Virgin Mary, Solemnity", SM, InFeasts },
        Case { "2035-03-17 15:59", WeekdayList, 2, "A", 4,
            "19 March - St Joseph, Husband of the Blessed Virgin Mary, Solemnity", SM, InFeasts },
        Case { "2035-03-17 16:00", SundayList, 2, "A", 6, "Holy Week - Palm Sunday A", V },
        Case { "2035-03-19 10:00", WeekdayList, 2, "A", 36, "Holy Week - Monday" },
        // The Annunciation moved after the Easter octave.
        Case { "2024-04-08 10:00", WeekdayList, 3, "B", 5, "25 March - Annunciation of the Lord, Solemnity", SM,
            InFeasts },
        // Christmas Masses by the hour.
        Case { "2025-12-24 10:00", WeekdayList, 0, "C", 24, "24 December" },
        Case { "2025-12-24 15:59", WeekdayList, 0, "C", 24, "24 December" },
        Case { "2025-12-24 16:00", SundayList, 1, "A", 0, "Christmas - Vigil, Solemnity" },
        Case { "2025-12-24 20:59", SundayList, 1, "A", 0, "Christmas - Vigil, Solemnity" },
        Case { "2025-12-24 21:00", SundayList, 1, "A", 1, "Christmas - Midnight, Solemnity" },
        Case { "2025-12-25 00:59", SundayList, 1, "A", 1, "Christmas - Midnight, Solemnity" },
        Case { "2025-12-25 01:00", SundayList, 1, "A", 2, "Christmas - Dawn, Solemnity" },
        Case { "2025-12-25 05:59", SundayList, 1, "A", 2, "Christmas - Dawn, Solemnity" },
        Case { "2025-12-25 06:00", SundayList, 1, "A", 3, "Christmas - Day, Solemnity" },
        Case { "2025-12-28 10:00", SundayList, 1, "A", 4, "Holy Family A, Feast" },
        Case { "2025-12-31 16:00", SundayList, 1, "A", 5, "Mary, Mother of God, Solemnity", V },
        // Christmas 2033 on a Sunday: the Holy Family on Friday 30 December, without
        // an evening before.
        Case { "2033-12-29 16:00", WeekdayList, 1, "B", 0, "29 December" },
        Case { "2033-12-30 10:00", SundayList, 1, "C", 4, "Holy Family C, Feast" },
        // 3 to 12 January 2026: Epiphany on 6 January, Baptism on Sunday 11 January.
        Case { "2026-01-01 10:00", SundayList, 1, "A", 5, "Mary, Mother of God, Solemnity" },
        Case { "2026-01-03 10:00", WeekdayList, 1, "A", 4, "3 January" },
        Case { "2026-01-03 16:00", SundayList, 1, "A", 6, "2nd Week - Sunday", V },
        Case { "2026-01-04 10:00", SundayList, 1, "A", 6, "2nd Week - Sunday" },
        Case { "2026-01-05 10:00", WeekdayList, 1, "A", 6, "5 January" },
        Case { "2026-01-05 16:00", SundayList, 1, "A", 7, "Epiphany, Solemnity", V },
        Case { "2026-01-06 10:00", SundayList, 1, "A", 7, "Epiphany, Solemnity" },
        Case { "2026-01-07 10:00", WeekdayList, 1, "A", 9, "Monday or 7 January" },
        Case { "2026-01-08 10:00", WeekdayList, 1, "A", 10, "Tuesday or 8 January" },
        Case { "2026-01-09 10:00", WeekdayList, 1, "A", 11, "Wednesday or 9 January" },
        Case { "2026-01-10 10:00", WeekdayList, 1, "A", 12, "Thursday or 10 January" },
        Case { "2026-01-10 16:00", SundayList, 1, "A", 8, "Baptism A, Feast", V },
        Case { "2026-01-11 10:00", SundayList, 1, "A", 8, "Baptism A, Feast" },
        Case { "2026-01-11 23:59", SundayList, 1, "A", 8, "Baptism A, Feast" },
        Case { "2026-01-12 00:00", WeekdayList, 4, "A", 0, "1st Week - Monday" },
        // Ash Wednesday on the Chair of Peter; the last Tuesday before Lent.
        Case { "2023-02-22 10:00", SundayList, 2, "A", 0, "Ash Wednesday" },
        Case { "2025-03-04 10:00", WeekdayList, 4, "C", 43, "8th Week - Tuesday" },
        // Advent Saturday and its Sunday vigil; the Sunday list follows the next year's cycle.
        Case { "2025-12-13 15:59", WeekdayList, 0, "C", 11, "2nd Week - Saturday" },
        Case { "2025-12-13 16:00", SundayList, 0, "A", 2, "3rd Week - Sunday A", V },
        // The eve of Advent.
        Case { "2025-11-29 15:59", WeekdayList, 4, "C", 203, "34th Week - Saturday" },
        Case { "2025-11-29 16:00", SundayList, 0, "A", 0, "1st Week - Sunday A", V }));

// The other moments where a rule of the decision or of the rows is decisive.
INSTANTIATE_TEST_SUITE_P(MassAutoRules, DecisiveMoments,
    ::testing::Values(
        // Sacred Heart on 1 July 2011: its vigil on 30 June.
        Case { "2011-06-30 15:59", WeekdayList, 4, "A", 75, "13th Week - Thursday" },
        Case { "2011-06-30 16:00", SundayList, 4, "A", 35, "Sacred Heart A, Solemnity", V },
        // Sacred Heart on 24 June 2022: St John on the 23rd, in the Feasts list.
        Case { "2022-06-22 15:59", WeekdayList, 4, "C", 68, "12th Week - Wednesday" },
        Case { "2022-06-22 16:00", FeastsList, 0, "C", -1, "" },
        Case { "2022-06-23 00:00", FeastsList, 0, "C", -1, "" },
        // St John on a Sunday, and on the Monday after a Sunday 23 June.
        Case { "2018-06-24 10:00", FeastsList, 0, "B", -1, "" },
        Case { "2024-06-23 15:59", SundayList, 4, "B", 10, "12th Week - Sunday B" },
        Case { "2024-06-23 16:00", FeastsList, 0, "B", -1, "" },
        // All Souls on a Sunday.
        Case { "2025-11-02 10:00", FeastsList, 0, "C", -1, "" },
        // Presentation of the Lord: its Saturday eve, and a Saturday feast.
        Case { "2025-02-01 16:00", FeastsList, 0, "C", -1, "" },
        Case { "2030-02-02 16:00", SundayList, 4, "B", 2, "4th Week - Sunday B", V },
        // An ordinary Saturday evening; All Saints' eve on a Sunday and on a Saturday.
        Case { "2025-07-12 16:00", SundayList, 4, "C", 13, "15th Week - Sunday C", V },
        Case { "2021-10-31 16:00", SundayList, 4, "B", 29, "31st Week - Sunday B" },
        Case { "2026-10-31 16:00", FeastsList, 0, "A", -1, "" },
        // St Joseph's eve when he is kept on 19 March.
        Case { "2025-03-18 15:59", WeekdayList, 2, "C", 10, "2nd Week - Tuesday" },
        Case { "2025-03-18 16:00", FeastsList, 0, "C", -1, "" },
        // A Sunday of Lent before St Joseph or the Annunciation keeps its evening.
        Case { "2029-03-18 16:00", SundayList, 2, "A", 5, "5th Week - Sunday A" },
        Case { "2030-03-24 16:00", SundayList, 2, "B", 3, "3rd Week - Sunday B" },
        Case { "2030-03-23 16:00", SundayList, 2, "B", 3, "3rd Week - Sunday B", V },
        // Mary Mother of the Church all day; the Immaculate Heart until 15:59.
        Case { "2025-06-09 20:00", FeastsList, 0, "C", -1, "" },
        Case { "2024-06-08 15:59", FeastsList, 0, "B", -1, "" },
        Case { "2024-06-08 16:00", SundayList, 4, "B", 8, "10th Week - Sunday B", V },
        // The vigil of an Ascension of 1 June outranks the Visitation; the vigil of
        // a Holy Trinity of 1 June is found across the month end.
        Case { "2000-05-31 15:59", FeastsList, 0, "B", -1, "" },
        Case { "2000-05-31 16:00", SundayList, 3, "B", 7, "Ascension B, Solemnity", V },
        Case { "2042-05-31 16:00", SundayList, 4, "B", 33, "Holy Trinity B, Solemnity", V },
        // The Seventh Sunday of Easter stands after the Ascension; Christ the King.
        Case { "2025-06-01 10:00", SundayList, 3, "C", 8, "7th Week - Sunday C" },
        Case { "2025-11-23 10:00", SundayList, 4, "C", 32, "Christ the King C, Solemnity" },
        // The Easter octave and the Ascension outrank the feasts of their day (St Mark,
        // St Matthias, Ss Philip and James), the Ascension's eve St Matthias' evening;
        // St Mark on the Monday after the octave is kept.
        Case { "2025-04-25 10:00", WeekdayList, 3, "C", 4, "Easter Octave - Friday" },
        Case { "2030-04-25 16:00", WeekdayList, 3, "B", 3, "Easter Octave - Thursday" },
        Case { "2033-04-25 10:00", FeastsList, 0, "B", -1, "" },
        Case { "2026-05-14 10:00", SundayList, 3, "A", 7, "Ascension A, Solemnity" },
        Case { "2035-05-03 10:00", SundayList, 3, "A", 7, "Ascension A, Solemnity" },
        Case { "2042-05-14 15:59", FeastsList, 0, "B", -1, "" },
        Case { "2042-05-14 16:00", SundayList, 3, "B", 7, "Ascension B, Solemnity", V },
        // Easter Monday; Holy Week Wednesday.
        Case { "2025-04-21 10:00", WeekdayList, 3, "C", 0, "Easter Octave - Monday" },
        Case { "2025-04-16 10:00", WeekdayList, 2, "C", 38, "Holy Week - Wednesday" }));

} // namespace
