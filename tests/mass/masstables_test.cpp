/*
 * Checks the season reading tables that MassTables::seasonTable returns for seasons 0 to 4, each
 * as a Sunday and a weekday table. Tables are split on '/' and line ends, and each test walks the
 * shapes in kShapes or a range of seasons. The tests check entry and line counts, that readings
 * parse as references, that Sunday cycle marks come in A, B, C triples, and the rank-word counts.
 * They also check the words that list searches rely on, quoted rows, and the row positions the
 * Ordinary Time and Lent week lookups use. A season or kind outside the tables yields an empty
 * string.
 */
#include "mass/masstables.h"
#include "text/biblereference.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Values passed as the kind argument of seasonTable: 0 selects the Sunday table and 1 the weekday
// table.
enum Kind
{
    Sundays = 0,
    Weekdays = 1
};

// entries is the number of '/'-separated entries, and lines is the number of lines in the last
// entry; every other entry has one more, empty line.
struct TableShape
{
    int season;
    Kind kind;
    int entries;
    int lines;
};

// Sunday entries hold title, first reading, psalm, second reading and Gospel. Weekday entries hold
// title, first reading, psalm and Gospel, except in season 4, whose six lines hold two pairs of
// first reading and psalm before the Gospel.
const TableShape kShapes[] = {
    { 0, Sundays, 12, 5 },
    { 1, Sundays, 13, 5 },
    { 2, Sundays, 22, 5 },
    { 3, Sundays, 29, 5 },
    { 4, Sundays, 108, 5 },
    { 0, Weekdays, 25, 4 },
    { 1, Weekdays, 15, 4 },
    { 2, Weekdays, 39, 4 },
    { 3, Weekdays, 42, 4 },
    { 4, Weekdays, 204, 6 },
};

// Cycle marks in the order A, B, C, so a mark's index is its cycle.
const QString kMarks[] = { "—ক", "—খ", "—গ" };

// Splits a table as the list builders do: on "/", then each entry on line ends.
QList<QStringList> entriesOf(int season, Kind kind)
{
    QList<QStringList> entries;
    // Splits directly with QString::split, which gives every entry but the last the same trailing
    // empty line as the feast helpers.
    for (const QString &entry : MassTables::seasonTable(season, kind).split(u'/'))
        entries.append(entry.split(u'\n'));
    return entries;
}

// Every reference is written exactly in the table notation and names one of the
// 73 books, read by the program's own parser.
bool isReference(const QString &line)
{
    // The parser must accept the whole line and give a book index from 0 to 72.
    const std::optional<BibleRef::Reference> ref = BibleRef::parse(line);
    return ref && ref->book >= 0 && ref->book < 73;
}

// "১ম", "২য়", "৪র্থ", "৬ষ্ঠ", "১১শ" ...
QString ordinal(int n)
{
    // The suffixes for 1 to 10 are looked up at index n - 1, so n must be at least 1; every number
    // above 10 takes "শ".
    const QString suffixes[] = { "ম", "য়", "য়", "র্থ", "ম", "ষ্ঠ", "ম", "ম", "ম", "ম" };
    QString digits;
    for (QChar c : QString::number(n))
        digits += QChar(0x09E6 + c.digitValue());
    return digits + (n <= 10 ? suffixes[n - 1] : QStringLiteral("শ"));
}

int cycleOf(const QString &title)
{
    // Returns the first mark found, or -1 when the title has none.
    for (int c = 0; c < 3; ++c) {
        if (title.contains(kMarks[c]))
            return c;
    }
    return -1;
}

} // namespace

TEST(MassSeasonTables, HaveTheirEntriesAndLines)
{
    for (const TableShape &shape : kShapes) {
        const QString table = MassTables::seasonTable(shape.season, shape.kind);
        SCOPED_TRACE(QString("season %1 kind %2").arg(shape.season).arg(shape.kind).toStdString());
        EXPECT_FALSE(table.contains(u'\r'));
        EXPECT_FALSE(table.endsWith(u'\n'));
        const QList<QStringList> entries = entriesOf(shape.season, shape.kind);
        ASSERT_EQ(entries.size(), shape.entries);
        for (int i = 0; i < entries.size(); ++i) {
            const bool last = i == entries.size() - 1;
            ASSERT_EQ(entries[i].size(), shape.lines + (last ? 0 : 1)) << i;
            if (!last)
                EXPECT_TRUE(entries[i].last().isEmpty()) << i;
        }
    }
    // Seasons outside 0 to 4 and kinds other than 0 and 1 give empty tables.
    EXPECT_TRUE(MassTables::seasonTable(5, Sundays).isEmpty());
    EXPECT_TRUE(MassTables::seasonTable(0, 2).isEmpty());
    EXPECT_TRUE(MassTables::seasonTable(-1, Weekdays).isEmpty());
}

