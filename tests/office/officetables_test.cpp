/*
 * Checks the static reading tables by splitting each into entries on "/" and each entry into lines
 * on line ends, the same way the list builders do. kShapes gives the expected entry and line
 * counts, and entriesOf yields the split entries that most tests read. kGaps, isEve and
 * hasTwoVespers list the rows that are allowed to break the general rules. The tests cover the
 * notation of titles and references, the rules for each Hour's line, feast keys and "^^^" markers,
 * memorial commons and their date order, pairing with the English title lists, and entries quoted
 * byte for byte. Nothing is shared between tests except these constant tables.
 */
#include "office/officetables.h"
#include "text/biblereference.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

using namespace OfficeTables;

namespace {

// The expected size of one table, checked by HaveTheirEntriesAndLines.
struct Shape
{
    Name name;
    int entries;
    // Day-Hours tables have a title, Lauds, Midday and Vespers; the season Office of Readings
    // tables have a title and two readings; the feasts Office of Readings table has a title and
    // four lines; memorials have a title, a common tag and an end-mark line.
    int lines; // lines of an entry, without the empty element after its line end
};

// One row per table that the tests cover; entries is the count after splitting on "/", so a table
// of 29 entries holds 28 separators.
const Shape kShapes[] = {
    { LitAdventTable, 29, 4 },
    { LitChristmasTable, 21, 4 },
    { LitLentTable, 46, 4 },
    { LitEasterTable, 50, 4 },
    { LitEasterOptTable, 50, 4 },
    { LitOrdinaryTable, 241, 4 },
    { MatinsAdventTable, 29, 3 },
    { MatinsChristmasTable, 21, 3 },
    { MatinsLentTable, 46, 3 },
    { MatinsEasterTable, 50, 3 },
    { MatinsEasterOptTable, 50, 3 },
    { MatinsOrdinaryTable, 241, 3 },
    { LitFeastsTable, 42, 4 },
    { MatinsFeastsTable, 42, 5 },
    { LitMemoriesTable, 181, 3 },
};

// Depends on the Name order, which puts every Lit and Matins season table at or before
// MatinsOrdinaryTable and the feast and memorial tables after it; season titles carry no date or
// marker key.
bool isSeason(Name name)
{
    return name <= MatinsOrdinaryTable;
}

bool isLit(Name name)
{
    // True for the Lit season tables and the Lit feasts table, relying on the same Name order as
    // isSeason.
    return name <= LitOrdinaryTable || name == LitFeastsTable;
}

// Entries as the builders split them: on "/", then on line ends, without the
// empty element that follows an entry's line end (a memorial keeps its three).
QList<QStringList> entriesOf(Name name)
{
    QList<QStringList> entries;
    // The last entry has no "/" after it, so only it can lack a closing line end.
    const QStringList texts = table(name).split(u'/');
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QStringList lines = texts[i].split(u'\n');
        // Every entry except the last ends with a line end that splits off as an extra empty
        // element; memorial entries keep that element as their empty end-mark line.
        const bool closed = i < texts.size() - 1 && name != LitMemoriesTable;
        // Example: "title\nLauds\nMidday\n\n" splits into five elements, with an empty Vespers and
        // an empty tail; dropping the tail leaves four lines, the Vespers still empty.
        if (closed && !lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        entries.append(lines);
    }
    return entries;
}

// Failure label; a row of -1 marks a check that concerns the whole table.
std::string where(Name name, int row)
{
    return "table " + std::to_string(name) + " row " + std::to_string(row);
}

// Reading lines whose day the source lacks and no published reference could be
// confirmed for: (table, row, line). They stay empty.
struct Gap
{
    Name name;
    int row;
    int line;
};

const Gap kGaps[] = {
    { LitChristmasTable, 11, 1 },
    { LitChristmasTable, 11, 2 },
    { LitChristmasTable, 11, 3 },
    { LitChristmasTable, 12, 1 },
    { LitChristmasTable, 12, 2 },
    { MatinsChristmasTable, 11, 1 },
    { MatinsChristmasTable, 11, 2 },
    { MatinsChristmasTable, 12, 1 },
    { MatinsChristmasTable, 12, 2 },
};

// A linear scan is enough for nine entries.
bool isGap(Name name, int row, int line)
{
    for (const Gap &gap : kGaps) {
        if (gap.name == name && gap.row == row && gap.line == line)
            return true;
    }
    return false;
}

// Rows whose evening belongs to the next day: an empty Vespers line.
bool isEve(Name name, int row)
{
    // The Lent formula gives rows 3, 10, 17, 24, 31 and 38, so Holy Saturday (row 45) falls
    // outside it and keeps its Vespers. Ordinary Time gives rows 9, 16, and so on, and Easter
    // gives rows 6, 13, …, 48.
    switch (name) {
    case LitAdventTable:
        return row == 6 || row == 13 || row == 28;
    case LitChristmasTable:
        return row == 4 || row == 12 || row == 19;
    case LitLentTable:
        return row == 3 || (row >= 4 && row <= 38 && (row - 4) % 7 == 6);
    case LitEasterTable:
    case LitEasterOptTable:
        return row % 7 == 6;
    case LitOrdinaryTable:
        return row >= 3 && (row - 3) % 7 == 6;
    default:
        return false;
    }
}

// Rows with First and Second Vespers.
bool hasTwoVespers(Name name, int row)
{
    // Two Vespers are stored as two parts joined by one "#". Lent gives rows 4, 11, …, 39. Easter
    // adds row 39, the Thursday Ascension, to rows 7 to 49 in steps of 7; the Sunday table already
    // has row 42 as a multiple of 7.
    switch (name) {
    case LitAdventTable:
        return row == 0 || row == 7 || row == 14 || row == 20;
    case LitChristmasTable:
        return row == 0 || row == 1 || row == 6 || row == 13;
    case LitLentTable:
        return row >= 4 && row <= 39 && (row - 4) % 7 == 0;
    case LitEasterTable:
        return (row > 0 && row % 7 == 0) || row == 39;
    case LitEasterOptTable:
        return row > 0 && row % 7 == 0;
    case LitOrdinaryTable:
        return row <= 2 || (row - 3) % 7 == 0;
    case LitFeastsTable:
        return row == 2 || row == 19 || row == 21 || row == 33 || row == 35 || row == 38;
    default:
        return false;
    }
}

bool parsesAsReference(const QString &part)
{
    const std::optional<BibleRef::Reference> ref = BibleRef::parse(part);
    // A part counts as a reference only if it parses, its book index lies in [0, 73), and it has
    // at least one verse group; an empty part fails.
    return ref && ref->book >= 0 && ref->book < 73 && !ref->groups.isEmpty();
}

} // namespace

