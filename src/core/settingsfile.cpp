/*
 * Turns a SettingsRecord into a flat little-endian byte stream and back. Writer appends 16-bit
 * integers, signed bytes, booleans and length-prefixed UTF-8 texts. Reader takes the same kinds
 * from the front and answers nullopt when too few bytes remain. encode() and decode() must list
 * the fields in the same order. decode() starts from the given defaults, stops at the first field
 * it cannot read, and keeps any bytes after the last known field as laterFields, which encode()
 * writes back at the end.
 */
#include "settingsfile.h"

#include <QtEndian>
#include <limits>
#include <optional>

namespace SettingsFile {

namespace {

// These tie the limits to the 16-bit fields: a text's byte length and the memorial count less one
// must both fit in qint16.
static_assert(kMaxTextBytes == std::numeric_limits<qint16>::max());
static_assert(kMaxMemorials - 1 == std::numeric_limits<qint16>::max());

class Writer
{
public:
    void int16(int value)
    {
        char raw[2];
        // The field holds -32768 to 32767; the cast to qint16 decides what a wider value becomes.
        qToLittleEndian<qint16>(static_cast<qint16>(value), raw);
        m_bytes.append(raw, 2);
    }
    void int8(int value) { m_bytes.append(static_cast<char>(static_cast<qint8>(value))); }
    void boolean(bool value) { m_bytes.append(value ? '\1' : '\0'); }
    void text(const QString &value)
    {
        QByteArray utf8 = value.toUtf8();
        if (utf8.size() > kMaxTextBytes) {
            // Cut before a continuation byte so the kept text stays valid UTF-8.
            qsizetype cut = kMaxTextBytes;
            // Suppose a three-byte character fills bytes 32766 to 32768, so byte 32767 is a
            // continuation byte. The cut steps back to 32766 and drops the whole character.
            while (cut > 0 && (static_cast<uchar>(utf8.at(cut)) & 0xC0) == 0x80)
                --cut;
            utf8.truncate(cut);
        }
        int16(static_cast<int>(utf8.size()));
        m_bytes.append(utf8);
    }
    void raw(const QByteArray &value) { m_bytes.append(value); }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_bytes(bytes)
    { }
    std::optional<int> int16()
    {
        if (remaining() < 2)
            return std::nullopt;
        const qint16 value = qFromLittleEndian<qint16>(m_bytes.constData() + m_pos);
        m_pos += 2;
        return value;
    }
    std::optional<int> int8()
    {
        if (remaining() < 1)
            return std::nullopt;
        return static_cast<qint8>(m_bytes.at(m_pos++));
    }
    std::optional<bool> boolean()
    {
        const auto value = int8();
        if (!value)
            return std::nullopt;
        return *value != 0;
    }
    std::optional<QString> text()
    {
        const auto length = int16();
        if (!length)
            return std::nullopt;
        // A zero or negative length reads as an empty text and consumes nothing after the prefix.
        if (*length <= 0)
            return QString();
        // A length that runs past the data fails the whole field instead of reading part of it.
        if (remaining() < *length)
            return std::nullopt;
        const QString value = QString::fromUtf8(m_bytes.constData() + m_pos, *length);
        m_pos += *length;
        return value;
    }

    QByteArray rest() const { return m_bytes.mid(m_pos); }

private:
    qsizetype remaining() const { return m_bytes.size() - m_pos; }

