// ---- Psalm tables of the Office ----
#include "office/psalmtables.h"
#include "text/biblereference.h"
#include "text/books.h"
#include "text/readingtable.h"
#include "text/script.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace PsalmTables;

// The Lauds line of Sunday, Week I, in the tables' notation: psalms joined by '%', each written as
// a book tag, '*' and chapter:verses in Bengali digits. Its display form is "Ps 63:2-9 + Dn
// 3:57-88, 56 + Ps 149:1-9", and it recurs as the Lauds line of the feasts, commons and
// single-feast tables.
const QString kLaudsI = QStringLiteral("সাম*৬৩:২-৯%দা*৩:৫৭-৮৮, ৫৬%সাম*১৪৯:১-৯");
// Whole lines that stand in place of a psalm list. shown() returns them unchanged, and the shape
// test skips them when it counts psalms; referencesOf() drops what is left of them after splitting
// at '%'.
const QStringList kMarkers = { "^^^", "%%%", "%%%A", "%%%M", "%%%Xst", "%%%Xsa" };

// Day-Hours psalm tables: entries at "/", three lines each.
QList<QStringList> entriesOf(const QString &table)
{
    QList<QStringList> entries;
    // QString::split keeps empty parts by default, and that default is what keeps the trailing
    // empty item.
    for (const QString &entry : table.split(u'/'))
        entries.append(entry.split(u'\n'));
    return entries;
}

// The days of a four-week psalter of the day Hours, Sunday of week I first.
QList<QStringList> psalterDays()
{
    QList<QStringList> days;
    for (const QString &week : fourWeekPsalter().split(QStringLiteral("[]")))
        days.append(entriesOf(week));
    return days;
}

// A trailing empty item stays if the table ends with a line break, so the exact-list comparisons
// also reject a stray final newline.
QStringList linesOf(const QString &table)
{
    return table.split(u'\n');
}

// Pairs a table's text with a name. The name is used for SCOPED_TRACE and, in the notation test,
// to recognise the Compline table, whose rows open with labels.
struct NamedTable
{
    const char *name;
    QString text;
};

// Builds every table the notation test walks, fresh on each call. The five complementary sets are
// joined by line breaks into one text so they are checked together. The tag "B" yields an empty
// string and is left out, since an empty table would fail the first assertion.
QList<NamedTable> allTables()
{
    return {
        { "psalter", fourWeekPsalter() },
        { "week one midday", weekOneMiddayTable() },
        { "advent", adventHoursPsalms() },
        { "christmas", christmasHoursPsalms() },
        { "lent", lentHoursPsalms() },
        { "easter", easterHoursPsalms() },
        { "easter opt", easterHoursPsalmsOpt() },
        { "feasts", feastsHoursPsalms() },
        { "ordinary feasts", ordinaryFeastsHoursPsalms() },
        { "king", kingHoursPsalms() },
        { "epiphany", epiphanyBaptismHoursPsalms() },
        { "christmas octave", christmasOctavePsalmody() },
        { "commons readings", commonsReadings() },
        { "commons psalms", commonsPsalms() },
        { "matins ordinary psalter", ordinaryMatinsPsalter() },
        { "matins season psalter", seasonMatinsPsalter() },
        { "matins advent", adventMatinsPsalms() },
        { "matins christmas", christmasMatinsPsalms() },
        { "matins lent", lentMatinsPsalms() },
        { "matins easter", easterMatinsPsalms() },
        { "matins easter opt", easterMatinsPsalmsOpt() },
        { "matins ordinary feasts", ordinaryFeastsMatinsPsalms() },
        { "matins king", kingMatinsPsalms() },
        { "matins epiphany", epiphanyBaptismMatinsPsalms() },
        { "matins commons", matinsCommons() },
        { "compline", complineTable() },
        { "invitatory", invitatoryLine() },
        { "complementary",
            complementaryPsalmody() + u'\n' + complementaryPsalmody("Xst") + u'\n' + complementaryPsalmody("Xsa")
                + u'\n' + complementaryPsalmody("A") + u'\n' + complementaryPsalmody("M") },
    };
}

// Every text of a table that is neither a layer, a tag nor a marker.
QStringList referencesOf(const QString &table)
{
    // Fields are cut at line breaks, '/', '#', '%', '$' and the week separator "[]", and empty
    // fields are skipped. A marker such as "%%%A" therefore leaves only "A", while "^^^" stays
    // whole; that is why both appear in the word list.
    static const QRegularExpression separators(QStringLiteral("[\n/#%$]|\\[\\]"));
    // These are entry tags of the commons tables and the leftovers of markers. Matching is exact,
    // so a field equal to one of these words is dropped, but a reference that merely contains one
    // is kept.
    static const QStringList words = { "endofarraytobekept", "church", "Xst", "BVM", "apostles", "martyrs", "martyrone",
        "pastors", "doctors", "priests", "virgins", "saintsM", "saintsF", "^^^", "Xsa", "A", "M" };
    QStringList refs;
    // Example: kLaudsI gives three fields, one per psalm. The ", 56" in the Daniel reference holds
    // no separator, so it stays inside that field.
    for (const QString &field : table.split(separators, Qt::SkipEmptyParts)) {
        if (!words.contains(field))
            refs.append(field);
    }
    return refs;
}

// The Compline table without the label that opens each row.
QString withoutLabels(const QString &table)
{
    QStringList rows;
    for (const QString &row : table.split(u'\n'))
        rows.append(row.section(u'%', 1));
    return rows.join(u'\n');
}

// The display form the tables are listed in: "a + b + c", "I: … / II: …",
// "Terce: … / Sext: … / None: …", a marker as it stands, "(none)".
QString shown(const QString &line)
{
    // An empty line is listed as "(none)"; this covers the trailing item that a Saturday has in
    // its Vespers slot.
    if (line.isEmpty())
        return QStringLiteral("(none)");
    // Markers are checked before any splitting, because splitting "%%%" at '%' would produce empty
    // psalm parts.
    if (kMarkers.contains(line))
        return line;
    QStringList parts;
    // '#' separates sets within a line and '%' separates psalms within a set. Each psalm is passed
    // through BibleRef::displayForm, and the psalms of a set are joined with " + ".
    for (const QString &part : line.split(u'#')) {
        QStringList psalms;
        for (const QString &psalm : part.split(u'%'))
            psalms.append(BibleRef::displayForm(psalm));
        parts.append(psalms.join(QStringLiteral(" + ")));
    }
    // Two sets are shown as first and second Vespers and three as Terce, Sext and None; Sunday,
    // Week I Vespers, for example, splits into two sets and shows as "I: … / II: …". Any other
    // count returns only the first set, which for a line with one set is the whole line.
    if (parts.size() == 2)
        return QStringLiteral("I: %1 / II: %2").arg(parts[0], parts[1]);
    if (parts.size() == 3)
        return QStringLiteral("Terce: %1 / Sext: %2 / None: %3").arg(parts[0], parts[1], parts[2]);
    return parts[0];
}

// Before each test, Module1's digit and book tables are filled; after each test, the Bangla and
// Latin book-tag lists are cleared.
class PsalmTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::fillDigitTables();
        Module1::fillBookTables();
    }
    void TearDown() override
    {
        Module1::banglaBooksTags.clear();
        Module1::latinBooksTags.clear();
    }
};

} // namespace

// Checks the notation shared by all tables: no carriage returns and no Latin digits, since numbers
// are written in Bengali digits. It also requires the precomposed U+09DF instead of its
// two-code-point form, and every remaining field must parse as a reference with a book index from
// 0 to 72.
TEST_F(PsalmTablesTest, EveryTableIsInTheNotation)
{
    static const QRegularExpression latinDigit(QStringLiteral("[0-9]"));
    for (const NamedTable &table : allTables()) {
        SCOPED_TRACE(table.name);
        // ASSERT leaves the whole test, not just this table, so an empty table stops the checks on
        // every table listed after it.
        ASSERT_FALSE(table.text.isEmpty());
        EXPECT_FALSE(table.text.contains(u'\r'));
        EXPECT_FALSE(table.text.contains(latinDigit));
        // "য়" stays one code point (U+09DF), never য followed by the nukta.
        EXPECT_FALSE(table.text.contains(QStringLiteral("\u09af\u09bc")));
        // Compline rows begin with a label that is not a reference, so that table is stripped of
        // its labels first.
        const QStringList refs
            = referencesOf(QLatin1String(table.name) == "compline" ? withoutLabels(table.text) : table.text);
        EXPECT_FALSE(refs.isEmpty());
        for (const QString &ref : refs) {
            const auto parsed = BibleRef::parse(ref);
            ASSERT_TRUE(parsed.has_value()) << ref.toStdString();
            EXPECT_GE(parsed->book, 0);
            EXPECT_LT(parsed->book, 73);
        }
    }
}