TEST(OfficeTables, HaveTheirEntriesAndLines)
{
    for (const Shape &shape : kShapes) {
        SCOPED_TRACE(where(shape.name, -1));
        const QString text = table(shape.name);
        // Without carriage returns, splitting on '\n' alone yields clean lines.
        EXPECT_FALSE(text.contains(u'\r'));
        const QStringList raw = text.split(u'/');
        // ASSERT stops this shape's checks before the per-entry loop can index into a table of the
        // wrong size.
        ASSERT_EQ(raw.size(), shape.entries);
        for (int i = 0; i < raw.size(); ++i) {
            const bool last = i == raw.size() - 1;
            const QStringList lines = raw[i].split(u'\n');
            // Every entry but the last ends with a line end, so it splits into one element more;
            // a memorial splits into three elements, the last one too.
            const bool memorial = shape.name == LitMemoriesTable;
            // Example: Advent row 0, "title\n…\n…\n…\n", splits into 5 elements, that is 4 lines
            // plus 1.
            ASSERT_EQ(lines.size(), shape.lines + (last || memorial ? 0 : 1)) << i;
            if (!last)
                EXPECT_TRUE(lines.last().isEmpty()) << i;
        }
    }
    // Only the Advent and Ordinary Time day-Hours tables end with an empty line.
    EXPECT_TRUE(table(LitAdventTable).endsWith(u'\n'));
    // Both end with an eve row whose empty Vespers line still ends with a line end.
    EXPECT_TRUE(table(LitOrdinaryTable).endsWith(u'\n'));
    EXPECT_FALSE(table(MatinsOrdinaryTable).endsWith(u'\n'));
    // Names outside [0, kTableCount) give an empty string rather than a table.
    EXPECT_TRUE(table(static_cast<Name>(kTableCount)).isEmpty());
    EXPECT_TRUE(table(static_cast<Name>(-1)).isEmpty());
}

