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
    r.pLanguage = true;
    r.pEpiphany = true;
    r.pAscension = true;
    r.pCorpusDom = true;
    r.pComplementPs = true;
    r.pReadingTime = true;
    r.pCheckUpdate = false;
    r.pClrList = true;
    r.abbrHeight = 512;
    r.abbrTop = 40;
    r.abbrLeft = -300;
    r.pHelpWidth = 700;
    r.pHelpHeight = 650;
    r.pHelpTop = 33;
    r.pHelpLeft = 44;
    r.pSimulTop = 12345;
    r.pSimulLeft = -12345;
    r.pMassLit = 1;
    r.pBanglaTxt = true;
    r.pBanglaTriangle = true;
    r.pMemoryOpt = true;
    r.fontName = QStringLiteral("Noto Sans Bengali");
    r.sizeIndex = 6;
    r.optMemories = { QStringLiteral("Sant'Antonio Maria Zaccaria, presbitero"),
        QStringLiteral("San Giovanni Leonardi, presbìtero"), QStringLiteral("সাধু যোসেফ") };
    r.pTableColor = false;
    r.pPriest = true;
    return r;
}

int int16At(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

// One field: where it ends in the encoded file, and how to copy it.
struct Field
{
    qsizetype end;
    std::function<void(SettingsRecord &, const SettingsRecord &)> copy;
};

#define FIELD(member) [](SettingsRecord &to, const SettingsRecord &from) { to.member = from.member; }

std::vector<Field> fieldsOf(const SettingsRecord &r)
{
    const qsizetype fontEnd = 39 + 2 + r.fontName.toUtf8().size();
    qsizetype memoriesEnd = fontEnd + 2 + 2;
    for (const QString &line : r.optMemories)
        memoriesEnd += 2 + line.toUtf8().size();
    return {
        { 2, FIELD(top) },
        { 4, FIELD(left) },
        { 6, FIELD(height) },
        { 8, FIELD(width) },
        { 9, FIELD(pLanguage) },
        { 10, FIELD(pEpiphany) },
        { 11, FIELD(pAscension) },
        { 12, FIELD(pCorpusDom) },
        { 13, FIELD(pComplementPs) },
        { 14, FIELD(pReadingTime) },
        { 15, FIELD(pCheckUpdate) },
        { 16, FIELD(pClrList) },
        { 18, FIELD(abbrHeight) },
        { 20, FIELD(abbrTop) },
        { 22, FIELD(abbrLeft) },
        { 23, [](SettingsRecord &, const SettingsRecord &) {} },
        { 25, FIELD(pHelpWidth) },
        { 27, FIELD(pHelpHeight) },
        { 29, FIELD(pHelpTop) },
        { 31, FIELD(pHelpLeft) },
        { 33, FIELD(pSimulTop) },
        { 35, FIELD(pSimulLeft) },
        { 36, FIELD(pMassLit) },
        { 37, FIELD(pBanglaTxt) },
        { 38, FIELD(pBanglaTriangle) },
        { 39, FIELD(pMemoryOpt) },
        { fontEnd, FIELD(fontName) },
        { fontEnd + 2, FIELD(sizeIndex) },
        { memoriesEnd, FIELD(optMemories) },
        { memoriesEnd + 1, FIELD(pTableColor) },
        { memoriesEnd + 2, FIELD(pPriest) },
    };
}

#undef FIELD

} // namespace

TEST(SettingsFile, EveryFieldSurvivesARoundTrip)
{
    const SettingsRecord saved = everyFieldSet();
    const QByteArray bytes = SettingsFile::encode(saved);
    EXPECT_EQ(SettingsFile::decode(bytes, SettingsRecord()), saved);
    EXPECT_EQ(fieldsOf(saved).size(), 31u);
    EXPECT_EQ(bytes.size(), fieldsOf(saved).back().end);
}

TEST(SettingsFile, LayoutIsLittleEndianAtFixedOffsets)
{
    SettingsRecord r;
    r.top = 0x0102;
    r.width = 920;
    r.pMassLit = 1;
    r.pSimulLeft = -2;
    const QByteArray bytes = SettingsFile::encode(r);
    // 39 fixed bytes, "System" with its count, size row, empty memorial list, two flags.
    ASSERT_EQ(bytes.size(), 39 + 2 + 6 + 2 + 2 + 1 + 1);
    EXPECT_EQ(bytes.at(0), '\x02');
    EXPECT_EQ(bytes.at(1), '\x01');
    EXPECT_EQ(int16At(bytes, 6), 920);
    EXPECT_EQ(bytes.at(14), '\1'); // update check on by default
    EXPECT_EQ(bytes.at(22), '\0'); // reserved
    EXPECT_EQ(int16At(bytes, 33), -2);
    EXPECT_EQ(bytes.at(35), '\1');
    EXPECT_EQ(int16At(bytes, 39), 6);
    EXPECT_EQ(bytes.mid(41, 6), QByteArray("System"));
    EXPECT_EQ(int16At(bytes, 47), 2);
    EXPECT_EQ(int16At(bytes, 49), -1); // no memorials: last index -1, no text
    EXPECT_EQ(bytes.at(51), '\1'); // coloured year table on by default
    EXPECT_EQ(bytes.at(52), '\0');
}

