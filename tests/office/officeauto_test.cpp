/*
 * Table-driven tests of OfficeAuto::decide, which turns a clock moment, an optionally forced Hour,
 * the year's anchors and the user options into a list, today's row, part and notice, and an Hour.
 * decideCase is the one path every parameterised case takes. It parses the moment and turns the
 * Case flags into Module1::Options through optionsOf. It then computes anchors with
 * Module1::yearAnchors for the moment's calendar year and time, and passes the shared TableKeys
 * from keys(). Further tests check referenceMoment, hourFromClock and hoursLitOf directly, along
 * with the even or odd year and the sizes of the key tables.
 */
#include "office/officeautodecision.h"

#include <gtest/gtest.h>

using namespace OfficeAuto;

namespace {

// Passed as forcing when the Hour should follow the clock.
constexpr int Clock = -1; // no Hour forced
constexpr auto N = Notice::None;
constexpr auto FV = Notice::FirstVespers;
constexpr auto FR = Notice::FollowingReadings;
constexpr auto SM = Notice::SolemnityMoved;

// Options of a case, as flags.
enum : unsigned
{
    ReadingTime = 1,
    Ascension = 2,
    Epiphany = 4,
    CorpusDom = 8,
    Priest = 16,
};

// Rows of the Memorials list (one row per memorial, none for 5 September).
constexpr int kAugustineRow = 117;
constexpr int kJohnOfTheCrossRow = 176;
constexpr int kPatrickRow = 31;
constexpr int kCatherineRow = 46;
constexpr int kAthanasiusRow = 49;

// One expected decision. The defaults after row let a short case check only list and row, with
// part 0 and no notice.
struct Case
{
    const char *moment; // "yyyy-MM-dd HH:mm"
    // Clock, or one of the Hours constants to force an Hour.
    int forcing;
    int list;
    // -1 where the case expects no row, as for forced Lauds on the night of 24 December or forced
    // Compline.
    int row;
    // In the cases, part 1 goes with First Vespers and part 2 with the evenings the comments call
    // Second Vespers.
    int part = 0;
    Notice notice = N;
    unsigned options = 0;
    int officeHour = -1; // -1: not checked
    const char *chosenMemorial = nullptr; // date key of a memorial the user ranks as a feast
};

// gtest calls this to print a failing parameter. Moment, forcing and options are enough to find
// the case.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.moment << " forcing " << c.forcing << " options " << c.options;
}

// Built on first use and shared by every case, so the tables are read only once. C++ makes the
// initialisation of the local static thread-safe.
const TableKeys &keys()
{
    static const TableKeys k = TableKeys::fromTables();
    return k;
}

// A moment that does not match the format yields an invalid QDateTime, which decideCase reports
// with the moment.
QDateTime at(const char *moment)
{
    return QDateTime::fromString(QString::fromLatin1(moment), QStringLiteral("yyyy-MM-dd HH:mm"));
}

Module1::Options optionsOf(const Case &c)
{
    Module1::Options o;
    // Each masked bit converts to true when set and false otherwise.
    o.pReadingTime = c.options & ReadingTime;
    o.pAscension = c.options & Ascension;
    o.pEpiphany = c.options & Epiphany;
    o.pCorpusDom = c.options & CorpusDom;
    o.pPriest = c.options & Priest;
    // Every memorial whose date key matches adds its identity to the optional memorials, which is
    // how a case ranks a memorial as a feast.
    if (c.chosenMemorial) {
        for (const Memorial &m : keys().memorials) {
            if (m.dateKey == QLatin1String(c.chosenMemorial))
                o.pOptMemories.append(m.identity);
        }
    }
    return o;
}

Decision decideCase(const Case &c)
{
    const QDateTime now = at(c.moment);
    EXPECT_TRUE(now.isValid()) << c.moment;
    const Module1::Options o = optionsOf(c);
    // The anchors come from the calendar year of the moment and its time of day.
    const auto anchors = Module1::yearAnchors(now.date().year(), o, now.time());
    return decide(now, c.forcing, anchors, o, keys());
}

class OfficeAutoCases : public ::testing::TestWithParam<Case>
{
};

