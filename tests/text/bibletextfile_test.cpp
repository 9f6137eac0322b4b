/*
 * Tests reading a binary Bible text store. The store holds a little-endian 32-bit index of the
 * last record, then for each record a 32-bit length with the key bytes and a 32-bit length with
 * the text bytes. parse must return every record in file order. For any truncation, lying count or
 * length, or stray byte, it must instead give Damaged, no pairs and a message. Counts past
 * kMaxRecords are refused. load reads the store's fileName in a folder and reports Missing,
 * Unreadable for a directory or FIFO, TooLarge past kMaxFileBytes, and Damaged for a cut file.
 */
#include "biblefixture.h"
#include "bibletextwriter.h"
#include "text/bibletextfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using Status = BibleTextFile::Status;

namespace {

// Writes the bytes by hand, so the header may disagree with the fields. last is written as given,
// and the fields alternate key and text, each after its length; records(2, six fields) is three
// records.
QByteArray records(qint32 last, const QList<QByteArray> &fields)
{
    QByteArray out;
    BibleTextWriter::appendInt32(out, last);
    for (const QByteArray &field : fields) {
        BibleTextWriter::appendInt32(out, qint32(field.size()));
        out.append(field);
    }
    return out;
}

// Damage must never hand back partial pairs, and must always carry a message.
void expectDamaged(const BibleTextFile::Result &result)
{
    EXPECT_EQ(result.status, Status::Damaged);
    EXPECT_TRUE(result.pairs.isEmpty());
    EXPECT_FALSE(result.message.isEmpty());
}

} // namespace

TEST(BibleTextFileParse, ReadsEveryRecordInFileOrder)
{
    const QList<Pair> pairs = smallBibleText();
    // Writing the fixture and parsing it back must give the same pairs and no message.
    const BibleTextFile::Result result = BibleTextFile::parse(BibleTextWriter::write(pairs));
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(pairsOf(result.pairs), pairs);
    EXPECT_TRUE(result.message.isEmpty());
}

TEST(BibleTextFileParse, IntegersAreLittleEndian)
{
    // n = 0, key "ab", text "xyz".
    const QByteArray bytes("\x00\x00\x00\x00"
                           "\x02\x00\x00\x00"
                           "ab"
                           "\x03\x00\x00\x00"
                           "xyz",
        17);
    // The size 17 (4 + 4 + 2 + 4 + 3) is passed explicitly so the array keeps its embedded zero
    // bytes instead of stopping at the first.
    const BibleTextFile::Result result = BibleTextFile::parse(bytes);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(pairsOf(result.pairs), (QList<Pair> { { "ab", "xyz" } }));
}

TEST(BibleTextFileParse, SmallCountsAndEmptyFields)
{
    const BibleTextFile::Result three = BibleTextFile::parse(records(2, { "k0", "t0", "k1", "t1", "k2", "t2" }));
    ASSERT_TRUE(three.ok());
    EXPECT_EQ(pairsOf(three.pairs), (QList<Pair> { { "k0", "t0" }, { "k1", "t1" }, { "k2", "t2" } }));

    // A last index of 0 means one record; an empty key with empty text is still a valid record.
    const BibleTextFile::Result empty = BibleTextFile::parse(records(0, { "", "" }));
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(pairsOf(empty.pairs), (QList<Pair> { { "", "" } }));
}

TEST(BibleTextFileParse, KeepsCodePointsAsStored)
{
    // য় as one code point and as য + nukta are different keys.
    const QString composed = QStringLiteral("যোয়েল,৩,১");
    const QString decomposed
        = QString::fromUtf8("\xe0\xa6\xaf\xe0\xa7\x8b\xe0\xa6\xaf\xe0\xa6\xbc\xe0\xa7\x87\xe0\xa6\xb2,"
                            "\xe0\xa7\xa9,\xe0\xa7\xa7");
    // The two keys must differ as strings, or the test proves nothing.
    ASSERT_NE(composed, decomposed);
    const BibleTextFile::Result result
        = BibleTextFile::parse(BibleTextWriter::write({ { composed, "a" }, { decomposed, "b" } }));
    ASSERT_TRUE(result.ok());
    // Keys come back with their code points unchanged, so the two forms stay two keys.
    EXPECT_EQ(result.pairs.at(0).left, composed);
    EXPECT_EQ(result.pairs.at(1).left, decomposed);
    EXPECT_TRUE(composed.contains(QChar(0x09DF)));
}

TEST(BibleTextFileParse, EveryTruncationIsDamage)
{
    const QByteArray whole = BibleTextWriter::write(smallBibleText());
    // Every prefix, from empty up to one byte short, must be damage.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        expectDamaged(BibleTextFile::parse(whole.first(size)));
    }
}

