// The rows of the day-Hours lists: titles, column-0 tags, short readings,
// week counters, the rearranged Ordinary Time list and the dated lists.
#include "office/officelisttables.h"
#include "office/officetables.h"
#include "officelistsfixture.h"
#include "text/readingtable.h"

using namespace Qt::StringLiterals;
using namespace OfficeLists;

namespace {

TEST_F(OfficeListsTest, AdventRowsCarryTitlesCountersAndReadings)
{
    build(context("2026-03-10 09:30", AdventList, Lauds));
    // Asserting the row count first stops the indexed lookups below, which reach row 28, from
    // reading past the end of the list.
    ASSERT_EQ(list.rowCount(), 29);
    EXPECT_EQ(list.columnCount(), 5);
    EXPECT_EQ(list.columnWidths(), u"20%"_s);
    EXPECT_EQ(list.cell(0, 0), u"1st Week - Sunday"_s);
    EXPECT_EQ(list.cell(1, 0), u"1st Week - Monday"_s);
    // A row that does not start a week keeps its Bangla title in the column 0 tag. Row 0 keeps a
    // week counter there instead.
    EXPECT_EQ(list.cellTag(1, 0).toString(), u"১ম সপ্তাহ - সোমবার"_s);
    EXPECT_EQ(list.cell(0, 4), u"Rm 13:11-12"_s);
    // The shown reading uses the English abbreviation followed by a space. The tag stores the
    // Bangla form with '*' between the book and the chapter.
    EXPECT_EQ(list.cellTag(0, 4).toString(), u"রো*১৩:১১-১২"_s);
    // Week counters on the three Sundays, 17 and 24 December.
    const int counted[] = { 0, 7, 14, 21, 28 };
    // counted[i] is row 7*i, and its tag is the 1-based week number. For example, row 14 must hold
    // "3".
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list.cellTag(counted[i], 0).toString(), QString::number(i + 1));
    EXPECT_EQ(psalms(0), Shown::sundayLaudsWeekOne);
    // The psalm tags of a row come back joined by " | ", in column order.
    EXPECT_EQ(psalmTags(0), u"সাম*৬৩:২-৯ | দা*৩:৫৭-৮৮, ৫৬ | সাম*১৪৯:১-৯"_s);
    EXPECT_TRUE(skippedRows().isEmpty());
}

// Column 4 of each case row, at the chosen Hour. littleHour picks Terce, Sext or None as 0, 1 or 2
// and only matters for LittleHours.
TEST_F(OfficeListsTest, ShortReadingOfEachHour)
{
    struct Case
    {
        int hour;
        int littleHour;
        int row;
        const char16_t *shown;
        const char16_t *stored;
    };
    const Case cases[] = {
        { Vespers, 0, 0, u"1 Th 5:23-24 / Ph 4:4-5", u"১ থে*৫:২৩-২৪#ফিলি*৪:৪-৫" },
        { LittleHours, 0, 0, u"Rm 13:13-14", u"রো*১৩:১৩-১৪" }, { LittleHours, 1, 0, u"1 Th 3:12-13", u"১ থে*৩:১২-১৩" },
        { LittleHours, 2, 0, u"2 Th 1:6, 7, 10", u"২ থে*১:৬, ৭, ১০" },
        { Vespers, 0, 6, u"", u"" }, // a Saturday: the evening is Sunday's
    };
    for (const Case &c : cases) {
        // Each build replaces the whole list, so no case sees rows left over from the one before.
        build(context("2026-03-10 09:30", AdventList, c.hour, c.littleHour));
        // The streamed hour and littleHour identify which case failed.
        EXPECT_EQ(list.cell(c.row, 4), QString::fromUtf16(c.shown)) << c.hour << c.littleHour;
        EXPECT_EQ(list.cellTag(c.row, 4).toString(), QString::fromUtf16(c.stored));
    }
}

TEST_F(OfficeListsTest, BanglaListsShowTheTablesTitlesAndScript)
{
    // pLanguage switches the shown cells to Bangla. The tags keep their own form, for example "1"
    // for row 0, and '*' where the cell shows a space.
    options.pLanguage = true;
    build(context("2026-03-10 09:30", AdventList, Lauds));
    EXPECT_EQ(list.cell(0, 0), u"১ম সপ্তাহ - রবিবার"_s);
    EXPECT_EQ(list.cellTag(0, 0).toString(), u"1"_s);
    EXPECT_EQ(list.cell(0, 4), u"রো ১৩:১১-১২"_s);
    EXPECT_EQ(list.cell(0, 2), u"দা ৩:৫৭-৮৮, ৫৬"_s);
    EXPECT_EQ(list.cellTag(0, 2).toString(), u"দা*৩:৫৭-৮৮, ৫৬"_s);

    // In Bangla the Feasts list has two column widths. Each row title is the title of the first
    // line of the matching LitFeastsTable entry, and the tag is the "day.month." key.
    build(context("2026-03-10 09:30", FeastsList, Lauds));
    EXPECT_EQ(list.columnWidths(), u"32%, 22%"_s);
    EXPECT_EQ(list.cell(1, 0),
        ReadingTable::titleOf(
            ReadingTable::lines(ReadingTable::entries(OfficeTables::table(OfficeTables::LitFeastsTable))[1])[0]));
    EXPECT_EQ(list.cellTag(1, 0).toString(), u"25.1."_s);
}