TEST_P(OfficeAutoCases, ListHourAndTodaysRow)
{
    const Case &c = GetParam();
    const Decision d = decideCase(c);
    EXPECT_EQ(d.list, c.list);
    EXPECT_EQ(d.today.row, c.row);
    EXPECT_EQ(d.today.part, c.part);
    EXPECT_EQ(d.today.notice, c.notice);
    if (c.officeHour >= 0) {
        EXPECT_EQ(d.hour.officeHour, c.officeHour);
    }
    // isFeast must be true exactly when the case chose a memorial and the decision lands on the
    // Memorials list.
    EXPECT_EQ(d.isFeast, c.chosenMemorial != nullptr && d.list == OfficeMemorialsList);
}

// A Tuesday of the 29th week of Ordinary Time, at every slot of the clock.
INSTANTIATE_TEST_SUITE_P(HourSlots, OfficeAutoCases,
    ::testing::Values(Case { "2025-10-21 06:00", Clock, OrdinaryList, 197, 0, N, 0, Lauds },
        Case { "2025-10-21 08:59", Clock, OrdinaryList, 197, 0, N, 0, Lauds },
        Case { "2025-10-21 09:00", Clock, OrdinaryList, 197, 0, N, 0, LittleHours },
        Case { "2025-10-21 13:59", Clock, OrdinaryList, 197, 0, N, 0, LittleHours },
        Case { "2025-10-21 15:59", Clock, OrdinaryList, 197, 0, N, 0, LittleHours },
        Case { "2025-10-21 16:00", Clock, OrdinaryList, 197, 0, N, 0, Vespers },
        Case { "2025-10-21 19:00", Clock, OrdinaryList, 197, 0, N, ReadingTime, Readings },
        Case { "2025-10-21 21:30", Clock, OrdinaryList, 197, 0, N, 0, Vespers },
        Case { "2025-10-21 00:30", Clock, OrdinaryList, 197, 0, N, 0, Lauds }));

// Christmas Eve switches to Christmas row 0 at 16:00 for First Vespers, while a forced Lauds that
// evening stays on Advent with no row. With the Epiphany option, the evening of 3 January 2026
// goes to row 13 instead of row 6.
INSTANTIATE_TEST_SUITE_P(AdventAndChristmas, OfficeAutoCases,
    ::testing::Values(Case { "2025-12-24 15:59", Clock, AdventList, 28, 0, N, 0, LittleHours },
        Case { "2025-12-24 16:00", Clock, ChristmasList, 0, 1, FV, 0, Vespers },
        Case { "2025-12-24 21:00", HoursLauds, AdventList, -1, 0, N, 0, Lauds },
        Case { "2025-12-24 21:00", HoursVespers, ChristmasList, 0, 1, FV, 0, Vespers },
        Case { "2025-12-28 10:00", Clock, ChristmasList, 1 },
        Case { "2025-12-31 17:00", Clock, ChristmasList, 5, 1, FV },
        Case { "2025-12-31 10:00", Clock, ChristmasList, 4 },
        Case { "2026-01-03 17:00", Clock, ChristmasList, 6, 1, FV },
        Case { "2026-01-03 17:00", Clock, ChristmasList, 13, 1, FV, Epiphany },
        Case { "2026-01-04 10:00", Clock, ChristmasList, 13, 0, N, Epiphany },
        Case { "2026-01-10 17:00", Clock, ChristmasList, 20, 1, FV },
        Case { "2026-01-11 10:00", Clock, ChristmasList, 20 },
        // Christmas, Mary Mother of God and the Epiphany keep their Second Vespers
        // on a Saturday and before the Baptism.
        Case { "2027-12-25 17:00", Clock, ChristmasList, 0, 2, N },
        Case { "2028-01-01 17:00", Clock, ChristmasList, 5, 2, N },
        Case { "2028-01-01 17:00", Clock, ChristmasList, 13, 1, FV, Epiphany },
        Case { "2028-01-01 10:00", Clock, ChristmasList, 5, 0, N, Epiphany },
        Case { "2024-01-06 17:00", Clock, ChristmasList, 13, 2, N },
        Case { "2023-01-08 17:00", Clock, ChristmasList, 13, 2, N, Epiphany },
        Case { "2027-12-24 17:00", Clock, ChristmasList, 0, 1, FV },
        // Advent 2024: the Immaculate Conception moved to Monday 9 December.
        Case { "2024-12-01 17:00", Clock, AdventList, 0, 2, N }, Case { "2024-12-08 10:00", Clock, AdventList, 7 },
        // A Sunday of Advent keeps its Second Vespers before the Monday solemnity.
        Case { "2024-12-08 17:00", Clock, AdventList, 7, 2, N },
        Case { "2024-12-08 10:00", HoursVespers, AdventList, 7, 2, N },
        Case { "2024-12-09 10:00", Clock, OfficeFeastsList, kConceptionRow, 2, SM },
        Case { "2024-12-14 07:00", Clock, OfficeMemorialsList, kJohnOfTheCrossRow },
        Case { "2024-12-14 10:00", Clock, AdventList, 13 }, Case { "2024-12-14 17:00", Clock, AdventList, 14, 1, FV },
        Case { "2024-12-17 10:00", Clock, AdventList, 21 }, Case { "2024-12-22 17:00", Clock, AdventList, 20, 2, N },
        Case { "2023-12-17 10:00", Clock, AdventList, 21 }, Case { "2023-12-24 10:00", Clock, AdventList, 20 },
        // Saturday 20 December 2025 at Vespers: the Fourth Sunday's First Vespers.
        Case { "2025-12-20 17:00", Clock, AdventList, 20, 1, FV }, Case { "2025-12-20 10:00", Clock, AdventList, 24 },
        // The Saturday before the First Sunday of Advent.
        Case { "2025-11-29 15:59", Clock, OrdinaryList, 236 }, Case { "2025-11-29 16:00", Clock, AdventList, 0, 1, FV },
        Case { "2025-11-29 19:30", Clock, AdventList, 0, 1, FR, ReadingTime, Readings }));

