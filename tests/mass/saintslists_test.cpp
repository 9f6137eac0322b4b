#include "calendar/yearanchors.h"
#include "masslistsfixture.h"
#include "text/module1texts.h"

#include <QSet>

using namespace Qt::StringLiterals;
using namespace MassLists;

namespace {

class FeastsListTest : public MassListsTest
{
protected:
    ListModel list;
    ListModel extra;

    QString build(const char *moment, bool browse = false, bool isAuto = false)
    {
        BuildContext ctx = context(at(moment), browse);
        ctx.isAuto = isAuto;
        list.removeAllRows();
        return buildFeastsList(list, extra, ctx);
    }

    QSet<QString> skippedKeys() const
    {
        QSet<QString> keys;
        for (int r : skippedRows(list))
            keys << list.cellTag(r, 0).toString();
        return keys;
    }
};

TEST_F(FeastsListTest, OneCycleWithThisYearsMovableDates)
{
    EXPECT_EQ(build("2025-03-10 10:00"), u"C"_s);
    ASSERT_EQ(list.rowCount(), 46);
    EXPECT_EQ(list.columnCount(), 5);
    EXPECT_EQ(list.columnWidths(), u"35%, 19%,17%"_s);
    EXPECT_EQ(list.cell(0, 0), u"25 January - Conversion of St Paul, apostle, Feast"_s);
    EXPECT_EQ(list.cellTag(0, 1).toString(), u"প্রেরিত*২২:৩-১৬"_s);
    EXPECT_EQ(list.cell(0, 4), u"Mk 16:15-18"_s);
    EXPECT_EQ(list.cellTag(10, 0).toString(), u"9.6."_s); // Mary Mother of the Church
    EXPECT_EQ(list.cellTag(11, 0).toString(), u"12.6."_s);
    EXPECT_EQ(list.cell(11, 0), u"12 June - Our Lord Jesus Christ, the Eternal High Priest–C, Feast"_s);
    EXPECT_EQ(list.cellTag(11, 4).toString(), u"যোহন*১৭:১-২, ৯, ১৪-২৬"_s);
    EXPECT_EQ(list.cellTag(12, 0).toString(), u"28.6."_s); // the Immaculate Heart before the vigil
    EXPECT_TRUE(list.cell(12, 0).contains(u"Immaculate Heart"_s));
    EXPECT_EQ(list.cellTag(16, 0).toString(), u"28.6."_s);
    EXPECT_EQ(rowOfKey(list, u"6.8.C"_s), 22);
    EXPECT_EQ(rowOfKey(list, u"6.8.A"_s), -1);
    EXPECT_EQ(list.cellTag(45, 0).toString(), u"28.12."_s);

    // Link marks: the cycle letter, "d", or none for the memorials, vigils and later Masses of All Souls.
    EXPECT_EQ(list.cell(0, LinkMarkColumn), u"d"_s);
    EXPECT_EQ(list.cell(1, LinkMarkColumn), QString()); // 26.1.
    EXPECT_EQ(list.cell(11, LinkMarkColumn), u"C"_s);
    EXPECT_EQ(list.cell(14, LinkMarkColumn), QString()); // vigil 23.6.
    EXPECT_EQ(list.cell(rowOfKey(list, u"2.11.A"_s), LinkMarkColumn), u"d"_s);
    EXPECT_EQ(list.cell(rowOfKey(list, u"2.11.B"_s), LinkMarkColumn), QString());

    build("2025-03-10 10:00", false, true);
    EXPECT_EQ(list.cell(11, 0), u"12 June - Our Lord Jesus Christ, the Eternal High Priest, Feast"_s);
}

TEST_F(FeastsListTest, BrowseViewListsEveryMassUnmarked)
{
    build("2025-03-10 10:00", true);
    ASSERT_EQ(list.rowCount(), 50);
    for (int r : { 11, 12, 13 })
        EXPECT_EQ(list.cellTag(r, 0).toString(), u"12.6."_s);
    EXPECT_EQ(list.cellTag(24, 0).toString(), u"6.8.A"_s);
    EXPECT_EQ(list.cellTag(25, 0).toString(), u"6.8.B"_s);
    EXPECT_EQ(list.cellTag(26, 0).toString(), u"6.8.C"_s);
    EXPECT_TRUE(skippedRows(list).isEmpty());
    EXPECT_EQ(column(list, LinkMarkColumn), QStringList(50, QString()));
}

TEST_F(FeastsListTest, ImpededRowsOfTheYear)
{
    // All Souls on Sunday 2 November keeps its place at Mass.
    const QSet<QString> sundays2025 { u"26.1."_s, u"10.8."_s, u"24.8."_s, u"21.9."_s, u"30.11."_s, u"28.12."_s };
    options.pPriest = true;
    build("2025-03-10 10:00");
    EXPECT_EQ(skippedKeys(), sundays2025);
    options.pPriest = false;
    build("2025-03-10 10:00");
    EXPECT_EQ(skippedKeys(), sundays2025 + QSet<QString> { u"12.6."_s });

    struct Case
    {
        const char *moment;
        QString key;
        bool skipped;
    };
    const Case cases[] = {
        { "2026-03-10 10:00", u"28.6."_s, false }, // a Sunday, but a vigil
        { "2024-03-10 10:00", u"23.6."_s, false }, // likewise
        { "2028-03-10 10:00", u"19.3."_s, true }, // St Joseph moved to the 20th
        { "2029-03-10 10:00", u"25.3."_s, true }, // the Annunciation moved after Easter
        { "2027-03-31 10:00", u"25.4."_s, true }, // a Sunday
        { "2026-03-10 10:00", u"2.2."_s, false }, // Sundays that keep their feast
        { "2025-03-10 10:00", u"2.2."_s, false },
        { "2025-03-10 10:00", u"29.6."_s, false },
        { "2025-03-10 10:00", u"14.9."_s, false },
        { "2025-03-10 10:00", u"9.11."_s, false },
    };
    options.pPriest = true;
    for (const Case &c : cases) {
        build(c.moment);
        const int row = rowOfKey(list, c.key);
        ASSERT_GE(row, 0) << c.moment;
        EXPECT_EQ(list.rowTag(row).toInt() == SkippedRowTag, c.skipped) << c.moment << " " << c.key.toStdString();
    }

    // Pentecost on 27 May 2012: Christ the Eternal High Priest on 31 May, with the Visitation.
    options.pPriest = false;
    build("2012-03-10 10:00");
    EXPECT_EQ(list.rowTag(rowOfKey(list, u"31.5."_s)).toInt(), SkippedRowTag);
}

TEST_F(FeastsListTest, MemorialsTakeTheirWeekdaysReadings)
{
    // Partial precedence: St Martha on Tuesday of the 17th week, year I.
    options.pMemoryOpt = true;
    build("2025-03-10 10:00");
    int martha = rowOfKey(list, u"29.7."_s);
    EXPECT_EQ(list.cellTag(martha, 1).toString(), u"যাত্রা*৩৩:৭-১১; ৩৪:৫-৯, ২৮"_s);
    EXPECT_EQ(list.cellTag(martha, 2).toString(), u"সাম*১০৩:৬-১৩"_s);
    EXPECT_EQ(list.cell(martha, 2), u"Ps 103:6-13"_s);
    EXPECT_EQ(list.cellTag(martha, 4).toString(), u"যোহন*১১:১৯-২৭"_s);
    EXPECT_FALSE(list.rowTag(martha).isValid());
    // The hidden list ends as the weekday list of the last memorial looked up (2 October).
    ListModel fresh;
    fillWeekdayListForDate(fresh, at("2025-10-02 10:00"), options);
    EXPECT_EQ(extra.rowCount(), fresh.rowCount());
    EXPECT_EQ(extra.listIndex(), fresh.listIndex());
    EXPECT_EQ(tags(extra, 1), tags(fresh, 1));

    // In 2029 29 July is a Sunday: nothing to take, and the row is impeded.
    build("2029-03-10 10:00");
    martha = rowOfKey(list, u"29.7."_s);
    EXPECT_EQ(list.cellTag(martha, 1).toString(), QString());
    EXPECT_EQ(list.cell(martha, 1), QString());
    EXPECT_EQ(list.rowTag(martha).toInt(), SkippedRowTag);

    // Timothy and Titus lack only the Gospel: Monday of the 3rd week, 2026.
    build("2026-03-10 10:00");
    const int timothy = rowOfKey(list, u"26.1."_s);
    EXPECT_EQ(list.cellTag(timothy, 1).toString(), u"২ তি*১:১-৮"_s);
    EXPECT_EQ(list.cellTag(timothy, 4).toString(), u"মার্ক*৩:২২-৩০"_s);

    // Full table: only the Immaculate Heart, on Saturday of the 12th week in 2025.
    options.pMemoryOpt = false;
    build("2025-03-10 10:00");
    EXPECT_EQ(list.cellTag(12, 1).toString(), u"আদি*১৮:১-১৫"_s);
    EXPECT_EQ(list.cellTag(12, 2).toString(), u"লুক*১:৪৬-৫০, ৫৩-৫৫"_s);
    EXPECT_EQ(list.cellTag(12, 4).toString(), u"লুক*২:৪১-৫১"_s);
    EXPECT_EQ(list.cellTag(rowOfKey(list, u"29.7."_s), 1).toString(), u"১ যোহন*৪:৭-১৬"_s);
}

TEST_F(FeastsListTest, BanglaInterface)
{
    options.pLanguage = true;
    build("2025-03-10 10:00", false, true);
    EXPECT_EQ(list.columnWidths(), u"32%, 22%"_s);
    EXPECT_EQ(list.cell(0, 0), u"২৫ জানুয়ারী - প্রেরিতদূত সাধু পলের অন্তরে খ্রিষ্টবিশ্বাস-জাগরণ, পর্ব"_s);
    EXPECT_EQ(list.cell(0, 1), u"প্রেরিত ২২:৩-১৬"_s);
    EXPECT_EQ(list.cell(11, 0), u"১২ জুন - চিরকালীন মহাযাজক আমাদের প্রভু যিশু খ্রিষ্ট, পর্ব"_s);
    EXPECT_EQ(list.cellTag(11, 0).toString(), u"12.6."_s);
}

struct TodayCase
{
    const char *moment;
    QString key; // "" for no row
    bool evening;
    bool moved;
};

TEST_F(FeastsListTest, TodaysRow)
{
    const TodayCase cases[] = {
        { "2025-01-25 10:00", u"25.1."_s, false, false },
        { "2024-08-06 10:00", u"6.8.B"_s, false, false },
        { "2026-11-02 20:00", u"2.11.A"_s, false, false },
        { "2024-11-02 10:00", u"2.11.B"_s, false, false },
        { "2025-11-02 10:00", u"2.11.C"_s, false, false },
        { "2025-02-01 17:00", u"2.2."_s, true, false }, // a Saturday
        { "2025-02-01 15:59", QString(), false, false },
        { "2030-02-01 17:00", QString(), false, false }, // a Friday
        { "2026-08-05 16:00", QString(), false, false }, // a Wednesday
        { "2028-08-05 16:00", u"6.8.C"_s, true, false }, // a Saturday of year C
        { "2025-10-31 16:00", u"1.11."_s, true, false },
        { "2025-10-31 15:59", QString(), false, false },
        { "2025-12-07 16:00", u"8.12."_s, true, false },
        { "2024-03-18 17:00", u"19.3."_s, true, false }, // a Monday
        { "2029-03-18 17:00", QString(), false, false }, // a Sunday
        { "2024-04-08 10:00", u"25.3."_s, false, false }, // the Annunciation moved after Easter
        { "2022-06-22 17:00", u"23.6."_s, true, false }, // the Sacred Heart on 24 June
        { "2022-06-23 09:00", u"24.6."_s, false, true },
        { "2025-06-23 09:00", u"23.6."_s, false, false },
        { "2025-06-28 10:00", u"28.6."_s, false, false },
        { "2025-08-14 10:00", u"14.8."_s, false, false },
        { "2025-06-24 10:00", u"24.6."_s, false, false },
        { "2025-06-29 10:00", u"29.6."_s, false, false },
        // Saturday evenings before a celebration that takes the Sunday's place:
        // its vigil Mass, or its own row when it has none.
        { "2029-06-23 17:00", u"23.6."_s, true, false },
        { "2027-08-14 16:00", u"14.8."_s, true, false },
        { "2025-09-13 17:00", u"14.9."_s, true, false },
        { "2025-11-08 17:00", u"9.11."_s, true, false },
        { "2027-08-14 15:59", u"14.8."_s, false, false },
        { "2024-12-07 17:00", u"8.12."_s, true, false }, // the eve rule: 8 December 2024 keeps its Advent Sunday
    };
    for (const TodayCase &c : cases) {
        build(c.moment, false, true);
        const FeastsTodayRow today = feastsTodayRow(list, at(c.moment));
        EXPECT_EQ(list.cellTag(today.row, 0).toString(), c.key) << c.moment;
        EXPECT_EQ(today.evening, c.evening) << c.moment;
        EXPECT_EQ(today.movedTo23, c.moved) << c.moment;
    }
}

TEST_F(FeastsListTest, SaturdayEveningTakesTheVigilBeforeAMemorialOfTheDay)
{
    // 28 June 2025: the Immaculate Heart in the morning, the vigil of Ss Peter
    // and Paul (Sunday 29 June) from 16:00.
    build("2025-06-28 10:00", false, true);
    FeastsTodayRow today = feastsTodayRow(list, at("2025-06-28 10:00"));
    EXPECT_TRUE(list.cell(today.row, 0).contains(u"Immaculate"_s));
    EXPECT_FALSE(today.evening);
    today = feastsTodayRow(list, at("2025-06-28 17:00"));
    EXPECT_EQ(list.cell(today.row, 0), u"29 June - Ss Peter and Paul, Apostles, Solemnity (Vigil)"_s);
    EXPECT_TRUE(today.evening);
}

TEST_F(FeastsListTest, TodaysRowRules)
{
    // On 24 June the Immaculate Heart is skipped, also when it falls that day (2022).
    build("2022-06-24 10:00", false, true);
    const int heart = 12;
    ASSERT_TRUE(list.cell(heart, 0).contains(u"Immaculate"_s));
    EXPECT_EQ(list.cellTag(heart, 0).toString(), u"25.6."_s);
    FeastsTodayRow today = feastsTodayRow(list, at("2022-06-24 10:00"));
    EXPECT_EQ(list.cellTag(today.row, 0).toString(), u"24.6."_s);
    EXPECT_EQ(list.rowTag(heart).toInt(), SkippedRowTag);

    // The feast of St Thomas outranks an Immaculate Heart of 3 July (2038), which is
    // marked skipped; on 3 July of another year the Immaculate Heart is left alone.
    build("2038-07-03 10:00", false, true);
    today = feastsTodayRow(list, at("2038-07-03 10:00"));
    EXPECT_EQ(list.cellTag(today.row, 0).toString(), u"3.7."_s);
    EXPECT_EQ(list.rowTag(heart).toInt(), SkippedRowTag);
    build("2025-07-03 10:00", false, true);
    today = feastsTodayRow(list, at("2025-07-03 10:00"));
    EXPECT_EQ(list.cellTag(today.row, 0).toString(), u"3.7."_s);
    EXPECT_NE(list.rowTag(heart).toInt(), SkippedRowTag);

    // The browse view keeps all three Transfiguration rows; year B still gets its own.
    build("2024-08-06 10:00", true);
    today = feastsTodayRow(list, at("2024-08-06 10:00"));
    EXPECT_EQ(list.cellTag(today.row, 0).toString(), u"6.8.B"_s);
}

class MemorialsListTest : public MassListsTest
{
protected:
    ListModel list;