TEST(OfficeTables, KeepTheNotation)
{
    static const QRegularExpression latinDigit(QStringLiteral("[0-9]"));
    // A key is a "day.month.]" date with one or two digits each, or one of three marker keys;
    // titles of feasts and memorials must begin with one of these.
    static const QRegularExpression key(
        QStringLiteral("^(\\d{1,2}\\.\\d{1,2}\\.\\]|!!!\\]|\\+\\+\\+\\]|\\?\\?\\?\\])"));
    for (const Shape &shape : kShapes) {
        const QString text = table(shape.name);
        // This escaped character pair must not appear anywhere in any table text.
        EXPECT_FALSE(text.contains(QStringLiteral("\u09af\u09bc"))) << where(shape.name, -1);
        const QList<QStringList> entries = entriesOf(shape.name);
        for (int i = 0; i < entries.size(); ++i) {
            const QStringList &lines = entries[i];
            QString title = lines[0];
            if (!isSeason(shape.name)) {
                const QRegularExpressionMatch m = key.match(title);
                ASSERT_TRUE(m.hasMatch()) << where(shape.name, i);
                // The key is stripped so that its Latin digits and ']' are not checked as part of
                // the title.
                title = title.mid(m.capturedLength());
            }
            EXPECT_FALSE(title.isEmpty()) << where(shape.name, i);
            EXPECT_FALSE(title.contains(latinDigit)) << where(shape.name, i);
            // These characters serve as separators: "/" between entries, "#" between alternatives,
            // "*" between book and verses, and "]" at the end of a key.
            for (QChar reserved : QStringLiteral("/#*]"))
                EXPECT_FALSE(title.contains(reserved)) << where(shape.name, i);
            // Memorial lines after the title are a common tag and an end mark, not references.
            if (shape.name == LitMemoriesTable)
                continue;
            for (int line = 1; line < lines.size(); ++line) {
                // Empty lines and the "^^^" marker carry no reference, so they are skipped.
                if (lines[line].isEmpty() || lines[line] == QStringLiteral("^^^"))
                    continue;
                for (const QString &part : lines[line].split(u'#')) {
                    // An empty part passes only where kGaps lists that table, row and line.
                    if (part.isEmpty() && isGap(shape.name, i, line))
                        continue;
                    EXPECT_TRUE(parsesAsReference(part)) << where(shape.name, i) << ": " << part.toStdString();
                }
            }
        }
    }
}