// 4 April 2026 stays on Lent row 45 up to 23:00, and the Easter list starts at midnight. St
// Joseph, on Sunday 19 March 2023, moves to Monday 20 with the moved-solemnity notice, while
// Sunday evening keeps Lent row 25.
INSTANTIATE_TEST_SUITE_P(LentAndEaster, OfficeAutoCases,
    ::testing::Values(Case { "2026-02-18 10:00", Clock, LentList, 0 },
        Case { "2026-02-21 17:00", Clock, LentList, 4, 1, FV }, Case { "2026-03-29 10:00", Clock, LentList, 39 },
        Case { "2026-04-04 17:00", Clock, LentList, 45, 1, FV },
        Case { "2026-04-04 23:00", Clock, LentList, 45, 1, FV }, Case { "2026-04-05 00:00", Clock, EasterList, 0 },
        Case { "2023-03-20 10:00", Clock, OfficeFeastsList, kJosephRow, 2, SM },
        Case { "2023-03-20 17:00", Clock, OfficeFeastsList, kJosephRow, 2, SM },
        Case { "2023-03-19 17:00", Clock, LentList, 25, 2, N },
        Case { "2035-03-17 14:59", Clock, OfficeFeastsList, kJosephRow, 2, SM },
        Case { "2035-03-17 17:00", Clock, LentList, 39, 1, FV },
        // St Joseph on the Saturday before Palm Sunday: None at 15:00, First Vespers on Friday.
        Case { "2035-03-17 15:30", Clock, OfficeFeastsList, kJosephRow, 2, SM },
        Case { "2035-03-16 17:00", Clock, OfficeFeastsList, kJosephRow, 1, FV },
        Case { "2035-03-16 19:30", Clock, OfficeFeastsList, kJosephRow, 1, FR, ReadingTime, Readings },
        Case { "2035-03-16 10:00", Clock, LentList, 37 },
        // St Joseph on Monday 20 March: the Sunday of Lent keeps its Vespers.
        Case { "2028-03-19 10:00", HoursVespers, LentList, 18, 2, N },
        Case { "2029-04-09 10:00", Clock, OfficeFeastsList, kAnnunciationRow, 2, SM },
        Case { "2029-04-08 17:00", Clock, EasterList, 7, 2, N },
        // The Annunciation out of Holy Week, on the Monday after the Second Sunday of Easter.
        Case { "2024-03-25 10:00", Clock, LentList, 40 },
        Case { "2024-04-08 17:00", Clock, OfficeFeastsList, kAnnunciationRow, 2, SM },
        // 25 March 2057 is the Third Sunday of Lent: the Annunciation on Monday 26 March.
        Case { "2057-03-26 10:00", Clock, OfficeFeastsList, kAnnunciationRow, 2, SM },
        Case { "2026-05-13 15:59", Clock, EasterList, 38 }, Case { "2026-05-13 16:00", Clock, EasterList, 39, 1, FV },
        Case { "2026-05-14 10:00", Clock, EasterList, 39 }, Case { "2026-05-14 17:00", Clock, EasterList, 39, 2, N },
        Case { "2026-05-14 10:00", Clock, OfficeFeastsList, 8, 0, N, Ascension },
        Case { "2026-05-17 10:00", Clock, EasterList, 42, 0, N, Ascension },
        Case { "2026-05-23 17:00", Clock, EasterList, 49, 1, FV },
        // St Mark in the Easter octave.
        Case { "2025-04-25 10:00", Clock, EasterList, 5 }, Case { "2025-05-31 10:00", Clock, OfficeFeastsList, 9 }));

