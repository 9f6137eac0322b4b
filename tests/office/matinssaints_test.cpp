/*
 * Tests the lists of the Office of Readings, the Invitatory and Compline, and the expansion of a
 * memorial into its common's texts, all built from the real tables. Every test first calls the
 * fixture's context, which rebuilds Module1::pPonjika for the moment's year; builds,
 * returnmemoryMatinsLit and complineTodayRow are called only after it. The helpers ordinaryLine,
 * seasonLine and seasonReading read the expected tags straight from the psalter and season tables,
 * and row greying is checked through SkippedRowTag.
 */
#include "matinsfixture.h"
#include "office/officelists.h"
#include "office/officelisttables.h"
#include "office/officetables.h"
#include "office/psalmtables.h"
#include "text/module1texts.h"
#include "text/readingtable.h"
#include "text/textutil.h"

using namespace Qt::StringLiterals;
using namespace MatinsLists;

namespace {

QString ordinaryLine(int week, int day)
{
    // Week is 0-based and day 0 is Sunday. For example, (1, 2) is the Tuesday of the second week.
    // The line is three psalm tags joined by '%', and value() returns an empty string when out of
    // range.
    return TextUtil::lines(ReadingTable::weeks(PsalmTables::ordinaryMatinsPsalter()).value(week)).value(day);
}

QString seasonLine(int week, int day)
{
    // This uses the same indexing on the season psalter. (3, 0) is the fourth Sunday and (0, 5)
    // the Friday of week I.
    return TextUtil::lines(ReadingTable::weeks(PsalmTables::seasonMatinsPsalter()).value(week)).value(day);
}

// Line (1 year I, 2 year II) of entry i of a season's reading table.
QString seasonReading(int season, int entry, int line)
{
    // Default options are passed, so the table read is the one selected by default options.
    return ReadingTable::lines(ReadingTable::entries(OfficeListTables::table(season, true, {})).value(entry))
        .value(line);
}

class FeastsListTest : public MatinsListsTest
{
protected:
    ListModel &feasts(ListModel &list, const BuildContext &ctx)
    {
        // A false result from the build fails the test but still returns the list unchanged.
        EXPECT_TRUE(populateMatinsSolemn(list, OfficeListTables::table(OfficeLists::FeastsList, true, ctx.options),
            OfficeListTables::titles(OfficeLists::FeastsList, ctx.options, QString()), ctx));
        return list;
    }
};

TEST_F(FeastsListTest, GreysTheCelebrationsImpededInTheYear)
{
    const struct
    {
        const char *moment;
        QList<int> grey;
        QString motherOfTheChurch;
    } cases[] = {
        // 21 January, 8, 15 and 29 September, 8 December on Sundays.
        { "2024-03-10 10:00", { 0, 24, 26, 28, 38 }, u"20.5."_s },
        // 10 and 24 August, 21 September, 2 and 30 November, 28 December on Sundays.
        { "2025-07-10 10:00", { 20, 22, 27, 34, 37, 41 }, u"9.6."_s },
        // 19 March, 14 May and 11 June on Sundays; the Immaculate Heart on 24 June.
        { "2028-01-15 10:00", { 4, 8, 12, 13 }, u"5.6."_s },
    };
    // SCOPED_TRACE names the failing year, and each case starts from a fresh list.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.moment);
        ListModel list;
        feasts(list, context(at(c.moment)));
        ASSERT_EQ(list.rowCount(), 42);
        EXPECT_EQ(skippedRows(list), c.grey);
        // Row 10 moves with Pentecost, for example to 20 May in 2024, so its tag checks the year's
        // anchors.
        EXPECT_EQ(list.cellTag(10, 0).toString(), c.motherOfTheChurch);
        EXPECT_EQ(list.columnWidths(), u"35%, 19%,17%"_s);
    }
}

