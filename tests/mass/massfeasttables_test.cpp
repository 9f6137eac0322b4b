#include "detail/flagtables.h"
#include "mass/massfeasttables.h"
#include "text/biblereference.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "text/readingtable.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Entries = QList<QStringList>;

// Splits a table as the list builders do: on "/", then each entry on line ends.
Entries entriesOf(const QString &table)
{
    // Every entry except the last keeps a trailing empty line from the line end before its
    // separator. HaveTheirEntriesAndLines expects exactly that, so callers index lines from 0 and
    // ignore that tail.
    Entries entries;
    for (const QString &entry : ReadingTable::entries(table))
        entries.append(ReadingTable::lines(entry));
    return entries;
}

QString keyOf(const QStringList &entry)
{
    // QList::value gives an empty string for an entry with no lines, so a missing row passes an
    // empty line on instead of reading out of range.
    return ReadingTable::keyOf(entry.value(0));
}

QString titleOf(const QStringList &entry)
{
    return ReadingTable::titleOf(entry.value(0));
}

// Every reference is written exactly in the table notation and names one of the 73 books.
bool isReference(const QString &line)
{
    // The parser must accept the whole line and give a book index from 0 to 72. A parsed reference
    // whose book is outside that range still fails.
    const std::optional<BibleRef::Reference> ref = BibleRef::parse(line);
    return ref && ref->book >= 0 && ref->book < 73;
}

// Holds the key of each feast entry in table order, shared by both feast forms: 50 keys for 50
// entries. Keys not led by a digit belong to celebrations without a fixed date. A trailing A, B or
// C names the cycle whose Mass the entry holds, except on the All Souls keys "2.11.", as
// CycleMarksAgreeWithTheKeys checks.
const QStringList kFeastKeys = { "25.1.", "26.1.", "2.2.", "22.2.", "19.3.", "25.3.", "25.4.", "3.5.", "14.5.", "31.5.",
    "!!!", "+++.A", "+++.B", "+++.C", "???", "11.6.", "23.6.", "24.6.", "28.6.", "29.6.", "3.7.", "22.7.", "25.7.",
    "29.7.", "6.8.A", "6.8.B", "6.8.C", "10.8.", "14.8.", "15.8.", "24.8.", "29.8.", "8.9.", "14.9.", "15.9.", "21.9.",
    "29.9.", "2.10.", "18.10.", "28.10.", "1.11.", "2.11.A", "2.11.B", "2.11.C", "9.11.", "30.11.", "8.12.", "26.12.",
    "27.12.", "28.12." };

// Memorial days in row order, month by month.
const QList<QList<int>> kMemorialDays = {
    { 2, 3, 7, 13, 17, 20, 20, 21, 22, 24, 26, 27, 28, 31 },
    { 3, 3, 5, 6, 8, 8, 10, 11, 14, 17, 21, 23, 27 },
    { 4, 7, 8, 9, 17, 18, 23 },
    { 2, 4, 5, 7, 11, 13, 21, 23, 23, 24, 28, 28, 29, 30 },
    { 1, 2, 10, 12, 12, 13, 18, 20, 21, 22, 25, 25, 25, 26, 27, 29 },
    { 1, 2, 3, 5, 6, 9, 13, 19, 21, 22, 22, 27, 28, 30 },
    { 4, 5, 6, 9, 11, 13, 14, 15, 16, 20, 21, 23, 24, 26, 29, 30, 31 },
    { 1, 2, 2, 4, 5, 7, 7, 8, 9, 11, 12, 13, 14, 16, 19, 20, 21, 22, 23, 25, 25, 27, 28 },
    { 3, 5, 9, 12, 13, 16, 17, 17, 19, 20, 23, 26, 27, 28, 28, 30 },
    { 1, 4, 5, 6, 7, 9, 9, 11, 14, 15, 16, 16, 17, 19, 19, 22, 23, 24 },
    { 3, 4, 10, 11, 12, 15, 16, 16, 17, 18, 21, 22, 23, 23, 24, 25 },
    { 3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 21, 23, 29, 31 },
};

