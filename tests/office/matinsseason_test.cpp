/*
 * Checks the Matins lists that season(list, index, context) builds into a ListModel, one index per
 * season: 0 Advent, 1 Christmas, 2 Lent, 3 Easter and 4 Ordinary Time. Column 0 of a row holds the
 * day title, columns 1 to 3 hold the psalms and column 4 holds the reading. Each cell holds the
 * shown text, and its tag keeps the reference in the '*' form, with '%' between psalms. Expected
 * psalms come from the week and day lines of the psalter tables through psalterLine, so the tests
 * follow the tables instead of copying them. The second flag of context picks the other year of
 * readings, and the third shows the cells in Bengali script.
 */
#include "matinsfixture.h"
#include "office/officelisttables.h"
#include "office/psalmtables.h"
#include "text/readingtable.h"
#include "text/textutil.h"

using namespace Qt::StringLiterals;
using namespace MatinsLists;

namespace {

// Day line (0 Sunday … 6 Saturday) of a week (0 … 3) of a four-week psalter.
QString psalterLine(const QString &psalter, int week, int day)
{
    // ReadingTable::weeks splits the psalter into week blocks, and TextUtil::lines splits a block
    // into its day lines. value() gives an empty string for a week or day out of range, so a wrong
    // index shows up as a failed comparison, not a crash.
    return TextUtil::lines(ReadingTable::weeks(psalter).value(week)).value(day);
}

QString seasonLine(int week, int day)
{
    // Psalter of the strong seasons, read here by the Advent, Christmas, Lent and Easter rows.
    return psalterLine(PsalmTables::seasonMatinsPsalter(), week, day);
}

QString ordinaryLine(int week, int day)
{
    return psalterLine(PsalmTables::ordinaryMatinsPsalter(), week, day);
}

// Lists "row=number" for every row whose column-0 tag is a plain integer. Those rows open a
// numbered week, while the other rows keep a title in that tag. For Advent this gives 0=1, 7=2,
// 14=3, 21=4 and 28=5.
QStringList weekTags(const ListModel &list)
{
    QStringList rows;
    for (int r = 0; r < list.rowCount(); ++r) {
        bool number = false;
        // toInt sets number only when the whole tag parses, so a title tag fails and its row is
        // skipped.
        list.cellTag(r, 0).toString().toInt(&number);
        if (number)
            rows << QString::number(r) + u'=' + list.cellTag(r, 0).toString();
    }
    return rows;
}

using SeasonListTest = MatinsListsTest;

TEST_F(SeasonListTest, AdventFirstRowShowsTheChosenYearInBothScripts)
{
    ListModel list;
    season(list, 0, context(at("2025-12-01 10:00")));
    // ASSERT stops the test if the count is off, so the later lookups by fixed row never read past
    // the list.
    ASSERT_EQ(list.rowCount(), 29);
    EXPECT_EQ(list.columnCount(), 5);
    EXPECT_EQ(list.columnWidths(), u"20%"_s);
    EXPECT_EQ(list.cell(0, 0), u"1st Week - Sunday"_s);
    EXPECT_EQ(list.cell(0, 4), u"Is 6:1-13"_s);
    EXPECT_EQ(list.cellTag(0, 4).toString(), u"ইশা*৬:১-১৩"_s);
    // The psalm tags of row 0 must equal week I Sunday of the season psalter.
    EXPECT_EQ(psalmTags(list, 0), seasonLine(0, 0));
    EXPECT_EQ(list.cell(0, 2), u"Ps 2:1-12"_s);
    EXPECT_EQ(weekTags(list), (QStringList { u"0=1"_s, u"7=2"_s, u"14=3"_s, u"21=4"_s, u"28=5"_s }));

    // With the second flag set, the same Sunday reads Is 1:1-18 instead of Is 6:1-13.
    season(list, 0, context(at("2025-12-01 10:00"), true));
    EXPECT_EQ(list.cell(0, 4), u"Is 1:1-18"_s);
    EXPECT_EQ(list.cellTag(0, 4).toString(), u"ইশা*১:১-১৮"_s);

    // In Bengali script the shown reference uses a space where the tag keeps '*'. The column-0 tag
    // of a row that opens no week holds its Bengali title.
    season(list, 0, context(at("2025-12-01 10:00"), true, true));
    EXPECT_EQ(list.cell(0, 0), u"১ম সপ্তাহ - রবিবার"_s);
    EXPECT_EQ(list.cell(0, 4), u"ইশা ১:১-১৮"_s);
    EXPECT_EQ(list.cell(0, 1), u"সাম ১:১-৬"_s);
    EXPECT_EQ(list.cellTag(0, 1).toString(), u"সাম*১:১-৬"_s);
    EXPECT_EQ(list.cellTag(1, 0).toString(), u"১ম সপ্তাহ - সোমবার"_s);
}

// Parameter of one December year: the clock moment and the row of the Sunday falling in 18 to 24
// December.
struct DecemberCase
{
    const char *moment;
    int firstWeekIV; // row of the Sunday in 18 to 24 December
};

class DecemberDaysTest : public MatinsListsTest, public ::testing::WithParamInterface<DecemberCase>
{
};

// Week III up to the Sunday in 18 to 24 December, week IV from it; the Fourth
// Sunday's row reads the dated row of that Sunday.
TEST_P(DecemberDaysTest, FollowTheWeekdaysOfTheClocksYear)
{
    const DecemberCase &c = GetParam();
    const QDateTime now = at(c.moment);
    ListModel list;
    season(list, 0, context(now));
    const int year = now.date().year();
    // Rows 21 to 28 are the dated rows of 17 to 24 December, so the date is row - 4. For 2022 the
    // Sunday 18 December lands on row 22.
    for (int row = 21; row <= 28; ++row) {
        const QDate date(year, 12, row - 4);
        const int week = row < c.firstWeekIV ? 2 : 3;
        // dayOfWeek() counts Monday as 1 through Sunday as 7, and % 7 turns Sunday into 0 to match
        // the day index of psalterLine.
        EXPECT_EQ(psalmTags(list, row), seasonLine(week, date.dayOfWeek() % 7)) << row;
    }
    EXPECT_EQ(psalmTags(list, c.firstWeekIV), seasonLine(3, 0));
    // Row 20 holds the Fourth Sunday itself. It takes the week IV Sunday psalms and the same
    // reading, shown and tagged, as the dated row of that Sunday, and that reading must not be
    // empty.
    EXPECT_EQ(psalmTags(list, 20), seasonLine(3, 0));
    EXPECT_EQ(list.cell(20, 4), list.cell(c.firstWeekIV, 4));
    EXPECT_EQ(list.cellTag(20, 4), list.cellTag(c.firstWeekIV, 4));
    EXPECT_FALSE(list.cellTag(20, 4).toString().isEmpty());
}

// 18 December 2022, 24 December 2023 and 20 December 2020 are Sundays, giving rows 22, 28 and 24.
// The February 2023 moment still builds December 2023, because the year comes from the clock's
// date.
INSTANTIATE_TEST_SUITE_P(Years, DecemberDaysTest,
    ::testing::Values(DecemberCase { "2022-12-05 10:00", 22 }, DecemberCase { "2023-12-05 10:00", 28 },
        DecemberCase { "2020-12-05 10:00", 24 }, DecemberCase { "2023-02-10 10:00", 28 }));

TEST_F(SeasonListTest, ChristmasJanuaryRowsFollowTheWeekOfTheBuild)
{
    for (const auto &[moment, week] : { std::pair { "2026-01-02 10:00", 0 }, std::pair { "2026-01-10 10:00", 1 } }) {
        SCOPED_TRACE(moment);
        ListModel list;
        season(list, 1, context(at(moment)));
        ASSERT_EQ(list.rowCount(), 21);
        // 2 January 2026 is a Friday, 4 January a Sunday.
        EXPECT_EQ(psalmTags(list, 7), seasonLine(week, 5));
        EXPECT_EQ(psalmTags(list, 9), seasonLine(week, 0));
        EXPECT_EQ(psalmTags(list, 12), seasonLine(week, 3));
        for (int row = 14; row <= 19; ++row)
            EXPECT_EQ(psalmTags(list, row), seasonLine(week, row - 13)) << row;
        EXPECT_EQ(psalmTags(list, 13), u"সাম*৭২:১-১৯%সাম*৯৬:১-১৩%সাম*৯৭:১-১২"_s);
        EXPECT_EQ(psalmTags(list, 20), u"সাম*২৯:১-১১%সাম*৬৬:১-১২%সাম*৬৬:১৩-২০"_s);
        EXPECT_EQ(psalmTags(list, 0), u"সাম*২:১-১০%সাম*১৯:২-৭%সাম*৪৫:২-১৮"_s);
        // The Second Sunday after Christmas falls on 4 January 2026.
        EXPECT_EQ(list.cellTag(6, 4).toString(), u"কল*৩:১৮-২৫; ৪:১"_s);
        // Row 6 shows the same reading as row 9, the dated row of that Sunday.
        EXPECT_EQ(list.cell(6, 4), list.cell(9, 4));
        // Weeks open at rows 0, 7 and 14.
        EXPECT_EQ(weekTags(list), (QStringList { u"0=1"_s, u"7=2"_s, u"14=3"_s }));
    }
}

// The source row is the dated row of the Sunday in 2 to 5 January of the clock's calendar year, at
// row day + 5: 2 January 2028 gives 7, 5 January 2025 gives 10 and 4 January 2026 gives 9. January
// 2023 and January 2024 have no such Sunday, so row 6 stays empty, even for the moment of 28
// December 2024.
TEST_F(SeasonListTest, SecondSundayAfterChristmasReadsTheDatedRowOfItsDay)
{
    const struct
    {
        const char *moment;
        int source; // -1: no Sunday in 2 to 5 January
    } cases[] = { { "2028-03-01 10:00", 7 }, { "2025-06-01 10:00", 10 }, { "2023-01-10 10:00", -1 },
        { "2024-12-28 10:00", -1 }, { "2026-12-28 10:00", 9 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.moment);
        ListModel list;
        season(list, 1, context(at(c.moment), true));
        if (c.source < 0) {
            EXPECT_TRUE(list.cell(6, 4).isEmpty());
            EXPECT_TRUE(list.cellTag(6, 4).toString().isEmpty());
        } else {
            EXPECT_EQ(list.cell(6, 4), list.cell(c.source, 4));
            EXPECT_EQ(list.cellTag(6, 4), list.cellTag(c.source, 4));
        }
    }
}

TEST_F(SeasonListTest, ChristmasWeekRuleReadsTheDayOfTheMonthOnly)
{
    const struct
    {
        const char *moment;
        int week;
    } cases[] = { { "2023-01-01 10:00", 1 }, { "2021-01-02 10:00", 0 }, { "2021-01-03 10:00", 1 },
        { "2027-07-02 10:00", 0 }, { "2024-01-05 10:00", 0 }, { "2024-01-06 10:00", 1 }, { "2030-11-30 10:00", 1 } };
    for (const auto &c : cases)
        EXPECT_EQ(christmasPsalterWeek(at(c.moment)), c.week) << c.moment;
}

// Lent weeks open every seven rows from row 4, and week n reads psalter week (n - 1) mod 4. Ash
// Wednesday on row 0 reads week IV, the fifth week ends on row 38 with week I Saturday, and row 39
// opens the sixth week with week II Sunday. Row 45, the last, has its own psalms.
TEST_F(SeasonListTest, LentTakesTheStrongSeasonsPsalter)
{
    ListModel list;
    season(list, 2, context(at("2026-03-01 10:00")));
    ASSERT_EQ(list.rowCount(), 46);
    EXPECT_EQ(list.cell(0, 0), u"Ash Wednesday"_s);
    EXPECT_EQ(list.cell(0, 4), u"Is 58:1-12"_s);
    EXPECT_EQ(psalmTags(list, 0), seasonLine(3, 3));
    EXPECT_EQ(psalmTags(list, 4), seasonLine(0, 0));
    EXPECT_EQ(psalmTags(list, 38), seasonLine(0, 6));
    EXPECT_EQ(list.cell(38, 1), u"Ps 105:1-15"_s);
    EXPECT_EQ(psalmTags(list, 39), seasonLine(1, 0));
    EXPECT_EQ(psalmTags(list, 45), u"সাম*৪:২-৯%সাম*১৬:১-১১%সাম*২৪:১-১০"_s);
    EXPECT_EQ(list.cell(45, 4), u"Lm 5:1-22"_s);
    EXPECT_EQ(list.cell(4, 4), u"Dt 6:4-25"_s);
    EXPECT_EQ(weekTags(list), (QStringList { u"4=1"_s, u"11=2"_s, u"18=3"_s, u"25=4"_s, u"32=5"_s, u"39=6"_s }));
}

TEST_F(SeasonListTest, EasterFollowsTheAscensionOption)
{
    const QString ascension = u"সাম*৬৮:২-১১%সাম*৬৮:১২-২৪%সাম*৬৮:২৫-৩৬"_s;
    ListModel list;
    season(list, 3, context(at("2026-04-20 10:00")));
    ASSERT_EQ(list.rowCount(), 50);
    EXPECT_EQ(list.cellTag(0, 1).toString(), u"যাত্রা*১৪:১৫-৩১; ১৫:১"_s);
    EXPECT_EQ(list.cellTag(0, 4).toString(), u"সাম*৪২:২-৩, ৫; ৪৩:৩-৪"_s);
    EXPECT_EQ(list.cell(0, 4), u"Ps 42:2-3, 5; 43:3-4"_s);
    EXPECT_EQ(list.cell(39, 0), u"Ascension"_s);
    // Row 39 is the Ascension with its own psalms, while row 42 reads week III Sunday.
    EXPECT_EQ(psalmTags(list, 39), ascension);
    EXPECT_EQ(list.cell(39, 4), u"Ep 4:1-24"_s);
    EXPECT_EQ(psalmTags(list, 42), seasonLine(2, 0));
    EXPECT_EQ(list.cell(42, 2), u"Ps 145:10-13"_s);
    EXPECT_EQ(list.cell(47, 4), u"2 Jn 1-13"_s);
    // The tag gives a one-chapter book chapter 0, which the shown reference leaves out.
    EXPECT_EQ(list.cellTag(47, 4).toString(), u"২ যোহন*০:১-১৩"_s);
    EXPECT_EQ(weekTags(list).size(), 8);

    // With pAscension set, the Ascension psalms and title move to row 42, the Sunday, and row 39
    // reads week II Thursday.
    BuildContext ascensionOnSunday = context(at("2026-04-20 10:00"), false, true);
    ascensionOnSunday.options.pAscension = true;
    season(list, 3, ascensionOnSunday);
    EXPECT_EQ(psalmTags(list, 39), seasonLine(1, 4));
    EXPECT_EQ(psalmTags(list, 42), ascension);
    EXPECT_EQ(list.cell(42, 0), u"স্বর্গারোহণ পর্ব"_s);
    EXPECT_EQ(list.cell(47, 4), u"২ যোহন ১-১৩"_s);
    EXPECT_EQ(list.cell(0, 4), u"সাম ৪২:২-৩, ৫; ৪৩:৩-৪"_s);
}

// Ordinary Time starts on Monday of week 1, so the Sunday of week n sits on row 7n - 8, and week n
// reads psalter week (n - 1) mod 4. For example, row 27, the Sunday of week 5, reads week I, row
// 97 is the Sunday of week 15, and row 230 is the Sunday of week 34.
TEST_F(SeasonListTest, OrdinaryTimeLosesItsFirstSundayAndEndsWithTheSolemnities)
{
    ListModel list;
    season(list, 4, context(at("2025-07-10 10:00")));
    ASSERT_EQ(list.rowCount(), 240);
    EXPECT_EQ(list.cell(0, 0), u"1st Week - Monday"_s);
    // The week number sits in the column-0 tag of the week's first row. Sunday rows keep a Bengali
    // title there, so the number of week 2 sits on row 7.
    EXPECT_EQ(list.cellTag(0, 0).toString(), u"1"_s);
    EXPECT_EQ(list.cell(6, 0), u"2nd Week - Sunday"_s);
    EXPECT_EQ(list.cellTag(6, 0).toString(), u"২য় সপ্তাহ - রবিবার"_s);
    EXPECT_EQ(list.cellTag(7, 0).toString(), u"2"_s);
    EXPECT_EQ(list.cellTag(231, 0).toString(), u"34"_s);
    EXPECT_EQ(weekTags(list).size(), 34);
    EXPECT_EQ(list.cell(0, 4), u"Rm 1:1-17"_s);
    EXPECT_EQ(psalmTags(list, 0), ordinaryLine(0, 1));
    EXPECT_EQ(psalmTags(list, 6), ordinaryLine(1, 0));
    EXPECT_EQ(psalmTags(list, 27), ordinaryLine(0, 0));
    EXPECT_EQ(psalmTags(list, 5), ordinaryLine(0, 6));
    EXPECT_EQ(list.cell(5, 1), u"Ps 131:1-3"_s);
    // The third Sunday: Ps 145:1-9 and Ps 145:10-13, as the psalter has them.
    EXPECT_EQ(list.cell(13, 0), u"3rd Week - Sunday"_s);
    EXPECT_EQ(psalmTags(list, 13), u"সাম*১৪৫:১-৯%সাম*১৪৫:১০-১৩%সাম*১৪৫:১৪-২১"_s);

    EXPECT_EQ(list.cell(97, 0), u"15th Week - Sunday"_s);
    EXPECT_EQ(list.cell(97, 4), u"1 S 31:1-4; 2 S 1:1-16"_s);
    // Two readings are joined by "; " in the shown text and by '#' in the tag.
    EXPECT_EQ(list.cellTag(97, 4).toString(), u"১ শামু*৩১:১-৪#২ শামু*১:১-১৬"_s);

    EXPECT_EQ(list.cell(230, 0), u"34th Week - Sunday - Christ the King"_s);
    EXPECT_EQ(psalmTags(list, 230), u"সাম*২:১-১০%সাম*৭২:১-১১%সাম*৭২:১২-১৯"_s);
    // Row 229, Saturday of week 33, reads week I Saturday. Row 231, Monday of week 34, reads week
    // II Monday.
    EXPECT_EQ(psalmTags(list, 229), ordinaryLine(0, 6));
    EXPECT_EQ(psalmTags(list, 231), ordinaryLine(1, 1));
    EXPECT_EQ(list.cell(236, 0), u"34th Week - Saturday"_s);

    // Rows 237 to 239 follow the last week, and each takes one line of the feasts psalm table, in
    // order.
    const QStringList solemnities = { u"Holy Trinity"_s, u"Corpus Christi"_s, u"Sacred Heart"_s };
    const QStringList tags = { u"পবিত্রতম ত্রিত্ব"_s, u"খ্রিষ্টের দেহরক্ত"_s, u"যিশুহৃদয়"_s };
    const QStringList psalms = TextUtil::lines(PsalmTables::ordinaryFeastsMatinsPsalms());
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(list.cell(237 + k, 0), solemnities.at(k));
        EXPECT_EQ(list.cellTag(237 + k, 0).toString(), tags.at(k));
        EXPECT_EQ(psalmTags(list, 237 + k), psalms.at(k));
    }
    EXPECT_EQ(list.cell(237, 1), u"Ps 8:1-10"_s);