TEST_F(FeastsListTest, ProperRowsShowTheirOwnTextsInBothScripts)
{
    ListModel list;
    feasts(list, context(at("2025-07-10 10:00")));
    EXPECT_EQ(list.cell(1, 0), u"25 January - Conversion of St Paul"_s);
    EXPECT_EQ(list.cellTag(1, 0).toString(), u"25.1."_s);
    const QStringList shown = { u"Ps 19:1-7"_s, u"Ps 64:2-11"_s, u"Ps 97:1-12"_s, u"Ga 1:11-24"_s };
    const QStringList stored = { u"সাম*১৯:১-৭"_s, u"সাম*৬৪:২-১১"_s, u"সাম*৯৭:১-১২"_s, u"গা*১:১১-২৪"_s };
    // Columns 1 to 3 are the psalms and column 4 is the reading. Each column is shown in English
    // and stored in Bangla.
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(list.cell(1, c), shown.at(c - 1));
        EXPECT_EQ(list.cellTag(1, c).toString(), stored.at(c - 1));
    }
    EXPECT_TRUE(list.cell(10, 0).startsWith(u"9 June - "_s));
    EXPECT_EQ(list.cell(11, 4), u"Heb 4:14-16; 5:1-10"_s);

    // The third context argument is bangla. The tags stay the same while the titles, readings and
    // widths switch.
    feasts(list, context(at("2025-07-10 10:00"), false, true));
    EXPECT_EQ(list.cell(1, 4), u"গা ১:১১-২৪"_s);
    EXPECT_EQ(list.cellTag(1, 4).toString(), u"গা*১:১১-২৪"_s);
    EXPECT_TRUE(list.cell(1, 0).startsWith(u"২৫ জানুয়ারী - "_s));
    EXPECT_TRUE(list.cell(10, 0).startsWith(u"৯ জুন - "_s));
    EXPECT_EQ(list.columnWidths(), u"32%, 22%"_s);
}

TEST_F(FeastsListTest, RowsWithoutProperTextsTakeTheirWeekdays)
{
    // 21 January 2025 is the Tuesday of the second week of Ordinary Time.
    ListModel list;
    feasts(list, context(at("2025-07-10 10:00")));
    EXPECT_EQ(list.cell(0, 0), u"21 January - St Agnes"_s);
    EXPECT_EQ(list.cellTag(0, 0).toString(), u"21.1."_s);
    // A row without proper psalms takes the three psalm tags of its weekday, joined here in the
    // table's '%' form.
    EXPECT_EQ(
        QStringList({ list.cellTag(0, 1).toString(), list.cellTag(0, 2).toString(), list.cellTag(0, 3).toString() })
            .join(u'%'),
        ordinaryLine(1, 2));
    EXPECT_EQ(list.cellTag(0, 4).toString(), seasonReading(4, 12, 1));
    feasts(list, context(at("2025-07-10 10:00"), true));
    EXPECT_EQ(list.cellTag(0, 4).toString(), seasonReading(4, 12, 2));
    EXPECT_EQ(list.cellTag(1, 4).toString(), u"গা*১:১১-২৪"_s);

    // 11 June 2028, a Sunday of Ordinary Time: the Sunday's psalms and reading.
    feasts(list, context(at("2028-01-15 10:00")));
    // Only the first psalm of the Sunday line is compared.
    EXPECT_EQ(list.cellTag(13, 1).toString(), ordinaryLine(1, 0).section(u'%', 0, 0));

    // Pentecost on 13 June 2038: St Barnabas takes the Friday of the seventh week of Easter.
    feasts(list, context(at("2038-01-15 10:00")));
    // When the weekday falls in Easter Time, the row takes that Easter weekday's psalm and reading
    // instead of the Ordinary Time ones.
    EXPECT_EQ(list.cellTag(13, 1).toString(), u"সাম*৬৯:২-১৩"_s);
    EXPECT_EQ(list.cell(13, 4), u"2 Jn 1-13"_s);
    EXPECT_EQ(list.cell(13, 0), u"11 June - St Barnabas"_s);
}

TEST_F(FeastsListTest, AShortTableLeavesThePreviousList)
{
    ListModel list;
    feasts(list, context(at("2025-07-10 10:00")));
    // A titles string with a single title does not match the table, so the call returns false.
    EXPECT_FALSE(populateMatinsSolemn(list, OfficeListTables::table(OfficeLists::FeastsList, true, {}), u"one title"_s,
        context(at("2025-07-10 10:00"))));
    // An empty table also returns false. In both cases the 42 rows from before stay in place.
    EXPECT_FALSE(populateMatinsSolemn(list, QString(), OfficeListTables::titles(OfficeLists::FeastsList, {}, QString()),
        context(at("2025-07-10 10:00"))));
    EXPECT_EQ(list.rowCount(), 42);
}

using CommonsTest = MatinsListsTest;