// Feast entries whose readings the partial form leaves to the weekday, and which lines.
const QMap<int, QList<int>> kPartialEmpty
    = { { 1, { 4 } }, { 15, { 4 } }, { 23, { 1, 2 } }, { 31, { 1, 2 } }, { 34, { 1, 2 } }, { 37, { 1, 2 } } };
const int kImmaculateHeart = 14;

// Expected size of one table. entries counts the '/'-separated entries, and lines counts the lines
// of the last entry; every other entry has one more, empty line.
struct Shape
{
    const char *name;
    QString table;
    int entries;
    int lines;
};

// Both feast forms hold 50 entries of title, first reading, psalm, second reading and Gospel. The
// memorial table holds 182 entries of title, first reading, psalm and Gospel, and its four-line
// shape is how the reference test tells it apart.
QList<Shape> shapes()
{
    return { { "full", MassFeastTables::feastsTableFull(), 50, 5 },
        { "partial", MassFeastTables::feastsTablePartial(), 50, 5 },
        { "memorials", MassFeastTables::memorialTable(), 182, 4 } };
}

} // namespace

TEST(MassFeastTables, HaveTheirEntriesAndLines)
{
    for (const Shape &shape : shapes()) {
        SCOPED_TRACE(shape.name);
        // A trailing newline would add an empty line to the last entry and break the count check
        // below. Carriage returns are ruled out so that lines compare exactly with quoted text.
        EXPECT_FALSE(shape.table.contains(u'\r'));
        EXPECT_FALSE(shape.table.endsWith(u'\n'));
        const Entries entries = entriesOf(shape.table);
        ASSERT_EQ(entries.size(), shape.entries);
        for (int i = 0; i < entries.size(); ++i) {
            const bool last = i == entries.size() - 1;
            // Example: a feast entry holds 6 lines, the five of its shape plus the empty one after
            // its last line end, while the final entry holds only 5.
            ASSERT_EQ(entries[i].size(), shape.lines + (last ? 0 : 1)) << i;
            if (!last)
                EXPECT_TRUE(entries[i].last().isEmpty()) << i;
        }
    }
}

TEST(MassFeastTables, KeysStandInTheirOrder)
{
    // Both feast forms must carry the same keys in the order of kFeastKeys.
    for (const Entries &entries :
        { entriesOf(MassFeastTables::feastsTableFull()), entriesOf(MassFeastTables::feastsTablePartial()) }) {
        for (int i = 0; i < entries.size(); ++i)
            EXPECT_EQ(keyOf(entries[i]), kFeastKeys[i]) << i;
    }
    const Entries memorials = entriesOf(MassFeastTables::memorialTable());
    int row = 0;
    // Memorial keys are rebuilt as day.month. from kMemorialDays. A repeated day, such as 20
    // January, means two memorials share a key in adjacent rows. Example: row 0 takes January's
    // first day, 2, giving "2.1.".
    for (int month = 1; month <= 12; ++month) {
        for (int day : kMemorialDays[month - 1])
            EXPECT_EQ(keyOf(memorials.value(row++)), QString("%1.%2.").arg(day).arg(month)) << row - 1;
    }
    // The listed days must use up exactly the rows of the table: 182 days for 182 entries, with no
    // extra rows left at the end.
    EXPECT_EQ(row, memorials.size());
}

