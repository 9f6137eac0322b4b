// The psalms of the feasts and solemnities and of the memorials: the psalter
// and gradual-psalmody markers, the First and Second Vespers of the feasts of
// the Lord, the commons of saints.
#include "office/commons.h"
#include "officelistsfixture.h"

using namespace Qt::StringLiterals;
using namespace OfficeLists;

namespace {

// Midday of the psalter in 2026: 25 January is the Sunday of week III,
// 11 February the Wednesday of week I, 6 August the Thursday of week II.
const QString wednesdayWeekOneMidday = u"Ps 119:9-16 | Ps 17:1-9 | Ps 17:10-15"_s;
const QString thursdayWeekTwoMidday = u"Ps 119:65-72 | Ps 56:2-7, 9-14 | Ps 57:2-12"_s;
const QString sundayWeekThreeMidday = u"Ps 118:1-9 | Ps 118:10-18 | Ps 118:19-29"_s;

TEST_F(OfficeListsTest, FeastsLaudsAndVespers)
{
    build(context("2026-03-10 09:30", FeastsList, Lauds));
    EXPECT_EQ(psalms(1), Shown::sundayLaudsWeekOne);
    EXPECT_EQ(psalms(34), u"Ps 51:3-21 | Is 38:10-14, 17-20 | Ps 146:1-10"_s); // All Souls
    // Mary Mother of the Church, 25 May 2026: the Monday of week IV of the psalter.
    EXPECT_EQ(psalms(10), u"Ps 90:1-17 | Is 42:10-16 | Ps 135:1-12"_s);

    build(context("2026-03-10 09:30", FeastsList, Vespers));
    EXPECT_EQ(psalms(1), u"Ps 116:10-19 | Ps 126:1-6 | Ep 1:3-10"_s);
    // The Immaculate Heart, Saturday 13 June 2026: no Vespers at all.
    EXPECT_EQ(psalms(12), u" |  | "_s);
    EXPECT_EQ(list.cell(12, 4), QString());
    // 6 August on a Thursday: Second Vespers alone; 15 August: both.
    EXPECT_EQ(psalms(19), u"Ps 110:1-5, 7 | Ps 121:1-8 | 1 Tm 3:16"_s);
    EXPECT_EQ(list.cell(21, 1), u"Ps 113:1-9 / Ps 122:1-9"_s);
    EXPECT_EQ(list.cellTag(21, 1).toString(), u"সাম*১১৩:১-৯#সাম*১২২:১-৯"_s);
    EXPECT_EQ(list.cell(5, 3), u"Ph 2:6-11 / Col 1:3, 12-20"_s); // 25 March keeps both

    build(context("2023-03-10 09:30", FeastsList, Vespers)); // 6 August 2023, a Sunday
    EXPECT_EQ(list.cell(19, 1), u"Ps 113:1-9 / Ps 110:1-5, 7"_s);
}

TEST_F(OfficeListsTest, FeastsMiddayMarkers)
{
    struct Case
    {
        bool complementary;
        int littleHour;
        int row;
        QString shown;
    };
    const Case cases[] = {
        { true, 0, 1, Shown::terceGradual }, // 25 January, "A"
        { true, 1, 1, sundayWeekThreeMidday }, // the psalter's Midday of Sunday 25 January 2026
        { true, 2, 1, u"Ps 129:1-8 | Ps 127:1-5 | Ps 128:1-6"_s },
        { true, 0, 19, thursdayWeekTwoMidday }, // 6 August, "Xst": the psalter at Terce
        { true, 1, 19, Shown::sextGradual },
        { true, 2, 19, Shown::noneGradual },
        { true, 0, 35, u"Ps 120:1-7 | Ps 121:1-8 | Ps 129:1-8"_s }, // 9 November, "Xsa"
        { true, 2, 35, Shown::noneGradual },
        { true, 2, 9, u"Ps 126:1-6 | Ps 131:1-3 | Ps 128:1-6"_s }, // 31 May, "M"
        { false, 2, 19, thursdayWeekTwoMidday }, // every code gives the psalter without the option
        { false, 0, 1, sundayWeekThreeMidday },
        { false, 1, 4, Shown::sextGradual }, // 19 March: its own three parts
        { true, 0, 21, u"Ps 120:1-7 | Ps 121:1-8 | Ps 129:1-8"_s },
    };
    for (const Case &c : cases) {
        OfficeLists::BuildContext ctx = context("2026-03-10 09:30", FeastsList, LittleHours, c.littleHour);
        ctx.options.pComplementPs = c.complementary;
        build(ctx);
        EXPECT_EQ(psalms(c.row), c.shown) << c.complementary << c.littleHour << c.row;
    }
}

TEST_F(OfficeListsTest, MemorialsTakeTheirCommonsPsalms)
{
    build(context("2026-03-10 09:30", MemorialsList, Lauds));
    for (int r = 0; r < list.rowCount(); ++r)
        ASSERT_EQ(psalms(r), Shown::sundayLaudsWeekOne) << r;

    build(context("2026-03-10 09:30", MemorialsList, Vespers));
    EXPECT_EQ(psalms(rowOfKey(u"2.1."_s)), u"Ps 15:1-5 | Ps 112:1-10 | Rv 15:3-4"_s); // doctors
    EXPECT_EQ(psalmTags(rowOfKey(u"2.1."_s)), u"সাম*১৫:১-৫ | সাম*১১২:১-১০ | প্রকাশ*১৫:৩-৪"_s);
    // The last row, 31 December, has its psalms too.
    EXPECT_EQ(psalms(list.rowCount() - 1), u"Ps 15:1-5 | Ps 112:1-10 | Rv 15:3-4"_s); // pastors

    struct Case
    {
        bool complementary;
        int littleHour;
        const char16_t *key;
        QString shown;
    };
    const Case cases[] = {
        { true, 0, u"11.2.", u"Ps 120:1-7 | Ps 121:1-8 | Ps 129:1-8"_s }, // BVM: "M"
        { true, 1, u"11.2.", wednesdayWeekOneMidday },
        { true, 2, u"11.2.", u"Ps 126:1-6 | Ps 131:1-3 | Ps 128:1-6"_s },
        { true, 0, u"18.11.", Shown::terceGradual }, // apostles: "A"
        { true, 2, u"18.11.", u"Ps 129:1-8 | Ps 127:1-5 | Ps 128:1-6"_s },
        { true, 0, u"3.1.", Shown::terceGradual }, // the Lord: the standard set
        { true, 2, u"3.1.", Shown::noneGradual },
        { false, 0, u"11.2.", wednesdayWeekOneMidday },
        { false, 2, u"11.2.", wednesdayWeekOneMidday },
    };
    for (const Case &c : cases) {
        OfficeLists::BuildContext ctx = context("2026-03-10 09:30", MemorialsList, LittleHours, c.littleHour);
        ctx.options.pComplementPs = c.complementary;
        build(ctx);
        EXPECT_EQ(psalms(rowOfKey(QString::fromUtf16(c.key))), c.shown) << c.complementary << c.littleHour;
    }
}

TEST_F(OfficeListsTest, TodaysMemorialTakesTheWeekdayUnlessKeptAsAFeast)
{
    // 29 December 2026: the Christmas octave's psalms at Lauds and Vespers.
    build(context("2026-12-29 08:00", MemorialsList, Lauds));
    const int becket = rowOfKey(u"29.12."_s);
    EXPECT_EQ(psalms(becket), Shown::sundayLaudsWeekOne);
    build(context("2026-12-29 08:00", MemorialsList, Vespers));
    EXPECT_EQ(psalms(becket), u"Ps 110:1-5, 7 | Ps 114:1-8 | Rv 19:1-2, 5-7"_s);
    EXPECT_EQ(psalms(rowOfKey(u"31.12."_s)), u"Ps 15:1-5 | Ps 112:1-10 | Rv 15:3-4"_s);
    OfficeLists::BuildContext ctx = context("2026-12-29 08:00", MemorialsList, Vespers);
    ctx.isFeast = true;
    build(ctx);
    EXPECT_EQ(psalms(becket), u"Ps 116:1-9 | Ps 116:10-19 | Rv 4:11; 5:9-10, 12"_s); // one martyr

    // Wednesday 11 February 2026 at Terce: the psalter's Midday even with the gradual psalms on.
    ctx = context("2026-02-11 10:00", MemorialsList, LittleHours, 0);
    ctx.options.pComplementPs = true;
    build(ctx);
    EXPECT_EQ(psalms(rowOfKey(u"11.2."_s)), wednesdayWeekOneMidday);

    // Sunday 8 February 2026 at Vespers: First and Second Vespers of the psalter side by side.
    build(context("2026-02-08 10:00", MemorialsList, Vespers));
    const int row = rowOfKey(u"8.2."_s);
    EXPECT_EQ(list.cell(row, 1), u"Ps 141:1-9 / Ps 110:1-5, 7"_s);
    EXPECT_EQ(list.cellTag(row, 1).toString(), u"সাম*১৪১:১-৯#সাম*১১০:১-৫, ৭"_s);
    EXPECT_EQ(list.cell(row, 3), u"Ph 2:6-11 / Rv 19:1-2, 5-7"_s);

    // Saturday 7 March 2026 at Vespers: nothing.
    build(context("2026-03-07 10:00", MemorialsList, Vespers));
    EXPECT_EQ(psalms(rowOfKey(u"7.3."_s)), u" |  | "_s);
}

// ---- The commons lookups ----

TEST_F(OfficeListsTest, ReadingsOfACommonBySeason)
{
    // 2024: Easter 31 March, Ash Wednesday 14 February, Pentecost 19 May.
    context("2024-06-01 10:00", MemorialsList, Lauds);
    const QDateTime now = at("2024-06-01 10:00");
    const QString head = u"23.4.]২৩ এপ্রিল - সাধু"_s;
    EXPECT_EQ(
        returnmemoryReadings(head + u"\nmartyrone\n"_s, now, false), head + u"\n১ যোহন*৫:৩-৫\n^^^\nপ্রকাশ*৭:১৪-১৭\n"_s);
    EXPECT_EQ(returnmemoryReadings(head + u"\nmartyrone\n"_s, now, true).split(u'\n')[2],
        u"প্রকাশ*২:১০-১১#প্রকাশ*৩:২১#প্রকাশ*১৯:৭, ৯"_s);
    for (const QString &key : { u"7.3."_s, u"9.10."_s }) {
        const QStringList lines = returnmemoryReadings(key + u"]x\nmartyrs\n"_s, now, false).split(u'\n');
        EXPECT_EQ(lines[1], u"২ করি*১:৩-৫"_s) << key.toStdString();
        EXPECT_EQ(lines[3], u"১ পি*৪:১৩-১৪"_s);
    }
    // Letter case and blanks around the tag do not matter.
    EXPECT_EQ(returnmemoryReadings(u"7.3.]x\n Martyrs \n"_s, now, false).split(u'\n')[1], u"২ করি*১:৩-৫"_s);
    EXPECT_TRUE(returnmemoryReadings(u"1.7.]x\nsaintsF\n"_s, now, false).endsWith(u"\nendofarraytobekept"_s));
    EXPECT_EQ(returnmemoryReadings(u"1.7.]x\nnone\n"_s, now, false), u"1.7.]x\n\n\n\n"_s);
    EXPECT_EQ(returnmemoryReadings(u"1.7.]x\n\n"_s, now, false), u"1.7.]x\n\n\n\n"_s);
}

TEST_F(OfficeListsTest, PsalmsOfACommonAndOfTodaysMemorial)
{
    const QDate today(2026, 1, 3);
    const QString lord = u"3.1.]৩ জানুয়ারী\nXst\n"_s;
    EXPECT_EQ(returnmemoryPsalms(lord, today, false), u"3.1.]৩ জানুয়ারী\n^^^\n^^^\n^^^"_s);
    const QString common = returnmemoryPsalms(lord, today, true);
    EXPECT_EQ(common.split(u'\n').mid(1),
        (QStringList { u"সাম*৬৩:২-৯%দা*৩:৫৭-৮৮, ৫৬%সাম*১৪৯:১-৯"_s, u"%%%Xst"_s,
            u"সাম*৪৬:২-১২%সাম*১১৬:১০-১৯%ফিলি*২:৬-১১"_s, QString() }));
    EXPECT_EQ(returnmemoryPsalms(u"4.1.]x\nsaintsF\n"_s, today, false).split(u'\n').size(), 5);
    EXPECT_EQ(returnmemoryPsalms(u"4.1.]x\nnone\n"_s, today, false), u"4.1.]x\n\n\n\n"_s);
    EXPECT_EQ(returnmemoryPsalms(u"3.1.]x\nnone\n"_s, today, false), u"3.1.]x\n^^^\n^^^\n^^^"_s);
}

} // namespace
