/*
 * Checks the per-year anchors that computeYear and createPonjika store in globals: six AnchorPairs
 * read as (day, month) for Baptism, Ash Wednesday, Easter, Pentecost, the resumed week w held in
 * both fields, and Advent. The same call also sets Epiphany, Advent start, moved solemnities and
 * the movable memorial texts. Easter is checked against a separate computus over 1583–4099. The
 * tests also check options, the time of day taken from the clock, replacement on recompute, and
 * yearAnchors returning another year's anchors without touching the stored ones.
 */
#include "calendarfixture.h"

using namespace Module1;

namespace {

// Easter by the table-free Gregorian method of Meeus, Jones and Butcher.
QDate gregorianEaster(int y)
{
    // Worked for 2025: a = 11, b = 20, h = 23, l = 6 and m = 0, so 143 / 31 = 4 and 143 % 31 + 1 =
    // 20, which gives 20 April.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(y, month, day);
}

QDate pairDate(const AnchorPair &pair, int year)
{
    // AnchorPair keeps the day in left and the month in right, and the year has to be supplied.
    return QDate(year, pair.right, pair.left);
}

} // namespace

TEST(Easter, MatchesAnIndependentComputusEveryYear)
{
    for (int year = 1583; year <= 4099; ++year)
        ASSERT_EQ(easterSunday(year), gregorianEaster(year)) << year;
}

TEST(Easter, KnownDatesAndExtremes)
{
    EXPECT_EQ(easterSunday(2024), QDate(2024, 3, 31));
    EXPECT_EQ(easterSunday(2025), QDate(2025, 4, 20));
    EXPECT_EQ(easterSunday(2026), QDate(2026, 4, 5));
    EXPECT_EQ(easterSunday(2038), QDate(2038, 4, 25)); // latest possible
    EXPECT_EQ(easterSunday(2285), QDate(2285, 3, 22)); // earliest possible
}

struct YearCase
{
    int year;
    QDate baptism, ashWednesday, easter, pentecost;
    // The resumed Ordinary week, which the anchors store in both fields of the fifth pair.
    int w;
    QDate advent;
    QDate joseph, annunciation, conception;
    QDate mother, priest, corpusThursday, sacred, immaculateHeart, john;
};

// Checked against the published calendars of those years.
const YearCase yearCases[] = {
    { 2008, QDate(2008, 1, 13), QDate(2008, 2, 6), QDate(2008, 3, 23), QDate(2008, 5, 11), 6, QDate(2008, 11, 30),
        QDate(2008, 3, 15), QDate(2008, 3, 31), QDate(2008, 12, 8), QDate(2008, 5, 12), QDate(2008, 5, 15),
        QDate(2008, 5, 22), QDate(2008, 5, 30), QDate(2008, 5, 31), QDate(2008, 6, 24) },
    { 2020, QDate(2020, 1, 12), QDate(2020, 2, 26), QDate(2020, 4, 12), QDate(2020, 5, 31), 9, QDate(2020, 11, 29),
        QDate(2020, 3, 19), QDate(2020, 3, 25), QDate(2020, 12, 8), QDate(2020, 6, 1), QDate(2020, 6, 4),
        QDate(2020, 6, 11), QDate(2020, 6, 19), QDate(2020, 6, 20), QDate(2020, 6, 24) },
    { 2022, QDate(2022, 1, 9), QDate(2022, 3, 2), QDate(2022, 4, 17), QDate(2022, 6, 5), 10, QDate(2022, 11, 27),
        QDate(2022, 3, 19), QDate(2022, 3, 25), QDate(2022, 12, 8), QDate(2022, 6, 6), QDate(2022, 6, 9),
        QDate(2022, 6, 16), QDate(2022, 6, 24), QDate(2022, 6, 25), QDate(2022, 6, 23) },
    { 2024, QDate(2024, 1, 7), QDate(2024, 2, 14), QDate(2024, 3, 31), QDate(2024, 5, 19), 7, QDate(2024, 12, 1),
        QDate(2024, 3, 19), QDate(2024, 4, 8), QDate(2024, 12, 9), QDate(2024, 5, 20), QDate(2024, 5, 23),
        QDate(2024, 5, 30), QDate(2024, 6, 7), QDate(2024, 6, 8), QDate(2024, 6, 24) },
    { 2025, QDate(2025, 1, 12), QDate(2025, 3, 5), QDate(2025, 4, 20), QDate(2025, 6, 8), 10, QDate(2025, 11, 30),
        QDate(2025, 3, 19), QDate(2025, 3, 25), QDate(2025, 12, 8), QDate(2025, 6, 9), QDate(2025, 6, 12),
        QDate(2025, 6, 19), QDate(2025, 6, 27), QDate(2025, 6, 28), QDate(2025, 6, 24) },
    { 2035, QDate(2035, 1, 7), QDate(2035, 2, 7), QDate(2035, 3, 25), QDate(2035, 5, 13), 6, QDate(2035, 12, 2),
        QDate(2035, 3, 17), QDate(2035, 4, 2), QDate(2035, 12, 8), QDate(2035, 5, 14), QDate(2035, 5, 17),
        QDate(2035, 5, 24), QDate(2035, 6, 1), QDate(2035, 6, 2), QDate(2035, 6, 24) },
    { 2038, QDate(2038, 1, 10), QDate(2038, 3, 10), QDate(2038, 4, 25), QDate(2038, 6, 13), 11, QDate(2038, 11, 28),
        QDate(2038, 3, 19), QDate(2038, 3, 25), QDate(2038, 12, 8), QDate(2038, 6, 14), QDate(2038, 6, 17),
        QDate(2038, 6, 24), QDate(2038, 7, 2), QDate(2038, 7, 3), QDate(2038, 6, 24) },
    { 2285, QDate(2285, 1, 11), QDate(2285, 2, 4), QDate(2285, 3, 22), QDate(2285, 5, 10), 6, QDate(2285, 11, 29),
        QDate(2285, 3, 14), QDate(2285, 3, 30), QDate(2285, 12, 8), QDate(2285, 5, 11), QDate(2285, 5, 14),
        QDate(2285, 5, 21), QDate(2285, 5, 29), QDate(2285, 5, 30), QDate(2285, 6, 24) },
};