// 12 January 2025 is still on Christmas row 20, and Ordinary Time starts on Monday 13 January at
// row 0. Ash Wednesday, 5 March 2025, opens Lent at row 0. The CorpusDom option keeps Thursday 19
// June 2025 on its weekday row 73 and gives row 238 to the Sunday evening.
INSTANTIATE_TEST_SUITE_P(OrdinaryTime, OfficeAutoCases,
    ::testing::Values(Case { "2025-01-12 10:00", Clock, ChristmasList, 20 },
        Case { "2025-01-13 10:00", Clock, OrdinaryList, 0 }, Case { "2025-01-18 17:00", Clock, OrdinaryList, 6, 1, FV },
        Case { "2025-02-23 17:00", Clock, OrdinaryList, 41, 2, N },
        // The eighth and ninth weeks before Lent.
        Case { "2025-03-02 10:00", Clock, OrdinaryList, 48 }, Case { "2025-03-04 10:00", Clock, OrdinaryList, 50 },
        Case { "2025-03-05 10:00", Clock, LentList, 0 },
        // The Baptism on Monday 8 January 2024.
        Case { "2024-01-09 10:00", Clock, OrdinaryList, 1, 0, N, Epiphany },
        Case { "2024-01-14 10:00", Clock, OrdinaryList, 6, 0, N, Epiphany },
        Case { "2024-01-15 10:00", Clock, OrdinaryList, 7, 0, N, Epiphany },
        Case { "2025-06-09 10:00", Clock, OfficeFeastsList, 10 }, Case { "2025-06-14 10:00", Clock, OrdinaryList, 68 },
        Case { "2025-06-14 17:00", Clock, OrdinaryList, 237, 1, FV },
        Case { "2025-06-14 10:00", HoursReadings, OrdinaryList, 237, 1, FR, 0, Readings },
        Case { "2026-06-06 10:00", HoursReadings, OrdinaryList, 238, 1, FR, CorpusDom, Readings },
        Case { "2025-11-29 10:00", HoursReadings, OrdinaryList, 236, 0, N, 0, Readings },
        Case { "2025-06-15 17:00", Clock, OrdinaryList, 237, 2, N },
        Case { "2025-06-18 17:00", Clock, OrdinaryList, 238, 1, FV },
        Case { "2025-06-19 10:00", Clock, OrdinaryList, 238 },
        Case { "2025-06-19 10:00", Clock, OrdinaryList, 73, 0, N, CorpusDom },
        Case { "2025-06-22 17:00", Clock, OrdinaryList, 238, 2, N, CorpusDom },
        Case { "2025-06-27 10:00", Clock, OrdinaryList, 239 },
        // The Immaculate Heart of Mary, then the First Vespers of Ss Peter and Paul.
        Case { "2025-06-28 10:00", Clock, OfficeFeastsList, 12 },
        Case { "2025-06-28 17:00", Clock, OfficeFeastsList, 15, 1, FV },
        Case { "2025-06-29 17:00", Clock, OfficeFeastsList, 15, 2, N },
        // St Thomas outranks the Immaculate Heart on 3 July 2038.
        Case { "2038-07-03 07:00", Clock, OfficeFeastsList, 16 }, Case { "2025-11-23 10:00", Clock, OrdinaryList, 230 },
        // All Souls on a Sunday: the Office keeps the Sunday.
        Case { "2025-11-02 10:00", Clock, OrdinaryList, 209 },
        Case { "2025-11-01 17:00", Clock, OfficeFeastsList, 33, 2, N }));