    const QByteArray &m_bytes;
    qsizetype m_pos = 0;
};

} // namespace

QByteArray encode(const SettingsRecord &r)
{
    Writer w;
    w.int16(r.top);
    w.int16(r.left);
    w.int16(r.height);
    w.int16(r.width);
    w.boolean(r.options.pLanguage);
    w.boolean(r.options.pEpiphany);
    w.boolean(r.options.pAscension);
    w.boolean(r.options.pCorpusDom);
    w.boolean(r.options.pComplementPs);
    w.boolean(r.options.pReadingTime);
    w.boolean(r.options.pCheckUpdate);
    w.boolean(r.options.pClrList);
    w.int16(r.options.abbrHeight);
    w.int16(r.options.abbrTop);
    w.int16(r.options.abbrLeft);
    // A reserved byte, always 0; decode() reads it into a local and drops it.
    w.int8(0);
    w.int16(r.options.pHelpWidth);
    w.int16(r.options.pHelpHeight);
    w.int16(r.options.pHelpTop);
    w.int16(r.options.pHelpLeft);
    w.int16(r.options.pSimulTop);
    w.int16(r.options.pSimulLeft);
    w.int8(r.options.pMassLit);
    w.boolean(r.options.pBanglaTxt);
    w.boolean(r.options.pBanglaTriangle);
    w.boolean(r.options.pMemoryOpt);
    w.text(r.fontName);
    w.int16(r.sizeIndex);
    const qsizetype count = std::min(r.options.pOptMemories.size(), kMaxMemorials);
    // The count is stored less one: three memorials write 2, and an empty list writes -1, which
    // the loop in decode() reads as no entries.
    w.int16(static_cast<int>(count - 1));
    for (qsizetype i = 0; i < count; ++i)
        w.text(r.options.pOptMemories.at(i));
    w.boolean(r.options.pTableColor);
    w.boolean(r.options.pPriest);
    // Bytes kept from a file that holds fields this code does not know, written back after the
    // known ones.
    w.raw(r.laterFields);
    return w.bytes();
}

SettingsRecord decode(const QByteArray &bytes, const SettingsRecord &defaults)
{
    SettingsRecord r = defaults;
    Reader in(bytes);

    // Each step stores one whole field; the first one that runs out of data
    // ends the reading and leaves the rest at their defaults.
    auto read = [](auto value, auto &target) {
        if (value)
            target = *value;
        return value.has_value();
    };
    auto readMemories = [&in, &r]() {
        const auto last = in.int16();
        if (!last)
            return false;
        QStringList memories;
        for (int i = 0; i <= *last; ++i) {
            const auto line = in.text();
            if (!line)
                return false;
            memories.append(*line);
        }
        // The list replaces the default only when every entry was read.
        r.options.pOptMemories = memories;
        return true;
    };
    int reserved = 0;

    // && evaluates left to right and stops at the first false. This gives both the file order and
    // the stop at the first field that runs out of data.
    const bool whole = (read(in.int16(), r.top) && read(in.int16(), r.left) && read(in.int16(), r.height)
        && read(in.int16(), r.width) && read(in.boolean(), r.options.pLanguage)
        && read(in.boolean(), r.options.pEpiphany) && read(in.boolean(), r.options.pAscension)
        && read(in.boolean(), r.options.pCorpusDom) && read(in.boolean(), r.options.pComplementPs)
        && read(in.boolean(), r.options.pReadingTime) && read(in.boolean(), r.options.pCheckUpdate)
        && read(in.boolean(), r.options.pClrList) && read(in.int16(), r.options.abbrHeight)
        && read(in.int16(), r.options.abbrTop) && read(in.int16(), r.options.abbrLeft) && read(in.int8(), reserved)
        && read(in.int16(), r.options.pHelpWidth) && read(in.int16(), r.options.pHelpHeight)
        && read(in.int16(), r.options.pHelpTop) && read(in.int16(), r.options.pHelpLeft)
        && read(in.int16(), r.options.pSimulTop) && read(in.int16(), r.options.pSimulLeft)
        && read(in.int8(), r.options.pMassLit) && read(in.boolean(), r.options.pBanglaTxt)
        && read(in.boolean(), r.options.pBanglaTriangle) && read(in.boolean(), r.options.pMemoryOpt)
        && read(in.text(), r.fontName) && read(in.int16(), r.sizeIndex) && readMemories()
        && read(in.boolean(), r.options.pTableColor) && read(in.boolean(), r.options.pPriest));
    // Only a fully read file keeps its trailing bytes; a short one leaves laterFields as the
    // defaults gave it.
    if (whole)
        r.laterFields = in.rest();

    // Values outside the known ranges become 0 and kDefaultSizeRow, whatever the defaults passed
    // in held.
    if (r.options.pMassLit != 0 && r.options.pMassLit != 1)
        r.options.pMassLit = 0;
    if (r.sizeIndex < 0 || r.sizeIndex >= kSizeRows)
        r.sizeIndex = kDefaultSizeRow;
    return r;
}

} // namespace SettingsFile