using YearAnchors = CalendarTest;

TEST_F(YearAnchors, AnchorsAndMovedDatesOfKnownYears)
{
    for (const YearCase &c : yearCases) {
        SCOPED_TRACE(c.year);
        computeYear(c.year);
        // Recomputing must leave exactly six entries. The week pair is compared field by field
        // because its two halves hold w, not a date.
        ASSERT_EQ(pPonjika.size(), 6);
        EXPECT_EQ(pairDate(pPonjika[0], c.year), c.baptism);
        EXPECT_EQ(pairDate(pPonjika[1], c.year), c.ashWednesday);
        EXPECT_EQ(pairDate(pPonjika[2], c.year), c.easter);
        EXPECT_EQ(pairDate(pPonjika[3], c.year), c.pentecost);
        EXPECT_EQ(pPonjika[4].left, c.w);
        EXPECT_EQ(pPonjika[4].right, c.w);
        EXPECT_EQ(pairDate(pPonjika[5], c.year), c.advent);
        EXPECT_EQ(adventStart, c.advent.day());
        EXPECT_EQ(epiphanyDay, 6);
        EXPECT_EQ(josephDate.date(), c.joseph);
        EXPECT_EQ(annunciationDate.date(), c.annunciation);
        EXPECT_EQ(conceptionDate.date(), c.conception);
        EXPECT_EQ(QDate(c.year, motherChurchMonth.toInt(), motherChurchDay.toInt()), c.mother);
        EXPECT_EQ(QDate(c.year, ChristPriestMonth.toInt(), ChristPriestDay.toInt()), c.priest);
        EXPECT_EQ(QDate(c.year, immaculateMonth.toInt(), immaculateDay.toInt()), c.immaculateHeart);
        EXPECT_EQ(corpusDate.date(), c.corpusThursday);
        EXPECT_EQ(sacredDate.date(), c.sacred);
        EXPECT_EQ(johnBaptist.date(), c.john);

        // Moving Corpus Christi to Sunday must shift it exactly three days past the Thursday. The
        // option is reset so the next year in the loop starts plain.
        Module1::options.pCorpusDom = true;
        computeYear(c.year);
        EXPECT_EQ(corpusDate.date(), c.corpusThursday.addDays(3));
        Module1::options.pCorpusDom = false;
    }
}

TEST_F(YearAnchors, MovableMemorialTextsHaveNoLeadingZeros)
{
    // The day and month texts are compared as strings, so a padded "01" or "06" would fail.
    computeYear(2020); // Mother of the Church on 1 June
    EXPECT_EQ(motherChurchDay, "1");
    EXPECT_EQ(motherChurchMonth, "6");
    computeYear(2038);
    EXPECT_EQ(immaculateDay, "3");
    EXPECT_EQ(immaculateMonth, "7");
}

TEST_F(YearAnchors, EpiphanyAndBaptismByOption)
{
    struct Case
    {
        int year;
        bool epiphanyOnSunday;
        int epiphany;
        QDate baptism;
    } const cases[] = {
        { 2024, false, 6, QDate(2024, 1, 7) },
        { 2024, true, 7, QDate(2024, 1, 8) },
        { 2025, false, 6, QDate(2025, 1, 12) },
        { 2025, true, 5, QDate(2025, 1, 12) },
        { 2022, true, 2, QDate(2022, 1, 9) },
        { 2023, true, 8, QDate(2023, 1, 9) },
        { 2008, true, 6, QDate(2008, 1, 13) },
        { 2035, true, 7, QDate(2035, 1, 8) },
    };
    // With the option on, Epiphany takes the Sunday from 2 to 8 January and the Baptism falls on
    // the next Sunday. When that would be the 14th or 15th, the Baptism moves to the Monday
    // instead, for example Epiphany on 8 January 2023 puts the Baptism on 9 January.
    for (const Case &c : cases) {
        Module1::options.pEpiphany = c.epiphanyOnSunday;
        computeYear(c.year);
        EXPECT_EQ(epiphanyDay, c.epiphany) << c.year << " " << c.epiphanyOnSunday;
        EXPECT_EQ(pairDate(pPonjika[0], c.year), c.baptism) << c.year << " " << c.epiphanyOnSunday;
    }
}