TEST(MassFeastTables, KeysMatchTheFlagTablesLineForLine)
{
    // Flag lines pair with feast entries by index, and the text before the first '*' of a flag
    // line is its flag key.
    const QStringList feastFlags = FlagTables::feastsFlagTable().split(u'\n');
    const Entries feasts = entriesOf(MassFeastTables::feastsTableFull());
    ASSERT_EQ(feastFlags.size(), feasts.size());
    for (int i = 0; i < feasts.size(); ++i) {
        const QString flagKey = feastFlags[i].section(u'*', 0, 0);
        QString key = keyOf(feasts[i]);
        // A vigil Mass carries the key of the eve; its flags name the day itself.
        if (feasts[i][0].contains(QStringLiteral("(পূর্বদিন)")))
            key = QString("%1.%2").arg(key.section(u'.', 0, 0).toInt() + 1).arg(key.section(u'.', 1, 1));
        // A flag key with a dot must equal the day and month of the table key, e.g. "25.1" against
        // "25.1.". A flag key without a dot need only be a prefix of the table key.
        if (flagKey.contains(u'.'))
            EXPECT_EQ(flagKey, key.section(u'.', 0, 1)) << i;
        else
            EXPECT_TRUE(key.startsWith(flagKey)) << i;
    }
    const QStringList memorialFlags = FlagTables::memorialFlagTable().split(u'\n');
    const Entries memorials = entriesOf(MassFeastTables::memorialTable());
    ASSERT_EQ(memorialFlags.size(), memorials.size());
    for (int i = 0; i < memorials.size(); ++i)
        EXPECT_EQ(memorialFlags[i].section(u'*', 0, 0) + u'.', keyOf(memorials[i])) << i;
}

TEST(MassFeastTables, EveryReferenceFollowsTheNotation)
{
    static const QRegularExpression latinDigit(QStringLiteral("[0-9]"));
    for (const Shape &shape : shapes()) {
        SCOPED_TRACE(shape.name);
        // Only the partial form may leave the lines listed in kPartialEmpty empty, so it is picked
        // out by its trace name.
        const bool partial = QLatin1String(shape.name) == QLatin1String("partial");
        // The memorial table is the only shape with four lines, and none of its readings may be
        // empty.
        const bool memorials = shape.lines == 4;
        const Entries entries = entriesOf(shape.table);
        for (int i = 0; i < entries.size(); ++i) {
            const QString title = titleOf(entries[i]);
            // Titles write their dates in Bangla digits; Latin digits appear only in the key
            // before ']'.
            EXPECT_FALSE(title.contains(latinDigit)) << i;
            // These characters act as separators in the notation ('/' between entries, ']' after
            // the key, '*' between book and chapter in references), so none may appear in a title.
            for (QChar reserved : QStringLiteral("/#%$*[]"))
                EXPECT_FALSE(title.contains(reserved)) << i;
            for (int line = 1; line < shape.lines; ++line) {
                const QString ref = entries[i][line];
                if (ref.isEmpty()) {
                    // Feasts have no second reading but where the Lectionary gives one; the
                    // Immaculate Heart and (partial form) six memorials take the weekday's.
                    const bool weekday = i == kImmaculateHeart && (line == 1 || line == 2);
                    const bool allowed
                        = !memorials && (line == 3 || weekday || (partial && kPartialEmpty.value(i).contains(line)));
                    EXPECT_TRUE(allowed) << i << " line " << line;
                    continue;
                }
                EXPECT_TRUE(isReference(ref)) << i << ": " << ref.toStdString();
            }
        }
        // "য়" stays one code point (U+09DF), never য followed by the nukta.
        EXPECT_FALSE(shape.table.contains(QStringLiteral("\u09af\u09bc")));
    }
}

TEST(MassFeastTables, PartialFormDiffersOnlyInTheSixMemorials)
{
    const Entries full = entriesOf(MassFeastTables::feastsTableFull());
    const Entries partial = entriesOf(MassFeastTables::feastsTablePartial());
    ASSERT_EQ(full.size(), partial.size());
    for (int i = 0; i < full.size(); ++i) {
        for (int line = 0; line < full[i].size(); ++line) {
            if (kPartialEmpty.value(i).contains(line)) {
                EXPECT_FALSE(full[i][line].isEmpty()) << i << " " << line;
                EXPECT_TRUE(partial[i][line].isEmpty()) << i << " " << line;
            } else {
                EXPECT_EQ(full[i][line], partial[i][line]) << i << " " << line;
            }
        }
    }
}