TEST_F(PsalmTablesTest, TheDayHoursPsalterHasFourWeeksOfSevenDays)
{
    // ReadingTable::weeks must find four weeks, and psalterDays, splitting the same text at "[]"
    // and '/', must find 28 days.
    const QStringList weeks = ReadingTable::weeks(fourWeekPsalter());
    ASSERT_EQ(weeks.size(), 4);
    const QList<QStringList> days = psalterDays();
    ASSERT_EQ(days.size(), 28);
    for (int n = 0; n < 28; ++n) {
        SCOPED_TRACE(n);
        // Weeks start on Sunday, so n % 7 == 6 picks the Saturdays; n = 13, for example, is
        // Saturday of Week II.
        const bool saturday = n % 7 == 6;
        const QStringList &day = days[n];
        // Every line is closed by a line end; a Saturday has no Vespers line.
        ASSERT_EQ(day.size(), saturday ? 3 : 4);
        // The empty last item comes from the closing line break. On a Saturday it sits in the
        // Vespers slot; on other days it is the fourth item.
        EXPECT_TRUE(day.last().isEmpty());
        // Lauds and the Middle Hour each hold three psalms, and the Middle Hour line holds a
        // single set.
        EXPECT_EQ(ReadingTable::psalms(day[0]).size(), 3);
        EXPECT_EQ(ReadingTable::psalms(day[1]).size(), 3);
        EXPECT_FALSE(day[1].contains(u'#'));
        // Only Sundays (n % 7 == 0) have one '#' in Vespers, which splits first from second
        // Vespers; the other days hold a single set.
        if (!saturday)
            EXPECT_EQ(day[2].count(u'#'), n % 7 == 0 ? 1 : 0);
    }
    // Weeks II to IV begin right after a line end.
    EXPECT_EQ(fourWeekPsalter().count(QStringLiteral("\n[]")), 3);
}

// Compares all 28 days, hour by hour, with the listed display forms. It then pins the raw notation
// of a few lines, so the tags and spacing are fixed and not only their display.
TEST_F(PsalmTablesTest, TheDayHoursPsalterReadsAsListed)
{
    // Rows are days 0 to 27 from Sunday of Week I, and the columns are Lauds, Middle Hour and
    // Vespers. The Saturday rows show "(none)" because their third item is the empty trailing
    // string.
    const char *listed[][3] = {
        { "Ps 63:2-9 + Dn 3:57-88, 56 + Ps 149:1-9", "Ps 118:1-9 + Ps 118:10-18 + Ps 118:19-29",
            "I: Ps 141:1-9 + Ps 142:2-8 + Ph 2:6-11 / II: Ps 110:1-5, 7 + Ps 114:1-8 + Rv 19:1-2, 5-7" },
        { "Ps 5:2-10, 12-13 + 1 Ch 29:10-13 + Ps 29:1-11", "Ps 19:8-15 + Ps 7:1-10 + Ps 7:11-18",
            "Ps 11:1-7 + Ps 15:1-5 + Ep 1:3-10" },
        { "Ps 24:1-10 + Tb 13:2-10 + Ps 33:1-22", "Ps 119:1-8 + Ps 13:2-6 + Ps 14:1-7",
            "Ps 20:2-10 + Ps 21:2-8, 14 + Rv 4:11; 5:9-10, 12" },
        { "Ps 36:2-13 + Jdt 16:1-2, 13-15 + Ps 47:2-10", "Ps 119:9-16 + Ps 17:1-9 + Ps 17:10-15",
            "Ps 27:1-6 + Ps 27:7-14 + Col 1:3, 12-20" },
        { "Ps 57:2-12 + Jr 31:10-14 + Ps 48:2-15", "Ps 119:17-24 + Ps 25:1-11 + Ps 25:12-22",
            "Ps 30:2-13 + Ps 32:1-11 + Rv 11:17-18; 12:10-12" },
        { "Ps 51:3-21 + Is 45:15-25 + Ps 100:1-5", "Ps 119:25-32 + Ps 26:1-12 + Ps 28:1-3, 6-9",
            "Ps 41:2-14 + Ps 46:2-12 + Rv 15:3-4" },
        { "Ps 119:145-152 + Ex 15:1-4, 8-13, 17-18 + Ps 117:1-2", "Ps 119:33-40 + Ps 34:2-11 + Ps 34:12-23", "(none)" },
        { "Ps 118:1-29 + Dn 3:52-57 + Ps 150:1-6", "Ps 23:1-6 + Ps 76:2-7 + Ps 76:8-13",
            "I: Ps 119:105-112 + Ps 16:1-11 + Ph 2:6-11 / II: Ps 110:1-5, 7 + Ps 115:1-18 + Rv 19:1-2, 5-7" },
        { "Ps 42:2-12 + Si 36:1-5, 10-13 + Ps 19:2-7", "Ps 119:41-48 + Ps 40:2-9 + Ps 40:10-14, 17-18",
            "Ps 45:2-10 + Ps 45:11-18 + Ep 1:3-10" },
        { "Ps 43:1-5 + Is 38:10-14, 17-20 + Ps 65:2-14", "Ps 119:49-56 + Ps 53:2-7 + Ps 54:1-6, 8-9",
            "Ps 49:1-13 + Ps 49:14-21 + Rv 4:11; 5:9-10, 12" },
        { "Ps 77:2-21 + 1 S 2:1-10 + Ps 97:1-12", "Ps 119:57-64 + Ps 55:2-12 + Ps 55:13-15, 17-24",
            "Ps 62:2-13 + Ps 67:2-8 + Col 1:3, 12-20" },
        { "Ps 80:2-20 + Is 12:1-6 + Ps 81:2-17", "Ps 119:65-72 + Ps 56:2-7, 9-14 + Ps 57:2-12",
            "Ps 72:1-11 + Ps 72:12-19 + Rv 11:17-18; 12:10-12" },
        { "Ps 51:3-21 + Hab 3:2-4, 13, 15-19 + Ps 147:12-20", "Ps 119:73-80 + Ps 59:2-5, 10-11, 17-18 + Ps 60:3-14",
            "Ps 116:1-9 + Ps 121:1-8 + Rv 15:3-4" },
        { "Ps 92:2-16 + Dt 32:1-12 + Ps 8:2-10", "Ps 119:81-88 + Ps 61:2-9 + Ps 64:2-11", "(none)" },
        { "Ps 93:1-5 + Dn 3:57-88, 56 + Ps 148:1-14", "Ps 118:1-9 + Ps 118:10-18 + Ps 118:19-29",
            "I: Ps 113:1-9 + Ps 116:10-19 + Ph 2:6-11 / II: Ps 110:1-5, 7 + Ps 111:1-10 + Rv 19:1-2, 5-7" },
        { "Ps 84:2-13 + Is 2:2-5 + Ps 96:1-13", "Ps 119:89-96 + Ps 71:1-13 + Ps 71:14-24",
            "Ps 123:1-4 + Ps 124:1-8 + Ep 1:3-10" },
        { "Ps 85:2-14 + Is 26:1-4, 7-9, 12 + Ps 67:2-8", "Ps 119:97-104 + Ps 74:1-12 + Ps 74:13-23",
            "Ps 125:1-5 + Ps 131:1-3 + Rv 4:11; 5:9-10, 12" },
        { "Ps 86:1-17 + Is 33:13-16 + Ps 98:1-8", "Ps 119:105-112 + Ps 70:2-6 + Ps 75:2-11",
            "Ps 126:1-6 + Ps 127:1-5 + Col 1:3, 12-20" },
        { "Ps 87:1-7 + Is 40:10-17 + Ps 99:1-9", "Ps 119:113-120 + Ps 79:1-5, 8-11, 13 + Ps 80:2-20",
            "Ps 132:1-10 + Ps 132:11-18 + Rv 11:17-18; 12:10-12" },
        { "Ps 51:3-21 + Jr 14:17-21 + Ps 100:1-5", "Ps 22:2-12 + Ps 22:13-23 + Ps 22:24-32",
            "Ps 135:1-12 + Ps 135:13-21 + Rv 15:3-4" },
        { "Ps 119:145-152 + Ws 9:1-6, 9-11 + Ps 117:1-2", "Ps 119:121-128 + Ps 34:2-11 + Ps 34:12-23", "(none)" },
        { "Ps 118:1-29 + Dn 3:52-57 + Ps 150:1-6", "Ps 23:1-6 + Ps 76:2-7 + Ps 76:8-13",
            "I: Ps 122:1-9 + Ps 130:1-8 + Ph 2:6-11 / II: Ps 110:1-5, 7 + Ps 112:1-10 + Rv 19:1-2, 5-7" },
        { "Ps 90:1-17 + Is 42:10-16 + Ps 135:1-12", "Ps 119:129-136 + Ps 82:1-8 + Ps 120:1-7",
            "Ps 136:1-10 + Ps 136:11-26 + Ep 1:3-10" },
        { "Ps 101:1-8 + Dn 3:26-27, 29, 34-41 + Ps 144:1-10", "Ps 119:137-144 + Ps 88:2-8 + Ps 88:9-19",
            "Ps 137:1-6 + Ps 138:1-8 + Rv 4:11; 5:9-10, 12" },
        { "Ps 108:2-14 + Is 61:10-11; 62:1-5 + Ps 146:1-10", "Ps 119:145-152 + Ps 94:1-11 + Ps 94:12-23",
            "Ps 139:1-12 + Ps 139:13-18, 23-24 + Col 1:3, 12-20" },
        { "Ps 143:1-11 + Is 66:10-14 + Ps 147:1-11", "Ps 119:153-160 + Ps 128:1-6 + Ps 129:1-6",
            "Ps 144:1-8 + Ps 144:9-15 + Rv 11:17-18; 12:10-12" },
        { "Ps 51:3-21 + Tb 13:10-13, 15, 16-17 + Ps 147:12-20", "Ps 119:161-168 + Ps 133:1-3 + Ps 140:1-9, 13-14",
            "Ps 145:1-13 + Ps 145:14-21 + Rv 15:3-4" },
        { "Ps 92:2-16 + Ezk 36:24-28 + Ps 8:1-10", "Ps 119:169-176 + Ps 45:2-10 + Ps 45:11-18", "(none)" },
    };
    const QList<QStringList> days = psalterDays();
    for (int n = 0; n < 28; ++n) {
        SCOPED_TRACE(n);
        for (int hour = 0; hour < 3; ++hour)
            EXPECT_EQ(shown(days[n][hour]).toStdString(), listed[n][hour]);
    }
    // These raw checks cover Sunday Week I (all hours), Saturday Week I (day 6) and the Vespers of
    // Sunday Week IV (day 21 = 7 × 3 + 0).
    EXPECT_EQ(days[0][0], kLaudsI);
    EXPECT_EQ(days[0][1], "সাম*১১৮:১-৯%সাম*১১৮:১০-১৮%সাম*১১৮:১৯-২৯");
    EXPECT_EQ(days[0][2], "সাম*১৪১:১-৯%সাম*১৪২:২-৮%ফিলি*২:৬-১১#সাম*১১০:১-৫, ৭%সাম*১১৪:১-৮%প্রকাশ*১৯:১-২, ৫-৭");
    EXPECT_EQ(days[6][0], "সাম*১১৯:১৪৫-১৫২%যাত্রা*১৫:১-৪, ৮-১৩, ১৭-১৮%সাম*১১৭:১-২");
    EXPECT_EQ(days[6][1], "সাম*১১৯:৩৩-৪০%সাম*৩৪:২-১১%সাম*৩৪:১২-২৩");
    EXPECT_EQ(days[21][2], "সাম*১২২:১-৯%সাম*১৩০:১-৮%ফিলি*২:৬-১১#সাম*১১০:১-৫, ৭%সাম*১১২:১-১০%প্রকাশ*১৯:১-২, ৫-৭");
}

