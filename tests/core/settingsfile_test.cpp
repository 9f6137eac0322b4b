/*
 * Tests SettingsFile's binary layout. The first 39 bytes hold little-endian 16-bit and one-byte
 * fields at fixed offsets. They are followed by a counted UTF-8 font name, a size row, the
 * memorials stored as a last index plus counted texts, two flag bytes, and then any later bytes
 * kept in laterFields. everyFieldSet gives a record in which each field is non-default, and
 * fieldsOf lists where each field ends for that record, so every truncated file has a predictable
 * result. Further tests cover damaged values, negative and oversized counts, and cutting texts at
 * the 16-bit limits.
 */
#include "core/settingsfile.h"

#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A record in which every field differs from its default.
SettingsRecord everyFieldSet()
{
    SettingsRecord r;
    r.top = -50;
    r.left = 1930;
    r.height = 600;
    r.width = 1000;
    r.options.pLanguage = true;
    r.options.pEpiphany = true;
    r.options.pAscension = true;
    r.options.pCorpusDom = true;
    r.options.pComplementPs = true;
    r.options.pReadingTime = true;
    r.options.pCheckUpdate = false;
    r.options.pClrList = true;
    r.options.abbrHeight = 512;
    r.options.abbrTop = 40;
    r.options.abbrLeft = -300;
    r.options.pHelpWidth = 700;
    r.options.pHelpHeight = 650;
    r.options.pHelpTop = 33;
    r.options.pHelpLeft = 44;
    r.options.pSimulTop = 12345;
    r.options.pSimulLeft = -12345;
    r.options.pMassLit = 1;
    r.options.pBanglaTxt = true;
    r.options.pBanglaTriangle = true;
    r.options.pMemoryOpt = true;
    r.fontName = QStringLiteral("Noto Sans Bengali");
    r.sizeIndex = 6;
    // Accented and Bangla memorials make byte counts differ from character counts.
    r.options.pOptMemories = { QStringLiteral("Sant'Antonio Maria Zaccaria, presbitero"),
        QStringLiteral("San Giovanni Leonardi, presbìtero"), QStringLiteral("সাধু যোসেফ") };
    r.options.pTableColor = false;
    r.options.pPriest = true;
    return r;
}

// Reads a signed 16-bit little-endian value at the given byte offset.
int int16At(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

// One field: where it ends in the encoded file, and how to copy it.
struct Field
{
    // One past the field's last byte: a file of at least this length holds the field whole.
    qsizetype end;
    std::function<void(SettingsRecord &, const SettingsRecord &)> copy;
};

// Builds the copy function that moves one member from the saved record to the expected one.
#define FIELD(member) [](SettingsRecord &to, const SettingsRecord &from) { to.member = from.member; }

std::vector<Field> fieldsOf(const SettingsRecord &r)
{
    // 39 fixed bytes, a 2-byte count, then the UTF-8 bytes; for "Noto Sans Bengali" that is 39 + 2
    // + 17 = 58.
    const qsizetype fontEnd = 39 + 2 + r.fontName.toUtf8().size();
    // Then come the 2-byte size row and the 2-byte last memorial index, and after them each
    // memorial as a 2-byte count plus its bytes.
    qsizetype memoriesEnd = fontEnd + 2 + 2;
    for (const QString &line : r.options.pOptMemories)
        memoriesEnd += 2 + line.toUtf8().size();
    // Byte 22 is reserved and copies nothing, pMassLit is the single byte 35, and the abbreviation
    // window fields take bytes 16 to 21.
    return {
        { 2, FIELD(top) },
        { 4, FIELD(left) },
        { 6, FIELD(height) },
        { 8, FIELD(width) },
        { 9, FIELD(options.pLanguage) },
        { 10, FIELD(options.pEpiphany) },
        { 11, FIELD(options.pAscension) },
        { 12, FIELD(options.pCorpusDom) },
        { 13, FIELD(options.pComplementPs) },
        { 14, FIELD(options.pReadingTime) },
        { 15, FIELD(options.pCheckUpdate) },
        { 16, FIELD(options.pClrList) },
        { 18, FIELD(options.abbrHeight) },
        { 20, FIELD(options.abbrTop) },
        { 22, FIELD(options.abbrLeft) },
        { 23, [](SettingsRecord &, const SettingsRecord &) {} },
        { 25, FIELD(options.pHelpWidth) },
        { 27, FIELD(options.pHelpHeight) },
        { 29, FIELD(options.pHelpTop) },
        { 31, FIELD(options.pHelpLeft) },
        { 33, FIELD(options.pSimulTop) },
        { 35, FIELD(options.pSimulLeft) },
        { 36, FIELD(options.pMassLit) },
        { 37, FIELD(options.pBanglaTxt) },
        { 38, FIELD(options.pBanglaTriangle) },
        { 39, FIELD(options.pMemoryOpt) },
        { fontEnd, FIELD(fontName) },
        { fontEnd + 2, FIELD(sizeIndex) },
        { memoriesEnd, FIELD(options.pOptMemories) },
        { memoriesEnd + 1, FIELD(options.pTableColor) },
        { memoriesEnd + 2, FIELD(options.pPriest) },
    };
}

#undef FIELD

} // namespace