TEST(MassFeastTables, CycleMarksAgreeWithTheKeys)
{
    const QString marks[] = { "—ক", "—খ", "—গ" };
    // The memorial table is checked as well. Its keys all end in a dot, so no memorial title may
    // carry a cycle mark.
    for (const QString &table : { MassFeastTables::feastsTableFull(), MassFeastTables::memorialTable() }) {
        const Entries entries = entriesOf(table);
        for (int i = 0; i < entries.size(); ++i) {
            const QString key = keyOf(entries[i]);
            // The letter of a cycle's Mass ends its key; the Masses of All Souls are no cycle's.
            const bool allSouls = key.startsWith(QStringLiteral("2.11."));
            // The last key character picks the mark. Example: "+++.B" gives 'B', index 1, so the
            // title needs exactly one "—খ" and no "—ক" or "—গ". A date key like "25.1." ends in
            // '.', which gives -1 and allows no marks.
            const int cycle = allSouls ? -1 : QStringLiteral("ABC").indexOf(key.right(1));
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(entries[i][0].count(marks[c]), c == cycle ? 1 : 0) << i << " " << c;
        }
    }
}

TEST(MassFeastTables, RankWordsFollowTheFlagTable)
{
    const QStringList flags = FlagTables::feastsFlagTable().split(u'\n');
    const Entries entries = entriesOf(MassFeastTables::feastsTableFull());
    for (int i = 0; i < entries.size(); ++i) {
        const QString title
            = titleOf(entries[i]).remove(QStringLiteral(" (পূর্বদিন)")).remove(QStringLiteral(" (পর্বদিন)"));
        // The rank is the second '*'-separated field of the flag line with the same index. If the
        // flag table is shorter, value() gives an empty line, which falls into the memorial
        // branch.
        const QString rank = flags.value(i).section(u'*', 1, 1);
        if (keyOf(entries[i]).startsWith(QStringLiteral("2.11.")))
            EXPECT_FALSE(title.contains(u',')) << i; // All Souls: no rank word
        else if (rank == QLatin1String("S"))
            EXPECT_TRUE(title.endsWith(QStringLiteral(", মহাপর্ব"))) << i;
        else if (rank == QLatin1String("F"))
            EXPECT_TRUE(title.endsWith(QStringLiteral(", পর্ব"))) << i;
        else
            EXPECT_TRUE(title.endsWith(QStringLiteral(", স্মরণ"))) << i;
        // A title without a date is a movable celebration.
        EXPECT_EQ(title.startsWith(QStringLiteral(" - ")), !keyOf(entries[i])[0].isDigit()) << i;
    }
}

TEST(MassFeastTables, MemorialTitlesAreTheBanglaTitleList)
{
    // The Bangla list gives the expected titles. The English list gives the dates, since each of
    // its lines opens with the day and the English month name before " - ". kMonthsfull holds the
    // month names separated by '*'.
    const QStringList bangla = Module1::kMemoriesAll("bn").split(u'\n');
    const QStringList english = Module1::kMemoriesAll(QString()).split(u'\n');
    const QStringList months = Module1::kMonthsfull(QString()).split(u'*');
    const Entries entries = entriesOf(MassFeastTables::memorialTable());
    ASSERT_EQ(bangla.size(), entries.size());
    ASSERT_EQ(english.size(), entries.size());
    int obligatory = 0;
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(titleOf(entries[i]), bangla[i]) << i;
        const QStringList date = english[i].section(QStringLiteral(" - "), 0, 0).split(u' ');
        // The month's position plus one makes the key: day "23" with the eleventh month name gives
        // "23.11.". An unknown month name gives 0 and the key "23.0.", which fails.
        const QString key = QString("%1.%2.").arg(date.value(0)).arg(months.indexOf(date.value(1)) + 1);
        EXPECT_EQ(keyOf(entries[i]), key) << i;
        // The obligatory memorials, and only they, carry the rank word.
        const bool isObligatory = english[i].endsWith(QStringLiteral(", Memorial"));
        EXPECT_EQ(titleOf(entries[i]).endsWith(QStringLiteral(", স্মরণ")), isObligatory) << i;
        obligatory += isObligatory;
    }
    // Exactly 63 English lines end with ", Memorial". The Bangla titles of exactly those lines
    // carry ", স্মরণ", and no other title does.
    EXPECT_EQ(obligatory, 63);
    // St Columban (23 November) is an optional memorial of the General Roman Calendar.
    EXPECT_EQ(entries[165][0], QStringLiteral("23.11.]২৩ নভেম্বর - সাধু কলম্বান, মঠাধ্যক্ষ"));
}