TEST_F(OfficeListsTest, OrdinaryTimeStartsOnMondayAndEndsWithItsSolemnities)
{
    build(context("2026-03-10 09:30", OrdinaryList, Lauds));
    // The 240 rows hold Monday-started weeks. Counters sit on rows 0, 7, … 231, so week 34 is row
    // 231, and row 238 carries "35". Rows 237 and 239 take their tags from entries 0 and 2 of
    // LitOrdinaryTable.
    ASSERT_EQ(list.rowCount(), 240);
    EXPECT_EQ(list.cell(0, 0), u"1st Week - Monday"_s);
    for (int week = 1; week <= 34; ++week)
        EXPECT_EQ(list.cellTag(7 * (week - 1), 0).toString(), QString::number(week));
    EXPECT_EQ(list.cellTag(238, 0).toString(), u"35"_s);
    EXPECT_TRUE(list.cell(230, 0).contains(u"Christ the King"_s)) << list.cell(230, 0).toStdString();
    const QStringList solemnities = ReadingTable::entries(OfficeTables::table(OfficeTables::LitOrdinaryTable));
    EXPECT_EQ(list.cellTag(237, 0).toString(), ReadingTable::lines(solemnities[0])[0]);
    EXPECT_EQ(list.cellTag(239, 0).toString(), ReadingTable::lines(solemnities[2])[0]);
    EXPECT_EQ(list.cellTag(237, 4).toString(), ReadingTable::lines(solemnities[0])[1]);
}

TEST_F(OfficeListsTest, LentCountsItsWeeksFromTheFirstSunday)
{
    build(context("2026-03-10 09:30", LentList, Lauds));
    // Rows 0 to 3 are the days before the first Sunday, and their tags copy the first lines of
    // LitLentTable entries 0 to 3.
    ASSERT_EQ(list.rowCount(), 46);
    const QStringList lent = ReadingTable::entries(OfficeTables::table(OfficeTables::LitLentTable));
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(list.cellTag(r, 0).toString(), ReadingTable::lines(lent[r])[0]);
    // Week w counts from row 4 + 7*(w-1), so week 6 starts on row 39.
    for (int week = 1; week <= 6; ++week)
        EXPECT_EQ(list.cellTag(4 + 7 * (week - 1), 0).toString(), QString::number(week));
}

TEST_F(OfficeListsTest, OtherHoursAndListsLeaveTheListEmpty)
{
    build(context("2026-03-10 09:30", AdventList, Lauds));
    // Filling the list first shows that the empty result below clears an existing list rather than
    // leaving one that was never filled.
    ASSERT_EQ(list.rowCount(), 29);
    // Hour 3 is none of the day Hours, so the build must leave zero rows.
    OfficeLists::BuildContext ctx = context("2026-03-10 09:30", AdventList, 3);
    build(ctx);
    EXPECT_EQ(list.rowCount(), 0);
    ctx = context("2026-03-10 09:30", 5, Lauds);
    // The table and titles are Advent's, yet the list code 5 carried in the context is enough to
    // leave the list empty.
    buildDayHoursList(list, OfficeListTables::table(AdventList, false, ctx.options),
        OfficeListTables::titles(AdventList, ctx.options, QString()), ctx);
    EXPECT_EQ(list.rowCount(), 0);
}

// ---- Feasts and solemnities ----