TEST_F(PsalmTablesTest, WeekOneMiddayIsTheMiddayOfPsalterWeekOne)
{
    // The table holds the Week I Middle Hour lines, Sunday to Saturday, with no closing line
    // break.
    const QStringList lines = linesOf(weekOneMiddayTable());
    EXPECT_EQ(lines,
        QStringList({ "সাম*১১৮:১-৯%সাম*১১৮:১০-১৮%সাম*১১৮:১৯-২৯", "সাম*১৯:৮-১৫%সাম*৭:১-১০%সাম*৭:১১-১৮",
            "সাম*১১৯:১-৮%সাম*১৩:২-৬%সাম*১৪:১-৭", "সাম*১১৯:৯-১৬%সাম*১৭:১-৯%সাম*১৭:১০-১৫",
            "সাম*১১৯:১৭-২৪%সাম*২৫:১-১১%সাম*২৫:১২-২২", "সাম*১১৯:২৫-৩২%সাম*২৬:১-১২%সাম*২৮:১-৩, ৬-৯",
            "সাম*১১৯:৩৩-৪০%সাম*৩৪:২-১১%সাম*৩৪:১২-২৩" }));
    // Each line must equal item 1 of the matching psalter day, so editing one table without the
    // other fails here.
    const QList<QStringList> days = psalterDays();
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(lines[d], days[d][1]) << d;
}

TEST_F(PsalmTablesTest, ComplementaryPsalmodyHasItsFiveSets)
{
    // The standard set has three '#'-separated parts, which shown() lists as Terce, Sext and None.
    const QString standard = "সাম*১২০:১-৭%সাম*১২১:১-৮%সাম*১২২:১-৯#সাম*১২৩:১-৪%সাম*১২৪:১-৮%সাম*১২৫:১-৫#"
                             "সাম*১২৬:১-৬%সাম*১২৭:১-৫%সাম*১২৮:১-৬";
    EXPECT_EQ(complementaryPsalmody(), standard);
    // With "Xst" the first part is empty, so the text begins with '#'.
    EXPECT_EQ(complementaryPsalmody("Xst"), "#সাম*১২৩:১-৪%সাম*১২৪:১-৮%সাম*১২৫:১-৫#সাম*১২৬:১-৬%সাম*১২৭:১-৫%সাম*১২৮:১-৬");
    // Each variant replaces single psalms of the standard set. "Xsa" puts Ps 129 third in the
    // first part, "A" puts Ps 129 first in the third part, and "M" makes the "Xsa" change and also
    // puts Ps 131 second in the third part.
    EXPECT_EQ(complementaryPsalmody("Xsa"),
        "সাম*১২০:১-৭%সাম*১২১:১-৮%সাম*১২৯:১-৮#সাম*১২৩:১-৪%সাম*১২৪:১-৮%"
        "সাম*১২৫:১-৫#সাম*১২৬:১-৬%সাম*১২৭:১-৫%সাম*১২৮:১-৬");
    EXPECT_EQ(complementaryPsalmody("A"),
        "সাম*১২০:১-৭%সাম*১২১:১-৮%সাম*১২২:১-৯#সাম*১২৩:১-৪%সাম*১২৪:১-৮%"
        "সাম*১২৫:১-৫#সাম*১২৯:১-৮%সাম*১২৭:১-৫%সাম*১২৮:১-৬");
    EXPECT_EQ(complementaryPsalmody("M"),
        "সাম*১২০:১-৭%সাম*১২১:১-৮%সাম*১২৯:১-৮#সাম*১২৩:১-৪%সাম*১২৪:১-৮%"
        "সাম*১২৫:১-৫#সাম*১২৬:১-৬%সাম*১৩১:১-৩%সাম*১২৮:১-৬");
    // A tag with no set of its own yields an empty string.
    EXPECT_TRUE(complementaryPsalmody("B").isEmpty());
}

TEST_F(PsalmTablesTest, DayHoursTablesHaveTheirEntriesAndLines)
{
    // The expected layout of one day-Hours table: how many entries it has, which entries have an
    // empty Vespers line, and which entries hold two '#'-separated Vespers sets.
    struct Shape
    {
        const char *name;
        QString text;
        int entries;
        QList<int> emptyVespers;
        QList<int> twoVespers;
    };
    // Example: advent has 21 entries, with empty Vespers at 6 and 13 (the Saturdays) and two sets
    // at 0, 7, 14 and 20 (the Sundays).
    const Shape shapes[] = {
        { "advent", adventHoursPsalms(), 21, { 6, 13 }, { 0, 7, 14, 20 } },
        { "christmas", christmasHoursPsalms(), 7, { 4 }, { 0, 1, 5, 6 } },
        { "lent", lentHoursPsalms(), 46, { 3, 10, 17, 24, 31, 38 }, { 4, 11, 18, 25, 32, 39 } },
        { "easter", easterHoursPsalms(), 50, { 13, 20, 27, 34, 41, 48 }, { 14, 21, 28, 35, 39, 42, 49 } },
        { "easter opt", easterHoursPsalmsOpt(), 50, { 13, 20, 27, 34, 41, 48 }, { 14, 21, 28, 35, 42, 49 } },
        { "feasts", feastsHoursPsalms(), 42, {}, { 2, 4, 5, 14, 15, 19, 21, 25, 33, 35, 38 } },
        { "ordinary feasts", ordinaryFeastsHoursPsalms(), 3, {}, { 0, 1, 2 } },
        { "king", kingHoursPsalms(), 1, {}, { 0 } },
        { "epiphany", epiphanyBaptismHoursPsalms(), 2, {}, { 0, 1 } },
    };
    for (const Shape &shape : shapes) {
        SCOPED_TRACE(shape.name);
        // A closing line break would add an empty item to the last entry and break the three-item
        // count below.
        EXPECT_FALSE(shape.text.endsWith(u'\n'));
        const QList<QStringList> entries = entriesOf(shape.text);
        ASSERT_EQ(entries.size(), shape.entries);
        for (int i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(i);
            const bool last = i == entries.size() - 1;
            // Each non-final entry ends in "\n/" and so carries a fourth, empty item; the final
            // entry has exactly three.
            ASSERT_EQ(entries[i].size(), last ? 3 : 4);
            if (!last)
                EXPECT_TRUE(entries[i][3].isEmpty());
            EXPECT_FALSE(entries[i][0].isEmpty());
            EXPECT_EQ(entries[i][2].isEmpty(), shape.emptyVespers.contains(i));
            const QString &vespers = entries[i][2];
            // An empty Vespers line and the "^^^" marker hold no sets, so only real Vespers lines
            // are checked for '#'.
            if (!vespers.isEmpty() && vespers != "^^^")
                EXPECT_EQ(vespers.count(u'#'), shape.twoVespers.contains(i) ? 1 : 0);
            // Every part of a line that is no marker holds three psalms.
            for (const QString &line : entries[i].mid(0, 3)) {
                if (line.isEmpty() || kMarkers.contains(line))
                    continue;
                for (const QString &part : ReadingTable::alternatives(line))
                    EXPECT_EQ(ReadingTable::psalms(part).size(), 3) << line.toStdString();
            }
        }
    }
}