TEST(OfficeTables, DayHoursLinesFollowTheHourRules)
{
    for (Name name : { LitAdventTable, LitChristmasTable, LitLentTable, LitEasterTable, LitEasterOptTable,
             LitOrdinaryTable, LitFeastsTable }) {
        const QList<QStringList> entries = entriesOf(name);
        for (int i = 0; i < entries.size(); ++i) {
            const QString &lauds = entries[i][1];
            const QString &midday = entries[i][2];
            const QString &vespers = entries[i][3];
            // Lauds holds a single reference, and it may be empty only at a gap.
            EXPECT_FALSE(lauds.contains(u'#')) << where(name, i);
            EXPECT_TRUE(!lauds.isEmpty() || isGap(name, i, 1)) << where(name, i);
            // Only the feasts table may use the marker at Midday; everywhere else Midday has three
            // parts joined by exactly two "#".
            if (midday == QStringLiteral("^^^"))
                EXPECT_EQ(name, LitFeastsTable) << i;
            else if (!isGap(name, i, 2))
                EXPECT_EQ(midday.count(u'#'), 2) << where(name, i);
            // Eve rows and gap rows must leave Vespers empty; other rows have one part, or two
            // when hasTwoVespers applies.
            if (isEve(name, i) || isGap(name, i, 3))
                EXPECT_TRUE(vespers.isEmpty()) << where(name, i);
            else
                EXPECT_EQ(vespers.count(u'#'), hasTwoVespers(name, i) ? 1 : 0) << where(name, i);
        }
    }
    // Holy Saturday keeps its Vespers; the Immaculate Heart has none.
    EXPECT_FALSE(entriesOf(LitLentTable)[45][3].isEmpty());
    EXPECT_TRUE(entriesOf(LitFeastsTable)[12][3].isEmpty());
    // The two Easter tables of the day Hours differ at the Ascension only.
    const QList<QStringList> thursday = entriesOf(LitEasterTable);
    const QList<QStringList> sunday = entriesOf(LitEasterOptTable);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(thursday[i] == sunday[i], i != 39 && i != 42) << i;
    // The Ascension readings are identical in both tables and differ only in position; mid(1)
    // drops the title.
    EXPECT_EQ(thursday[39].mid(1), sunday[42].mid(1));
}

TEST(OfficeTables, FeastsHaveTheirKeysAndMarkers)
{
    // One key per feasts row, in row order; rows 10 to 12 carry the three marker keys.
    const QStringList keys = QStringLiteral("21.1. 25.1. 2.2. 22.2. 19.3. 25.3. 25.4. 3.5. 14.5. 31.5. !!! +++ ??? "
                                            "11.6. 24.6. 29.6. 3.7. 22.7. 25.7. 6.8. 10.8. 15.8. 24.8. 29.8. 8.9. "
                                            "14.9. 15.9. 21.9. 29.9. 2.10. 7.10. 18.10. 28.10. 1.11. 2.11. 9.11. "
                                            "11.11. 30.11. 8.12. 26.12. 27.12. 28.12.")
                                 .split(u' ');
    const QList<int> litMemorials = { 0, 10, 12, 23, 26, 30, 36 };
    // Besides the Lit memorial rows, the feasts Office of Readings table also marks rows 13 and 29
    // entirely with "^^^".
    const QList<int> matinsMemorials = { 0, 10, 12, 13, 23, 26, 29, 30, 36 };
    const QList<QStringList> lit = entriesOf(LitFeastsTable);
    const QList<QStringList> matins = entriesOf(MatinsFeastsTable);
    int markers = 0;
    for (int i = 0; i < 42; ++i) {
        // section() keeps the text before the first ']', which is the key without its bracket.
        EXPECT_EQ(lit[i][0].section(u']', 0, 0), keys[i]) << i;
        EXPECT_EQ(matins[i][0], lit[i][0]) << i;
        EXPECT_EQ(lit[i][2] == QStringLiteral("^^^"), litMemorials.contains(i)) << i;
        EXPECT_NE(lit[i][1], QStringLiteral("^^^")) << i;
        EXPECT_NE(lit[i][3], QStringLiteral("^^^")) << i;
        for (int line = 1; line <= 4; ++line) {
            const bool marker = matins[i][line] == QStringLiteral("^^^");
            markers += marker;
            EXPECT_EQ(marker, matinsMemorials.contains(i)) << i << " line " << line;
            if (!marker)
                EXPECT_EQ(BibleRef::bookOf(matins[i][line]) == QStringLiteral("সাম"), line < 4) << i;
        }
    }
    // Nine marked rows with four lines each give 36 markers.
    EXPECT_EQ(markers, 36);
    EXPECT_TRUE(lit[12][0].contains(QStringLiteral("নির্মল")));
}