TEST_F(YearAnchors, FollowsTheClocksYearAndTime)
{
    const QDateTime moment(QDate(2025, 11, 3), QTime(7, 8, 9));
    // Both the year and the time of day come from the clock, so every date-time anchor carries
    // 7:08:09.
    createPonjika(FixedClock(moment));
    EXPECT_EQ(josephDate, QDateTime(QDate(2025, 3, 19), QTime(7, 8, 9)));
    EXPECT_EQ(sacredDate, QDateTime(QDate(2025, 6, 27), QTime(7, 8, 9)));
    EXPECT_EQ(johnBaptist.time(), QTime(7, 8, 9));
}

TEST_F(YearAnchors, RecomputingReplacesEverythingAndKeepsSixEntries)
{
    computeYear(2025, QTime(9, 0));
    const QList<AnchorPair> first = pPonjika;
    const QDate corpus = corpusDate.date();
    // A second computation for the same year replaces the six entries instead of adding to them,
    // and updates only the time of day.
    computeYear(2025, QTime(18, 0));
    ASSERT_EQ(pPonjika.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pPonjika[i].left, first[i].left);
        EXPECT_EQ(pPonjika[i].right, first[i].right);
    }
    EXPECT_EQ(corpusDate.date(), corpus);
    EXPECT_EQ(corpusDate.time(), QTime(18, 0));

    computeYear(2024);
    EXPECT_EQ(pairDate(pPonjika[2], 2024), QDate(2024, 3, 31));
}

TEST_F(YearAnchors, EnsureComputesOnlyWhenEmpty)
{
    // The second call finds the anchors already filled and keeps 2025, even though its clock says
    // 2024.
    ensurePonjika(FixedClock(at(2025, 1, 1)));
    ensurePonjika(FixedClock(at(2024, 1, 1)));
    EXPECT_EQ(pairDate(pPonjika[2], 2025), QDate(2025, 4, 20));
}

TEST_F(YearAnchors, ResumedWeekStaysWithinItsRangeEveryYear)
{
    for (int year = 1583; year <= 4099; ++year) {
        computeYear(year);
        const QDate pentecost = pairDate(pPonjika[3], year);
        const QDate advent = pairDate(pPonjika[5], year);
        ASSERT_EQ(advent.dayOfWeek(), Qt::Sunday) << year;
        // Week 34 ends on the Saturday before Advent.
        ASSERT_EQ(pentecost.addDays(7 * (34 - pPonjika[4].left + 1)), advent) << year;
        ASSERT_GE(pPonjika[4].left, 6) << year;
        ASSERT_LE(pPonjika[4].left, 11) << year;
    }
}

using YearAnchorsOfAnyYear = CalendarTest;

// Another year's anchors come as a value and leave the stored ones alone; the
// stored ones are the value of the clock's year.
TEST_F(YearAnchorsOfAnyYear, AnotherYearLeavesTheStoredAnchorsAlone)
{
    // The loop runs once with both options off and once with both on. It checks that
    // yearAnchors(2030) leaves the stored 2025 anchors and corpusDate unchanged, and that it later
    // equals what computeYear(2030) stores.
    for (const bool epiphany : { false, true }) {
        Module1::options.pEpiphany = epiphany;
        Module1::options.pCorpusDom = epiphany;
        computeYear(2025);
        const QList<AnchorPair> stored = pPonjika;
        const QDateTime corpus = corpusDate;

        const AnchorsOfYear other = yearAnchors(2030, Module1::options, QTime(10, 30, 15));
        EXPECT_EQ(pairDate(other.ponjika.at(EasterAnchor), 2030), gregorianEaster(2030));
        EXPECT_EQ(pairDate(pPonjika.at(EasterAnchor), 2025), gregorianEaster(2025));
        EXPECT_EQ(pPonjika.size(), stored.size());
        EXPECT_EQ(corpusDate, corpus);

        computeYear(2030);
        ASSERT_EQ(pPonjika.size(), other.ponjika.size());
        for (qsizetype i = 0; i < pPonjika.size(); ++i) {
            EXPECT_EQ(pPonjika.at(i).left, other.ponjika.at(i).left) << i;
            EXPECT_EQ(pPonjika.at(i).right, other.ponjika.at(i).right) << i;
        }
        EXPECT_EQ(epiphanyDay, other.epiphanyDay);
        EXPECT_EQ(corpusDate, other.corpusDate);
        EXPECT_EQ(conceptionDate, other.conceptionDate);
        EXPECT_EQ(immaculateDay, other.immaculateDay);
        EXPECT_EQ(adventStart, other.adventStart);
    }
}