TEST_F(PsalmTablesTest, SeasonTablesFollowThePsalter)
{
    const QList<QStringList> days = psalterDays();
    // An entry copies psalter day n; a Saturday's Vespers line stays empty.
    auto same = [&](const QStringList &entry, int n) {
        // A Saturday's copy must have an empty Vespers line; for n = 6, for example, entry[2] is
        // compared with an empty QString.
        return entry[0] == days[n][0] && entry[1] == days[n][1] && entry[2] == (n % 7 == 6 ? QString() : days[n][2]);
    };
    const QList<QStringList> advent = entriesOf(adventHoursPsalms());
    // Advent entries 0 to 19 copy psalter days 0 to 19. Entry 20 skips day 20 and copies day 21,
    // Sunday of Week IV.
    for (int r = 0; r < 20; ++r)
        EXPECT_TRUE(same(advent[r], r)) << "advent " << r;
    EXPECT_TRUE(same(advent[20], 21));

    const QList<QStringList> lent = entriesOf(lentHoursPsalms());
    // After Ash Wednesday, Lent entries 1 to 3 copy days 25 to 27, the last three days of Week IV.
    for (int r = 1; r < 4; ++r)
        EXPECT_TRUE(same(lent[r], 24 + r)) << "lent " << r;
    for (int r = 4; r < 44; ++r)
        EXPECT_TRUE(same(lent[r], (r - 4) % 28)) << "lent " << r;
    // Ash Wednesday: the Lauds of Friday, Week III, the rest of Wednesday, Week IV.
    EXPECT_EQ(lent[0],
        QStringList({ "সাম*৫১:৩-২১%যেরে*১৪:১৭-২১%সাম*১০০:১-৫", "সাম*১১৯:১৪৫-১৫২%সাম*৯৪:১-১১%সাম*৯৪:১২-২৩",
            "সাম*১৩৯:১-১২%সাম*১৩৯:১৩-১৮, ২৩-২৪%কল*১:৩, ১২-২০", "" }));
    // Good Friday and Holy Saturday.
    EXPECT_EQ(lent[44].mid(0, 3),
        QStringList({ "সাম*৫১:৩-২১%হাবা*৩:২-৪, ১৩, ১৫-১৯%সাম*১৪৭:১২-২০",
            "সাম*৪০:২-১৪, ১৭-১৮%সাম*৫৪:৩-৬, ৮-৯%সাম*৮৮:২-১৯", "সাম*১১৬:১০-১৯%সাম*১৪৩:১-১১%ফিলি*২:৬-১১" }));
    // Holy Saturday's Lauds is checked in raw notation; its other two lines are checked by display
    // form.
    EXPECT_EQ(lent[45][0], "সাম*৬৪:২-১১%ইশা*৩৮:১০-১৪, ১৭-২০%সাম*১৫০:১-৬");
    EXPECT_EQ(shown(lent[45][1]), "Ps 27:1-14 + Ps 30:2-13 + Ps 76:2-13");
    EXPECT_EQ(shown(lent[45][2]), "Ps 116:10-19 + Ps 143:1-11 + Ph 2:6-11");

    const QList<QStringList> easter = entriesOf(easterHoursPsalms());
    const QList<QStringList> easterOpt = entriesOf(easterHoursPsalmsOpt());
    for (int r = 0; r < 50; ++r) {
        // Entries 8 to 48 copy psalter day r % 28 (entry 30 gives day 2, for example). The one
        // exception is a special entry at index 39 in this table and at 42 in the optional table.
        if (r >= 8 && r <= 48 && r != 39)
            EXPECT_TRUE(same(easter[r], r % 28)) << "easter " << r;
        if (r >= 8 && r <= 48 && r != 42)
            EXPECT_TRUE(same(easterOpt[r], r % 28)) << "easter opt " << r;
        // Apart from those two indexes, the two Easter tables are identical entry by entry.
        if (r != 39 && r != 42)
            EXPECT_EQ(easter[r], easterOpt[r]) << r;
    }
    // The special entry has the same three lines in both tables; only its index differs.
    EXPECT_EQ(easter[39].mid(0, 3), easterOpt[42].mid(0, 3));
    EXPECT_EQ(shown(easter[39][2]),
        "I: Ps 113:1-9 + Ps 117:1-2 + Rv 11:17-18; 12:10-12 / "
        "II: Ps 110:1-5, 7 + Ps 47:2-10 + Rv 11:17-18; 12:10-12");
    EXPECT_EQ(shown(easter[0][2]), "Ps 110:1-5, 7 + Ps 114:1-8 + Rv 19:1-2, 5-7");
    EXPECT_EQ(shown(easter[3][1]), "Ps 119:9-16 + Ps 28:1-3, 6-9 + Ps 116:10-19");
    // Entry 7 repeats the three lines of entry 0, plus the empty fourth item of a non-final entry.
    EXPECT_EQ(easter[7], easter[0].mid(0, 3) + QStringList { "" });
    EXPECT_EQ(shown(easter[49][2]),
        "I: Ps 113:1-9 + Ps 147:1-11 + Rv 15:3-4 / "
        "II: Ps 110:1-5, 7 + Ps 114:1-8 + Rv 19:1-2, 5-7");

    const QList<QStringList> christmas = entriesOf(christmasHoursPsalms());
    // Christmas entry 6 copies day 7, Sunday of Week II.
    EXPECT_TRUE(same(christmas[6], 7));
    // Entry 1 takes the "%%%M" marker as its Middle Hour and has two Vespers sets.
    EXPECT_EQ(christmas[1].mid(0, 3),
        QStringList({ kLaudsI, "%%%M", "সাম*১১৩:১-৯%সাম*১৪৭:১২-২০%এফে*১:৩-১০#সাম*১২২:১-৮%সাম*১২৭:১-৫%এফে*১:৩-১০" }));
    EXPECT_EQ(shown(christmas[5][1]),
        "Terce: Ps 120:1-7 + Ps 121:1-8 + Ps 129:1-8 / Sext: Ps 123:1-4 + "
        "Ps 124:1-8 + Ps 125:1-5 / None: Ps 126:1-6 + Ps 131:1-3 + Ps 128:1-6");
    // Entries 2 to 4 have an empty Middle Hour line.
    for (int r = 2; r <= 4; ++r)
        EXPECT_TRUE(christmas[r][1].isEmpty()) << r;
}