// On 28 August 2025 the memorial takes Lauds, Readings and Vespers, while the Little Hours and a
// forced Terce stay on Ordinary row 143. On 17 March 2026 the memorial wins only when the user
// chose it, which also makes isFeast true.
INSTANTIATE_TEST_SUITE_P(Memorials, OfficeAutoCases,
    ::testing::Values(Case { "2025-08-28 07:00", Clock, OfficeMemorialsList, kAugustineRow },
        Case { "2025-08-28 10:00", Clock, OrdinaryList, 143 },
        Case { "2025-08-28 16:00", Clock, OfficeMemorialsList, kAugustineRow },
        Case { "2025-08-28 10:00", HoursReadings, OfficeMemorialsList, kAugustineRow, 0, N, 0, Readings },
        Case { "2025-08-28 10:00", HoursTerce, OrdinaryList, 143 },
        Case { "2026-03-17 10:00", Clock, OfficeMemorialsList, kPatrickRow, 0, N, 0, LittleHours, "17.3." },
        Case { "2026-03-17 10:00", Clock, LentList, 27 },
        // St Catherine of Siena on the Monday after the Second Sunday of Easter.
        Case { "2030-04-29 07:00", Clock, OfficeMemorialsList, kCatherineRow },
        // Ascension Thursday and its eve over an obligatory memorial.
        Case { "2033-05-26 07:00", Clock, EasterList, 39 }, Case { "2033-05-26 17:00", Clock, EasterList, 39, 2, N },
        Case { "2035-05-02 17:00", Clock, EasterList, 39, 1, FV },
        Case { "2035-05-02 07:00", Clock, OfficeMemorialsList, kAthanasiusRow }));

