/*
 * Exercises MainWinBible::initWin. When pBanglaTxt is set, it reads the Bible text file from a
 * data directory into arrayPair and rebuilds the globals serialBooks, NTstart, mIndic and mLatin.
 * On failure it returns a message naming the file, clears the option, sets bibleTextHeldBack and
 * keeps the earlier store and index. The fixture captures the four globals when it is built and
 * restores them in TearDown, because the tests overwrite them. The file also checks the static
 * bookIndexTable and the separator rules of SetSearchSubArray.
 */
#include "biblefixture.h"
#include "bibletextwriter.h"
#include "core/module1options.h"
#include "syntheticbible.h"
#include "text/bookindex.h"
#include "text/mainwinbible.h"
#include "text/mainwintexts.h"
#include "text/script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A failed ASSERT here returns only from this helper. The test records the failure and carries on.
void writeBibleFile(const QString &dataDir, const QByteArray &bytes)
{
    QFile file(QDir(dataDir).filePath(BibleTextFile::fileName()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

class MainWinBibleTest : public ::testing::Test
{
protected:
    // Every test starts with the Bible text option on, and the first test turns it off.
    void SetUp() override { options.pBanglaTxt = true; }

    void TearDown() override
    {
        Module1::serialBooks = savedSerialBooks;
        Module1::NTstart = savedNTstart;
        Module1::mIndic = savedIndic;
        Module1::mLatin = savedLatin;
    }

    MainWinBible win;
    Module1::Options options;
    QTemporaryDir dir;

private:
    // In-class initialisers run when the fixture is constructed, before SetUp, so they capture the
    // globals as they stood before the test.
    QHash<QString, QString> savedSerialBooks = Module1::serialBooks;
    int savedNTstart = Module1::NTstart;
    QStringList savedIndic = Module1::mIndic;
    QStringList savedLatin = Module1::mLatin;
};

TEST_F(MainWinBibleTest, OptionOffLeavesEverythingAlone)
{
    options.pBanglaTxt = false;
    // No file at all: an attempt to read it would report an error.
    EXPECT_TRUE(win.initWin(dir.path(), options).isEmpty());
    EXPECT_FALSE(win.bibleInited);
    EXPECT_TRUE(win.arrayPair.isEmpty());
    EXPECT_FALSE(options.pBanglaTxt);
}

TEST_F(MainWinBibleTest, LoadFillsTheStoreAndTheIndex)
{
    writeBibleFile(dir.path(), BibleTextWriter::write(smallBibleText()));
    // A stale entry and emptied lists show that a load replaces the index and refills the lists,
    // rather than adding to what was there.
    Module1::serialBooks = { { "stale", "1" } };
    Module1::mIndic.clear();
    Module1::mLatin.clear();

    EXPECT_TRUE(win.initWin(dir.path(), options).isEmpty());
    EXPECT_TRUE(win.bibleInited);
    EXPECT_TRUE(options.pBanglaTxt);
    EXPECT_EQ(pairsOf(win.arrayPair), smallBibleText());
    // NTstart is the arrayPair index of the first pair with this reference. It is 4 in the small
    // text.
    EXPECT_EQ(Module1::NTstart, 4); // মথি,১,১
    EXPECT_EQ(Module1::mIndic.size(), 35);
    EXPECT_EQ(Module1::mLatin.size(), 35);

    // The index follows the fixed book table, not the text. All 73 books get their full-size
    // offsets even though the small text holds only a few pairs.
    EXPECT_EQ(Module1::serialBooks.size(), 73);
    EXPECT_FALSE(Module1::serialBooks.contains("stale"));
    EXPECT_EQ(Module1::serialBooks.value("আদি"), "0");
    EXPECT_EQ(Module1::serialBooks.value("মথি"), "27568");
    EXPECT_EQ(Module1::serialBooks.value("প্রকাশ"), "35111");
    EXPECT_EQ(Module1::serialBooks.value("যোয়েল"), "26715");
    // Only the table's spelling becomes a key. A variant spelling is not added.
    EXPECT_FALSE(Module1::serialBooks.contains("মথী"));
}

TEST_F(MainWinBibleTest, FullSizeTextAgreesWithTheBookIndex)
{
    writeBibleFile(dir.path(), BibleTextWriter::write(syntheticBible()));
    ASSERT_TRUE(win.initWin(dir.path(), options).isEmpty());
    // 35111 is the index where the last book starts, so the total adds that book's verse count to
    // it.
    EXPECT_EQ(win.arrayPair.size(), 35111 + 405); // Revelation has 405 verses
    EXPECT_EQ(Module1::NTstart, 27568);
    EXPECT_EQ(win.arrayPair.at(27568).left, "মথি,১,১");
    // Each book's pairs start where the index says and end where the next begins.
    for (auto it = Module1::serialBooks.cbegin(); it != Module1::serialBooks.cend(); ++it) {
        const int first = it.value().toInt();
        SCOPED_TRACE(it.key().toStdString());
        // Section 0 on ',' takes the book part of a "book,chapter,verse" reference.
        EXPECT_EQ(win.arrayPair.at(first).left.section(u',', 0, 0), it.key());
        // The pair just before a book's offset must belong to another book, which proves the
        // offset is the book's first pair and not a later one.
        if (first > 0)
            EXPECT_NE(win.arrayPair.at(first - 1).left.section(u',', 0, 0), it.key());
    }
}

TEST_F(MainWinBibleTest, TextWithoutMatthewGivesTheNumberOfPairs)
{
    writeBibleFile(
        dir.path(), BibleTextWriter::write({ { "আদি,১,১", "ক" }, { "মার্ক,১,১", "খ" }, { "যোহন,১,১", "গ" } }));
    ASSERT_TRUE(win.initWin(dir.path(), options).isEmpty());
    // With no matching reference, NTstart becomes the number of pairs, here 3, one past the last
    // index.
    EXPECT_EQ(Module1::NTstart, 3);
}

TEST_F(MainWinBibleTest, FailedLoadKeepsTheStoreAndTurnsTheTextOff)
{
    // Missing, damaged, without a verse: each reported, nothing half-loaded.
    const std::optional<QByteArray> files[]
        = { std::nullopt, BibleTextWriter::write(smallBibleText()).chopped(1), BibleTextWriter::write({}) };
    // The three inputs are no file, a file with its last byte cut off, and a well-formed file
    // holding no pairs.
    for (const std::optional<QByteArray> &file : files) {
        SCOPED_TRACE(file ? file->size() : -1);
        options.pBanglaTxt = true;
        // The store and index are reseeded each round, so every failure can be checked for leaving
        // them untouched.
        win.arrayPair = BibleTextWriter::store({ { "earlier", "pair" } });
        Module1::serialBooks = { { "earlier", "0" } };
        if (file)
            writeBibleFile(dir.path(), *file);

        const QString message = win.initWin(dir.path(), options);
        const QString path = QDir::toNativeSeparators(dir.filePath(BibleTextFile::fileName()));
        // Only a missing file gives kBibleMissing. A file that exists but is truncated or empty
        // gives kBibleDamaged.
        const bool damaged = file.has_value();
        EXPECT_EQ(
            message, (damaged ? MainWinTexts::kBibleDamaged(u""_s) : MainWinTexts::kBibleMissing(u""_s)).arg(path));
        EXPECT_FALSE(win.bibleInited);
        EXPECT_FALSE(options.pBanglaTxt);
        EXPECT_TRUE(win.bibleTextHeldBack);
        EXPECT_EQ(pairsOf(win.arrayPair), (QList<Pair> { { "earlier", "pair" } }));
        EXPECT_EQ(Module1::serialBooks.keys(), QStringList { "earlier" });
    }
}

// Told in Bangla in the Bangla interface; a later load that succeeds gives
// the option back to the settings as it is.
TEST_F(MainWinBibleTest, FailureInBanglaAndALaterLoad)
{
    options.pBanglaTxt = true;
    // pLanguage selects the Bangla interface for the message. It is reset right after the call, so
    // the second load runs without it.
    options.pLanguage = true;
    const QString message = win.initWin(dir.path(), options);
    options.pLanguage = false;
    EXPECT_EQ(message,
        MainWinTexts::kBibleMissing(u"bn"_s).arg(QDir::toNativeSeparators(dir.filePath(BibleTextFile::fileName()))));
    EXPECT_TRUE(win.bibleTextHeldBack);

    writeBibleFile(dir.path(), BibleTextWriter::write(smallBibleText()));
    // The option must be set again after the failure cleared it. A successful load then clears
    // bibleTextHeldBack.
    options.pBanglaTxt = true;
    EXPECT_TRUE(win.initWin(dir.path(), options).isEmpty());
    EXPECT_TRUE(win.bibleInited);
    EXPECT_FALSE(win.bibleTextHeldBack);
}

TEST(BookIndexTable, SeventyThreeBooksInOrder)
{
    // The table is one "name*offset" line per book, joined by newlines with no trailing one.
    // Offsets start at 0 and rise strictly.
    const QString table = Module1::bookIndexTable();
    EXPECT_FALSE(table.endsWith(u'\n'));
    const QStringList lines = table.split(u'\n');
    ASSERT_EQ(lines.size(), 73);
    EXPECT_EQ(lines.first(), "আদি*0");
    EXPECT_EQ(lines.at(46), "মথি*27568");
    EXPECT_EQ(lines.last(), "প্রকাশ*35111");
    int previous = -1;
    for (const QString &line : lines) {
        SCOPED_TRACE(line.toStdString());
        ASSERT_EQ(line.count(u'*'), 1);
        bool isNumber = false;
        // Section 1 on '*' takes everything after the single star.
        const int first = line.section(u'*', 1).toInt(&isNumber);
        EXPECT_TRUE(isNumber);
        EXPECT_GT(first, previous);
        previous = first;
    }
    // য় is the single code point U+09DF in every abbreviation that has it.
    EXPECT_EQ(lines.at(35), QStringLiteral("যো") + QChar(0x09DF) + QStringLiteral("েল*26715"));
    EXPECT_FALSE(table.contains(QChar(0x09BC)));
}

TEST(SearchText, EverySeparatorBecomesASpaceAndWordsStandBetweenSpaces)
{
    const QString matthew = QStringLiteral("মথি");
    // Each side gets one padding space plus one from the converted parenthesis, hence two blanks
    // around the word.
    EXPECT_EQ(MainWinBible::SetSearchSubArray(u'(' + matthew + u')'), QStringLiteral("  ") + matthew + "  ");
    const char16_t separators[] = { 0x2018, 0x201C, 0x2019, 0x201D, 0x0027, 0x0022, 0x0028, 0x0029, 0x005B, 0x005D,
        0x0964, 0x002C, 0x003A, 0x003B, 0x003F, 0x0021, 0x002D, 0x2013, 0x2014, 0x2011 };
    QString all;
    for (const char16_t separator : separators)
        all += QChar(separator);
    // The 20 separators become 20 spaces, one for one. Runs are not collapsed, and padding adds
    // one more space at each end.
    EXPECT_EQ(MainWinBible::SetSearchSubArray(u'a' + all + u'b'), u" a"_s + QString(20, u' ') + u"b "_s);
    // Other characters, Bengali letters and signs among them, stay as they are.
    const QString kept = QStringLiteral("য়৩.*/\u09BC\u2026");
    EXPECT_EQ(MainWinBible::SetSearchSubArray(kept), u' ' + kept + u' ');
    // An empty input still gets the two padding spaces.
    EXPECT_EQ(MainWinBible::SetSearchSubArray(QString()), QStringLiteral("  "));
}