TEST(SettingsFile, EveryFieldSurvivesARoundTrip)
{
    const SettingsRecord saved = everyFieldSet();
    const QByteArray bytes = SettingsFile::encode(saved);
    EXPECT_EQ(SettingsFile::decode(bytes, SettingsRecord()), saved);
    // 31 entries: 26 fixed, the font, the size row, the memorials and two flags.
    EXPECT_EQ(fieldsOf(saved).size(), 31u);
    // The last field ends exactly at the file's end, so no byte is left unaccounted for.
    EXPECT_EQ(bytes.size(), fieldsOf(saved).back().end);
}

TEST(SettingsFile, LayoutIsLittleEndianAtFixedOffsets)
{
    SettingsRecord r;
    // 0x0102 must be stored as 0x02 then 0x01.
    r.top = 0x0102;
    r.width = 920;
    r.options.pMassLit = 1;
    r.options.pSimulLeft = -2;
    const QByteArray bytes = SettingsFile::encode(r);
    // 39 fixed bytes, "System" with its count, size row, empty memorial list, two flags.
    ASSERT_EQ(bytes.size(), 39 + 2 + 6 + 2 + 2 + 1 + 1);
    EXPECT_EQ(bytes.at(0), '\x02');
    EXPECT_EQ(bytes.at(1), '\x01');
    EXPECT_EQ(int16At(bytes, 6), 920);
    // Byte 14 is pCheckUpdate.
    EXPECT_EQ(bytes.at(14), '\1'); // update check on by default
    EXPECT_EQ(bytes.at(22), '\0'); // reserved
    // pSimulLeft takes bytes 33 and 34, with -2 in two's complement.
    EXPECT_EQ(int16At(bytes, 33), -2);
    // pMassLit is the one byte at 35.
    EXPECT_EQ(bytes.at(35), '\1');
    // The font count sits at 39; "System" is 6 bytes long.
    EXPECT_EQ(int16At(bytes, 39), 6);
    EXPECT_EQ(bytes.mid(41, 6), QByteArray("System"));
    // The default size row is 2.
    EXPECT_EQ(int16At(bytes, 47), 2);
    EXPECT_EQ(int16At(bytes, 49), -1); // no memorials: last index -1, no text
    EXPECT_EQ(bytes.at(51), '\1'); // coloured year table on by default
    EXPECT_EQ(bytes.at(52), '\0');
}

TEST(SettingsFile, MemorialsStoreLastIndexAndByteCounts)
{
    const SettingsRecord r = everyFieldSet();
    const QByteArray bytes = SettingsFile::encode(r);
    // Offset of the last memorial index, right after the font and the size row.
    const qsizetype memories = 39 + 2 + r.fontName.toUtf8().size() + 2;
    // Three memorials give a last index of 2.
    EXPECT_EQ(int16At(bytes, memories), 2);
    const QByteArray second = r.options.pOptMemories.at(1).toUtf8();
    // Skips the index, the first memorial's count and its bytes to reach the second memorial's
    // count.
    const qsizetype secondAt = memories + 2 + 2 + r.options.pOptMemories.at(0).toUtf8().size();
    EXPECT_GT(second.size(), r.options.pOptMemories.at(1).size()); // accented: more bytes than characters
    EXPECT_EQ(int16At(bytes, secondAt), second.size());
    EXPECT_EQ(bytes.mid(secondAt + 2, second.size()), second);
}