    // The other year, in Bengali script, gives row 97 a different single reading.
    season(list, 4, context(at("2025-07-10 10:00"), true, true));
    EXPECT_EQ(list.cell(97, 4), u"যোব ১:১-২২"_s);
    EXPECT_EQ(list.cellTag(97, 4).toString(), u"যোব*১:১-২২"_s);
}

// populateMatins returns false and leaves the Lent list as it was in three cases: a season index
// is given another season's table, the titles do not fit the table, or season index 7 comes with
// no table.
TEST_F(SeasonListTest, AListWhoseTableDoesNotFitTheSeasonLeavesThePreviousList)
{
    ListModel list;
    season(list, 2, context(at("2026-03-01 10:00")));
    const BuildContext ctx = context(at("2026-03-01 10:00"));
    EXPECT_FALSE(
        populateMatins(list, 4, OfficeListTables::table(0, true, {}), OfficeListTables::titles(4, {}, QString()), ctx));
    EXPECT_FALSE(populateMatins(list, 2, OfficeListTables::table(2, true, {}), u"Ash Wednesday"_s, ctx));
    EXPECT_FALSE(populateMatins(list, 7, QString(), QString(), ctx));
    EXPECT_EQ(list.rowCount(), 46);
    EXPECT_EQ(list.cell(0, 0), u"Ash Wednesday"_s);
}

