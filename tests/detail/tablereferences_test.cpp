// Every reference of every reading table names verses that the Bible text
// holds: each verse group is looked up, as the reading pane looks it up, in the
// full-size generated text, which has the chapters and verses of the real one.
#include "bibletextwriter.h"
#include "detail/verselookup.h"
#include "syntheticbible.h"
#include "text/biblereference.h"
#include "text/bibletextfile.h"
#include "text/bookindex.h"
#include "text/readingtable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// References whose verses the Bangla Bible numbers otherwise than the
// generated text: reference -> why it stands.
const QHash<QString, QString> kExceptions {
    // Short readings of the Marian feasts (Visitation, Assumption, Nativity of
    // Mary and the common of the Virgin) in the Vulgate's numbering of Judith
    // 13, which runs to 31 verses against 20 in the Greek text the Bible
    // follows. The Vulgate's Judith is a shorter, freer text: its verses match
    // no Greek verses one for one, so no renumbering is certain.
    { QStringLiteral("যুদিথ*১৩:৩১"), QStringLiteral("Vulgate numbering of Judith 13") },
    { QStringLiteral("যুদিথ*১৩:২২-২৩"), QStringLiteral("Vulgate numbering of Judith 13") },
    { QStringLiteral("যুদিথ*১৩:২৪-২৫"), QStringLiteral("Vulgate numbering of Judith 13") },
};

struct GeneratedText
{
    BibleTextFile::Result loaded;
    QHash<QString, QString> bookStarts;
};

// The generated file, read back by the program's own reader.
const GeneratedText &generatedText()
{
    static const GeneratedText text = [] {
        GeneratedText made;
        made.loaded = BibleTextFile::parse(BibleTextWriter::write(syntheticBible()));
        for (const QString &line : Module1::bookIndexTable().split(u'\n'))
            made.bookStarts.insert(line.section(u'*', 0, 0), line.section(u'*', 1));
        return made;
    }();
    return text;
}

struct TableReference
{
    QString where; // table file and line
    QString reference;
};

// The references of one table line, split as the tables' readers split it: an
// entry mark "/", "#" alternatives, "%" psalms and "$" seasonal variants.
QStringList referencesOfLine(const QString &line)
{
    QStringList references;
    for (const QString &entry : ReadingTable::entries(line)) {
        for (const QString &alternative : ReadingTable::alternatives(entry)) {
            for (const QString &psalm : ReadingTable::psalms(alternative))
                references.append(ReadingTable::variants(psalm));
        }
    }
    return references;
}

// The references of the reading and psalm tables under folder: the parts of
// every line that begin with one of the 73 books and "*", as they stand.
QList<TableReference> tableReferences(const QString &folder)
{
    QSet<QString> books;
    for (const QString &line : Module1::bookIndexTable().split(u'\n'))
        books.insert(line.section(u'*', 0, 0));
    QList<TableReference> references;
    QDirIterator files(folder, { QStringLiteral("*.txt") }, QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (files.hasNext())
        paths.append(files.next());
    paths.sort();
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype n = 0; n < lines.size(); ++n) {
            const QString where = QDir(folder).relativeFilePath(path) + u':' + QString::number(n + 1);
            QString line = lines.at(n);
            if (line.endsWith(u'\r'))
                line.chop(1);
            for (const QString &reference : referencesOfLine(line)) {
                if (reference.contains(u'*') && books.contains(BibleRef::bookOf(reference)))
                    references.append({ where, reference });
            }
        }
    }
    return references;
}

// Whether the verses from start to end are found whole, by the lookup the
// reading pane uses.
bool found(const ReadingKeys &reference, const QString &start, const QString &end)
{
    const GeneratedText &text = generatedText();
    ReadingKeys group = reference;
    group.startKeys = { start };
    group.endKeys = { end };
    QStringList lines;
    QStringList faulty;
    VerseLookup::lookUp(BibleStore { text.loaded.pairs, text.bookStarts }, group, true, lines, faulty);
    return faulty.isEmpty() && !lines.isEmpty();
}

struct Checked
{
    int references = 0;
    int groups = 0;
    QStringList missing; // "where reference: first key to last key"
};

Checked check(const QList<TableReference> &references)
{
    Checked result;
    for (const TableReference &table : references) {
        if (kExceptions.contains(table.reference))
            continue;
        ++result.references;
        const ReadingKeys keys = ReadingKeys::read(table.reference, true);
        for (qsizetype g = 0; g < keys.startKeys.size(); ++g) {
            ++result.groups;
            const QString &start = keys.startKeys.at(g);
            const QString &end = keys.endKeys.at(g);
            if (!found(keys, start, end))
                result.missing.append(
                    table.where + u' ' + table.reference + QStringLiteral(": ") + start + QStringLiteral(" to ") + end);
        }
    }
    return result;
}

} // namespace