TEST_F(CommonsTest, ExpandsAMemorialIntoItsCommonsTexts)
{
    // This call is needed only to rebuild pPonjika for 2026 before the expansions below.
    context(at("2026-01-10 10:00"));
    const QString first = u"2.1.]২ জানুয়ারী - সাধু"_s;
    const QString doctors = first + u"\ndoctors\n"_s;
    // The key and title line is kept unchanged, and four lines follow: three psalms and a reading.
    // On these dates, with false as the third argument, all four are "^^^".
    EXPECT_EQ(returnmemoryMatinsLit(doctors, at("2026-01-02 10:00"), false), first + u"\n^^^\n^^^\n^^^"_s);
    EXPECT_EQ(returnmemoryMatinsLit(doctors, at("2027-01-02 10:00"), false), first + u"\n^^^\n^^^\n^^^"_s);
    EXPECT_EQ(returnmemoryMatinsLit(doctors, at("2026-01-02 10:00"), true),
        first + u"\nসাম*২১:২-৪, ১৪\nসাম*৯২:১-৯\nসাম*৯২:১০-১৬\nপ্রজ্ঞা*৭:৭-১৬, ২২-৩০"_s);
    // The common name is matched after trimming and regardless of case.
    EXPECT_EQ(returnmemoryMatinsLit(first + u"\n  Doctors \n"_s, at("2026-01-10 10:00"), false),
        returnmemoryMatinsLit(doctors, at("2026-01-10 10:00"), false));
    // An unknown common gives four empty lines.
    EXPECT_EQ(returnmemoryMatinsLit(first + u"\nhermits\n"_s, at("2026-01-10 10:00"), false), first + u"\n\n\n\n"_s);

    // The reading's variant follows the memorial's own date in 2026.
    const struct
    {
        QString key;
        QString tag;
        QString reading;
    } variants[] = { { u"10.3."_s, u"martyrs"_s, u"প্রজ্ঞা*৩:১-১৫"_s }, { u"10.5."_s, u"martyrs"_s, u"প্রকাশ*৭:৯-১৭"_s },
        { u"10.7."_s, u"saintsM"_s, u"প্রজ্ঞা*৫:১-১৬"_s }, { u"10.3."_s, u"saintsM"_s, u"ফিলি*১:২৯-৩০; ২:১-১৬"_s },
        { u"10.5."_s, u"saintsF"_s, u"প্রকাশ*১৪:১-৫; ১৯:৫-৯"_s } };
    for (const auto &v : variants) {
        // Lines after the common, such as "endoflist", do not appear in the result. The key line
        // plus four lines gives 5.
        const QStringList lines
            = returnmemoryMatinsLit(v.key + u"]x\n"_s + v.tag + u"\nendoflist"_s, at("2026-01-10 10:00"), false)
                  .split(u'\n');
        ASSERT_EQ(lines.size(), 5) << v.key.toStdString();
        // For the same tag, the reading changes with the season of the memorial's date. For
        // example, martyrs take one reading on 10 March and another on 10 May.
        EXPECT_EQ(lines.at(4), v.reading) << v.key.toStdString() << v.tag.toStdString();
    }
    // One reading for every season, followed by a line end.
    EXPECT_EQ(returnmemoryMatinsLit(u"10.3.]x\npriests\n"_s, at("2026-01-10 10:00"), false),
        u"10.3.]x\nসাম*২১:২-৪, ১৪\nসাম*৯২:১-৯\nসাম*৯২:১০-১৬\n১ তি*৫:১৭-২২; ৬:১০-১৪\n"_s);
}

class MemorialsListTest : public MatinsListsTest
{
protected:
    ListModel &memorials(ListModel &list, const BuildContext &ctx)
    {
        // The titles are the memorial titles with their line ends normalized, and they are passed
        // alongside the raw table.
        const QString titles = TextUtil::normalizeLineEnds(Module1::kMemoriesAll(QString()));
        EXPECT_TRUE(populateMatinsCommonLit(list, OfficeTables::table(OfficeTables::LitMemoriesTable), titles, ctx));
        return list;
    }
    static int rowOfKey(const ListModel &list, const QString &key)
    {
        // This is a linear search over the column 0 date tags and returns -1 when no row matches.
        for (int r = 0; r < list.rowCount(); ++r) {
            if (list.cellTag(r, 0).toString() == key)
                return r;
        }
        return -1;
    }
    static QString psalms(const ListModel &list, int row) { return psalmTags(list, row); }
};

