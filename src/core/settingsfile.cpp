#include "settingsfile.h"

#include <QtEndian>
#include <limits>
#include <optional>

namespace SettingsFile {

namespace {

constexpr qsizetype kMaxTextBytes = std::numeric_limits<qint16>::max();

class Writer
{
public:
    void int16(int value)
    {
        char raw[2];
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
            while (cut > 0 && (static_cast<uchar>(utf8.at(cut)) & 0xC0) == 0x80)
                --cut;
            utf8.truncate(cut);
        }
        int16(static_cast<int>(utf8.size()));
        m_bytes.append(utf8);
    }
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
        if (*length <= 0)
            return QString();
        if (remaining() < *length)
            return std::nullopt;
        const QString value = QString::fromUtf8(m_bytes.constData() + m_pos, *length);
        m_pos += *length;
        return value;
    }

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
    w.boolean(r.pLanguage);
    w.boolean(r.pEpiphany);
    w.boolean(r.pAscension);
    w.boolean(r.pCorpusDom);
    w.boolean(r.pComplementPs);
    w.boolean(r.pReadingTime);
    w.boolean(r.pCheckUpdate);
    w.boolean(r.pClrList);
    w.int16(r.abbrHeight);
    w.int16(r.abbrTop);
    w.int16(r.abbrLeft);
    w.int8(0);
    w.int16(r.pHelpWidth);
    w.int16(r.pHelpHeight);
    w.int16(r.pHelpTop);
    w.int16(r.pHelpLeft);
    w.int16(r.pSimulTop);
    w.int16(r.pSimulLeft);
    w.int8(r.pMassLit);
    w.boolean(r.pBanglaTxt);
    w.boolean(r.pBanglaTriangle);
    w.boolean(r.pMemoryOpt);
    w.text(r.fontName);
    w.int16(r.sizeIndex);
    const qsizetype count = std::min<qsizetype>(r.optMemories.size(), kMaxTextBytes);
    w.int16(static_cast<int>(count - 1));
    for (qsizetype i = 0; i < count; ++i)
        w.text(r.optMemories.at(i));
    w.boolean(r.pTableColor);
    w.boolean(r.pPriest);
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
        r.optMemories = memories;
        return true;
    };
    int reserved = 0;

    static_cast<void>(read(in.int16(), r.top) && read(in.int16(), r.left) && read(in.int16(), r.height)
        && read(in.int16(), r.width) && read(in.boolean(), r.pLanguage) && read(in.boolean(), r.pEpiphany)
        && read(in.boolean(), r.pAscension) && read(in.boolean(), r.pCorpusDom) && read(in.boolean(), r.pComplementPs)
        && read(in.boolean(), r.pReadingTime) && read(in.boolean(), r.pCheckUpdate) && read(in.boolean(), r.pClrList)
        && read(in.int16(), r.abbrHeight) && read(in.int16(), r.abbrTop) && read(in.int16(), r.abbrLeft)
        && read(in.int8(), reserved) && read(in.int16(), r.pHelpWidth) && read(in.int16(), r.pHelpHeight)
        && read(in.int16(), r.pHelpTop) && read(in.int16(), r.pHelpLeft) && read(in.int16(), r.pSimulTop)
        && read(in.int16(), r.pSimulLeft) && read(in.int8(), r.pMassLit) && read(in.boolean(), r.pBanglaTxt)
        && read(in.boolean(), r.pBanglaTriangle) && read(in.boolean(), r.pMemoryOpt) && read(in.text(), r.fontName)
        && read(in.int16(), r.sizeIndex) && readMemories() && read(in.boolean(), r.pTableColor)
        && read(in.boolean(), r.pPriest));

    if (r.pMassLit != 0 && r.pMassLit != 1)
        r.pMassLit = 0;
    if (r.sizeIndex < 0 || r.sizeIndex >= kSizeRows)
        r.sizeIndex = kDefaultSizeRow;
    return r;
}

} // namespace SettingsFile