TEST(OfficeTables, OfficeOfReadingsRowsAreFilledButFour)
{
    // These are the only rows whose two reading lines are both empty; all of them are quoted in
    // HoldTheQuotedEntriesByteForByte.
    const QList<std::pair<Name, int>> emptyRows = { { MatinsAdventTable, 20 }, { MatinsChristmasTable, 6 },
        { MatinsEasterTable, 0 }, { MatinsEasterOptTable, 0 }, { MatinsOrdinaryTable, 3 } };
    for (Name name : { MatinsAdventTable, MatinsChristmasTable, MatinsLentTable, MatinsEasterTable,
             MatinsEasterOptTable, MatinsOrdinaryTable }) {
        const QList<QStringList> entries = entriesOf(name);
        for (int i = 0; i < entries.size(); ++i) {
            const bool empty = emptyRows.contains({ name, i });
            for (int line = 1; line <= 2; ++line) {
                if (!isGap(name, i, line))
                    EXPECT_EQ(entries[i][line].isEmpty(), empty) << where(name, i) << " line " << line;
            }
        }
    }
    // With the Ascension on Thursday, Friday to Sunday read what Thursday to Saturday read otherwise.
    const QList<QStringList> thursday = entriesOf(MatinsEasterTable);
    const QList<QStringList> sunday = entriesOf(MatinsEasterOptTable);
    for (int i = 0; i < 50; ++i) {
        if (i < 39 || i > 42)
            EXPECT_EQ(thursday[i], sunday[i]) << i;
    }
    // Rows 40 to 42 of the Thursday table read what rows 39 to 41 of the Sunday table read.
    for (int i = 40; i <= 42; ++i)
        EXPECT_EQ(thursday[i].mid(1), sunday[i - 1].mid(1)) << i;
    EXPECT_EQ(thursday[39].mid(1), sunday[42].mid(1));
    // This row's first reading offers two alternatives joined by one "#".
    EXPECT_EQ(entriesOf(MatinsOrdinaryTable)[101][1].count(u'#'), 1);
}

TEST(OfficeTables, MemorialsHaveKeysCommonsAndTheEndMark)
{
    // The only common tags a memorial may carry.
    const QStringList tags = { "Xst", "BVM", "apostles", "martyrs", "martyrone", "pastors", "doctors", "priests",
        "virgins", "saintsM", "saintsF" };
    const QList<QStringList> entries = entriesOf(LitMemoriesTable);
    ASSERT_EQ(entries.size(), 181);
    QMap<QString, int> counts;
    int previous = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const QStringList &lines = entries[i];
        EXPECT_TRUE(tags.contains(lines[1])) << i;
        counts[lines[1]]++;
        // Each memorial's third element is empty, from its closing line end, except the last,
        // which holds the end mark.
        EXPECT_EQ(lines[2], i == entries.size() - 1 ? QStringLiteral("endoflist") : QString()) << i;
        const QStringList key = lines[0].section(u']', 0, 0).split(u'.');
        // The sort value is month × 100 + day, so "2.1." gives 102 and "31.12." gives 1231; a
        // non-decreasing sequence keeps the rows in calendar order, and equal dates are allowed.
        const int order = key[1].toInt() * 100 + key[0].toInt();
        EXPECT_GE(order, previous) << i;
        previous = order;
        // The table has no row for 5 September, which the title pairing below relies on.
        EXPECT_NE(lines[0].section(u']', 0, 0), QStringLiteral("5.9.")) << i;
    }
    // These nine counts add up to 179 of the 181 rows, leaving two rows for the Xst and apostles
    // tags checked below.
    EXPECT_EQ(counts["doctors"], 35);
    EXPECT_EQ(counts["martyrone"], 32);
    EXPECT_EQ(counts["pastors"], 26);
    EXPECT_EQ(counts["priests"], 20);
    EXPECT_EQ(counts["saintsM"], 19);
    EXPECT_EQ(counts["martyrs"], 18);
    EXPECT_EQ(counts["BVM"], 10);
    EXPECT_EQ(counts["saintsF"], 10);
    EXPECT_EQ(counts["virgins"], 9);
    EXPECT_EQ(entries[1][1], QStringLiteral("Xst"));
    for (const QStringList &lines : entries) {
        if (lines[0].startsWith(QStringLiteral("18.11.]")))
            EXPECT_EQ(lines[1], QStringLiteral("apostles"));
    }
}