TEST_F(MemorialsListTest, ListsTheMemorialsWithTheirCommonsAndMarks)
{
    ListModel list;
    memorials(list, context(at("2026-01-10 10:00")));
    // There are 181 rows, from 2 January to 31 December.
    ASSERT_EQ(list.rowCount(), 181);
    EXPECT_EQ(list.cell(0, 0),
        u"2 January - Saints Basil the Great and Gregory Nazianzen, bishops and doctors of the Church, Memorial"_s);
    EXPECT_EQ(list.cellTag(0, 0).toString(), u"2.1."_s);
    EXPECT_EQ(list.cell(0, 1), u"Ps 21:2-4, 14"_s);
    EXPECT_EQ(list.cell(0, 4), u"Ws 7:7-16, 22-30"_s);
    EXPECT_EQ(list.cell(180, 0), u"31 December - Saint Sylvester I, pope"_s);
    const int peterClaver = rowOfKey(list, u"9.9."_s);
    EXPECT_EQ(peterClaver, 119);
    EXPECT_EQ(list.cell(peterClaver, 0), u"9 September - Saint Peter Claver, priest"_s);
    EXPECT_EQ(list.cell(peterClaver, 4), u"1 Th 2:1-13, 19-20"_s);
    EXPECT_EQ(list.cell(rowOfKey(list, u"20.5."_s), 4), u"1 Tm 5:17-22; 6:10-14"_s);

    // Sundays (8 February), Lent, the Easter octave and 17 to 31 December.
    const QList<int> grey = skippedRows(list);
    // Grey keys: a Sunday, Lent, the Easter octave and late December. White keys: ordinary
    // weekdays outside those times.
    for (const char *key : { "8.2.", "21.2.", "23.3.", "7.4.", "21.12.", "29.12.", "31.12." })
        EXPECT_TRUE(grey.contains(rowOfKey(list, QString::fromLatin1(key)))) << key;
    for (const char *key : { "2.1.", "17.1.", "13.4.", "3.12." })
        EXPECT_FALSE(grey.contains(rowOfKey(list, QString::fromLatin1(key)))) << key;
    // The row after 8 February is greyed as well.
    EXPECT_EQ(list.rowTag(rowOfKey(list, u"8.2."_s) + 1).toInt(), SkippedRowTag);

    memorials(list, context(at("2026-01-10 10:00"), false, true));
    EXPECT_TRUE(list.cell(0, 0).startsWith(u"২ জানুয়ারী - "_s));
    EXPECT_EQ(list.cell(0, 1), u"সাম ২১:২-৪, ১৪"_s);
}

TEST_F(MemorialsListTest, TodaysMemorialTakesTheRowOfItsDay)
{
    ListModel list;
    // Ordinary Time: 24 January 2026 is the Saturday of the second week.
    memorials(list, context(at("2026-01-24 10:00")));
    const int francis = rowOfKey(list, u"24.1."_s);
    // The memorial of the day itself takes the psalter of its day, the Saturday of week 2, instead
    // of its common. Its neighbour on 26 January keeps the common.
    EXPECT_EQ(psalms(list, francis), ordinaryLine(1, 6));
    EXPECT_EQ(list.cellTag(francis, 4).toString(), seasonReading(4, 16, 1));
    EXPECT_EQ(list.cell(rowOfKey(list, u"26.1."_s), 1), u"Ps 21:2-4, 14"_s);

    // Taken as the day's celebration, it keeps its common.
    BuildContext feast = context(at("2026-01-24 10:00"));
    feast.isFeast = true;
    // With isFeast set, the day's own memorial keeps its common's psalms.
    memorials(list, feast);
    EXPECT_EQ(list.cell(francis, 1), u"Ps 21:2-4, 14"_s);

    // The Fourth Sunday of Advent 2025: the row of 21 December, not one past the psalm table.
    memorials(list, context(at("2025-12-21 10:00"), true));
    const int canisius = rowOfKey(list, u"21.12."_s);
    EXPECT_EQ(psalms(list, canisius), seasonLine(3, 0));
    EXPECT_EQ(list.cellTag(canisius, 4).toString(), seasonReading(0, 25, 2));
    EXPECT_EQ(list.rowTag(canisius).toInt(), SkippedRowTag);

    // Christmas Time: 2 January 2026, a Friday in psalter week I.
    memorials(list, context(at("2026-01-02 10:00")));
    // Row 0 is 2 January, which takes the Friday of season psalter week I.
    EXPECT_EQ(psalms(list, 0), seasonLine(0, 5));
    EXPECT_EQ(list.cellTag(0, 4).toString(), seasonReading(1, 7, 1));

    // Lent: 17 March 2026, the Tuesday of the fourth week.
    memorials(list, context(at("2026-03-17 10:00")));
    const int patrick = rowOfKey(list, u"17.3."_s);
    EXPECT_EQ(psalms(list, patrick), seasonLine(3, 2));
    EXPECT_EQ(list.cellTag(patrick, 4).toString(), seasonReading(2, 27, 1));

    // Easter Sunday 2026: four psalms and no reading.
    memorials(list, context(at("2026-04-05 10:00")));
    const int vincent = rowOfKey(list, u"5.4."_s);
    // On Easter Sunday column 1 holds a reading from Exodus and column 4 holds a psalm, and the
    // row stays greyed.
    EXPECT_EQ(list.cellTag(vincent, 1).toString(), u"যাত্রা*১৪:১৫-৩১; ১৫:১"_s);
    EXPECT_EQ(list.cellTag(vincent, 4).toString(), u"সাম*৪২:২-৩, ৫; ৪৩:৩-৪"_s);
    EXPECT_EQ(list.rowTag(vincent).toInt(), SkippedRowTag);
}