    void build(const char *moment, bool browse = false)
    {
        list.removeAllRows();
        buildMemorialsList(list, context(at(moment), browse));
    }
};

TEST_F(MemorialsListTest, RowsKeysAndReferences)
{
    build("2025-03-10 10:00");
    ASSERT_EQ(list.rowCount(), 182);
    EXPECT_EQ(list.columnCount(), 4);
    EXPECT_EQ(list.columnWidths(), u"35%, 22%,22%"_s);
    EXPECT_EQ(list.cellTag(0, 0).toString(), u"2.1."_s);
    EXPECT_EQ(list.cellTag(119, 0).toString(), u"5.9."_s);
    EXPECT_EQ(list.cell(119, 0), u"5 September - Saint Teresa of Calcutta, virgin"_s);
    EXPECT_EQ(list.cellTag(181, 0).toString(), u"31.12."_s);
    for (int r : { 58, 59, 60 })
        EXPECT_EQ(list.cellTag(r, 0).toString(), u"25.5."_s);
    EXPECT_EQ(list.cell(1, 0), u"3 January - The Most Holy Name of Jesus"_s);
    EXPECT_EQ(list.cell(0, 3), u"Mt 23:8-12"_s);
    EXPECT_EQ(list.cellTag(0, 1).toString(), u"এফে*৪:১-৭, ১১-১৩"_s);
    EXPECT_EQ(list.cell(0, LinkMarkColumn), QString());

    options.pLanguage = true;
    build("2025-03-10 10:00");
    EXPECT_TRUE(list.cell(0, 0).startsWith(u"২ জানুয়ারী - "_s));
    EXPECT_EQ(list.cell(0, 1), u"এফে ৪:১-৭, ১১-১৩"_s);
    EXPECT_EQ(list.cell(0, 3), u"মথি ২৩:৮-১২"_s);
    EXPECT_EQ(list.cellTag(0, 1).toString(), u"এফে*৪:১-৭, ১১-১৩"_s);
}

TEST_F(MemorialsListTest, ImpededMemorials)
{
    build("2025-03-10 10:00");
    const QList<int> skipped = skippedRows(list);
    // 13 July 2025 is a Sunday; 21 to 31 December always; Lent; the Easter octave.
    for (int r : { 83, 178, 179, 180, 181, 28, 30, 31, 40 })
        EXPECT_TRUE(skipped.contains(r)) << r << " " << list.cellTag(r, 0).toString().toStdString();
    EXPECT_FALSE(skipped.contains(0)); // 2 January, a Thursday
    EXPECT_TRUE(skipped.contains(58)); // 25 May 2025, a Sunday
}

TEST_F(MemorialsListTest, MovedAnnunciationImpedesTheMemorialsOfItsDay)
{
    // Easter on 28 March 2027: the Annunciation on Monday 5 April.
    build("2027-03-10 10:00");
    const int vincent = rowOfKey(list, u"5.4."_s);
    ASSERT_GE(vincent, 0);
    EXPECT_TRUE(list.cell(vincent, 0).contains(u"Vincent Ferrer"_s));
    EXPECT_EQ(list.rowTag(vincent).toInt(), SkippedRowTag);
    EXPECT_FALSE(list.rowTag(rowOfKey(list, u"7.4."_s)).isValid()); // St John Baptist de la Salle
    // In 2026 St Vincent Ferrer falls in the Easter octave and the Annunciation keeps its day.
    build("2026-03-10 10:00");
    EXPECT_EQ(list.rowTag(rowOfKey(list, u"5.4."_s)).toInt(), SkippedRowTag);
    // Easter on 27 March 2016: the Annunciation on Monday 4 April, over St Isidore.
    build("2016-03-10 10:00");
    EXPECT_EQ(list.rowTag(rowOfKey(list, u"4.4."_s)).toInt(), SkippedRowTag);
    EXPECT_FALSE(list.rowTag(rowOfKey(list, u"5.4."_s)).isValid());
}

TEST_F(MemorialsListTest, SaturdayEveningCelebratedMemorialAndBrowseView)
{
    // 3 January 2026 is a Saturday (row 1).
    build("2026-03-10 15:59");
    EXPECT_FALSE(list.rowTag(1).isValid());
    build("2026-03-10 16:00");
    EXPECT_EQ(list.rowTag(1).toInt(), SkippedRowTag);

    // A celebrated optional memorial keeps its day: St Henry on Sunday 13 July 2025.
    options.pOptMemories = { Module1::kMemoriesAll(u"it"_s).split(u'\n').at(83) };
    build("2025-03-10 10:00");
    EXPECT_FALSE(list.rowTag(83).isValid());

    build("2025-03-10 10:00", true);
    EXPECT_TRUE(skippedRows(list).isEmpty());
}

TEST_F(MemorialsListTest, TodaysRow)
{
    build("2025-05-25 10:00");
    EXPECT_EQ(memorialsTodayRow(list, at("2025-05-25 20:00")), 58);
    EXPECT_EQ(memorialsTodayRow(list, at("2025-01-02 10:00")), 0);
    EXPECT_EQ(memorialsTodayRow(list, at("2025-01-01 10:00")), -1);
}

} // namespace