TEST(BibleTextFileParse, LyingCountsAndLengthsAreDamage)
{
    const qint32 max = std::numeric_limits<qint32>::max();
    const qint32 min = std::numeric_limits<qint32>::min();
    // One record whose byte counts may lie: the bytes that follow are those of
    // a sound count.
    const auto oneRecord = [](qint32 keyLength, qint32 textLength) {
        QByteArray out;
        BibleTextWriter::appendInt32(out, 0);
        BibleTextWriter::appendInt32(out, keyLength);
        out.append("key");
        BibleTextWriter::appendInt32(out, textLength);
        out.append("text");
        return out;
    };
    // oneRecord(3, 4) matches the real lengths of "key" and "text", so only the lying cases below
    // fail.
    ASSERT_TRUE(BibleTextFile::parse(oneRecord(3, 4)).ok());

    // A key length of 11 covers the 3 key bytes, the 4-byte text length and the 4 text bytes,
    // leaving no text length to read. A last index of -1 means zero records and is refused too.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        { "no records at all", records(-1, {}) },
        { "count below -1", records(-2, {}) },
        { "most negative count", records(min, {}) },
        { "count larger than the file", records(1000, { "k", "t" }) },
        { "largest count", records(max, { "k", "t" }) },
        { "count one too many", records(2, { "k0", "t0", "k1", "t1" }) },
        { "count one too few", records(0, { "k0", "t0", "k1", "t1" }) },
        { "negative key length", oneRecord(-1, 4) },
        { "most negative key length", oneRecord(min, 4) },
        { "negative text length", oneRecord(3, -4) },
        { "largest key length", oneRecord(max, 4) },
        { "text length one beyond the end", oneRecord(3, 5) },
        { "key length swallowing the text", oneRecord(11, 4) },
        { "stray bytes after the last record", records(0, { "k", "t" }) + "x" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectDamaged(BibleTextFile::parse(c.bytes));
    }
}

// A record count far beyond any Bible is refused before any record is read,
// also when the file is large enough to hold that many empty records.
TEST(BibleTextFileParse, RecordCountsBeyondAnyBibleAreRefused)
{
    // Each empty record is two zero lengths, 8 bytes, so the file really holds count records after
    // the header.
    const auto emptyRecords = [](qint64 count) {
        QByteArray out;
        BibleTextWriter::appendInt32(out, qint32(count - 1));
        out.append(QByteArray(count * 8, '\0'));
        return out;
    };
    const BibleTextFile::Result most = BibleTextFile::parse(emptyRecords(BibleTextFile::kMaxRecords));
    ASSERT_TRUE(most.ok()) << most.message.toStdString();
    EXPECT_EQ(most.pairs.size(), BibleTextFile::kMaxRecords);

    // One record past kMaxRecords is damage although every byte is present. Two million records
    // are reported as more than any Bible.
    expectDamaged(BibleTextFile::parse(emptyRecords(BibleTextFile::kMaxRecords + 1)));
    const BibleTextFile::Result millions = BibleTextFile::parse(emptyRecords(2'000'000));
    expectDamaged(millions);
    EXPECT_TRUE(millions.message.contains(u"more than any Bible")) << millions.message.toStdString();
}

class BibleTextFileLoad : public ::testing::Test
{
protected:
    // Places the store under its expected fileName inside the temporary folder.
    QString filePath() const { return QDir(dir.path()).filePath(BibleTextFile::fileName()); }

    QTemporaryDir dir;
};

TEST_F(BibleTextFileLoad, ReadsTheFileInTheDataFolder)
{
    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BibleTextWriter::write(smallBibleText()));
    file.close();

    const BibleTextFile::Result result = BibleTextFile::load(dir.path());
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(pairsOf(result.pairs), smallBibleText());
}

TEST_F(BibleTextFileLoad, MissingFileNamesWhereItIsLookedFor)
{
    const BibleTextFile::Result result = BibleTextFile::load(dir.path());
    EXPECT_EQ(result.status, Status::Missing);
    // The message must name the full path that was looked for.
    EXPECT_TRUE(result.message.contains(filePath())) << result.message.toStdString();
    EXPECT_TRUE(result.pairs.isEmpty());
}

TEST_F(BibleTextFileLoad, RefusesWhatIsNotARegularFile)
{
    // A directory under the store's name counts as Unreadable.
    ASSERT_TRUE(QDir(dir.path()).mkdir(BibleTextFile::fileName()));
    EXPECT_EQ(BibleTextFile::load(dir.path()).status, Status::Unreadable);

    // A pipe with no writer would block the open for ever.
    QTemporaryDir other;
    const QByteArray fifo = QFile::encodeName(QDir(other.path()).filePath(BibleTextFile::fileName()));
    // The FIFO goes in a second folder because the first already holds a directory under that
    // name.
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    EXPECT_EQ(BibleTextFile::load(other.path()).status, Status::Unreadable);
}

TEST_F(BibleTextFileLoad, RefusesAFileFarLargerThanABible)
{
    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(BibleTextFile::kMaxFileBytes + 1)); // sparse: costs no disk
    file.close();
    // One byte past kMaxFileBytes gives TooLarge, with no pairs.
    const BibleTextFile::Result result = BibleTextFile::load(dir.path());
    EXPECT_EQ(result.status, Status::TooLarge);
    EXPECT_TRUE(result.pairs.isEmpty());
}

TEST_F(BibleTextFileLoad, DamagedFileIsReported)
{
    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Dropping the last 3 bytes makes load report damage, just as parse does.
    file.write(BibleTextWriter::write(smallBibleText()).chopped(3));
    file.close();
    expectDamaged(BibleTextFile::load(dir.path()));
}
