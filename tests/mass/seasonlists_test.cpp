/*
 * Checks the season lists of MassLists. Sunday lists are built with buildSundayList from
 * MassTables::seasonTable(season, 0), and weekday lists with buildWeekdayList from
 * seasonTable(season, 1) or fillWeekdayListForDate for a single moment. Each case builds a
 * ListModel from a fixture context derived from a fixed moment, then compares row counts, titles,
 * headings, link marks and tag cells with the display cells formed from them. Sunday builds also
 * fill a web title list that must stay row-aligned with the model. The fixture's options switch
 * the Bangla interface on, and Module1::pPonjika is cleared before some date builds so each case
 * starts from an empty one.
 */
#include "mass/masstables.h"
#include "masslistsfixture.h"
#include "text/biblereference.h"
#include "text/module1texts.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace MassLists;

namespace {

// One parameter row: season, moment and browse flag in, and expected row count, first and last
// titles, heading rubric and returned cycle letter out.
struct SundayCase
{
    const char *name;
    // Season index 0 to 4, passed both to buildSundayList and to MassTables::seasonTable.
    int season;
    const char *moment;
    // Browsing lists every cycle, e.g. Advent grows from 4 rows to 12 and Ordinary Time from 36 to
    // 108.
    bool browse;
    int rows;
    QString first;
    QString last;
    QString heading;
    // The returned letter keeps its leading space, e.g. " C", which also appears inside the
    // heading "Day (Year C)".
    QString letter;
};

// GetParam yields a SundayCase; the plain TEST_F cases below reuse this class only as a fixture.
class SundayListTest : public MassListsTest, public ::testing::WithParamInterface<SundayCase>
{
};

TEST_P(SundayListTest, RowsTitlesAndHeadingFollowTheCycle)
{
    const SundayCase &c = GetParam();
    ListModel list;
    // Kind 0 sets the five-column Sunday heading "Day\tFirst reading\t…"; the build must then
    // replace only its first section with the cycle rubric.
    setHeaders(list, 0, false);
    QStringList web;
    const QString letter
        = buildSundayList(list, c.season, MassTables::seasonTable(c.season, 0), context(at(c.moment), c.browse), web);
    EXPECT_EQ(letter, c.letter);
    ASSERT_EQ(list.rowCount(), c.rows);
    EXPECT_EQ(list.cell(0, 0), c.first);
    EXPECT_EQ(list.cell(c.rows - 1, 0), c.last);
    EXPECT_EQ(list.heading().section(u'\t', 0, 0), c.heading);
    // Four tabs means the rubric change kept all five heading sections.
    EXPECT_EQ(list.heading().count(u'\t'), 4);
    // The web list gets exactly one title per model row.
    EXPECT_EQ(web.size(), c.rows);
    EXPECT_EQ(list.columnCount(), 5);
    EXPECT_EQ(list.columnWidths(), u"20%"_s);
    for (int r = 0; r < list.rowCount(); ++r) {
        EXPECT_FALSE(list.rowTag(r).isValid()) << r;
        // Every reading cell must equal the non-Bangla display form of its tag, and no Sunday row
        // carries a row tag, so none is marked skipped.
        for (int m = 1; m <= 4; ++m)
            EXPECT_EQ(list.cell(r, m), BibleRef::displayForm(list.cellTag(r, m).toString(), { .bangla = false })) << r;
    }
}

// Test names come from the name field. The letter depends on the moment: Advent built on 15
// January 2025 already gives year A, while Christmas on that date or in July 2025 still gives year
// C.
INSTANTIATE_TEST_SUITE_P(Seasons, SundayListTest,
    ::testing::Values(SundayCase { "AdventBuiltInDecember", 0, "2024-12-01 10:00", false, 4, u"1st Week - Sunday"_s,
                          u"4th Week - Sunday"_s, u"Day (Year C)"_s, u" C"_s },
        SundayCase { "AdventBuiltInJanuary", 0, "2025-01-15 10:00", false, 4, u"1st Week - Sunday"_s,
            u"4th Week - Sunday"_s, u"Day (Year A)"_s, u" A"_s },
        SundayCase { "AdventBrowsed", 0, "2025-01-15 10:00", true, 12, u"1st Week - Sunday A"_s,
            u"4th Week - Sunday C"_s, u"Day (Year A)"_s, u" A"_s },
        SundayCase { "ChristmasInDecember", 1, "2024-12-26 10:00", false, 9, u"Christmas - Vigil, Solemnity"_s,
            u"Baptism, Feast"_s, u"Day (Year C)"_s, u" C"_s },
        SundayCase { "ChristmasInJanuary", 1, "2025-01-05 10:00", false, 9, u"Christmas - Vigil, Solemnity"_s,
            u"Baptism, Feast"_s, u"Day (Year C)"_s, u" C"_s },
        SundayCase { "ChristmasOfYearB", 1, "2027-01-01 10:00", false, 9, u"Christmas - Vigil, Solemnity"_s,
            u"Baptism, Feast"_s, u"Day (Year B)"_s, u" B"_s },
        SundayCase { "ChristmasInJuly", 1, "2025-07-10 10:00", false, 9, u"Christmas - Vigil, Solemnity"_s,
            u"Baptism, Feast"_s, u"Day (Year C)"_s, u" C"_s },
        SundayCase { "ChristmasBrowsed", 1, "2025-07-10 10:00", true, 13, u"Christmas - Vigil, Solemnity"_s,
            u"Baptism C, Feast"_s, u"Day (Year C)"_s, u" C"_s },
        SundayCase { "Lent", 2, "2025-03-10 10:00", false, 10, u"Ash Wednesday"_s, u"Holy Friday"_s, u"Day (Year C)"_s,
            u" C"_s },
        SundayCase { "LentBrowsed", 2, "2025-03-10 10:00", true, 22, u"Ash Wednesday"_s, u"Holy Friday"_s,
            u"Day (Year C)"_s, u" C"_s },
        SundayCase { "Easter", 3, "2026-04-10 10:00", false, 11, u"Easter Vigil, Solemnity"_s,
            u"Pentecost, Solemnity"_s, u"Day (Year A)"_s, u" A"_s },
        SundayCase { "EasterBrowsed", 3, "2026-04-10 10:00", true, 29, u"Easter Vigil A, Solemnity"_s,
            u"Pentecost C, Solemnity"_s, u"Day (Year A)"_s, u" A"_s },
        SundayCase { "Ordinary", 4, "2025-07-10 10:00", false, 36, u"2nd Week - Sunday"_s, u"Sacred Heart, Solemnity"_s,
            u"Day (Year C)"_s, u" C"_s },
        SundayCase { "OrdinaryBrowsed", 4, "2025-07-10 10:00", true, 108, u"2nd Week - Sunday A"_s,
            u"Sacred Heart C, Solemnity"_s, u"Day (Year C)"_s, u" C"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Every row of the Christmas list follows the liturgical year that began
// with the last First Sunday of Advent, on either side of 1 January.
TEST_F(SundayListTest, ChristmasListFollowsTheLiturgicalYear)
{
    // Entries of the Christmas table are separated by '/', and line(entry, m) takes the m-th
    // newline-separated line of one entry, the same text the model stores as the tag of column m.
    const QStringList entries = MassTables::seasonTable(1, 0).split(u'/');
    const auto line = [&](int entry, int m) { return entries.at(entry).split(u'\n').at(m); };
    // Moments on both sides of 1 January: 28 December 2025 falls after Advent 2025 has begun, so
    // it belongs to year A, not C.
    const struct
    {
        const char *moment;
        int holyFamily; // entry of the cycle's Holy Family (4 A, 5 B, 6 C)
        int baptism; // entry of the cycle's Baptism (10 A, 11 B, 12 C)
        QString letter;
    } cases[] = {
        { "2024-12-26 10:00", 6, 12, u" C"_s },
        { "2024-12-29 10:00", 6, 12, u" C"_s },
        { "2025-01-05 10:00", 6, 12, u" C"_s },
        { "2025-12-28 10:00", 4, 10, u" A"_s },
        { "2026-01-11 10:00", 4, 10, u" A"_s },
        { "2027-01-01 10:00", 5, 11, u" B"_s },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.moment);
        ListModel list;
        setHeaders(list, 0, false);
        QStringList web;
        EXPECT_EQ(buildSundayList(list, 1, MassTables::seasonTable(1, 0), context(at(c.moment)), web), c.letter);
        // Whatever the cycle, the list has 9 rows, and rows 4 and 8 keep unlettered titles while
        // their tags come from that cycle's entry.
        ASSERT_EQ(list.rowCount(), 9);
        EXPECT_EQ(list.heading().section(u'\t', 0, 0), u"Day (Year"_s + c.letter + u")"_s);
        EXPECT_EQ(list.cell(4, 0), u"Holy Family, Feast"_s);
        EXPECT_EQ(list.cell(8, 0), u"Baptism, Feast"_s);
        for (int m = 1; m <= 4; ++m) {
            EXPECT_EQ(list.cellTag(4, m).toString(), line(c.holyFamily, m)) << m;
            EXPECT_EQ(list.cellTag(8, m).toString(), line(c.baptism, m)) << m;
        }
        // The cycle letter marks only rows 4 and 8; rows 1, 3, 5, 6 and 7 carry "d", and rows 0
        // and 2 no mark.
        EXPECT_EQ(column(list, LinkMarkColumn),
            (QStringList { u""_s, u"d"_s, u""_s, u"d"_s, c.letter, u"d"_s, u"d"_s, u"d"_s, c.letter }));
        EXPECT_EQ(web.at(4), u"Holy Family, Feast"_s);
        EXPECT_EQ(web.at(8), u"Baptism, Feast"_s);
    }
    // The Gospels a reader sees: year C's Holy Family and Baptism at the turn
    // of 2024/2025, year A's at the turn of 2025/2026.
    ListModel list;
    // Without setHeaders only cells are compared here, not the heading.
    QStringList web;
    buildSundayList(list, 1, MassTables::seasonTable(1, 0), context(at("2025-01-05 10:00")), web);
    EXPECT_EQ(list.cell(4, 4), u"Lk 2:41-52"_s);
    EXPECT_EQ(list.cell(8, 4), u"Lk 3:15-16, 21-22"_s);
    ListModel next;
    buildSundayList(next, 1, MassTables::seasonTable(1, 0), context(at("2025-12-28 10:00")), web);
    EXPECT_EQ(next.cell(4, 4), u"Mt 2:13-15, 19-23"_s);
    EXPECT_EQ(next.cell(8, 4), u"Mt 3:13-17"_s);
}

// Browsing gives 13 rows: Holy Family A, B and C at rows 4 to 6 and the Baptism rows at 10 to 12,
// and only the C rows get the letter mark.
TEST_F(SundayListTest, ChristmasBrowseViewListsEveryCycle)
{
    QStringList web;
    ListModel browsed;
    buildSundayList(browsed, 1, MassTables::seasonTable(1, 0), context(at("2025-01-05 10:00"), true), web);
    EXPECT_EQ(browsed.cell(4, 0), u"Holy Family A, Feast"_s);
    EXPECT_EQ(web.at(6), u"Holy Family C, Feast"_s);
    // Link marks: the list letter on its own rows, "d" on the unlettered ones with an online text.
    EXPECT_EQ(column(browsed, LinkMarkColumn),
        (QStringList {
            u""_s, u"d"_s, u""_s, u"d"_s, u""_s, u""_s, u" C"_s, u"d"_s, u"d"_s, u"d"_s, u""_s, u""_s, u" C"_s }));
}

// With the third context argument set, the four Advent rows and their web titles keep the cycle
// letter in the title.
TEST_F(SundayListTest, ManualModeKeepsTheLettersOfOneCycle)
{
    ListModel list;
    QStringList web;
    buildSundayList(list, 0, MassTables::seasonTable(0, 0), context(at("2024-12-01 10:00"), false, true), web);
    ASSERT_EQ(list.rowCount(), 4);
    EXPECT_EQ(list.cell(2, 0), u"3rd Week - Sunday C"_s);
    EXPECT_EQ(web.at(2), u"3rd Week - Sunday C"_s);
}

// Outside browsing every Advent row gets the list letter as its mark, and web titles equal the
// first column.
TEST_F(SundayListTest, AdventLinkMarksAndWebTitles)
{
    ListModel list;
    QStringList web;
    buildSundayList(list, 0, MassTables::seasonTable(0, 0), context(at("2024-12-01 10:00")), web);
    EXPECT_EQ(column(list, LinkMarkColumn), QStringList(4, u" C"_s));
    EXPECT_EQ(web, column(list, 0));
    // First Sunday of Advent, year C: Jer 33:14-16 … Lk 21:25-28, 34-36.
    EXPECT_EQ(list.cellTag(0, 4).toString(), u"লুক*২১:২৫-২৮, ৩৪-৩৬"_s);
}

// Corpus Christi is row 34 of 36, just before Sacred Heart; in the browsed list rows 102 to 104
// hold the three cycles and only the C row is marked.
TEST_F(SundayListTest, CorpusChristiOfYearCInOrdinaryTime)
{
    ListModel list;
    QStringList web;
    buildSundayList(list, 4, MassTables::seasonTable(4, 0), context(at("2025-07-10 10:00")), web);
    EXPECT_EQ(list.cell(34, 0), u"Corpus Christi, Solemnity"_s);
    EXPECT_EQ(web.at(34), u"Corpus Christi, Solemnity"_s);

    ListModel browsed;
    web.clear();
    buildSundayList(browsed, 4, MassTables::seasonTable(4, 0), context(at("2025-07-10 10:00"), true), web);
    EXPECT_EQ(browsed.cell(104, 0), u"Corpus Christi C, Solemnity"_s);
    EXPECT_EQ(browsed.cell(102, LinkMarkColumn), QString());
    EXPECT_EQ(browsed.cell(103, LinkMarkColumn), QString());
    EXPECT_EQ(browsed.cell(104, LinkMarkColumn), u" C"_s);
}

// The Easter Vigil row has an empty first reading in both cell and tag, while column 2 carries Rm
// 6:3-11.
TEST_F(SundayListTest, EasterVigilLeavesTheFirstReadingEmpty)
{
    ListModel list;
    QStringList web;
    buildSundayList(list, 3, MassTables::seasonTable(3, 0), context(at("2026-04-10 10:00")), web);
    EXPECT_EQ(list.cell(0, 1), QString());
    EXPECT_EQ(list.cellTag(0, 1).toString(), QString());
    EXPECT_EQ(list.cellTag(0, 2).toString(), u"রো*৬:৩-১১"_s);
    EXPECT_EQ(list.cell(0, 2), u"Rm 6:3-11"_s);
    EXPECT_EQ(list.cellTag(0, 4).toString(), u"মথি*২৮:১-১০"_s);
    EXPECT_EQ(list.cell(1, LinkMarkColumn), u"d"_s); // Easter Sunday
}

// In Bangla the titles come from the table with Bengali digits, the tag keeps its '*' form, and
// the rubric ends with a Bengali cycle letter.
TEST_F(SundayListTest, BanglaInterfaceShowsTheTableTitlesAndDigits)
{
    options.pLanguage = true;
    ListModel list;
    setHeaders(list, 0, true);
    QStringList web;
    buildSundayList(list, 0, MassTables::seasonTable(0, 0), context(at("2025-01-15 10:00")), web);
    EXPECT_EQ(list.cell(0, 0), u"১ম সপ্তাহ -  রবিবার"_s);
    EXPECT_EQ(list.cell(0, 4), u"মথি ২৪:৩৭-৪৪"_s);
    EXPECT_EQ(list.cellTag(0, 4).toString(), u"মথি*২৪:৩৭-৪৪"_s);
    EXPECT_TRUE(list.heading().section(u'\t', 0, 0).endsWith(u"—ক)"_s));
}

TEST_F(MassListsTest, WeekdayListsOfEverySeason)
{
    // Rows per season 0 to 4; 204 is 34 weeks of six weekdays.
    const int counts[] = { 25, 15, 39, 42, 204 };
    const QString last[] = { u"24 December"_s, u"Saturday or 12 January"_s, u"Holy Week - Wednesday"_s,
        u"7th Week - Saturday (morning)"_s, u"34th Week - Saturday"_s };
    for (int season = 0; season < 5; ++season) {
        ListModel list;
        setHeaders(list, 1, false);
        // The last argument picks the weekday lines: true gives the Hebrews readings and the "Odd
        // Year" rubric, as the next case shows.
        buildWeekdayList(list, season, MassTables::seasonTable(season, 1), context(at("2025-07-10 10:00")), true);
        ASSERT_EQ(list.rowCount(), counts[season]) << season;
        EXPECT_EQ(list.cell(list.rowCount() - 1, 0), last[season]) << season;
        EXPECT_EQ(list.columnCount(), 4);
        EXPECT_EQ(list.columnWidths(), u"25%"_s);
        // Weekday lists never mark rows skipped, and the first row has no link mark.
        EXPECT_TRUE(skippedRows(list).isEmpty());
        EXPECT_EQ(list.cell(0, LinkMarkColumn), QString());
    }
}

TEST_F(MassListsTest, OrdinaryTimeWeekdaysFollowTheYearButtons)
{
    ListModel list;
    setHeaders(list, 1, false);
    buildWeekdayList(list, 4, MassTables::seasonTable(4, 1), context(at("2025-07-10 10:00"), true), true);
    EXPECT_EQ(list.cell(0, 0), u"1st Week - Monday"_s);
    EXPECT_EQ(tags(list, 1).at(0), u"হিব্রু*১:১-৬"_s);
    EXPECT_EQ(tags(list, 2).at(0), u"সাম*৯৭:১-২, ৬-৭, ৯"_s);
    EXPECT_EQ(tags(list, 3).at(0), u"মার্ক*১:১৪-২০"_s);
    // With browsing the rubric follows the last argument and is written into the four-column
    // heading.
    EXPECT_EQ(list.heading(), u"Day (Odd Year)\tFirst reading\tPsalm\tGospel"_s);

    ListModel even;
    setHeaders(even, 1, false);
    buildWeekdayList(even, 4, MassTables::seasonTable(4, 1), context(at("2025-07-10 10:00"), true), false);
    EXPECT_EQ(even.cellTag(0, 1).toString(), u"১ শামু*১:১-৮"_s);
    EXPECT_EQ(even.cellTag(0, 2).toString(), u"সাম*১১৬:১২-১৪, ১৭-১৯"_s);
    EXPECT_EQ(even.cellTag(0, 3).toString(), u"মার্ক*১:১৪-২০"_s);
    EXPECT_EQ(even.heading().section(u'\t', 0, 0), u"Day (Even Year)"_s);
    // Saturday of the 8th week, year II: a one-chapter book.
    EXPECT_EQ(even.cellTag(47, 1).toString(), u"যুদা*০:১৭, ২০-২৫"_s);
    // The display form drops the zero chapter of the one-chapter book, giving "Jude 17, 20-25".
    EXPECT_EQ(even.cell(47, 1), u"Jude 17, 20-25"_s);

    // Outside browsing the rubric follows the civil year, the lines the buttons.
    ListModel auto2026;
    setHeaders(auto2026, 1, false);
    // 2026 is even, so the rubric says Even Year, yet the true argument still yields the Hebrews
    // lines.
    buildWeekdayList(auto2026, 4, MassTables::seasonTable(4, 1), context(at("2026-07-10 10:00")), true);
    EXPECT_EQ(auto2026.heading().section(u'\t', 0, 0), u"Day (Even Year)"_s);
    EXPECT_EQ(auto2026.cellTag(0, 1).toString(), u"হিব্রু*১:১-৬"_s);

    // The week tags: 1 to 34 on every sixth row.
    const QStringList weekTags = tags(list, 0);
    // Week w starts at row 6*(w-1), e.g. row 6 gets "2" and row 7 an empty tag.
    for (int r = 0; r < 204; ++r)
        EXPECT_EQ(weekTags.at(r), r % 6 == 0 ? QString::number(r / 6 + 1) : QString()) << r;

    // Another season clears the year rubric.
    buildWeekdayList(list, 0, MassTables::seasonTable(0, 1), context(at("2025-07-10 10:00"), true), true);
    // Building another season resets the first heading section to plain "Day".
    EXPECT_EQ(list.heading().section(u'\t', 0, 0), u"Day"_s);
}

TEST_F(MassListsTest, LentWeekTagsSkipTheOptionalWeeks)
{
    ListModel list;
    buildWeekdayList(list, 2, MassTables::seasonTable(2, 1), context(at("2025-03-10 10:00")), false);
    QStringList expected(39, QString());
    // Row indices of the week tags; the gaps of 7 come from the extra optional-week rows, such as
    // row 15.
    const int mondays[] = { 3, 9, 16, 23, 30, 36 };
    for (int week = 1; week <= 6; ++week)
        expected[mondays[week - 1]] = QString::number(week);
    EXPECT_EQ(tags(list, 0), expected);
    EXPECT_EQ(list.cell(15, 0), u"3rd Week (optional)"_s);
    EXPECT_EQ(list.cellTag(15, 3).toString(), u"যোহন*৪:৫-৪২"_s);

    ListModel easter;
    buildWeekdayList(easter, 3, MassTables::seasonTable(3, 1), context(at("2025-05-10 10:00")), false);
    // Easter weekdays have no extra rows: 42 rows, a tag every sixth row, 1 to 7.
    for (int r = 0; r < 42; ++r)
        EXPECT_EQ(easter.cellTag(r, 0).toString(), r % 6 == 0 ? QString::number(r / 6 + 1) : QString()) << r;
}

TEST_F(MassListsTest, WeekdayListInTheBanglaInterface)
{
    options.pLanguage = true;
    ListModel list;
    setHeaders(list, 1, true);
    buildWeekdayList(list, 4, MassTables::seasonTable(4, 1), context(at("2026-07-10 10:00")), false);
    EXPECT_EQ(list.cell(0, 0), u"১ম সপ্তাহ - সোমবার"_s);
    EXPECT_EQ(list.cell(47, 1), u"যুদা ১৭, ২০-২৫"_s);
    EXPECT_EQ(list.cell(0, 3), u"মার্ক ১:১৪-২০"_s);
}

// selected is the expected listIndex, or -1 when no row is chosen.
struct DateCase
{
    const char *moment;
    int rows;
    int selected;
};

// Row indices follow 6*(week-1)+weekday offset, e.g. 28 June 2025, Saturday of week 12, is 6*11+5
// = 71; from 16:00 on Saturday no row is selected.
TEST_F(MassListsTest, WeekdayListForADate)
{
    // 2025: Easter 20 April, Pentecost 8 June, Ordinary Time resumes in week 10.
    const DateCase cases[] = {
        { "2025-06-07 10:00", 42, 41 }, // Saturday before Pentecost, morning
        { "2025-06-07 15:59", 42, 41 }, { "2025-06-07 16:00", 42, -1 }, // its evening
        { "2025-06-06 10:00", 42, 40 }, { "2025-04-20 10:00", 42, -1 }, // Easter Sunday
        { "2025-06-08 10:00", 42, -1 }, // Pentecost
        { "2025-04-21 10:00", 42, 0 }, // Easter Monday
        { "2025-06-28 10:00", 204, 6 * 11 + 5 }, // 20 days after Pentecost: Saturday of week 12
        { "2025-07-29 10:00", 204, 6 * 16 + 1 }, // Tuesday of week 17
        { "2025-12-10 10:00", 204, -1 }, // Advent
        { "2025-03-12 10:00", 204, -1 }, // Lent
        { "2025-01-27 10:00", 204, 6 * 2 }, // Monday of week 3
    };
    for (const DateCase &c : cases) {
        ListModel extra;
        // Each case starts from an empty pPonjika, so earlier dates cannot carry over.
        Module1::pPonjika.clear();
        fillWeekdayListForDate(extra, at(c.moment), {});
        EXPECT_EQ(extra.rowCount(), c.rows) << c.moment;
        EXPECT_EQ(extra.listIndex(), c.selected) << c.moment;
        EXPECT_EQ(extra.columnCount(), 4);
    }
    ListModel extra;
    // Refilling replaces the rows, and row 0 of the Easter list is Easter Monday.
    fillWeekdayListForDate(extra, at("2025-04-21 10:00"), {});
    EXPECT_EQ(extra.cell(0, 0), u"Easter Octave - Monday"_s);
    Module1::Options bangla;
    bangla.pLanguage = true;
    fillWeekdayListForDate(extra, at("2025-04-21 10:00"), bangla);
    EXPECT_EQ(extra.cell(0, 0), u"পাস্কা-অষ্টাহ - সোমবার"_s);
}

TEST_F(MassListsTest, WeekdayListForADateKeepsTheCivilYearsCycle)
{
    ListModel extra;
    // An invalid QDateTime leaves the list empty with no selection.
    fillWeekdayListForDate(extra, QDateTime(), {}); // no date: an empty list
    EXPECT_EQ(extra.rowCount(), 0);
    EXPECT_EQ(extra.listIndex(), -1);
    fillWeekdayListForDate(extra, at("2026-07-10 10:00"), {});
    // July 2026 gives year II lines (1 Samuel), July 2025 year I (Hebrews), following the civil
    // year.
    EXPECT_EQ(extra.cellTag(0, 1).toString(), u"১ শামু*১:১-৮"_s);
    Module1::pPonjika.clear();
    fillWeekdayListForDate(extra, at("2025-07-10 10:00"), {});
    EXPECT_EQ(extra.cellTag(0, 1).toString(), u"হিব্রু*১:১-৬"_s);
}

TEST_F(MassListsTest, HeadingsOfEachListKind)
{
    const QString five = u"Day\tFirst reading\tPsalm\tSecond reading\tGospel"_s;
    const QString four = u"Day\tFirst reading\tPsalm\tGospel"_s;
    ListModel list;
    const QString expected[] = { five, four, five, four };
    for (int kind = 0; kind < 4; ++kind) {
        setHeaders(list, kind, false);
        EXPECT_EQ(list.heading(), expected[kind]) << kind;
        // Even kinds give five columns, odd kinds four.
        EXPECT_EQ(list.columnCount(), kind % 2 == 0 ? 5 : 4) << kind;
    }
    setHeaders(list, 0, true);
    // The Bangla rubric comes from Module1::kReadingDay for "bn".
    EXPECT_EQ(list.heading().section(u'\t', 0, 0), Module1::kReadingDay(u"bn"_s));
    EXPECT_NE(list.heading().section(u'\t', 0, 0), u"Day"_s);
}

TEST_F(MassListsTest, TitleAboveTheSeasonList)
{
    struct Case
    {
        int season;
        // nullopt stands for no selected row, which falls back to the given season title.
        std::optional<QString> row;
        QString title;
    };
    const QString triduum = u"Paschal Triduum"_s, holyWeek = u"Holy Week"_s;
    // Holy Thursday morning still belongs to Holy Week, its evening to the Triduum; the Easter
    // Vigil in season 3 and a Bengali Holy Friday title also give the Triduum.
    const Case cases[] = {
        { 2, u"Holy Week - Palm Sunday"_s, holyWeek },
        { 2, u"Holy Thursday (Morning)"_s, holyWeek },
        { 2, u"Holy Thursday (Evening)"_s, triduum },
        { 2, u"Holy Friday"_s, triduum },
        { 2, u"Ash Wednesday"_s, u"Season"_s },
        { 2, u"Holy Week - Monday"_s, holyWeek },
        { 3, u"Easter Vigil, Solemnity"_s, triduum },
        { 1, u"Holy Family, Feast"_s, u"Season"_s },
        { 2, std::nullopt, u"Season"_s },
        { 2, u"পুণ্য শুক্রবার"_s, triduum },
    };
    for (const Case &c : cases)
        EXPECT_EQ(seasonListTitle(c.season, c.row, u"Season"_s, false), c.title)
            << c.row.value_or(u"-"_s).toStdString();
}

TEST_F(MassListsTest, ViewPicks)
{
    // Codes 0 to 9 map to {code / 2, code % 2}, e.g. 5 gives {2, 1}; 10 and 11 give {0, 2} and {0,
    // 3}.
    const ViewPick picks[] = { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 }, { 2, 0 }, { 2, 1 }, { 3, 0 }, { 3, 1 }, { 4, 0 },
        { 4, 1 }, { 0, 2 }, { 0, 3 } };
    for (int code = 0; code < 12; ++code)
        EXPECT_EQ(viewPick(code), picks[code]) << code;
    // Codes outside 0 to 11 yield an empty result.
    EXPECT_FALSE(viewPick(-1));
    EXPECT_FALSE(viewPick(12));
}

} // namespace