TEST(MassSeasonTables, EveryReferenceFollowsTheNotation)
{
    static const QRegularExpression latinDigit(QStringLiteral("[0-9]"));
    for (const TableShape &shape : kShapes) {
        const QList<QStringList> entries = entriesOf(shape.season, shape.kind);
        for (int i = 0; i < entries.size(); ++i) {
            const QString context = QString("season %1 kind %2 entry %3").arg(shape.season).arg(shape.kind).arg(i);
            const QString title = entries[i][0];
            EXPECT_FALSE(title.isEmpty()) << context.toStdString();
            EXPECT_FALSE(title.contains(latinDigit)) << context.toStdString();
            // '/' splits entries and '*' separates book from chapter in references, so no title
            // may contain these characters.
            for (QChar reserved : QStringLiteral("/#%$*[")) {
                EXPECT_FALSE(title.contains(reserved)) << context.toStdString();
            }
            for (int line = 1; line < shape.lines; ++line) {
                const QString ref = entries[i][line];
                // Season 3's first three Sunday entries are the Easter Vigil in its three cycles,
                // and only their first reading line may be empty, as the quoted vigil row shows.
                const bool easterVigil = shape.season == 3 && shape.kind == Sundays && i < 3;
                if (ref.isEmpty()) {
                    EXPECT_TRUE(easterVigil && line == 1) << context.toStdString() << " line " << line;
                    continue;
                }
                EXPECT_TRUE(isReference(ref)) << context.toStdString() << ": " << ref.toStdString();
            }
        }
        // "য়" stays one code point (U+09DF), never য followed by the nukta.
        EXPECT_FALSE(MassTables::seasonTable(shape.season, shape.kind).contains(QStringLiteral("\u09af\u09bc")));
    }
}

TEST(MassSeasonTables, CycleMarksComeInTriplesWhereTheTitleListsHaveThem)
{
    // Entries without a cycle letter in the English title lists, by season.
    const QList<QList<int>> unmarked = { {}, { 0, 1, 2, 3, 7, 8, 9 }, { 0, 19, 20, 21 }, { 3, 25 }, {} };
    for (int season = 0; season < 5; ++season) {
        const QList<QStringList> entries = entriesOf(season, Sundays);
        // The index advances by one over an unmarked entry and by three over each triple.
        for (int i = 0; i < entries.size();) {
            const QString title = entries[i][0];
            if (unmarked[season].contains(i)) {
                EXPECT_EQ(cycleOf(title), -1) << season << " " << i;
                ++i;
                continue;
            }
            // A triple must fit inside the table, so the assertion stops the season before it
            // reads past the end.
            ASSERT_LE(i + 3, entries.size()) << season << " " << i;
            for (int c = 0; c < 3; ++c) {
                const QString each = entries[i + c][0];
                EXPECT_EQ(cycleOf(each), c) << season << " " << i + c;
                EXPECT_EQ(each.count(u'—'), 1) << season << " " << i + c;
                QString plain = each;
                // Removing each mark must leave the title of the triple's A entry without its
                // mark, so the three titles differ only in the letter. Example: "পবিত্র পরিবার—ক,
                // পর্ব" at season 1 entry 4 and its two successors must all reduce to "পবিত্র
                // পরিবার, পর্ব".
                EXPECT_EQ(plain.remove(kMarks[c]), QString(title).remove(kMarks[0])) << season << " " << i + c;
            }
            i += 3;
        }
        // Weekday tables may not carry a cycle mark in any title.
        for (const QStringList &entry : entriesOf(season, Weekdays))
            EXPECT_EQ(cycleOf(entry[0]), -1) << entry[0].toStdString();
    }
}

TEST(MassSeasonTables, RankWordsEndTheTitlesOfSolemnitiesAndFeasts)
{
    // Counts, per season, the Sunday titles that end in each rank word, with every entry of a
    // triple counted; weekday tables have none. Example: season 1's Holy Family triple contributes
    // three of its six feasts.
    const int solemnities[] = { 0, 6, 0, 11, 12 };
    const int feasts[] = { 0, 6, 0, 0, 0 };
    for (int season = 0; season < 5; ++season) {
        for (Kind kind : { Sundays, Weekdays }) {
            int solemn = 0;
            int feast = 0;
            for (const QStringList &entry : entriesOf(season, kind)) {
                solemn += entry[0].endsWith(QStringLiteral(", মহাপর্ব"));
                feast += entry[0].endsWith(QStringLiteral(", পর্ব"));
            }
            EXPECT_EQ(solemn, kind == Sundays ? solemnities[season] : 0) << season << " " << kind;
            EXPECT_EQ(feast, kind == Sundays ? feasts[season] : 0) << season << " " << kind;
        }
    }
}

