// The psalms the four-week psalter gives: Ordinary Time, the Easter table
// under both Ascension options, 17 to 24 December, 29 to 31 December, 2 to
// 12 January with Epiphany and the Baptism of the Lord.
#include "office/dayhoursfill.h"
#include "officelistsfixture.h"

using namespace Qt::StringLiterals;
using namespace OfficeLists;

namespace {

// Expected Lauds psalmody in display form: three parts joined by " | ". The week II Sunday value
// is also what the week IV Sunday shows in late Advent.
const QString mondayWeekOne = u"Ps 5:2-10, 12-13 | 1 Ch 29:10-13 | Ps 29:1-11"_s;
const QString mondayWeekTwo = u"Ps 42:2-12 | Si 36:1-5, 10-13 | Ps 19:2-7"_s;
const QString sundayLaudsWeekTwo = u"Ps 118:1-29 | Dn 3:52-57 | Ps 150:1-6"_s;

TEST_F(OfficeListsTest, OrdinaryTimeWeeksFollowTheFourWeekPsalter)
{
    build(context("2026-03-10 09:30", OrdinaryList, Lauds));
    // Rows run one day each from Monday of week I, so rows 0, 7 and 28 are the Mondays of weeks 1,
    // 2 and 5. Since 28 is 4 × 7, week 5 wraps back to week I's psalmody.
    EXPECT_EQ(psalms(0), mondayWeekOne); // week 1
    EXPECT_EQ(psalms(7), mondayWeekTwo); // week 2
    EXPECT_EQ(psalms(28), mondayWeekOne); // week 5
    // psalmTags gives the same parts in stored notation: Bangla book tag and digits, with '*'
    // between book and chapter, still joined by " | ".
    EXPECT_EQ(psalmTags(0), u"সাম*৫:২-১০, ১২-১৩ | ১ বংশ*২৯:১০-১৩ | সাম*২৯:১-১১"_s);
    // Row 230 and rows 237 to 239 all take week I Sunday Lauds instead of their weekday's
    // psalmody.
    EXPECT_EQ(psalms(230), Shown::sundayLaudsWeekOne); // Christ the King
    for (int r = 237; r < 240; ++r)
        EXPECT_EQ(psalms(r), Shown::sundayLaudsWeekOne) << r;

    build(context("2026-03-10 09:30", OrdinaryList, Vespers));
    // A row with no Vespers psalmody still yields three empty parts joined by the separator, so "
    // |  | " stands for empty.
    EXPECT_EQ(psalms(5), u" |  | "_s); // a Saturday
    // cell(row, column) reads a single column, and its display joins alternatives with " / ".
    // cellTag keeps them in stored notation joined by '#'.
    EXPECT_EQ(list.cell(6, 1), u"Ps 119:105-112 / Ps 110:1-5, 7"_s); // Sunday of week 2
    EXPECT_EQ(list.cell(230, 2), u"Ps 117:1-2 / Ps 145:1-13"_s);
    EXPECT_EQ(list.cellTag(230, 2).toString(), u"সাম*১১৭:১-২#সাম*১৪৫:১-১৩"_s);
    // Column 3 holds the Vespers canticle alternatives rather than psalms.
    EXPECT_EQ(list.cell(237, 3), u"Ep 1:3-10 / Rv 19:1-2, 5-7"_s); // Holy Trinity
    EXPECT_EQ(list.cellTag(237, 3).toString(), u"এফে*১:৩-১০#প্রকাশ*১৯:১-২, ৫-৭"_s);
}

TEST_F(OfficeListsTest, ComplementaryPsalmodyAtTheLittleHours)
{
    struct Case
    {
        bool complementary;
        int littleHour;
        int row;
        QString shown;
    };
    const QString mondayMidday = u"Ps 19:8-15 | Ps 7:1-10 | Ps 7:11-18"_s;
    const QString trinityMidday = u"Ps 118:1-9 | Ps 118:10-18 | Ps 118:19-29"_s;
    // Each case sets the complementary flag, the little hour (0, 1, 2 as the gradual names show:
    // Terce, Sext, None) and a row. Without the flag, all three hours of row 0 share one psalmody.
    // With it, hours 0 and 2 take gradual psalmody while hour 1 keeps the day's.
    const Case cases[] = {
        { false, 0, 0, mondayMidday },
        { false, 1, 0, mondayMidday },
        { false, 2, 0, mondayMidday },
        { true, 0, 0, Shown::terceGradual },
        { true, 1, 0, mondayMidday },
        { true, 2, 0, Shown::noneGradual },
        // Holy Trinity and Christ the King: one Midday psalmody.
        { false, 2, 237, trinityMidday },
        { true, 0, 230, Shown::terceGradual },
        { true, 1, 230, trinityMidday },
        // Corpus Christi holds the three gradual parts itself.
        { false, 0, 238, Shown::terceGradual },
        { false, 1, 238, Shown::sextGradual },
        { true, 2, 239, Shown::noneGradual },
    };
    // Each case builds from a fresh context, so one case's flag never reaches the next. The
    // streamed values name a failing case.
    for (const Case &c : cases) {
        OfficeLists::BuildContext ctx = context("2026-03-10 09:30", OrdinaryList, LittleHours, c.littleHour);
        ctx.options.pComplementPs = c.complementary;
        build(ctx);
        EXPECT_EQ(psalms(c.row), c.shown) << c.complementary << c.littleHour << c.row;
    }
}

TEST_F(OfficeListsTest, EasterVespersUnderBothAscensionOptions)
{
    OfficeLists::BuildContext ctx = context("2026-03-10 09:30", EasterList, Vespers);
    ctx.options.pAscension = true;
    build(ctx);
    // With pAscension set, row 39 stays the sixth-week Thursday and Ascension sits at row 42.
    // Cleared, Ascension takes row 39 and row 42 reverts to the seventh Sunday, so the option
    // moves the feast by three rows.
    ASSERT_EQ(list.rowCount(), 50);
    EXPECT_EQ(list.cell(39, 0), u"6th Week - Thursday"_s);
    EXPECT_EQ(list.cell(42, 0), u"Ascension"_s);
    EXPECT_EQ(list.cell(42, 2), u"Ps 117:1-2 / Ps 47:2-10"_s);
    EXPECT_EQ(list.cellTag(42, 2).toString(), u"সাম*১১৭:১-২#সাম*৪৭:২-১০"_s);
    // The Thursday's own Vespers psalmody stays on row 39 once the feast has moved to row 42.
    EXPECT_EQ(psalms(39), u"Ps 72:1-11 | Ps 72:12-19 | Rv 11:17-18; 12:10-12"_s);

    ctx.options.pAscension = false;
    // Rebuilding the same context with only the flag cleared lays the table out again.
    build(ctx);
    EXPECT_EQ(list.cell(39, 0), u"Ascension"_s);
    EXPECT_EQ(list.cell(42, 0), u"7th Week - Sunday"_s);
    EXPECT_EQ(list.cell(39, 2), u"Ps 117:1-2 / Ps 47:2-10"_s);
    EXPECT_EQ(list.cell(42, 1), u"Ps 113:1-9 / Ps 110:1-5, 7"_s);
}

TEST_F(OfficeListsTest, LentBeginsWithTheLastDaysOfWeekFour)
{
    build(context("2026-03-10 09:30", LentList, Lauds));
    // Ash Wednesday's Lauds are those of Friday, Week III.
    EXPECT_EQ(psalms(0), u"Ps 51:3-21 | Jr 14:17-21 | Ps 100:1-5"_s);
    // Column 2 is the second psalmody part, the Jeremiah canticle in psalms(0), so its tag is a
    // single reference.
    EXPECT_EQ(list.cellTag(0, 2).toString(), u"যেরে*১৪:১৭-২১"_s);
    EXPECT_EQ(psalms(1), u"Ps 143:1-11 | Is 66:10-14 | Ps 147:1-11"_s);
    build(context("2026-03-10 09:30", LentList, Vespers));
    // Rows count days from Ash Wednesday at row 0, so row 3 is Saturday and row 4 the first
    // Sunday.
    EXPECT_EQ(psalms(3), u" |  | "_s); // the Saturday after Ash Wednesday
    EXPECT_EQ(list.cell(4, 1), u"Ps 141:1-9 / Ps 110:1-5, 7"_s);
}

// 17 to 24 December take psalter week III up to the Fourth Sunday, week IV from it.
TEST_F(OfficeListsTest, LateAdventDaysByTheirWeekdays)
{
    const QString weekThreeSunday = u"Ps 93:1-5 | Dn 3:57-88, 56 | Ps 148:1-14"_s;
    const QString weekThreeThursday = u"Ps 87:1-7 | Is 40:10-17 | Ps 99:1-9"_s;
    const QString weekThreeSaturday = u"Ps 119:145-152 | Ws 9:1-6, 9-11 | Ps 117:1-2"_s;

    // 2026: 17 December is a Thursday, the Fourth Sunday 20 December.
    build(context("2026-06-01 10:00", AdventList, Lauds));
    // Rows are fixed by date: row 21 is 17 December and row 28 is 24 December. In 2026, rows 21,
    // 23 and 24 are therefore Thursday, Saturday and the Fourth Sunday.
    EXPECT_EQ(psalms(21), weekThreeThursday);
    EXPECT_EQ(psalms(23), weekThreeSaturday);
    EXPECT_EQ(psalms(24), sundayLaudsWeekTwo); // week IV Sunday, the same as week II
    build(context("2026-06-01 10:00", AdventList, Vespers));
    // Rows 23 and 28 show no Vespers psalmody in 2026.
    EXPECT_EQ(psalms(23), u" |  | "_s);
    EXPECT_EQ(psalms(28), u" |  | "_s);
    EXPECT_EQ(list.cell(24, 1), u"Ps 122:1-9 / Ps 110:1-5, 7"_s);
    EXPECT_EQ(list.cellTag(24, 1).toString(), u"সাম*১২২:১-৯#সাম*১১০:১-৫, ৭"_s);
    // Column 3 of the Sunday row holds its canticle alternatives.
    EXPECT_EQ(list.cell(24, 3), u"Ph 2:6-11 / Rv 19:1-2, 5-7"_s);

    // 2023: 17 December is the Third Sunday, 24 December the Fourth.
    build(context("2023-02-01 10:00", AdventList, Lauds));
    // With 17 December a Sunday, row 21 takes week III Sunday and row 27, Saturday 23 December,
    // takes week III Saturday. Row 28 is the Fourth Sunday, so it has week IV's Sunday.
    EXPECT_EQ(psalms(21), weekThreeSunday);
    EXPECT_EQ(psalms(27), weekThreeSaturday);
    EXPECT_EQ(psalms(28), sundayLaudsWeekTwo);
    build(context("2023-02-01 10:00", AdventList, Vespers));
    EXPECT_EQ(list.cell(21, 1), u"Ps 113:1-9 / Ps 110:1-5, 7"_s);
    EXPECT_EQ(psalms(27), u" |  | "_s);
    EXPECT_EQ(psalms(28), u" |  | "_s);

    // 2029 in Bangla: Monday 17 December, week III.
    options.pLanguage = true;
    // With pLanguage set, the display form uses Bangla book names and digits with a space after
    // the book, while psalmTags keeps '*'.
    build(context("2029-10-01 10:00", AdventList, Lauds));
    EXPECT_EQ(psalms(21), u"সাম ৮৪:২-১৩ | ইশা ২:২-৫ | সাম ৯৬:১-১৩"_s);
    EXPECT_EQ(psalmTags(21), u"সাম*৮৪:২-১৩ | ইশা*২:২-৫ | সাম*৯৬:১-১৩"_s);
}

TEST_F(OfficeListsTest, LittleHoursOfLateDecember)
{
    // 29 December 2026 is a Tuesday.
    build(context("2026-06-01 10:00", ChristmasList, LittleHours, 1));
    // Rows 2 to 4 are 29 to 31 December, Tuesday to Thursday in 2026, and each takes its own
    // weekday's Sext psalmody.
    EXPECT_EQ(psalms(2), u"Ps 119:1-8 | Ps 13:2-6 | Ps 14:1-7"_s);
    EXPECT_EQ(psalms(3), u"Ps 119:9-16 | Ps 17:1-9 | Ps 17:10-15"_s);
    EXPECT_EQ(psalms(4), u"Ps 119:17-24 | Ps 25:1-11 | Ps 25:12-22"_s);
    EXPECT_EQ(psalmTags(2), u"সাম*১১৯:১-৮ | সাম*১৩:২-৬ | সাম*১৪:১-৭"_s);

    OfficeLists::BuildContext ctx = context("2026-06-01 10:00", ChristmasList, LittleHours, 2);
    ctx.options.pComplementPs = true;
    build(ctx);
    // With the complementary flag at hour 2, all three days give the None gradual psalmody,
    // whatever the weekday.
    for (int r = 2; r <= 4; ++r)
        EXPECT_EQ(psalms(r), Shown::noneGradual) << r;

    build(context("2026-06-01 10:00", ChristmasList, Vespers));
    EXPECT_EQ(psalms(2), u"Ps 110:1-5, 7 | Ps 130:1-8 | Col 1:3, 12-20"_s);
    // Row 4, 31 December, has no Vespers psalmody.
    EXPECT_EQ(psalms(4), u" |  | "_s);
}

TEST_F(OfficeListsTest, ChristmasWeekRule)
{
    struct Case
    {
        QDate today;
        int week;
    };
    // Each date is paired with the value christmasWeek must return. The dates cover early January
    // on both sides of the first Sunday as well as dates later in the year.
    const Case cases[] = {
        { QDate(2026, 1, 3), 0 }, // the first Sunday is 4 January
        { QDate(2026, 1, 4), 1 },
        { QDate(2026, 12, 20), 1 },
        { QDate(2026, 3, 2), 0 },
        { QDate(2023, 1, 1), 1 }, // 1 January a Sunday
        { QDate(2023, 12, 31), 1 },
        { QDate(2024, 1, 5), 0 }, // no Sunday from 1 to 5 January
        { QDate(2024, 2, 6), 1 },
        { QDate(2029, 7, 5), 0 },
    };
    // The ISO date is streamed so a failing case shows its date.
    for (const Case &c : cases)
        EXPECT_EQ(christmasWeek(c.today), c.week) << c.today.toString(Qt::ISODate).toStdString();
}

TEST_F(OfficeListsTest, EarlyJanuaryTakesOneWeekOfThePsalter)
{
    // 2 January 2026 is a Friday; 4 January a Sunday.
    build(context("2026-01-03 10:00", ChristmasList, Lauds));
    EXPECT_EQ(psalms(7), u"Ps 51:3-21 | Is 45:15-25 | Ps 100:1-5"_s); // week I Friday
    EXPECT_EQ(psalms(9), Shown::sundayLaudsWeekOne);
    EXPECT_EQ(psalms(14), mondayWeekOne);

    // Built from 3 January, when christmasWeek gives 0, the rows take week I. Built from 4
    // January, when it gives 1, the same rows take week II, so the build date picks the week.
    build(context("2026-01-04 10:00", ChristmasList, Lauds));
    EXPECT_EQ(psalms(7), u"Ps 51:3-21 | Hab 3:2-4, 13, 15-19 | Ps 147:12-20"_s); // week II Friday
    EXPECT_EQ(psalms(9), sundayLaudsWeekTwo);
    EXPECT_EQ(psalms(14), mondayWeekTwo);
    // "Friday or 11 January": the Friday entry, though 11 January 2026 is a Sunday.
    EXPECT_EQ(psalms(18), u"Ps 51:3-21 | Hab 3:2-4, 13, 15-19 | Ps 147:12-20"_s);
    // Rows 13 and 20 keep week I Sunday Lauds under either build date.
    EXPECT_EQ(psalms(13), Shown::sundayLaudsWeekOne);
    EXPECT_EQ(psalms(20), Shown::sundayLaudsWeekOne);

    build(context("2026-01-04 10:00", ChristmasList, Vespers));
    EXPECT_EQ(list.cell(9, 1), u"Ps 119:105-112 / Ps 110:1-5, 7"_s);
    EXPECT_EQ(psalms(19), u" |  | "_s); // the Saturday entry
    EXPECT_EQ(list.cell(13, 1), u"Ps 135:1-12 / Ps 110:1-5, 7"_s);
    // Vespers tags join the two alternatives with '#' in Bangla notation, as elsewhere.
    EXPECT_EQ(list.cellTag(13, 1).toString(), u"সাম*১৩৫:১-১২#সাম*১১০:১-৫, ৭"_s);
    EXPECT_EQ(list.cell(20, 3), u"1 Tm 3:16 / Rv 15:3-4"_s);

    // With the complementary flag, Sext (hour 1) keeps rows 13 and 20's own psalmody.
    OfficeLists::BuildContext ctx = context("2026-01-04 10:00", ChristmasList, LittleHours, 1);
    ctx.options.pComplementPs = true;
    build(ctx);
    EXPECT_EQ(psalms(13), u"Ps 47:2-10 | Ps 86:1-10 | Ps 98:1-8"_s);
    EXPECT_EQ(psalms(20), u"Ps 118:1-9 | Ps 118:10-18 | Ps 118:19-29"_s);
    // Changing littleHour on the same context and rebuilding gives Terce, where both rows switch
    // to the gradual psalmody.
    ctx.littleHour = 0;
    build(ctx);
    EXPECT_EQ(psalms(13), Shown::terceGradual);
    EXPECT_EQ(psalms(20), Shown::terceGradual);
}

} // namespace