TEST_F(PsalmTablesTest, FeastsTableReadsAsListed)
{
    // The columns are the Middle Hour and Vespers display forms of the 42 entries. Markers appear
    // as they stand because shown() passes them through unchanged.
    const char *listed[][2] = {
        { R"(%%%)", R"(Ps 116:1-9 + Ps 116:10-19 + Rv 4:11; 5:9-10, 12)" },
        { R"(%%%A)", R"(Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10)" },
        { R"(%%%)", R"(I: Ps 113:1-9 + Ps 147:12-20 + Ph 2:6-11 / II: Ps 110:1-5, 7 + Ps 130:1-8 + Col 1:3, 12-20)" },
        { R"(%%%A)", R"(Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10)" },
        { R"(Terce: Ps 120:1-7 + Ps 121:1-8 + Ps 122:1-9 / Sext: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / None: Ps 126:1-6 + Ps 127:1-5 + Ps 128:1-6)",
            R"(I: Ps 113:1-9 + Ps 146:1-10 + Ep 1:3-10 / II: Ps 15:1-5 + Ps 112:1-10 + Rv 15:3-4)" },
        { R"(Terce: Ps 120:1-7 + Ps 121:1-8 + Ps 122:1-9 / Sext: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / None: Ps 126:1-6 + Ps 127:1-5 + Ps 128:1-6)",
            R"(I: Ps 113:1-9 + Ps 147:12-20 + Ph 2:6-11 / II: Ps 116:10-19 + Ps 130:1-8 + Col 1:3, 12-20)" },
        { R"(%%%A)", R"(Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10)" },
        { R"(%%%A)", R"(Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10)" },
        { R"(%%%A)", R"(Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10)" },
        { R"(%%%M)", R"(Ps 122:1-9 + Ps 127:1-5 + Ep 1:3-10)" },
        { R"(%%%)", R"(^^^)" },
        { R"(%%%)", R"(Ps 110:1-5, 7 + Ps 111:1-10 + Col 1:12-20)" },
        { R"(%%%)", R"(^^^)" },
        { R"(%%%)", R"(^^^)" },
        { R"(Terce: Ps 120:1-7 + Ps 121:1-8 + Ps 122:1-9 / Sext: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / None: Ps 126:1-6 + Ps 127:1-5 + Ps 128:1-6)",
            R"(I: Ps 113:1-9 + Ps 146:1-10 + Ep 1:3-10 / II: Ps 15:1-5 + Ps 112:1-10 + Rv 15:3-4)" },
        { R"(Terce: Ps 120:1-7 + Ps 121:1-8 + Ps 122:1-9 / Sext: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / None: Ps 126:1-6 + Ps 127:1-5 + Ps 128:1-6)",
            R"(I: Ps 117:1-2 + Ps 147:12-20 + Ep 1:3-10 / II: Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10)" },
        { R"(%%%A)", R"(Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10)" },
        { R"(%%%M)", R"(Ps 122:1-9 + Ps 127:1-5 + Ep 1:3-10)" },
        { R"(%%%A)", R"(Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10)" },
        { R"(%%%Xst)", R"(I: Ps 113:1-9 + Ps 117:1-2 + Rv 19:1-2, 5-7 / II: Ps 110:1-5, 7 + Ps 121:1-8 + 1 Tm 3:16)" },
        { R"(%%%)", R"(Ps 116:1-9 + Ps 116:10-19 + Rv 4:11; 5:9-10, 12)" },
        { R"(Terce: Ps 120:1-7 + Ps 121:1-8 + Ps 129:1-8 / Sext: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / None: Ps 126:1-6 + Ps 131:1-3 + Ps 128:1-6)",
            R"(I: Ps 113:1-9 + Ps 147:12-20 + Ep 1:3-10 / II: Ps 122:1-9 + Ps 127:1-5 + Ep 1:3-10)" },
        { R"(%%%A)", R"(Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10)" },
        { R"(%%%)", R"(Ps 116:1-9 + Ps 116:10-19 + Rv 4:11; 5:9-10, 12)" },
        { R"(%%%M)", R"(Ps 122:1-9 + Ps 127:1-5 + Ep 1:3-10)" },
        { R"(%%%)",
            R"(I: Ps 147:1-11 + Ps 147:12-20 + Ph 2:6-11 / II: Ps 110:1-5, 7 + Ps 116:10-19 + Rv 4:11; 5:9-10, 12)" },
        { R"(%%%)", R"(Ps 122:1-9 + Ps 127:1-5 + Ep 1:3-10)" },
        { R"(%%%A)", R"(Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10)" },
        { R"(%%%)", R"(Ps 8:1-10 + Ps 138:1-8 + Col 1:3, 12-20)" },
        { R"(%%%)", R"(Ps 34:1-11 + Ps 34:12-23 + Rv 11:17-18; 12:10-12)" },
        { R"(%%%)", R"(Ps 122:1-9 + Ps 127:1-5 + Ep 1:3-10)" },
        { R"(%%%A)", R"(Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10)" },
        { R"(%%%A)", R"(Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10)" },
        { R"(Terce: Ps 120:1-7 + Ps 121:1-8 + Ps 122:1-9 / Sext: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / None: Ps 126:1-6 + Ps 127:1-5 + Ps 128:1-6)",
            R"(I: Ps 113:1-9 + Ps 147:12-20 + Rv 19:1-2, 5-7 / II: Ps 110:1-5, 7 + Ps 116:10-19 + Rv 4:11; 5:9-10, 12)" },
        { R"(Terce: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / Sext: Ps 70:2-6 + Ps 85:2-14 + Ps 86:1-17 / None: Ps 126:1-6 + Ps 127:1-5 + Ps 128:1-6)",
            R"(Ps 121:1-8 + Ps 130:1-8 + Ph 2:6-11)" },
        { R"(%%%Xsa)", R"(I: Ps 147:1-11 + Ps 147:12-20 + Rv 19:1-7 / II: Ps 46:2-12 + Ps 122:1-9 + Rv 19:1-2, 5-7)" },
        { R"(%%%)", R"(Ps 15:1-5 + Ps 112:1-10 + Rv 15:3-4)" },
        { R"(%%%A)", R"(Ps 116:10-19 + Ps 126:1-6 + Ep 1:3-10)" },
        { R"(Terce: Ps 120:1-7 + Ps 121:1-8 + Ps 129:1-8 / Sext: Ps 123:1-4 + Ps 124:1-8 + Ps 125:1-5 / None: Ps 126:1-6 + Ps 131:1-3 + Ps 128:1-6)",
            R"(I: Ps 113:1-9 + Ps 147:12-20 + Ep 1:3-10 / II: Ps 122:1-9 + Ps 127:1-5 + Ep 1:3-10)" },
        { R"(%%%)", R"(Ps 110:1-5, 7 + Ps 130:1-8 + Col 1:3, 12-20)" },
        { R"(%%%)", R"(Ps 110:1-5, 7 + Ps 130:1-8 + Col 1:3, 12-20)" },
        { R"(%%%)", R"(Ps 110:1-5, 7 + Ps 130:1-8 + Col 1:3, 12-20)" },
    };
    const QList<QStringList> feasts = entriesOf(feastsHoursPsalms());
    ASSERT_EQ(feasts.size(), 42);
    for (int i = 0; i < 42; ++i) {
        SCOPED_TRACE(i);
        // Lauds is "^^^" at entries 10, 12 and 13, a line of its own at entry 34, and kLaudsI
        // everywhere else.
        const QString lauds = (i == 10 || i == 12 || i == 13) ? QStringLiteral("^^^")
            : i == 34                                         ? QStringLiteral("সাম*৫১:৩-২১%ইশা*৩৮:১০-১৪, ১৭-২০%সাম*১৪৬:১-১০")
                                                              : kLaudsI;
        EXPECT_EQ(feasts[i][0], lauds);
        EXPECT_EQ(shown(feasts[i][1]).toStdString(), listed[i][0]);
        EXPECT_EQ(shown(feasts[i][2]).toStdString(), listed[i][1]);
    }
    // Pins the raw notation of entry 1 and of entry 10, whose three lines are all markers.
    EXPECT_EQ(feasts[1].mid(0, 3), QStringList({ kLaudsI, "%%%A", "সাম*১১৬:১০-১৯%সাম*১২৬:১-৬%এফে*১:৩-১০" }));
    EXPECT_EQ(feasts[10].mid(0, 3), QStringList({ "^^^", "%%%", "^^^" }));
}