TEST_F(OfficeListsTest, FeastsRowsCarryTheirDatesAndGreyTheImpededOnes)
{
    build(context("2026-03-10 09:30", FeastsList, Lauds));
    // The Feasts list has 42 rows and three English column widths.
    ASSERT_EQ(list.rowCount(), 42);
    EXPECT_EQ(list.columnWidths(), u"35%, 19%,17%"_s);
    EXPECT_EQ(list.cell(0, 0), u"21 January - St Agnes"_s);
    EXPECT_EQ(list.cellTag(0, 0).toString(), u"21.1."_s);
    // This year's movable dates: Pentecost is 24 May 2026.
    EXPECT_EQ(list.cellTag(10, 0).toString(), u"25.5."_s);
    EXPECT_EQ(list.cellTag(11, 0).toString(), u"28.5."_s);
    EXPECT_EQ(list.cellTag(12, 0).toString(), u"13.6."_s);
    EXPECT_TRUE(list.cell(12, 0).startsWith(u"13 June - "_s)) << list.cell(12, 0).toStdString();
    EXPECT_EQ(list.cellTag(41, 0).toString(), u"28.12."_s);

    // On a Sunday: 25 January, 22 February, 3 May, 31 May, 25 October... but not
    // the feasts that take the Sunday's place; the Eternal High Priest is not kept.
    QList<int> expected;
    // The expected grey rows are every row whose 2026 date is a Sunday (dayOfWeek 7), except the
    // listed rows, plus row 11 always. Splitting "25.1." on '.' gives day "25" and month "1", and
    // 25 January 2026 is a Sunday, so row 1 is grey.
    for (int r = 0; r < 42; ++r) {
        const QStringList key = list.cellTag(r, 0).toString().split(u'.');
        const QDate date(2026, key[1].toInt(), key[0].toInt());
        const bool keepsSunday = QList<int> { 2, 14, 15, 19, 21, 25, 33, 35, 38 }.contains(r);
        if ((date.dayOfWeek() == 7 && !keepsSunday) || r == 11)
            expected << r;
    }
    EXPECT_EQ(skippedRows(), expected);
    EXPECT_TRUE(expected.contains(1));

    OfficeLists::BuildContext ctx = context("2026-03-10 09:30", FeastsList, Lauds);
    // pPriest brings row 11 back. The browse view then clears every grey row.
    ctx.options.pPriest = true;
    build(ctx);
    EXPECT_FALSE(skippedRows().contains(11));
    ctx.browse = true;
    build(ctx);
    EXPECT_TRUE(skippedRows().isEmpty());
}

TEST_F(OfficeListsTest, ImmaculateHeartGreyedOnlyWhereAnotherCelebrationDoesNotTakeTheSundayPlace)
{
    // Only the year of the moment matters here, because it sets the movable date of row 12 and,
    // with it, whether the row is greyed.
    build(context("2008-03-10 09:30", FeastsList, Lauds)); // on 31 May
    EXPECT_EQ(list.cellTag(12, 0).toString(), u"31.5."_s);
    EXPECT_TRUE(skippedRows().contains(12));
    build(context("2028-03-10 09:30", FeastsList, Lauds)); // on 24 June
    EXPECT_EQ(list.cellTag(12, 0).toString(), u"24.6."_s);
    EXPECT_FALSE(skippedRows().contains(12));
}

TEST_F(OfficeListsTest, FeastsOfTheLordKeepOnlySecondVespersOnAWeekday)
{
    build(context("2026-03-10 09:30", FeastsList, Vespers));
    // On a weekday this feast's Vespers show a single reading. On a Sunday, in 2023, the same row
    // shows two readings.
    EXPECT_EQ(list.cell(19, 4), u"Rm 8:16-17"_s); // 6 August 2026, a Thursday
    EXPECT_EQ(list.cellTag(19, 4).toString(), u"রো*৮:১৬-১৭"_s);
    EXPECT_EQ(list.cell(2, 4), u"Heb 4:15-16"_s); // 2 February 2026, a Monday
    EXPECT_EQ(list.cell(21, 4), u"Rm 8:30 / 1 Co 15:22-23"_s); // 15 August: always both
    EXPECT_EQ(list.cell(12, 4), QString()); // the Immaculate Heart has no Vespers reading

    build(context("2023-03-10 09:30", FeastsList, Vespers)); // 6 August 2023, a Sunday
    EXPECT_EQ(list.cell(19, 4), u"Ph 3:20-21 / Rm 8:16-17"_s);
    // The '#' in the tag is the stored joint between the two readings.
    EXPECT_TRUE(list.cellTag(19, 4).toString().contains(u'#'));
}

TEST_F(OfficeListsTest, MemorialRankFeastsTakeTheSeasonsReadingAtTheLittleHours)
{
    // 21 January 2021, a Thursday of the second week of Ordinary Time: psalter week II.
    build(context("2021-03-10 09:30", FeastsList, LittleHours, 1));
    const QStringList ordinary = ReadingTable::entries(OfficeTables::table(OfficeTables::LitOrdinaryTable));
    const QString midday = ReadingTable::lines(ordinary[3 + 7 * 1 + 4])[2];
    EXPECT_EQ(list.cellTag(0, 4).toString(), midday.split(u'#')[1]);
    EXPECT_FALSE(list.cellTag(0, 4).toString().isEmpty());
}

// ---- Memorials ----