TEST(SettingsFile, ReservedByteIsAlwaysWrittenAsZero)
{
    QByteArray bytes = SettingsFile::encode(everyFieldSet());
    // The reserved byte is ignored on read, so the record still equals the saved one.
    bytes[22] = '\x7f';
    const SettingsRecord read = SettingsFile::decode(bytes, SettingsRecord());
    EXPECT_EQ(read, everyFieldSet());
    EXPECT_EQ(SettingsFile::encode(read).at(22), '\0');
}

TEST(SettingsFile, Int16FieldsKeepTheirLowBitsSignExtended)
{
    SettingsRecord r;
    // Only the low 16 bits are kept: 40000 reads back as -25536 and -40000 as 25536.
    r.left = 40000;
    r.options.abbrTop = -40000;
    const SettingsRecord read = SettingsFile::decode(SettingsFile::encode(r), SettingsRecord());
    EXPECT_EQ(read.left, 40000 - 65536);
    EXPECT_EQ(read.options.abbrTop, -40000 + 65536);
}

// Every cut of a valid file keeps the fields it holds whole and the defaults
// for the rest, and stays within the ranges the window needs.
TEST(SettingsFile, EveryTruncationGivesTheWholeFieldsAndDefaults)
{
    const SettingsRecord saved = everyFieldSet();
    SettingsRecord defaults;
    // Defaults that differ from the saved values show which fields were read and which were not.
    defaults.top = 77;
    defaults.left = 88;
    const QByteArray bytes = SettingsFile::encode(saved);
    const std::vector<Field> fields = fieldsOf(saved);
    // Every length from empty to the whole file, both ends included.
    for (qsizetype length = 0; length <= bytes.size(); ++length) {
        SettingsRecord expected = defaults;
        for (const Field &field : fields) {
            // A field lying wholly inside the prefix must be read; any other keeps its default.
            if (field.end <= length)
                field.copy(expected, saved);
        }
        const SettingsRecord read = SettingsFile::decode(bytes.left(length), defaults);
        EXPECT_EQ(read, expected) << "length " << length;
    }
}

TEST(SettingsFile, DamagedValuesAreMadeHarmless)
{
    const SettingsRecord saved = everyFieldSet();
    const QByteArray good = SettingsFile::encode(saved);
    // Offset of the size row, just after the font text.
    const qsizetype sizeAt = 39 + 2 + saved.fontName.toUtf8().size();

    struct Case
    {
        const char *what;
        std::function<void(QByteArray &)> damage;
        std::function<void(SettingsRecord &)> expect;
    };
    // A page byte outside 0 and 1 gives 0, a size row outside the valid range gives 2, and any
    // nonzero boolean byte reads as true, so pReadingTime stays set.
    const std::vector<Case> cases = {
        { "page 2", [](QByteArray &b) { b[35] = 2; }, [](SettingsRecord &r) { r.options.pMassLit = 0; } },
        { "page -1", [](QByteArray &b) { b[35] = '\xff'; }, [](SettingsRecord &r) { r.options.pMassLit = 0; } },
        { "size row 7", [sizeAt](QByteArray &b) { qToLittleEndian<qint16>(7, b.data() + sizeAt); },
            [](SettingsRecord &r) { r.sizeIndex = 2; } },
        { "size row -1", [sizeAt](QByteArray &b) { qToLittleEndian<qint16>(-1, b.data() + sizeAt); },
            [](SettingsRecord &r) { r.sizeIndex = 2; } },
        { "boolean byte 7", [](QByteArray &b) { b[13] = 7; }, [](SettingsRecord &) {} },
    };
    for (const Case &c : cases) {
        QByteArray bytes = good;
        c.damage(bytes);
        SettingsRecord expected = saved;
        c.expect(expected);
        EXPECT_EQ(SettingsFile::decode(bytes, SettingsRecord()), expected) << c.what;
    }
}