TEST_F(PsalmTablesTest, SingleFeastTablesAreAsGiven)
{
    // The Middle Hour of Sunday, Week I, the same as item 1 of psalter day 0.
    const QString midday118 = "সাম*১১৮:১-৯%সাম*১১৮:১০-১৮%সাম*১১৮:১৯-২৯";
    // Three entries joined by "\n/", each with two Vespers sets. The second and third entries take
    // the standard complementary psalmody as their Middle Hour.
    EXPECT_EQ(ordinaryFeastsHoursPsalms(),
        kLaudsI + "\n" + midday118
            + "\nসাম*১১৩:১-৯%সাম*১৪৭:১২-২০%এফে*১:৩-১০#সাম*১১০:১-৫, ৭%সাম*১১৪:১-৮%প্রকাশ*১৯:১-২, ৫-৭\n/" + kLaudsI + "\n"
            + complementaryPsalmody()
            + "\nসাম*১১১:১-১০%সাম*১৪৭:১২-২০%প্রকাশ*১১:১৭-১৮; ১২:১০-১২#সাম*১১০:১-৫, ৭%সাম*১১৬:১০-১৯%"
              "প্রকাশ*১৯:১-২, ৫-৭\n/"
            + kLaudsI + "\n" + complementaryPsalmody()
            + "\nসাম*১১৩:১-৯%সাম*১৪৬:১-১০%প্রকাশ*৪:১১; ৫:৯-১০, ১২#সাম*১১০:১-৫, ৭%সাম*১১১:১-১০%ফিলি*২:৬-১১");
    // A single entry, with no closing line break.
    EXPECT_EQ(kingHoursPsalms(),
        kLaudsI + "\n" + midday118
            + "\nসাম*১১৩:১-৯%সাম*১১৭:১-২%প্রকাশ*৪:১১; ৫:৯-১০, ১২#সাম*১১০:১-৫, ৭%"
              "সাম*১৪৫:১-১৩%প্রকাশ*১৯:১-২, ৫-৭");
    // This Vespers line is shared by both Epiphany entries.
    const QString epiphanyVespers = "সাম*১৩৫:১-১২%সাম*১৩৫:১৩-২১%১ তি*৩:১৬#সাম*১১০:১-৫, ৭%সাম*১১২:১-১০%প্রকাশ*১৫:৩-৪";
    EXPECT_EQ(epiphanyBaptismHoursPsalms(),
        kLaudsI + "\nসাম*৪৭:২-১০%সাম*৮৬:১-১০%সাম*৯৮:১-৮\n" + epiphanyVespers + "\n/" + kLaudsI + "\n" + midday118 + "\n"
            + epiphanyVespers);
    // Just two lines: Lauds and one Vespers set.
    EXPECT_EQ(christmasOctavePsalmody(), kLaudsI + "\nসাম*১১০:১-৫, ৭%সাম*১১৪:১-৮%প্রকাশ*১৯:১-২, ৫-৭");

    // The Matins tables are plain lines, one per day, with no '/' entries.
    EXPECT_EQ(linesOf(ordinaryFeastsMatinsPsalms()),
        QStringList({ "সাম*৮:১-১০%সাম*৩৩:১-১১%সাম*৩৩:১২-২২", "সাম*২৩:১-৬%সাম*৪২:২-১২%সাম*৮১:২-১৭",
            "সাম*৩৬:২-১৩%সাম*৬১:২-৯%সাম*৯৮:১-৮" }));
    EXPECT_EQ(kingMatinsPsalms(), "সাম*২:১-১০%সাম*৭২:১-১১%সাম*৭২:১২-১৯");
    EXPECT_EQ(linesOf(epiphanyBaptismMatinsPsalms()),
        QStringList({ "সাম*৭২:১-১৯%সাম*৯৬:১-১৩%সাম*৯৭:১-১২", "সাম*২৯:১-১১%সাম*৬৬:১-১২%সাম*৬৬:১৩-২০" }));
    // The line opens with '%', so its first field is empty. referencesOf skips empty fields and
    // leaves the four psalms.
    EXPECT_EQ(invitatoryLine(), "%সাম*৯৫:১-১১%সাম*১০০:১-৫%সাম*৬৭:২-৮%সাম*২৪:১-১০");
}

TEST_F(PsalmTablesTest, DayHoursCommonsAreAsGiven)
{
    // Each row is a tag followed by three reading lines. '#' separates readings within a line, and
    // in the martyr rows '$' separates three variants of a line.
    const char *readings[][4] = {
        { "church", "ইশা*৫৬:৭", "১ করি*৩:১৬-১৭#২ করি*৬:১৬#যেরে*৭:২, ৪-৫, ৭", "প্রকাশ*২১:২-৩, ২২, ২৭" },
        { "Xst", "প্রেরিত*৪:১২", "প্রেরিত*৫:৪০-৪২#কল*৩:১৪-১৭#প্রেরিত*৩:১-৭", "২ থে*১:১১-১২" },
        { "BVM", "ইশা*৬১:১০", "জেফা*৩:১৪-১৫#জাখা*৯:৯#যুদিথ*১৩:৩১", "গা*৪:৪-৫" },
        { "apostles", "এফে*২:১৯-২২", "২ করি*৫:১৯-২০#প্রেরিত*৫:১২, ১৪#প্রেরিত*৫:৪১-৪২", "এফে*৪:১১-১৩" },
        { "martyrs", "২ করি*১:৩-৫$২ করি*১:৩-৫$১ যোহন*৫:৩-৫",
            "১ পি*৫:১০-১১#হিব্রু*১১:৩৩#প্রজ্ঞা*৩:১-৩$১ "
            "পি*৫:১০-১১#হিব্রু*১১:৩৩#প্রজ্ঞা*৩:১-৩$প্রকাশ*২:১০-১১#প্রকাশ*৩:২১#প্রকাশ*১৯:৭, ৯",
            "১ পি*৪:১৩-১৪$১ পি*৪:১৩-১৪$প্রকাশ*৭:১৪-১৭" },
        { "martyrone", "২ করি*১:৩-৫$২ করি*১:৩-৫$১ যোহন*৫:৩-৫",
            "১ পি*৫:১০-১১#যাকোব*১:১২#প্রজ্ঞা*৩:১-৩$১ "
            "পি*৫:১০-১১#যাকোব*১:১২#প্রজ্ঞা*৩:১-৩$প্রকাশ*২:১০-১১#প্রকাশ*৩:২১#প্রকাশ*১৯:৭, ৯",
            "১ পি*৪:১৩-১৪$১ পি*৪:১৩-১৪$প্রকাশ*৭:১৪-১৭" },
        { "pastors", "হিব্রু*১৩:৭-৯", "১ তি*৪:১৬#১ তি*১:১২#১ তি*৩:১৩", "১ পি*৫:১-৪" },
        { "doctors", "প্রজ্ঞা*৭:১৩-১৪", "১ তি*৪:১৬#১ তি*১:১২#১ তি*৩:১৩", "যাকোব*৩:১৭-১৮" },
        { "priests", "হিব্রু*১৩:৭-৯", "১ তি*৪:১৬#১ তি*১:১২#১ তি*৩:১৩", "১ পি*৫:১-৪" },
        { "virgins", "পরমগীত*৮:৭", "প্রজ্ঞা*৮:২১#১ করি*৭:২৫#প্রকাশ*১৯:৬-৭", "১ করি*৭:৩২, ৩৪" },
        { "saintsM", "রো*১২:১-২", "গা*৬:৭-৮#১ করি*৯:২৬-২৭#ফিলি*৪:৮-৯", "রো*৮:২৮-৩০" },
        { "saintsF", "রো*১২:১-২", "গা*৬:৭-৮#১ করি*৯:২৬-২৭#ফিলি*৪:৮-৯", "রো*৮:২৮-৩০" },
    };
    // Each row is a tag and the two lines that follow Lauds; kLaudsI is inserted as Lauds for
    // every entry when the expected text is built.
    const char *psalms[][3] = {
        { "church", "%%%Xsa", "সাম*৪৬:২-১২%সাম*১২২:১-৯%প্রকাশ*১৯:১-৭" },
        { "Xst", "%%%Xst", "সাম*৪৬:২-১২%সাম*১১৬:১০-১৯%ফিলি*২:৬-১১" },
        { "BVM", "%%%M", "সাম*১২২:১-৯%সাম*১২৭:১-৫%এফে*১:৩-১০" },
        { "apostles", "%%%A", "সাম*১১৬:১০-১৯%সাম*১২৬:১-৬%এফে*১:৩-১০" },
        { "martyrs", "%%%", "সাম*১১৬:১-৯%সাম*১১৬:১০-১৯%প্রকাশ*৪:১১; ৫:৯-১০, ১২" },
        { "martyrone", "%%%", "সাম*১১৬:১-৯%সাম*১১৬:১০-১৯%প্রকাশ*৪:১১; ৫:৯-১০, ১২" },
        { "pastors", "%%%", "সাম*১৫:১-৫%সাম*১১২:১-১০%প্রকাশ*১৫:৩-৪" },
        { "doctors", "%%%", "সাম*১৫:১-৫%সাম*১১২:১-১০%প্রকাশ*১৫:৩-৪" },
        { "priests", "%%%", "সাম*১৫:১-৫%সাম*১১২:১-১০%প্রকাশ*১৫:৩-৪" },
        { "virgins", "%%%M", "সাম*১২২:১-৯%সাম*১২৭:১-৫%এফে*১:৩-১০" },
        { "saintsM", "%%%", "সাম*১৫:১-৫%সাম*১১২:১-১০%প্রকাশ*১৫:৩-৪" },
        { "saintsF", "%%%M", "সাম*১২২:১-৯%সাম*১২৭:১-৫%এফে*১:৩-১০" },
    };
    QString expectedReadings;
    QString expectedPsalms;
    // Each entry is built as "/tag\n" plus lines that each end in a line break; the first readings
    // entry, for example, starts "/church\n". The tags must also appear in the order given by
    // ReadingTable::commonsTags.
    for (int i = 0; i < 12; ++i) {
        expectedReadings
            += QStringLiteral("/%1\n%2\n%3\n%4\n").arg(readings[i][0], readings[i][1], readings[i][2], readings[i][3]);
        expectedPsalms += QStringLiteral("/%1\n%2\n%3\n%4\n").arg(psalms[i][0], kLaudsI, psalms[i][1], psalms[i][2]);
        EXPECT_EQ(ReadingTable::commonsTags().at(i), readings[i][0]);
    }
    // Only the readings table ends with ReadingTable::kCommonsEnd; the psalms table ends with the
    // line break of its last entry.
    EXPECT_EQ(commonsReadings(), expectedReadings + ReadingTable::kCommonsEnd);
    EXPECT_EQ(commonsPsalms(), expectedPsalms);
    // ReadingTable::entries must find one entry per common, 12 in all.
    EXPECT_EQ(ReadingTable::entries(commonsPsalms()).size(), 12);
    // Every "$" line holds three variants.
    for (const QString &line : commonsReadings().split(u'\n')) {
        if (line.contains(u'$'))
            EXPECT_EQ(ReadingTable::variants(line).size(), 3) << line.toStdString();
    }
}