TEST_F(MemorialsListTest, AnOptionalMemorialTheUserCelebratesIsNotGreyOutsideSundays)
{
    const QStringList italian = Module1::kMemoriesAll(u"it"_s).split(u'\n');
    // 23 March: St Turibius of Mogrovejo, in Lent.
    BuildContext ctx = context(at("2026-01-10 10:00"));
    // Entry 33 of the Italian title list is put among the memorials the user celebrates, and it
    // lines up with row 33.
    ctx.options.pOptMemories = { italian.value(33) };
    ListModel list;
    memorials(list, ctx);
    EXPECT_EQ(list.cellTag(33, 0).toString(), u"23.3."_s);
    // No row tag means the row is not greyed, while row 32, also in Lent, stays grey.
    EXPECT_FALSE(list.rowTag(33).isValid());
    EXPECT_EQ(list.rowTag(32).toInt(), SkippedRowTag);
}

using HoursListTest = MatinsListsTest;

TEST_F(HoursListTest, InvitatoryOffersFourPsalms)
{
    ListModel list;
    // Building twice still leaves one row, because each build replaces the list.
    populateInvitatory(list, u"Any day (choose any Ps.)"_s, false);
    populateInvitatory(list, u"Any day (choose any Ps.)"_s, false);
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.columnCount(), 5);
    EXPECT_EQ(list.cell(0, 0), u"Any day (choose any Ps.)"_s);
    EXPECT_FALSE(list.cellTag(0, 0).isValid());
    const QStringList shown = { u"Ps 95:1-11"_s, u"Ps 100:1-5"_s, u"Ps 67:2-8"_s, u"Ps 24:1-10"_s };
    const QStringList stored = { u"সাম*৯৫:১-১১"_s, u"সাম*১০০:১-৫"_s, u"সাম*৬৭:২-৮"_s, u"সাম*২৪:১-১০"_s };
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(list.cell(0, c), shown.at(c - 1));
        EXPECT_EQ(list.cellTag(0, c).toString(), stored.at(c - 1));
    }
    // With the Bangla flag set, the same psalm is shown in Bangla script.
    populateInvitatory(list, u"x"_s, true);
    EXPECT_EQ(list.cell(0, 1), u"সাম ৯৫:১-১১"_s);
}

TEST_F(HoursListTest, ComplineListsTheWeek)
{
    ListModel list;
    // The labels are split on '\r', one per row, Sunday to Saturday.
    const QString labels = u"Sunday\rMonday\rTuesday\rWednesday\rThursday\rFriday\rSaturday"_s;
    populateCompline(list, PsalmTables::complineTable(), labels, false);
    ASSERT_EQ(list.rowCount(), 7);
    EXPECT_EQ(list.columnCount(), 4);
    EXPECT_EQ(list.columnWidths(), u"25%"_s);
    EXPECT_EQ(list.cell(0, 0), u"Sunday"_s);
    EXPECT_EQ(list.cell(6, 0), u"Saturday"_s);
    EXPECT_EQ(list.cell(3, 1), u"Ps 31:2-6; 130:1-8"_s);
    EXPECT_EQ(list.cellTag(3, 1).toString(), u"সাম*৩১:২-৬; ১৩০:১-৮"_s);
    EXPECT_EQ(list.cell(1, 2), u"1 Th 5:9-10"_s);
    EXPECT_EQ(list.cell(6, 2), u"Dt 6:4-7"_s);
    for (int r = 0; r < 7; ++r) {
        EXPECT_FALSE(list.cellTag(r, 0).isValid());
        EXPECT_FALSE(list.rowTag(r).isValid());
        EXPECT_EQ(list.cell(r, 3), u"Lk 2:29-32"_s);
    }
    // With the Bangla flag set, the rows take Bangla titles that do not come from the labels
    // argument.
    populateCompline(list, PsalmTables::complineTable(), u"Sunday"_s, true);
    EXPECT_EQ(list.cell(0, 0), u"রবিবার (এবং মহাপর্বে)"_s);
    EXPECT_EQ(list.cell(6, 0), u"শনিবার (এবং মহাপর্বের আগের রাত্রি)"_s);
    EXPECT_EQ(list.cell(3, 1), u"সাম ৩১:২-৬; ১৩০:১-৮"_s);
    populateCompline(list, PsalmTables::complineTable(), u"Sunday"_s, false);
    // With a single English label, the rows past it get empty titles.
    EXPECT_TRUE(list.cell(6, 0).isEmpty());
}