TEST(MassSeasonTables, TitlesHoldTheWordsTheListsSearchFor)
{
    struct Search
    {
        int season;
        QString word;
        QList<int> entries;
    };
    // Each word must pick out exactly these Sunday entries.
    const Search searches[] = {
        { 1, "মধ্যরাত্রি", { 1 } },
        { 1, " দিন", { 3 } },
        { 1, "পরিবার", { 4, 5, 6 } },
        { 1, "ঈশ্বরজননী", { 7 } },
        { 1, "২য় রবিবার", { 8 } },
        { 1, "আত্মপ্রকাশ", { 9 } },
        { 2, "বুধবার", { 0 } },
        { 2, "সন্ধ্যা", { 20 } },
        { 2, "শুক্রবার", { 21 } },
        { 2, "পুণ্য বৃহ", { 19, 20 } },
        { 2, "পুণ্য শু", { 21 } },
        { 2, "পুণ্য", { 16, 17, 18, 19, 20, 21 } },
        { 3, "পাস্কা রবি", { 3 } },
        { 3, "পাস্কা - রাত্রি", { 0, 1, 2 } },
    };
    for (const Search &search : searches) {
        const QList<QStringList> entries = entriesOf(search.season, Sundays);
        QList<int> found;
        for (int i = 0; i < entries.size(); ++i) {
            // Unlike the feast searches, these are case-sensitive, and each word must select
            // exactly the listed Sunday entries in order. Example: "পুণ্য" finds 16 to 21, while
            // "পুণ্য বৃহ" finds only 19 and 20.
            if (entries[i][0].contains(search.word))
                found.append(i);
        }
        EXPECT_EQ(found, search.entries) << search.word.toStdString();
    }
    // Every Monday row, and only it, is painted red by its title.
    const QList<QList<int>> mondays = { { 0, 6, 12 }, { 9 }, { 3, 9, 16, 23, 30, 36 }, {}, {} };
    for (int season = 0; season < 5; ++season) {
        const QList<QStringList> entries = entriesOf(season, Weekdays);
        for (int i = 0; i < entries.size(); ++i) {
            // Seasons 3 and 4 list six weekdays per week starting from Monday, so every sixth row
            // from 0 is a Monday; seasons 0 to 2 use the listed rows.
            const bool monday = season >= 3 ? i % 6 == 0 : mondays[season].contains(i);
            EXPECT_EQ(entries[i][0].contains(QStringLiteral("সোমবার")), monday) << season << " " << i;
        }
    }
}