TEST_F(OfficeListsTest, MemorialsPairWithTheirTitlesByDate)
{
    build(context("2026-03-10 09:30", MemorialsList, Lauds));
    const QStringList entries = ReadingTable::entries(OfficeTables::table(OfficeTables::LitMemoriesTable));
    // There is one row per LitMemoriesTable entry.
    ASSERT_EQ(list.rowCount(), entries.size());
    const QStringList months = { u"January"_s, u"February"_s, u"March"_s, u"April"_s, u"May"_s, u"June"_s, u"July"_s,
        u"August"_s, u"September"_s, u"October"_s, u"November"_s, u"December"_s };
    for (int r = 0; r < list.rowCount(); ++r) {
        const QStringList key = list.cellTag(r, 0).toString().split(u'.');
        // This guards key[1] below. months.value() returns an empty string rather than failing on
        // a month outside 1 to 12.
        ASSERT_GE(key.size(), 2);
        const QString date = key[0] + u' ' + months.value(key[1].toInt() - 1) + u" - "_s;
        EXPECT_TRUE(list.cell(r, 0).startsWith(date)) << r << ": " << list.cell(r, 0).toStdString();
    }
    EXPECT_TRUE(list.cell(list.rowCount() - 1, 0).startsWith(u"31 December"_s));
}

TEST_F(OfficeListsTest, MemorialsInPrivilegedTimesAreGreyedOutsideTheBrowseView)
{
    OfficeLists::BuildContext ctx = context("2026-03-10 09:30", MemorialsList, Lauds);
    build(ctx);
    // The grey rows are read once, and each key is then looked up through rowOfKey.
    const QList<int> skipped = skippedRows();
    const auto greyed = [&](const char16_t *key) { return skipped.contains(rowOfKey(QString::fromUtf16(key))); };
    EXPECT_TRUE(greyed(u"7.3.")); // Lent 2026
    EXPECT_TRUE(greyed(u"29.12."));
    EXPECT_TRUE(greyed(u"31.12."));
    EXPECT_TRUE(greyed(u"8.2.")); // a Sunday in 2026
    EXPECT_FALSE(greyed(u"2.1."));
    EXPECT_FALSE(greyed(u"16.12."));
    // In the browse view no memorial is greyed, including ones that fall in Lent or late December.
    ctx.browse = true;
    build(ctx);
    EXPECT_TRUE(skippedRows().isEmpty());
}

TEST_F(OfficeListsTest, MemorialsReadTheirCommonsShortReadings)
{
    struct Case
    {
        int hour;
        int littleHour;
        const char16_t *key;
        const char16_t *stored;
    };
    const Case cases[] = {
        { Lauds, 0, u"2.1.", u"প্রজ্ঞা*৭:১৩-১৪" }, // doctors
        { Vespers, 0, u"2.1.", u"যাকোব*৩:১৭-১৮" },
        { Lauds, 0, u"23.4.", u"১ যোহন*৫:৩-৫" }, // one martyr in Easter Time 2026
        { Lauds, 0, u"9.10.", u"২ করি*১:৩-৫" }, // several martyrs in Ordinary Time
        // St Thomas Becket at Sext: the reading of 29 December in Christmas Time.
        { LittleHours, 1, u"29.12.", u"১ যোহন*৪:৯" },
    };
    // The common's reading changes with the Hour and with the season of the memorial's own 2026
    // date.
    for (const Case &c : cases) {
        build(context("2026-03-10 09:30", MemorialsList, c.hour, c.littleHour));
        const int row = rowOfKey(QString::fromUtf16(c.key));
        ASSERT_GE(row, 0);
        EXPECT_EQ(list.cellTag(row, 4).toString(), QString::fromUtf16(c.stored)) << row;
    }
    // The row of 29 December shows the English form of the reading that the case above checks in
    // stored form.
    EXPECT_EQ(list.cell(rowOfKey(u"29.12."_s), 4), u"1 Jn 4:9"_s);
}

TEST_F(OfficeListsTest, ADayTheChristmasTableLacksShowsNoReading)
{
    // 2030: the Baptism of the Lord is 13 January, still Christmas Time.
    build(context("2030-03-10 09:30", MemorialsList, LittleHours, 1));
    // ASSERT_GE stops the cell reads from using a row that was not found.
    const int row = rowOfKey(u"13.1."_s);
    ASSERT_GE(row, 0);
    // 13 January 2030 still lies in Christmas Time but has no entry in that table, so both the
    // cell and its tag are empty.
    EXPECT_EQ(list.cell(row, 4), QString());
    EXPECT_EQ(list.cellTag(row, 4).toString(), QString());
    // 7 January matches the first "7 January" entry, before the Epiphany.
    const QStringList christmas = ReadingTable::entries(OfficeTables::table(OfficeTables::LitChristmasTable));
    EXPECT_EQ(list.cellTag(rowOfKey(u"7.1."_s), 4).toString(),
        ReadingTable::lines(christmas.value(12)).value(2).split(u'#').value(1));
}

} // namespace