TEST(SettingsFile, NegativeCountsReadAsEmptyAndReadingGoesOn)
{
    SettingsRecord saved;
    saved.fontName = QString();
    saved.options.pTableColor = false;
    saved.options.pPriest = true;
    QByteArray bytes = SettingsFile::encode(saved);
    // The font text is empty, so the size row sits at 41 and the last memorial index at 43.
    qToLittleEndian<qint16>(-9, bytes.data() + 39); // font length
    qToLittleEndian<qint16>(-300, bytes.data() + 39 + 4); // last memorial index
    SettingsRecord defaults;
    defaults.fontName = QStringLiteral("Default");
    defaults.options.pOptMemories = { QStringLiteral("kept?") };
    // A negative count reads as empty, not as the default, and uses no bytes, so the two flags
    // that follow are still read.
    const SettingsRecord read = SettingsFile::decode(bytes, defaults);
    EXPECT_EQ(read.fontName, QString());
    EXPECT_TRUE(read.options.pOptMemories.isEmpty());
    EXPECT_FALSE(read.options.pTableColor);
    EXPECT_TRUE(read.options.pPriest);
}

TEST(SettingsFile, CountsBeyondTheDataKeepTheDefaults)
{
    SettingsRecord saved;
    saved.options.pTableColor = false;
    QByteArray bytes = SettingsFile::encode(saved);
    // 39 + 2 + 6 + 2 = 49 is the last memorial index; 32000 memorials cannot be there.
    qToLittleEndian<qint16>(32000, bytes.data() + 39 + 2 + 6 + 2); // memorials that are not there
    SettingsRecord defaults;
    defaults.options.pOptMemories = { QStringLiteral("a") };
    const SettingsRecord read = SettingsFile::decode(bytes, defaults);
    // The memorials keep their defaults, and so does pTableColor, which follows them.
    EXPECT_EQ(read.options.pOptMemories, defaults.options.pOptMemories);
    EXPECT_TRUE(read.options.pTableColor);

    QByteArray longFont = SettingsFile::encode(saved);
    // A font longer than the data keeps the default name.
    qToLittleEndian<qint16>(32767, longFont.data() + 39);
    EXPECT_EQ(SettingsFile::decode(longFont, defaults).fontName, defaults.fontName);
}

// A newer version's fields after the last one survive this version's write.
TEST(SettingsFile, BytesAfterTheLastFieldAreWrittenBack)
{
    // Stands for fields written by a newer program after pPriest.
    const QByteArray newer = QByteArrayLiteral("\x05newer\x00\x01");
    const QByteArray bytes = SettingsFile::encode(everyFieldSet()) + newer;
    SettingsRecord read = SettingsFile::decode(bytes, SettingsRecord());
    EXPECT_EQ(read.laterFields, newer);
    read.options.pPriest = !read.options.pPriest;
    const QByteArray written = SettingsFile::encode(read);
    EXPECT_TRUE(written.endsWith(newer));
    // Nothing is lost or added when the file is written again.
    EXPECT_EQ(written.size(), bytes.size());

    // A file cut short has nothing after its last field.
    EXPECT_TRUE(
        SettingsFile::decode(bytes.left(bytes.size() - newer.size() - 1), SettingsRecord()).laterFields.isEmpty());
}

// What the 16-bit fields cannot hold is cut when written, at whole characters.
TEST(SettingsFile, TextsAndMemorialsBeyondTheFieldsAreCut)
{
    SettingsRecord r;
    // One letter past the limit: the final 'b' must be dropped.
    r.fontName = QString(SettingsFile::kMaxTextBytes, u'a') + u'b';
    // Three bytes a letter: the last whole letter ends one byte before the limit.
    const QString bangla = QString(10923, QChar(0x0985));
    // One memorial more than the limit; the extra one is dropped.
    r.options.pOptMemories = QStringList(SettingsFile::kMaxMemorials + 1, QString());
    r.options.pOptMemories.first() = bangla;
    r.options.pTableColor = false;
    const SettingsRecord read = SettingsFile::decode(SettingsFile::encode(r), SettingsRecord());
    EXPECT_EQ(read.fontName, QString(SettingsFile::kMaxTextBytes, u'a'));
    EXPECT_EQ(read.options.pOptMemories.size(), SettingsFile::kMaxMemorials);
    // 10922 letters take 32766 bytes; one more letter would need 32769.
    EXPECT_EQ(read.options.pOptMemories.first(), bangla.left(10922));
    EXPECT_FALSE(read.options.pTableColor); // the fields after them are still in place
}