TEST_F(PsalmTablesTest, MatinsPsaltersAreAsGiven)
{
    // The ordinary Matins psalter: 28 lines in day order from Sunday of Week I, each with three
    // psalm sections.
    const QStringList ordinary = {
        "সাম*১:১-৬%সাম*২:১-১২%সাম*৩:২-৯",
        "সাম*৬:২-১১%সাম*৯:১-১১%সাম*৯:১২-২১",
        "সাম*১০:১-১১%সাম*১০:১২-১৮%সাম*১২:২-৯",
        "সাম*১৮:২-৭%সাম*১৮:৮-২০%সাম*১৮:২১-৩০",
        "সাম*১৮:৩১-৩৫%সাম*১৮:৩৬-৪৬%সাম*১৮:৪৭-৫১",
        "সাম*৩৫:১-৩, ৯-১২%সাম*৩৫:১৩-১৬%সাম*৩৫:১৭-১৯, ২২-২৩, ২৭-২৮",
        "সাম*১৩১:১-৩%সাম*১৩২:১-১০%সাম*১৩২:১১-১৮",
        "সাম*১০৪:১-১২%সাম*১০৪:১৩-২৩%সাম*১০৪:২৪-৩৫",
        "সাম*৩১:২-৯%সাম*৩১:১০-১৭%সাম*৩১:২০-২৫",
        "সাম*৩৭:১-১১%সাম*৩৭:১২-২৯%সাম*৩৭:৩০-৪০",
        "সাম*৩৯:২-৭%সাম*৩৯:৮-১৪%সাম*৫২:৩-১১",
        "সাম*৪৪:২-৯%সাম*৪৪:১০-১৭%সাম*৪৪:১৮-২৭",
        "সাম*৩৮:২-৫%সাম*৩৮:৬-১৩%সাম*৩৮:১৪-২৩",
        "সাম*১৩৬:১-৯%সাম*১৩৬:১০-১৫%সাম*১৩৬:১৬-২৬",
        "সাম*১৪৫:১-৯%সাম*১৪৫:১০-১৩%সাম*১৪৫:১৪-২১",
        "সাম*৫০:১-৬%সাম*৫০:৭-১৫%সাম*৫০:১৬-২৩",
        "সাম*৬৮:২-১১%সাম*৬৮:১২-২৪%সাম*৬৮:২৫-৩৬",
        "সাম*৮৯:২-১৯%সাম*৮৯:২০-৩০%সাম*৮৯:৩১-৩৮",
        "সাম*৮৯:৩৯-৪৬%সাম*৮৯:৪৭-৫৩%সাম*৯০:১-১৭",
        "সাম*৬৯:২-১৩%সাম*৬৯:১৪-২২%সাম*৬৯:৩০-৩৭",
        "সাম*১০৭:১-১৬%সাম*১০৭:১৭-৩২%সাম*১০৭:৩৩-৪৩",
        "সাম*২৪:১-১০%সাম*৬৬:১-১২%সাম*৬৬:১৩-২০",
        "সাম*৭৩:১-১২%সাম*৭৩:১৩-২০%সাম*৭৩:২১-২৮",
        "সাম*১০২:২-১২%সাম*১০২:১৩-২৩%সাম*১০২:২৪-২৯",
        "সাম*১০৩:১-৭%সাম*১০৩:৮-১৬%সাম*১০৩:১৭-২২",
        "সাম*৪৪:২-৯%সাম*৪৪:১০-১৭%সাম*৪৪:১৮-২৭",
        "সাম*৫৫:২-৯%সাম*৫৫:১০-১৫%সাম*৫৫:১৭-২৪",
        "সাম*৫০:১-৬%সাম*৫০:৭-১৫%সাম*৫০:১৬-২৩",
    };
    // The four lines that replace ordinary days in the season psalter.
    const QStringList seasonDays = {
        "সাম*১০৫:১-১৫%সাম*১০৫:১৬-২২%সাম*১০৫:২৩-৪৫",
        "সাম*১০৬:১-১৮%সাম*১০৬:১৯-৩৩%সাম*১০৬:৩৪-৪৮",
        "সাম*৭৮:১-১৬%সাম*৭৮:১৭-৩১%সাম*৭৮:৩২-৩৯",
        "সাম*৭৮:৪০-৫১%সাম*৭৮:৫২-৬৪%সাম*৭৮:৬৫-৭২",
    };
    // Rebuilds the stored form: seven lines per week joined by line breaks, weeks joined by
    // "\n[]", and no closing line break.
    auto psalterText = [](const QStringList &lines) {
        QStringList weeks;
        for (int w = 0; w < 4; ++w)
            weeks.append(lines.mid(7 * w, 7).join(u'\n'));
        return weeks.join(QStringLiteral("\n[]"));
    };
    EXPECT_EQ(ordinaryMatinsPsalter(), psalterText(ordinary));
    QStringList season = ordinary;
    // The replaced days are index 6 (Saturday, Week I), 13 (Saturday, Week II), and 26 and 27
    // (Friday and Saturday, Week IV).
    season[6] = seasonDays[0];
    season[13] = seasonDays[1];
    season[26] = seasonDays[2];
    season[27] = seasonDays[3];
    EXPECT_EQ(seasonMatinsPsalter(), psalterText(season));
    // Psalm 145 on Sunday of week III: 1-9, 10-13, 14-21.
    EXPECT_EQ(ordinary[14], "সাম*১৪৫:১-৯%সাম*১৪৫:১০-১৩%সাম*১৪৫:১৪-২১");
}