// On 31 October 2025 the feast takes First Vespers at 17:00, or at 10:00 when Vespers is forced. A
// forced Lauds stays on Ordinary row 207, and a forced Compline at night gives no row. With
// ReadingTime at 19:30 the notice is FR with part 0.
INSTANTIATE_TEST_SUITE_P(FeastsAndFirstVespers, OfficeAutoCases,
    ::testing::Values(Case { "2025-10-31 17:00", Clock, OfficeFeastsList, 33, 1, FV },
        Case { "2025-10-31 10:00", HoursVespers, OfficeFeastsList, 33, 1, FV },
        Case { "2025-10-31 17:00", HoursLauds, OrdinaryList, 207 },
        Case { "2025-10-31 21:30", HoursVespers, OfficeFeastsList, 33, 1, FV, 0, Vespers },
        Case { "2025-10-31 21:30", HoursCompline, OfficeFeastsList, -1, 0, N, 0, Compline },
        Case { "2025-10-31 19:30", Clock, OfficeFeastsList, 33, 0, FR, ReadingTime, Readings },
        Case { "2025-12-07 16:00", Clock, AdventList, 7, 2, N },
        Case { "2026-12-07 16:00", Clock, OfficeFeastsList, kConceptionRow, 1, FV },
        Case { "2025-12-08 10:00", Clock, OfficeFeastsList, kConceptionRow },
        // On a Saturday the Second Sunday of Advent takes the evening.
        Case { "2029-12-08 10:00", Clock, OfficeFeastsList, kConceptionRow },
        Case { "2029-12-08 17:00", Clock, AdventList, 7, 1, FV },
        // A Sunday of Lent keeps its Second Vespers before St Joseph or the Annunciation.
        Case { "2029-03-18 17:00", Clock, LentList, 32, 2, N }, Case { "2030-03-24 17:00", Clock, LentList, 18, 2, N },
        Case { "2026-03-18 17:00", Clock, OfficeFeastsList, kJosephRow, 1, FV },
        // All Saints on a Monday: its First Vespers on Sunday evening.
        Case { "2027-10-31 17:00", Clock, OfficeFeastsList, 33, 1, FV },
        Case { "2027-10-31 10:00", Clock, OrdinaryList, 209 },
        // A feast of the Lord on a Saturday outranks the Sunday of Ordinary Time
        // for the evening; another feast gives way.
        Case { "2030-02-02 17:00", Clock, OfficeFeastsList, 2, 2, N },
        Case { "2033-08-06 17:00", Clock, OfficeFeastsList, 19, 2, N },
        Case { "2024-09-14 17:00", Clock, OfficeFeastsList, 25, 2, N },
        Case { "2030-11-09 17:00", Clock, OfficeFeastsList, 35, 2, N },
        Case { "2025-10-18 17:00", Clock, OrdinaryList, 195, 1, FV },
        // The Chair of St Peter on a Sunday of Lent.
        Case { "2026-02-22 07:00", Clock, LentList, 4 }, Case { "2027-02-22 07:00", Clock, OfficeFeastsList, 3 }));

// Unforced at 21:30, the run decides as at 19:30, turns Compline on, lights Vespers and disables
// reset. Forcing Vespers gives 18:30 instead, with no Compline and reset enabled.
TEST(OfficeAutoRun, NightRunDecidesAtSevenAndSwitchesToCompline)
{
    const Case c { "2025-10-31 21:30", Clock, OfficeFeastsList, 33, 1, FV };
    const Decision d = decideCase(c);
    EXPECT_TRUE(d.compline);
    EXPECT_FALSE(d.resetEnabled);
    EXPECT_EQ(d.reference.time(), QTime(19, 30));
    EXPECT_EQ(d.hoursLit, HoursVespers);

    const Decision forced = decideCase({ "2025-10-31 21:30", HoursVespers, OfficeFeastsList, 33 });
    EXPECT_FALSE(forced.compline);
    EXPECT_TRUE(forced.resetEnabled);
    EXPECT_EQ(forced.reference.time(), QTime(18, 30));
}

TEST(OfficeAutoRun, ReferenceMomentOfForcedHours)
{
    // Each forced Hour maps 21:17 to its own reference. Invitatory, and Readings without the
    // reading-time flag, keep the moment. HoursNone, the afternoon Little Hour, gives 15:17, and
    // Readings with the flag give 19:00. Compline and the clock give 19:17.
    const QDateTime now = at("2025-10-21 21:17");
    bool compline = true;
    // The compline pointer is optional. When passed, it is set to true for the clock at 21:17 and
    // to false for Invitatory.
    EXPECT_EQ(referenceMoment(now, HoursInvitatory, false, &compline), now);
    EXPECT_FALSE(compline);
    EXPECT_EQ(referenceMoment(now, HoursNone, false).time(), QTime(15, 17));
    EXPECT_EQ(referenceMoment(now, HoursReadings, false), now);
    EXPECT_EQ(referenceMoment(now, HoursReadings, true).time(), QTime(19, 0));
    EXPECT_EQ(referenceMoment(now, HoursCompline, false).time(), QTime(19, 17));
    EXPECT_EQ(referenceMoment(now, Clock, false, &compline).time(), QTime(19, 17));
    EXPECT_TRUE(compline);
}