TEST(SettingsFile, MemorialsStoreLastIndexAndByteCounts)
{
    const SettingsRecord r = everyFieldSet();
    const QByteArray bytes = SettingsFile::encode(r);
    const qsizetype memories = 39 + 2 + r.fontName.toUtf8().size() + 2;
    EXPECT_EQ(int16At(bytes, memories), 2);
    const QByteArray second = r.optMemories.at(1).toUtf8();
    const qsizetype secondAt = memories + 2 + 2 + r.optMemories.at(0).toUtf8().size();
    EXPECT_GT(second.size(), r.optMemories.at(1).size()); // accented: more bytes than characters
    EXPECT_EQ(int16At(bytes, secondAt), second.size());
    EXPECT_EQ(bytes.mid(secondAt + 2, second.size()), second);
}

TEST(SettingsFile, ReservedByteIsAlwaysWrittenAsZero)
{
    QByteArray bytes = SettingsFile::encode(everyFieldSet());
    bytes[22] = '\x7f';
    const SettingsRecord read = SettingsFile::decode(bytes, SettingsRecord());
    EXPECT_EQ(read, everyFieldSet());
    EXPECT_EQ(SettingsFile::encode(read).at(22), '\0');
}

TEST(SettingsFile, Int16FieldsKeepTheirLowBitsSignExtended)
{
    SettingsRecord r;
    r.left = 40000;
    r.abbrTop = -40000;
    const SettingsRecord read = SettingsFile::decode(SettingsFile::encode(r), SettingsRecord());
    EXPECT_EQ(read.left, 40000 - 65536);
    EXPECT_EQ(read.abbrTop, -40000 + 65536);
}

// Every cut of a valid file keeps the fields it holds whole and the defaults
// for the rest, and stays within the ranges the window needs.
TEST(SettingsFile, EveryTruncationGivesTheWholeFieldsAndDefaults)
{
    const SettingsRecord saved = everyFieldSet();
    SettingsRecord defaults;
    defaults.top = 77;
    defaults.left = 88;
    const QByteArray bytes = SettingsFile::encode(saved);
    const std::vector<Field> fields = fieldsOf(saved);
    for (qsizetype length = 0; length <= bytes.size(); ++length) {
        SettingsRecord expected = defaults;
        for (const Field &field : fields) {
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
    const qsizetype sizeAt = 39 + 2 + saved.fontName.toUtf8().size();

    struct Case
    {
        const char *what;
        std::function<void(QByteArray &)> damage;
        std::function<void(SettingsRecord &)> expect;
    };
    const std::vector<Case> cases = {
        { "page 2", [](QByteArray &b) { b[35] = 2; }, [](SettingsRecord &r) { r.pMassLit = 0; } },
        { "page -1", [](QByteArray &b) { b[35] = '\xff'; }, [](SettingsRecord &r) { r.pMassLit = 0; } },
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
    saved.pTableColor = false;
    saved.pPriest = true;
    QByteArray bytes = SettingsFile::encode(saved);
    qToLittleEndian<qint16>(-9, bytes.data() + 39); // font length
    qToLittleEndian<qint16>(-300, bytes.data() + 39 + 4); // last memorial index
    SettingsRecord defaults;
    defaults.fontName = QStringLiteral("Default");
    defaults.optMemories = { QStringLiteral("kept?") };
    const SettingsRecord read = SettingsFile::decode(bytes, defaults);
    EXPECT_EQ(read.fontName, QString());
    EXPECT_TRUE(read.optMemories.isEmpty());
    EXPECT_FALSE(read.pTableColor);
    EXPECT_TRUE(read.pPriest);
}

TEST(SettingsFile, CountsBeyondTheDataKeepTheDefaults)
{
    SettingsRecord saved;
    saved.pTableColor = false;
    QByteArray bytes = SettingsFile::encode(saved);
    qToLittleEndian<qint16>(32000, bytes.data() + 39 + 2 + 6 + 2); // memorials that are not there
    SettingsRecord defaults;
    defaults.optMemories = { QStringLiteral("a") };
    const SettingsRecord read = SettingsFile::decode(bytes, defaults);
    EXPECT_EQ(read.optMemories, defaults.optMemories);
    EXPECT_TRUE(read.pTableColor);

    QByteArray longFont = SettingsFile::encode(saved);
    qToLittleEndian<qint16>(32767, longFont.data() + 39);
    EXPECT_EQ(SettingsFile::decode(longFont, defaults).fontName, defaults.fontName);
}