TEST_F(PsalmTablesTest, MatinsSeasonTablesFollowTheirPsalter)
{
    // Splitting at "\n[]" and joining with '\n' turns each week separator into a plain line break,
    // so one split at '\n' yields the 28 day lines.
    const QStringList season = seasonMatinsPsalter().split(QStringLiteral("\n[]")).join(u'\n').split(u'\n');
    ASSERT_EQ(season.size(), 28);
    // psalter(week, day) reads season[7 × week + day]; psalter(3, 0), for example, is index 21.
    auto psalter = [&](int week, int day) { return season[7 * week + day]; };

    const QStringList advent = linesOf(adventMatinsPsalms());
    ASSERT_EQ(advent.size(), 21);
    EXPECT_EQ(advent.mid(0, 20), season.mid(0, 20));
    EXPECT_EQ(advent[20], psalter(3, 0));

    const QStringList christmas = linesOf(christmasMatinsPsalms());
    // The last Christmas line is Sunday of Week II.
    EXPECT_EQ(christmas,
        QStringList({ "সাম*২:১-১০%সাম*১৯:২-৭%সাম*৪৫:২-১৮", "সাম*২৪:১-১০%সাম*৪৬:২-১২%সাম*৮৭:১-৭",
            "সাম*৪৬:২-১২%সাম*৭২:১-১১%সাম*৭২:১২-১৯", "সাম*৮৫:২-১৪%সাম*৮৯:২-১৯%সাম*৮৯:২০-৩০",
            "সাম*৯৬:১-১৩%সাম*৯৭:১-১২%সাম*৯৮:১-৮", "সাম*২৪:১-১০%সাম*৪৬:২-১২%সাম*৮৭:১-৭", psalter(1, 0) }));

    const QStringList lent = linesOf(lentMatinsPsalms());
    ASSERT_EQ(lent.size(), 46);
    // Lent opens with Wednesday to Saturday of Week IV, which is psalter(3, 3) to psalter(3, 6).
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(lent[r], psalter(3, 3 + r)) << r;
    for (int r = 4; r < 44; ++r)
        EXPECT_EQ(lent[r], psalter(((r - 4) / 7) % 4, (r - 4) % 7)) << r;
    EXPECT_EQ(lent[44], "সাম*২:১-১২%সাম*২২:২-২৩%সাম*৩৮:২-২৩");
    EXPECT_EQ(lent[45], "সাম*৪:২-৯%সাম*১৬:১-১১%সাম*২৪:১-১০");
    EXPECT_EQ(lent[38], "সাম*১০৫:১-১৫%সাম*১০৫:১৬-২২%সাম*১০৫:২৩-৪৫");

    const QString ascension = "সাম*৬৮:২-১১%সাম*৬৮:১২-২৪%সাম*৬৮:২৫-৩৬";
    const QStringList easter = linesOf(easterMatinsPsalms());
    const QStringList easterOpt = linesOf(easterMatinsPsalmsOpt());
    ASSERT_EQ(easter.size(), 50);
    ASSERT_EQ(easterOpt.size(), 50);
    // The first Easter line holds four sections and is checked for that count; the closing loop
    // starts at index 1 to skip it.
    EXPECT_EQ(easter[0], "যাত্রা*১৪:১৫-৩১; ১৫:১%যাত্রা*১৫:১-৬, ১৭-১৮%এজে*৩৬:১৬-২৮%সাম*৪২:২-৩, ৫; ৪৩:৩-৪");
    EXPECT_EQ(ReadingTable::psalms(easter[0]).size(), 4);
    EXPECT_EQ(QStringList({ easter[1], easter[2], easter[3], easter[7], easter[49] }),
        QStringList({ psalter(0, 0), psalter(3, 0), psalter(1, 0), psalter(0, 0), psalter(1, 0) }));
    EXPECT_EQ(QStringList({ easter[4], easter[5], easter[6] }),
        QStringList({ "সাম*১১৮:১-৯%সাম*১১৮:১০-১৮%সাম*১১৮:১৯-২৯", "সাম*১৩৬:১-৯%সাম*১৩৬:১০-১৫%সাম*১৩৬:১৬-২৬",
            "সাম*১৪৫:১-৯%সাম*১৪৫:১০-১৩%সাম*১৪৫:১৪-২১" }));
    // From 8 to 48, r − 7 counts days from Sunday of Week II. For r = 8 this gives week (1 / 7 +
    // 1) % 4 = 1 and day 1, Monday of Week II. The ascension line replaces index 39 in one table
    // and 42 in the other.
    for (int r = 8; r < 49; ++r) {
        const QString line = psalter(((r - 7) / 7 + 1) % 4, (r - 7) % 7);
        EXPECT_EQ(easter[r], r == 39 ? ascension : line) << r;
        EXPECT_EQ(easterOpt[r], r == 42 ? ascension : line) << r;
    }
    for (int r = 0; r < 50; ++r) {
        if (r != 39 && r != 42)
            EXPECT_EQ(easter[r], easterOpt[r]) << r;
    }
    // Every line except the first of each table holds three sections; the first Easter line, with
    // four, is the reason for the skip.
    for (const QStringList &table : { advent, christmas, lent, easter, easterOpt }) {
        for (int r = 1; r < table.size(); ++r)
            EXPECT_EQ(ReadingTable::psalms(table[r]).size(), 3) << table[r].toStdString();
    }
}

TEST_F(PsalmTablesTest, MatinsCommonsAreAsGiven)
{
    // Each row is a tag, three psalms and a reading line, in which '$' separates three variants.
    // These rows begin with "Xst", while the day-Hours commons begin with "church".
    const char *commons[][5] = {
        { "Xst", "সাম*৮:২-১০", "সাম*১৯:২-১৫", "সাম*২৪:১-১০", "প্রেরিত*৩:১-১০; ৪:৮-১২" },
        { "church", "সাম*২৪:১-১০", "সাম*৮৪:২-১৩", "সাম*৮৭:১-৭",
            "প্রকাশ*২১:৯-২৭$১ রাজা*৮:১-৪, ১০-১৩, ২২-৩০$প্রকাশ*২১:৯-২৭" },
        { "BVM", "সাম*২৪:১-১০", "সাম*৪৬:২-১২", "সাম*৮৭:১-৭", "১ বংশ*১৭:১-১৫$১ বংশ*১৭:১-১৫$প্রকাশ*১১:১৯; ১২:১-১৭" },
        { "apostles", "সাম*১৯:২-৭", "সাম*৬৪:২-১১", "সাম*৯৭:১-১২",
            "১ করি*১:১৮-৩১; ২:১-৫$১ করি*১:১৮-৩১; ২:১-৫$প্রেরিত*৫:১২-৩২" },
        { "martyrs", "সাম*২:১-১২", "সাম*৩৩:১-১১", "সাম*৩৩:১২-২২", "প্রজ্ঞা*৩:১-১৫$প্রজ্ঞা*৩:১-১৫$প্রকাশ*৭:৯-১৭" },
        { "martyrone", "সাম*২:১-১২", "সাম*১১:১-৭", "সাম*১৭:১-১৫", "সিরা*৫১:১-১২$সিরা*৫১:১-১২$প্রকাশ*৭:৯-১৭" },
        { "pastors", "সাম*২১:২-৪, ১৪", "সাম*৯২:১-৯", "সাম*৯২:১০-১৬",
            "১ থে*২:১-১৩, ১৯-২০$১ থে*২:১-১৩, ১৯-২০$প্রেরিত*২০:১৭-৩৬" },
        { "doctors", "সাম*২১:২-৪, ১৪", "সাম*৯২:১-৯", "সাম*৯২:১০-১৬",
            "প্রজ্ঞা*৭:৭-১৬, ২২-৩০$প্রজ্ঞা*৭:৭-১৬, ২২-৩০$১ করি*২:১-১৬" },
        { "priests", "সাম*২১:২-৪, ১৪", "সাম*৯২:১-৯", "সাম*৯২:১০-১৬", "১ তি*৫:১৭-২২; ৬:১০-১৪" },
        { "virgins", "সাম*১৯:২-৭", "সাম*৪৫:২-১০", "সাম*৪৫:১১-১৮", "১ করি*৭:২৫-৪০" },
        { "saintsM", "সাম*২১:২-৪, ১৪", "সাম*৯২:১-৯", "সাম*৯২:১০-১৬",
            "প্রজ্ঞা*৫:১-১৬$ফিলি*১:২৯-৩০; ২:১-১৬$প্রকাশ*১৪:১-৫; ১৯:৫-৯" },
        { "saintsF", "সাম*১৯:২-৭", "সাম*৪৫:২-১০", "সাম*৪৫:১১-১৮",
            "প্রজ্ঞা*৫:১-১৬$ফিলি*১:২৯-৩০; ২:১-১৬$প্রকাশ*১৪:১-৫; ১৯:৫-৯" },
    };
    QString expected;
    for (const auto &entry : commons) {
        // Each entry is "/tag\n" plus four lines that each end in a line break; the whole table
        // ends with ReadingTable::kCommonsEnd.
        expected += QStringLiteral("/%1\n%2\n%3\n%4\n%5\n").arg(entry[0], entry[1], entry[2], entry[3], entry[4]);
    }
    EXPECT_EQ(matinsCommons(), expected + ReadingTable::kCommonsEnd);
}

TEST_F(PsalmTablesTest, ComplineTableIsAsGiven)
{
    // Each row is a label, psalmody, reading and canticle, joined by '%'. The fourth and seventh
    // rows hold two psalms in one field, joined by ';'.
    const QStringList rows = {
        "রবিবার (এবং মহাপর্বে)%সাম*৯১:১-১৬%প্রকাশ*২২:৪-৫%লুক*২:২৯-৩২",
        "সোমবার%সাম*৮৬:১-১৭%১ থে*৫:৯-১০%লুক*২:২৯-৩২",
        "মঙ্গলবার%সাম*১৪৩:১-১১%১ পি*৫:৮-৯%লুক*২:২৯-৩২",
        "বুধবার%সাম*৩১:২-৬; ১৩০:১-৮%এফে*৪:২৬-২৭, ৩১-৩২%লুক*২:২৯-৩২",
        "বৃহস্পতিবার%সাম*১৬:১-১১%১ থে*৫:২৩%লুক*২:২৯-৩২",
        "শুক্রবার%সাম*৮৮:২-১৯%যেরে*১৪:৯%লুক*২:২৯-৩২",
        "শনিবার (এবং মহাপর্বের আগের রাত্রি)%সাম*৪:২-৯; ১৩৪:১-৩%দ্বিঃবিঃ*৬:৪-৭%লুক*২:২৯-৩২",
    };
    EXPECT_EQ(complineTable(), rows.join(u'\n'));
    // The UTF-8 byte count fixes the table's exact size as a second check next to the string
    // comparison.
    EXPECT_EQ(complineTable().toUtf8().size(), 901);
    // Each row has four '%'-separated fields, the label included, and ReadingTable::psalms is
    // expected to return four items for it.
    for (const QString &row : rows)
        EXPECT_EQ(ReadingTable::psalms(row).size(), 4);
}