// littleHour 0, 1 and 2 stand for Terce, Sext and None, as hoursLitOf shows. Clock-chosen Lauds or
// Vespers give -1, while a forced Lauds gives 0. Terce runs to 10:59 and Sext starts at 11:00.
// 19:00 turns to Readings only with the reading-time flag.
TEST(OfficeAutoRun, HourFromTheClock)
{
    const struct
    {
        const char *moment;
        int forcing;
        bool readingTime;
        HourChoice hour;
        int hoursLit;
    } cases[] = {
        { "2025-10-21 08:59", Clock, false, { Lauds, -1 }, HoursLauds },
        { "2025-10-21 10:59", Clock, false, { LittleHours, 0 }, HoursTerce },
        { "2025-10-21 11:00", Clock, false, { LittleHours, 1 }, HoursSext },
        { "2025-10-21 14:00", Clock, false, { LittleHours, 2 }, HoursNone },
        { "2025-10-21 19:59", Clock, false, { Vespers, -1 }, HoursVespers },
        { "2025-10-21 18:59", Clock, true, { Vespers, -1 }, HoursVespers },
        { "2025-10-21 19:00", Clock, true, { Readings, -1 }, HoursReadings },
        { "2025-10-21 10:00", HoursLauds, false, { Lauds, 0 }, HoursLauds },
        { "2025-10-21 10:00", HoursSext, false, { LittleHours, 1 }, HoursSext },
        { "2025-10-21 10:00", HoursInvitatory, false, { Invitatory, -1 }, HoursInvitatory },
        { "2025-10-21 10:00", HoursCompline, false, { Compline, -1 }, HoursCompline },
    };
    for (const auto &c : cases) {
        const QDateTime ref = referenceMoment(at(c.moment), c.forcing, c.readingTime);
        const HourChoice hour = hourFromClock(ref, c.forcing, c.readingTime);
        EXPECT_EQ(hour, c.hour) << c.moment << " " << c.forcing;
        EXPECT_EQ(hoursLitOf(hour.officeHour, hour.littleHour), c.hoursLit) << c.moment;
    }
}

TEST(OfficeAutoRun, EvenYearChoosesYearTwo)
{
    // evenOdd is 1 for an even liturgical year, so 2026 gives 1 and 2025 gives 0. List and row of
    // these cases are not checked.
    EXPECT_EQ(decideCase({ "2026-01-20 10:00", Clock, 0, 0 }).evenOdd, 1);
    EXPECT_EQ(decideCase({ "2025-01-20 10:00", Clock, 0, 0 }).evenOdd, 0);
    // The liturgical year 2026 begins with First Vespers of Advent 2025.
    EXPECT_EQ(decideCase({ "2025-11-29 15:59", Clock, 0, 0 }).evenOdd, 0);
    EXPECT_EQ(decideCase({ "2025-11-29 16:00", Clock, 0, 0 }).evenOdd, 1);
    EXPECT_EQ(decideCase({ "2025-12-20 10:00", HoursReadings, 0, 0 }).evenOdd, 1);
    // 31 December 2026 already belongs to the liturgical year that begins at Advent 2026, so it
    // gives 0.
    EXPECT_EQ(decideCase({ "2026-12-31 10:00", Clock, 0, 0 }).evenOdd, 0);
}

// Feast and memorial keys are day-and-month strings indexed by row. 11 of the 42 feasts have two
// Vespers, and 63 of the 182 memorials are obligatory.
TEST(OfficeAutoTables, KeysOfTheFeastsAndMemorials)
{
    const TableKeys &k = keys();
    ASSERT_EQ(k.feastKeys.size(), 42);
    EXPECT_EQ(k.feastKeys.at(kJosephRow), u"19.3.");
    EXPECT_EQ(k.feastKeys.at(kConceptionRow), u"8.12.");
    int twoVespers = 0;
    for (bool b : k.feastTwoVespers)
        twoVespers += b;
    EXPECT_EQ(twoVespers, 11);
    EXPECT_EQ(k.officeMemorialKeys.size(), 181);
    EXPECT_EQ(k.officeMemorialKeys.at(kAugustineRow), u"28.8.");
    ASSERT_EQ(k.memorials.size(), 182);
    int obligatory = 0;
    for (const Memorial &m : k.memorials)
        obligatory += m.obligatory;
    EXPECT_EQ(obligatory, 63);
}

} // namespace