// The fillers write psalms into fixed rows of a list that already has them. A four-psalm line
// fills only columns 1 to 3 when the Easter flag is off, and an empty line leaves its row
// untouched.
TEST_F(SeasonListTest, FillersKeepToTheirRows)
{
    ListModel list;
    list.setColumnCount(5);
    for (int r = 0; r < 21; ++r)
        list.addRow({ QString::number(r) });
    // An empty line leaves its row, the next line still fills the next row;
    // a line of four items fills three columns outside the Easter list.
    AddMiscellMatins(
        list, u"সাম*১:১-৬%সাম*২:১-১২%সাম*৩:২-৯%সাম*৪:২-৯\n\nসাম*৮:১-১০%সাম*১৯:২-৭%সাম*২৪:১-১০\n"_s, false, false);
    EXPECT_EQ(list.cell(0, 3), u"Ps 3:2-9"_s);
    EXPECT_TRUE(list.cell(0, 4).isEmpty());
    EXPECT_TRUE(list.cell(1, 1).isEmpty());
    EXPECT_EQ(list.cell(2, 1), u"Ps 8:1-10"_s);

    // The leading empty line leaves row 13 alone, and the second line fills row 20.
    addEpiphanyBaptismMatins(list, u"\nসাম*২৯:১-১১%সাম*৬৬:১-১২%সাম*৬৬:১৩-২০"_s, true, false);
    EXPECT_TRUE(list.cell(13, 1).isEmpty());
    EXPECT_EQ(list.cell(20, 1), u"Ps 29:1-11"_s);
    // With its flag set, row 14 is written in Bengali script while the tag keeps the '*' form.
    addKingMatins(list, u"সাম*২:১-১০%সাম*৭২:১-১১%সাম*৭২:১২-১৯"_s, true);
    EXPECT_EQ(list.cell(14, 1), u"সাম ২:১-১০"_s);
    EXPECT_EQ(list.cellTag(14, 1).toString(), u"সাম*২:১-১০"_s);

    // On an empty list every filler adds no rows.
    ListModel empty;
    addKingMatins(empty, u"সাম*২:১-১০%সাম*৭২:১-১১%সাম*৭২:১২-১৯"_s, false);
    addEpiphanyBaptismMatins(empty, PsalmTables::epiphanyBaptismMatinsPsalms(), true, false);
    AddAdventMatins(empty, PsalmTables::seasonMatinsPsalter(), at("2025-12-01 10:00"), false);
    EXPECT_EQ(empty.rowCount(), 0);
}

} // namespace