TEST(MassFeastTables, TitlesHoldTheWordsTheListsSearchFor)
{
    struct Search
    {
        QString word;
        QList<int> entries;
    };
    // Each word must pick out exactly these feast entries (searched in line 0).
    const Search searches[] = {
        { "পূর্বদিন", { 16, 18, 28 } },
        { "(পর্বদিন)", { 17, 19, 29 } },
        { "নির্মল", { kImmaculateHeart } },
        { "26.1.", { 1 } },
        { "11.6", { 15 } },
        { "29.7", { 23 } },
        { "29.8", { 31 } },
        { "15.9", { 34 } },
        { "2.10", { 37 } },
        { "(১ম)", { 41 } },
        { "(২য়)", { 42 } },
        { "(৩য়)", { 43 } },
    };
    const Entries entries = entriesOf(MassFeastTables::feastsTableFull());
    for (const Search &search : searches) {
        QList<int> found;
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i][0].contains(search.word, Qt::CaseInsensitive))
                found.append(i);
        }
        // The found indices must equal the listed ones in order, so any title that gains one of
        // these words changes the result.
        EXPECT_EQ(found, search.entries) << search.word.toStdString();
    }
}

TEST(MassFeastTables, HoldTheQuotedEntriesByteForByte)
{
    const Entries full = entriesOf(MassFeastTables::feastsTableFull());
    const Entries partial = entriesOf(MassFeastTables::feastsTablePartial());
    const Entries memorials = entriesOf(MassFeastTables::memorialTable());
    // Takes the first count lines, which drops the trailing empty line that every entry but the
    // last carries.
    auto lines = [](const QStringList &entry, int count) { return entry.mid(0, count); };

    EXPECT_EQ(lines(full[0], 5),
        QStringList({ "25.1.]২৫ জানুয়ারী - প্রেরিতদূত সাধু পলের অন্তরে খ্রিষ্টবিশ্বাস-জাগরণ, পর্ব", "প্রেরিত*২২:৩-১৬",
            "সাম*১১৭:১-২", "", "মার্ক*১৬:১৫-১৮" }));
    EXPECT_EQ(lines(full[13], 5),
        QStringList({ "+++.C] - চিরকালীন মহাযাজক আমাদের প্রভু যিশু খ্রিষ্ট—গ, পর্ব", "ইশা*৬:১-৪, ৮", "সাম*২৩:২-৩, ৫-৬",
            "হিব্রু*২:১০-১৮", "যোহন*১৭:১-২, ৯, ১৪-২৬" }));
    EXPECT_EQ(lines(full[16], 5),
        QStringList({ "23.6.]২৪ জুন - বাপ্তিস্মদাতা যোহনের জন্মতিথি, মহাপর্ব (পূর্বদিন)", "যেরে*১:৪-১০", "সাম*৭১:১-৬, ১৫-১৭",
            "১ পি*১:৮-১২", "লুক*১:৫-১৭" }));
    EXPECT_EQ(full[17][0], QStringLiteral("24.6.]২৪ জুন - বাপ্তিস্মদাতা যোহনের জন্মতিথি, মহাপর্ব (পর্বদিন)"));
    EXPECT_EQ(lines(full[42], 5),
        QStringList({ "2.11.B]২ নভেম্বর - পরলোকগত ভক্তবৃন্দের স্মরণ (২য়)", "ইশা*২৫:৬-৯", "সাম*২৫:৬-৭, ১৭-১৮, ২০-২১",
            "রো*৮:১৪-২৩", "মথি*২৫:৩১-৪৬" }));

    // The memorials with missing readings: line 0, then first reading, psalm, Gospel of the full form.
    const struct
    {
        int entry;
        QStringList lines;
    } memorialFeasts[] = {
        { 1, { "26.1.]২৬ জানুয়ারী - সাধু তিমথি ও তীত, বিশপ, স্মরণ", "২ তি*১:১-৮", "সাম*৯৬:১-৩, ৭-৮, ১০", "লুক*১০:১-৯" } },
        { 14, { "???] - নির্মলহৃদয়া ধন্যা কুমারী মারীয়া, স্মরণ", "", "", "লুক*২:৪১-৫১" } },
        { 15,
            { "11.6.]১১ জুন - সাধু বার্নাবাস, প্রেরিতদূত, স্মরণ", "প্রেরিত*১১:২১-২৬; ১৩:১-৩", "সাম*৯৮:১-৬", "মথি*১০:৭-১৩" } },
        { 23, { "29.7.]২৯ জুলাই - সাধ্বী মার্থা, স্মরণ", "১ যোহন*৪:৭-১৬", "সাম*৩৪:২-১১", "যোহন*১১:১৯-২৭" } },
        { 31,
            { "29.8.]২৯ আগষ্ট - বাপ্তিস্মদাতা সাধু যোহনের সাক্ষ্যমরণ, স্মরণ", "যেরে*১:১৭-১৯", "সাম*৭১:১-৬, ১৫, ১৭",
                "মার্ক*৬:১৭-২৯" } },
        { 34,
            { "15.9.]১৫ সেপ্টেম্বর - শোকার্ত জননী মারীয়া, স্মরণ", "হিব্রু*৫:৭-৯", "সাম*৩১:২-৬, ১৫-১৬, ২০",
                "যোহন*১৯:২৫-২৭" } },
        { 37, { "2.10.]২ অক্টোবর - পবিত্র রক্ষীদূতবৃন্দ, স্মরণ", "যাত্রা*২৩:২০-২৩", "সাম*৯১:১-৬, ১০-১১", "মথি*১৮:১-৫, ১০" } },
    };
    for (const auto &quoted : memorialFeasts) {
        const QStringList &entry = full[quoted.entry];
        EXPECT_EQ(QStringList({ entry[0], entry[1], entry[2], entry[4] }), quoted.lines) << quoted.entry;
        EXPECT_TRUE(entry[3].isEmpty()) << quoted.entry;
        EXPECT_EQ(partial[quoted.entry][0], quoted.lines[0]) << quoted.entry;
    }
    EXPECT_EQ(full[10][0], QStringLiteral("!!!] - মণ্ডলীর মাতা ধন্যা কুমারী মারীয়া, স্মরণ"));
    EXPECT_EQ(full[2][0], QStringLiteral("2.2.]২ ফেব্রুয়ারী - প্রভুকে উপস্থাপন, পর্ব"));
    EXPECT_EQ(full[49][0], QStringLiteral("28.12.]২৮ ডিসেম্বর - নিরপরাধী শিশুগণ, সাক্ষ্যমর, পর্ব"));
    EXPECT_TRUE(full[24][0].contains(QStringLiteral("প্রভুর দিব্য রূপান্তর—ক, পর্ব")));

    EXPECT_EQ(lines(memorials[0], 4),
        QStringList({ "2.1.]২ জানুয়ারী - মহাপ্রাণ সাধু বাসিল ও নাজিয়াঞ্জুসের সাধু গ্রেগরি, বিশপ ও মণ্ডলীর আচার্য, স্মরণ",
            "এফে*৪:১-৭, ১১-১৩", "সাম*২৩:১-৬", "মথি*২৩:৮-১২" }));
    // The last memorial entry has no trailing empty line, so its whole list is compared.
    EXPECT_EQ(memorials[181],
        QStringList({ "31.12.]৩১ ডিসেম্বর - পোপ সাধু প্রথম সিলভেস্তার", "এজে*৩৪:১১-১৬", "সাম*২৩:১-৬", "মথি*১৬:১৩-১৯" }));
    // A title without ", স্মরণ" marks a memorial that is not obligatory, as
    // MemorialTitlesAreTheBanglaTitleList checks.
    EXPECT_EQ(memorials[1][0], QStringLiteral("3.1.]৩ জানুয়ারী - ‘যিশু’ পবিত্রতম নাম"));
    EXPECT_EQ(memorials[2][0], QStringLiteral("7.1.]৭ জানুয়ারী - সাধু রেমণ্ড দ্য পেনাফর্ট, পুরোহিত"));
    EXPECT_EQ(memorials[7][0], QStringLiteral("21.1.]২১ জানুয়ারী - সাধ্বী আগ্নেস, চিরকুমারী ও সাক্ষ্যমর, স্মরণ"));
    EXPECT_EQ(memorials[31][0], QStringLiteral("17.3.]১৭ মার্চ - সাধু পাট্রিক, বিশপ"));
    EXPECT_EQ(memorials[119][0], QStringLiteral("5.9.]৫ সেপ্টেম্বর - কলকাতার সাধ্বী তেরেজা, চিরকুমারী"));
    EXPECT_EQ(memorials[164][0], QStringLiteral("23.11.]২৩ নভেম্বর - পোপ সাধু প্রথম ক্লেমেণ্ট, সাক্ষ্যমর"));
    EXPECT_EQ(memorials[180][0], QStringLiteral("29.12.]২৯ ডিসেম্বর - সাধু টমাস বেকেট, বিশপ ও সাক্ষ্যমর"));
}