TEST(OfficeTables, EnglishTitlesPairWithTheRows)
{
    // Season blocks of the title lists, joined by "*", line i titling entry i.
    const QStringList lit = MainWinTexts::kWeeksAllLit(QString()).split(u'*');
    const QStringList opt = MainWinTexts::kWeeksOptAll(QString()).split(u'*');
    // The title lists hold five season blocks joined by "*", with no separate block for the
    // Sunday-Ascension Easter table.
    ASSERT_EQ(lit.size(), 5);
    ASSERT_EQ(opt.size(), 5);
    const Name seasons[] = { LitAdventTable, LitChristmasTable, LitLentTable, LitEasterTable, LitOrdinaryTable };
    for (int s = 0; s < 5; ++s) {
        const QStringList titles = lit[s].split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(titles.size(), entriesOf(seasons[s]).size()) << s;
        // Adding MatinsAdventTable to each Lit season name assumes the Matins tables follow the
        // Lit ones at the same offsets, so one title block covers both tables of a season.
        EXPECT_EQ(titles.size(), entriesOf(static_cast<Name>(seasons[s] + MatinsAdventTable)).size()) << s;
    }
    EXPECT_EQ(lit[3].split(u'\n', Qt::SkipEmptyParts)[39], QStringLiteral("Ascension"));
    EXPECT_EQ(opt[3].split(u'\n', Qt::SkipEmptyParts)[42], QStringLiteral("Ascension"));
    EXPECT_EQ(entriesOf(LitEasterTable)[39][0], entriesOf(LitEasterOptTable)[42][0]);
    // There is one solemnity title per feasts row.
    EXPECT_EQ(MainWinTexts::kSolemnAllLit(QString()).split(u'\n').size(), 42);

    // The memorial titles have a line for 5 September that the Office table has not:
    // the rows pair with the titles by date, the 5 September line left out.
    QStringList memories = Module1::kMemoriesAll(QString()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(memories.size(), 182);
    EXPECT_TRUE(memories[119].startsWith(QStringLiteral("5 September"))) << memories[119].toStdString();
    // Removing the 5 September title at index 119 leaves 181 titles, aligned index for index with
    // the memorial rows.
    memories.removeAt(119);
    const QStringList months = { "January", "February", "March", "April", "May", "June", "July", "August", "September",
        "October", "November", "December" };
    const QList<QStringList> entries = entriesOf(LitMemoriesTable);
    for (int i = 0; i < entries.size(); ++i) {
        const QStringList key = entries[i][0].section(u']', 0, 0).split(u'.');
        // Key "2.1." becomes "2 January"; the trailing space added below stops "2 January" from
        // matching a "21 January" title.
        const QString date = key[0] + u' ' + months[key[1].toInt() - 1];
        EXPECT_TRUE(memories[i].startsWith(date + u' ')) << i << ": " << memories[i].toStdString();
    }
}

TEST(OfficeTables, HoldTheQuotedEntriesByteForByte)
{
    struct Quoted
    {
        Name name;
        int row;
        // The entry is compared with the raw "/" split, not with entriesOf, so closing line ends
        // and empty lines must match exactly.
        const char *entry; // the whole entry, its closing line end included where it has one
    };
    const Quoted quoted[] = {
        { MatinsAdventTable, 0, "১ম সপ্তাহ - রবিবার\nইশা*৬:১-১৩\nইশা*১:১-১৮\n" },
        { MatinsAdventTable, 20, "৪র্থ সপ্তাহ - রবিবার\n\n\n" },
        { MatinsAdventTable, 28, "২৪ ডিসেম্বর\nইশা*৪৪:১-৮, ২১-২৩\nইশা*৫১:১৭-২৩; ৫২:১-২, ৭-১০" },
        { LitAdventTable, 0,
            "১ম সপ্তাহ - রবিবার\nরো*১৩:১১-১২\nরো*১৩:১৩-১৪#১ থে*৩:১২-১৩#২ থে*১:৬, ৭, ১০\n১ থে*৫:২৩-২৪#ফিলি*৪:৪-৫\n" },
        { LitAdventTable, 6, "১ম সপ্তাহ - শনিবার\nইশা*১১:১-২\nইশা*৪:২#ইশা*৪:৩#ইশা*৬১:১১\n\n" },
        { LitAdventTable, 28, "২৪ ডিসেম্বর\nইশা*১১:১-২\nইশা*৪:২#ইশা*৪:৩#ইশা*৬১:১১\n" },
        { MatinsChristmasTable, 6, "২য় রবিবার\n\n\n" },
        { MatinsChristmasTable, 20, "প্রভুর বাপ্তিস্ম\nইশা*৪২:১-৯; ৪৯:১-৯\nইশা*৪২:১-৯; ৪৯:১-৯" },
        { MatinsLentTable, 45, "পুণ্য সপ্তাহ - শনিবার\nবিলাপ*৫:১-২২\nযেরে*২০:৭-১৮" },
        { MatinsEasterTable, 0, "পাস্কা রবিবার\n\n\n" },
        { LitEasterTable, 0, "পাস্কা রবিবার\nপ্রেরিত*১০:৪০-৪৩\n১ করি*১৫:৩-৫#এফে*২:৪-৬#রো*৬:৪\nহিব্রু*১০:১২-১৪\n" },
        { MatinsEasterTable, 39, "স্বর্গারোহণ পর্ব\nএফে*৪:১-২৪\nএফে*৪:১-২৪\n" },
        { MatinsEasterTable, 49, "পঞ্চাশত্তমী পর্ব\nরো*৮:৫-২৭\nরো*৮:৫-২৭" },
        { MatinsEasterOptTable, 49, "পঞ্চাশত্তমী পর্ব\nরো*৮:৫-২৭\nরো*৮:৫-২৭" },
        { MatinsOrdinaryTable, 3, "১ম সপ্তাহ - রবিবার\n\n\n" },
        { MatinsOrdinaryTable, 101, "১৫শ সপ্তাহ - রবিবার\n১ শামু*৩১:১-৪#২ শামু*১:১-১৬\nযোব*১:১-২২\n" },
        { MatinsOrdinaryTable, 240, "৩৪শ সপ্তাহ - শনিবার\nএজে*৪৭:১-১২\nদা*১২:১-১৩" },
        { LitOrdinaryTable, 9, "১ম সপ্তাহ - শনিবার\n২ পি*১:১০-১১\n১ রাজা*৮:৬০-৬১#যেরে*১৭:৯-১০#প্রজ্ঞা*৭:২৭; ৮:১\n\n" },
        { LitFeastsTable, 0,
            "21.1.]২১ জানুয়ারী - সাধ্বী আগ্নেস, চিরকুমারী ও সাক্ষ্যমর, স্মরণ\n২ করি*১:৩-৫\n^^^\n১ পি*৪:১৩-১৪\n" },
        { LitFeastsTable, 1,
            "25.1.]২৫ জানুয়ারী - সাধু পলের অন্তরে খ্রিষ্টবিশ্বাস-জাগরণ, পর্ব\nপ্রেরিত*২৬:১৬-১৮\n"
            "১ তি*১:১২-১৩#১ তি*১:১৪-১৫#১ তি*১:১৬\n১ করি*১৫:৯-১০\n" },
        { LitFeastsTable, 12, "???] - নির্মলহৃদয়া ধন্যা কুমারী মারীয়া, স্মরণ\nইশা*৬১:১০\n^^^\n\n" },
        { LitFeastsTable, 41,
            "28.12.]২৮ ডিসেম্বর - নিরপরাধী শিশুগণ, সাক্ষ্যমর, পর্ব\nযেরে*৩১:১৫\n"
            "বিলাপ*১:১৬#বিলাপ*২:১১#যেরে*৩১:১৬-১৭\nএফে*২:৩-৫" },
        { MatinsFeastsTable, 0, "21.1.]২১ জানুয়ারী - সাধ্বী আগ্নেস, চিরকুমারী ও সাক্ষ্যমর, স্মরণ\n^^^\n^^^\n^^^\n^^^\n" },
        { MatinsFeastsTable, 1,
            "25.1.]২৫ জানুয়ারী - সাধু পলের অন্তরে খ্রিষ্টবিশ্বাস-জাগরণ, পর্ব\nসাম*১৯:১-৭\nসাম*৬৪:২-১১\n"
            "সাম*৯৭:১-১২\nগা*১:১১-২৪\n" },
        { LitMemoriesTable, 0,
            "2.1.]২ জানুয়ারী - মহাপ্রাণ সাধু বাসিল ও নাজিয়াঞ্জুসের সাধু গ্রেগরি, বিশপ ও মণ্ডলীর আচার্য, স্মরণ\n"
            "doctors\n" },
        { LitMemoriesTable, 2, "7.1.]৭ জানুয়ারী - সাধু রেমণ্ড দ্য পেনাফর্ট, পুরোহিত\npriests\n" },
        { LitMemoriesTable, 180, "31.12.]৩১ ডিসেম্বর - পোপ সাধু প্রথম সিলভেস্তার\npastors\nendoflist" },
    };
    for (const Quoted &q : quoted)
        EXPECT_EQ(table(q.name).split(u'/').value(q.row), QString::fromUtf8(q.entry)) << where(q.name, q.row);

    struct Title
    {
        Name name;
        int row;
        const char *title;
    };
    const Title titles[] = {
        { LitChristmasTable, 0, "২৫ ডিসেম্বর: প্রভুর জন্মোৎসব" },
        { LitChristmasTable, 11, "৬ জানুয়ারী (আত্মপ্রকাশের আগে)" },
        { LitChristmasTable, 13, "প্রভুর আত্মপ্রকাশ" },
        { LitChristmasTable, 14, "সোমবার অথবা ৭ জানুয়ারী" },
        { LitLentTable, 0, "ভস্ম বুধবার" },
        { LitLentTable, 1, "ভস্ম বুধবারের পরবর্তী বৃহস্পতিবার" },
        { LitLentTable, 39, "তালপত্র রবিবার" },
        { LitLentTable, 40, "পুণ্য সপ্তাহ - সোমবার" },
        { MatinsEasterTable, 1, "পাস্কা-অষ্টাহ - সোমবার" },
        { LitEasterTable, 1, "পাস্কা অষ্টাহ - সোমবার" },
        { LitOrdinaryTable, 0, "পবিত্রতম ত্রিত্ব" },
        { LitOrdinaryTable, 1, "খ্রিষ্টের দেহরক্ত" },
        { LitOrdinaryTable, 2, "যিশুহৃদয়" },
        { LitOrdinaryTable, 234, "৩৪শ সপ্তাহ - রবিবার - বিশ্বরাজ যিশু খ্রিষ্ট" },
        { LitFeastsTable, 10, "!!!] - মণ্ডলীর মাতা ধন্যা কুমারী মারীয়া, স্মরণ" },
        { LitFeastsTable, 11, "+++] - চিরকালীন মহাযাজক আমাদের প্রভু যিশু খ্রিষ্ট, পর্ব" },
        { MatinsFeastsTable, 12, "???] - নির্মলহৃদয়া ধন্যা কুমারী মারীয়া, স্মরণ" },
    };
    for (const Title &t : titles)
        EXPECT_EQ(entriesOf(t.name)[t.row][0], QString::fromUtf8(t.title)) << where(t.name, t.row);
}