TEST(TableReferences, EveryVerseOfTheMassTablesIsInTheBibleText)
{
    const Checked checked = check(tableReferences(QStringLiteral(KELVAD_TABLES_DIR "/mass")));
    EXPECT_GT(checked.groups, 4000); // the tables were read
    EXPECT_EQ(checked.missing.join(u'\n').toStdString(), "");
}

// The Office reading tables and psalm tables, every psalm of a line on its own.
TEST(TableReferences, EveryVerseOfTheOfficeTablesIsInTheBibleText)
{
    const Checked checked = check(tableReferences(QStringLiteral(KELVAD_TABLES_DIR "/office")));
    EXPECT_GT(checked.references, 5000); // the tables were read, psalms and all
    EXPECT_EQ(checked.missing.join(u'\n').toStdString(), "");
}

// A listed exception is a reference of a table that the text lacks; once the
// table or the text is mended, it leaves the list.
TEST(TableReferences, ExceptionsStillStand)
{
    QList<TableReference> listed;
    for (const TableReference &table : tableReferences(QStringLiteral(KELVAD_TABLES_DIR))) {
        if (kExceptions.contains(table.reference))
            listed.append(table);
    }
    QSet<QString> seen;
    for (const TableReference &table : listed)
        seen.insert(table.reference);
    EXPECT_EQ(seen.size(), kExceptions.size());
    QStringList standing;
    for (const TableReference &table : listed) {
        const ReadingKeys keys = ReadingKeys::read(table.reference, true);
        bool whole = true;
        for (qsizetype g = 0; g < keys.startKeys.size(); ++g)
            whole = whole && found(keys, keys.startKeys.at(g), keys.endKeys.at(g));
        if (whole)
            standing.append(table.reference);
    }
    EXPECT_EQ(standing.join(u'\n').toStdString(), "");
}

// The check itself: a verse past the end of its chapter, a chapter the book
// lacks and a range into the next chapter written with "-" are missing; the
// forms the tables use are found.
TEST(TableReferences, CheckFindsWhatTheTextLacks)
{
    const QList<TableReference> cases {
        { "a", "সাম*৩:১-৯" }, // the title counts as verse 1
        { "b", "সাম*৩:১০" },
        { "c", "যোয়েল*৪:১-৩" },
        { "d", "মালাখি*৪:১" },
        { "e", "দা*৩:২৪-৯০, ১০০" },
        { "f", "দা*১৪:৪২" },
        { "g", "এস্থার*৪:১৭ঞ-১৭ভ" },
        { "h", "এস্থার*১:১ক-১থ; ১০:৩ক-৩ট" },
        { "i", "এস্থার*৪:১৭ঝ-১৭ম" },
        { "j", "মথি*২৬:১৪–২৭:৬৬" },
        { "k", "মথি*২৬:১৪–২৭:৬৭" },
        { "l", "২ যোহন*০:১-১৩" },
        { "m", "লুক*১:৮০-২:১" },
    };
    const Checked checked = check(cases);
    EXPECT_EQ(checked.groups, 15);
    QStringList where;
    for (const QString &missing : checked.missing)
        where.append(missing.section(u' ', 0, 0));
    EXPECT_EQ(where, (QStringList { "b", "d", "k", "m" }));
}

// A psalm-table line gives each of its psalms, alternatives and seasonal
// variants as a reference of its own, without the entry mark.
TEST(TableReferences, ALineIsSplitIntoItsReferences)
{
    EXPECT_EQ(referencesOfLine(QStringLiteral("/সাম*৬৩:২-৯%দা*৩:৫৭-৮৮, ৫৬%সাম*১৪৯:১-৯")),
        (QStringList { "সাম*৬৩:২-৯", "দা*৩:৫৭-৮৮, ৫৬", "সাম*১৪৯:১-৯" }));
    EXPECT_EQ(referencesOfLine(QStringLiteral("সাম*১১০:১-৫, ৭%প্রকাশ*১৯:১-২#প্রজ্ঞা*৩:১-১৫$প্রকাশ*৭:৯-১৭")),
        (QStringList { "সাম*১১০:১-৫, ৭", "প্রকাশ*১৯:১-২", "প্রজ্ঞা*৩:১-১৫", "প্রকাশ*৭:৯-১৭" }));
}