TEST(MassSeasonTables, HoldTheEntriesTheProgramQuotes)
{
    struct Quote
    {
        int season;
        Kind kind;
        int entry;
        int line;
        QString text;
    };
    const Quote quotes[] = {
        { 0, Sundays, 0, 0, "১ম সপ্তাহ -  রবিবার—ক" },
        { 0, Sundays, 0, 4, "মথি*২৪:৩৭-৪৪" },
        { 0, Sundays, 1, 1, "ইশা*৬৩:১৬-১৭; ৬৪:১, ৩-৭" },
        { 0, Sundays, 7, 2, "লুক*১:৪৬-৫০, ৫৩-৫৪" },
        { 0, Weekdays, 0, 0, "১ম সপ্তাহ -  সোমবার" },
        { 0, Weekdays, 5, 3, "মথি*৯:৩৫–১০:১, ৬-৮" },
        { 0, Weekdays, 17, 0, "১৭ ডিসেম্বর" },
        { 0, Weekdays, 22, 2, "১ শামু*২:১, ৪-৮" },
        { 0, Weekdays, 24, 0, "২৪ ডিসেম্বর" },
        { 1, Sundays, 4, 0, "পবিত্র পরিবার—ক, পর্ব" },
        { 1, Weekdays, 0, 0, "২৯ ডিসেম্বর" },
        { 1, Weekdays, 3, 0, "২ জানুয়ারী" },
        { 1, Weekdays, 9, 0, "সোমবার অথবা ৭ জানুয়ারী" },
        { 1, Weekdays, 14, 0, "শনিবার অথবা ১২ জানুয়ারী" },
        { 2, Weekdays, 6, 1, "এস্থার*৪:১৭ঞ-১৭ভ" },
        { 3, Sundays, 4, 0, "২য় রবিবার—ক" },
        { 3, Weekdays, 0, 0, "পাস্কা-অষ্টাহ - সোমবার" },
        { 3, Weekdays, 1, 3, "যোহন*২০:১১-১৮" },
        { 3, Weekdays, 41, 0, "৭ম সপ্তাহ - শনিবার (সকাল)" },
        { 4, Sundays, 96, 0, "৩৪শ সপ্তাহ - রবিবার - বিশ্বরাজ যিশু খ্রিষ্ট—ক, মহাপর্ব" },
        { 4, Weekdays, 47, 3, "যুদা*০:১৭, ২০-২৫" },
        { 4, Weekdays, 198, 2, "দা*৩:৫২-৫৬" },
        { 4, Weekdays, 203, 0, "৩৪শ সপ্তাহ - শনিবার" },
    };
    // Each quote must match its named line exactly, spacing included.
    for (const Quote &q : quotes)
        EXPECT_EQ(entriesOf(q.season, q.kind)[q.entry][q.line], q.text) << q.text.toStdString();

    const QStringList vigil
        = { "পাস্কা - রাত্রি জাগরণী—ক, মহাপর্ব", "", "রো*৬:৩-১১", "সাম*১১৮:১-২, ১৬-১৭, ২২-২৩", "মথি*২৮:১-১০" };
    // The vigil's empty line is its first reading.
    EXPECT_EQ(entriesOf(3, Sundays)[0].mid(0, 5), vigil);
    const QStringList lentOptional = { "৩য় সপ্তাহ - সপ্তাহ (বিকল্প)", "যাত্রা*১৭:১-৭", "সাম*৯৫:১-২, ৬-৯", "যোহন*৪:৫-৪২" };
    // Row 15 of Lent's weekday table is the optional row, with its own first reading, psalm and
    // Gospel.
    EXPECT_EQ(entriesOf(2, Weekdays)[15].mid(0, 4), lentOptional);
    const QStringList ordinaryFirst = { "১ম সপ্তাহ - সোমবার", "হিব্রু*১:১-৬", "সাম*৯৭:১-২, ৬-৭, ৯", "১ শামু*১:১-৮",
        "সাম*১১৬:১২-১৪, ১৭-১৯", "মার্ক*১:১৪-২০" };
    EXPECT_EQ(entriesOf(4, Weekdays)[0].mid(0, 6), ordinaryFirst);
}

TEST(MassSeasonTables, RowsSitWhereTheWeekLookupExpectsThem)
{
    // Ordinary Time: day d of week w at entry 6(w - 1) + d; Sunday w at 3(w - 2).
    const QList<QStringList> weekdays = entriesOf(4, Weekdays);
    const QList<QStringList> sundays = entriesOf(4, Sundays);
    const QString days[] = { "সোমবার", "মঙ্গলবার", "বুধবার", "বৃহস্পতিবার", "শুক্রবার", "শনিবার" };
    // Example: week 34, day 5 is entry 6·33 + 5 = 203, "৩৪শ সপ্তাহ - শনিবার". Sunday of week 2 is
    // entry 0 and Sunday of week 33 is entry 93, each the A entry of its triple.
    for (int w = 1; w <= 34; ++w) {
        const QString week = ordinal(w);
        for (int d = 0; d < 6; ++d)
            EXPECT_EQ(weekdays[6 * (w - 1) + d][0], week + " সপ্তাহ - " + days[d]);
        if (w >= 2 && w <= 33)
            EXPECT_EQ(sundays[3 * (w - 2)][0], week + " সপ্তাহ - রবিবার—ক");
    }
    // Lent: the Mondays of weeks 1 to 5 and of Holy Week.
    const QList<QStringList> lent = entriesOf(2, Weekdays);
    // Rows 3, 9, 16, 23 and 30 are the Mondays of weeks 1 to 5, and row 36 is the Monday of Holy
    // Week.
    for (int row : { 3, 9, 16, 23, 30, 36 })
        EXPECT_TRUE(lent[row][0].endsWith(QStringLiteral("সোমবার"))) << row;
    // The optional rows 15, 22 and 29 sit just before the Mondays 16, 23 and 30 of weeks 3 to 5.
    for (int row : { 15, 22, 29 })
        EXPECT_TRUE(lent[row][0].endsWith(QStringLiteral("(বিকল্প)"))) << row;
}