TEST_F(HoursListTest, ComplineRowOfTheDay)
{
    const struct
    {
        const char *moment;
        int row;
    } cases[] = { { "2025-02-01 21:00", 6 }, { "2025-02-02 21:00", 0 },
        // Feasts keep the weekday's Night Prayer; solemnities take Sunday's.
        { "2025-08-05 21:00", 2 }, { "2025-08-06 21:00", 3 }, { "2026-02-01 21:00", 0 }, { "2026-02-02 21:00", 1 },
        { "2025-10-31 21:00", 6 }, { "2025-11-01 21:00", 0 }, { "2025-11-08 21:00", 6 }, { "2025-11-09 21:00", 0 },
        { "2025-12-24 21:00", 6 }, { "2025-12-27 21:00", 0 }, { "2025-12-31 21:00", 0 }, { "2026-01-01 21:00", 0 },
        { "2026-01-05 21:00", 6 }, { "2026-01-06 21:00", 0 }, { "2026-03-18 21:00", 6 }, { "2026-03-19 21:00", 0 },
        { "2026-05-13 21:00", 6 }, { "2026-05-14 21:00", 0 }, { "2026-06-03 21:00", 6 }, { "2026-06-04 21:00", 0 },
        // The Triduum and the Easter octave.
        { "2025-04-16 21:00", 3 }, { "2025-04-17 21:00", 0 }, { "2025-04-19 21:00", 0 }, { "2025-04-20 21:00", 0 },
        { "2025-04-22 21:00", 0 }, { "2025-04-26 21:00", 0 }, { "2025-04-27 21:00", 0 }, { "2025-06-23 21:00", 6 },
        { "2025-06-26 21:00", 6 }, { "2025-06-27 21:00", 0 }, { "2025-06-28 21:00", 6 }, { "2033-06-22 21:00", 6 },
        { "2033-06-23 21:00", 0 }, { "2033-06-24 21:00", 0 }, { "2033-06-25 21:00", 6 }, { "2035-05-31 21:00", 6 },
        { "2038-05-31 21:00", 1 }, { "2025-07-09 21:00", 3 },
        // A Sunday of Lent or Advent keeps its evening; Sunday 24 December gives way to Christmas.
        { "2029-03-18 21:00", 0 }, { "2025-12-07 21:00", 0 }, { "2025-12-08 21:00", 0 }, { "2024-12-09 21:00", 0 },
        { "2029-12-08 21:00", 6 }, { "2028-12-24 21:00", 6 }, { "2027-10-31 21:00", 6 }, { "2035-03-16 21:00", 6 },
        { "2025-11-29 21:00", 6 }, { "2025-11-30 21:00", 0 } };
    // context is called before each case because complineTodayRow reads the pPonjika calendar of
    // that year. For example, Saturday 1 February 2025 gives row 6 and Monday 2 February 2026
    // gives row 1.
    for (const auto &c : cases) {
        const QDateTime now = at(c.moment);
        context(now);
        EXPECT_EQ(complineTodayRow(now, Module1::options), c.row) << c.moment;
    }
    // The Epiphany on Sunday 2 January takes the evening of Mary, Mother of God.
    Module1::options.pEpiphany = true;
    const QDateTime newYear = at("2028-01-01 21:00");
    context(newYear);
    EXPECT_EQ(complineTodayRow(newYear, Module1::options), 6);
}

} // namespace