TEST(MassFeastTables, CycleMarksAndRanksMatchTheEnglishTitleList)
{
    const QStringList english = MainWinTexts::kSolemnAll(QString()).split(u'\n');
    const Entries entries = entriesOf(MassFeastTables::feastsTableFull());
    // The English solemn title list pairs with the full feast table by index, and each Bangla
    // marker must appear exactly where its English counterpart does.
    ASSERT_EQ(english.size(), entries.size());
    const QString bangla[] = { "—ক", "—খ", "—গ" };
    const QString latin[] = { "–A", "–B", "–C" };
    for (int i = 0; i < entries.size(); ++i) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(entries[i][0].contains(bangla[c]), english[i].contains(latin[c])) << i;
        const QString title = titleOf(entries[i]);
        // Solemnity is tested with contains because a vigil or feast-day tag may follow it, while
        // feast and memorial must end the title.
        EXPECT_EQ(title.contains(QStringLiteral(", মহাপর্ব")), english[i].contains(QStringLiteral(", Solemnity"))) << i;
        EXPECT_EQ(title.endsWith(QStringLiteral(", পর্ব")), english[i].endsWith(QStringLiteral(", Feast"))) << i;
        EXPECT_EQ(title.endsWith(QStringLiteral(", স্মরণ")), english[i].endsWith(QStringLiteral(", Memorial"))) << i;
        EXPECT_EQ(title.contains(QStringLiteral("(পূর্বদিন)")), english[i].endsWith(QStringLiteral(" (Vigil)"))) << i;
    }
}
