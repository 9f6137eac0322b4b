/*
 * Loads and checks the binary Bible-text file and hands out its records as views into the bytes
 * read, decoding a verse only when asked. load checks that a regular file of bounded size is
 * there, reads it whole into one buffer and passes the buffer to parse. parse walks every record
 * with Reader, checking each count against the bytes left, and notes where each record starts. The
 * resulting BibleText shares ownership of the buffer. Each failure returns a Status and a message
 * with empty pairs.
 */
#include "bibletextfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstdlib>
#include <sys/mman.h>

namespace {

// Smallest record: two zero byte counts.
constexpr qsizetype kMinRecordBytes = 8;

BibleTextFile::Result failure(BibleTextFile::Status status, const QString &message)
{
    BibleTextFile::Result result;
    result.status = status;
    result.message = message;
    return result;
}

BibleTextFile::Result damaged(const QString &why)
{
    return failure(BibleTextFile::Status::Damaged, QStringLiteral("The Bible text file is damaged: %1.").arg(why));
}

// Memory for a whole file read at once. Filling fresh memory costs a page
// fault per page, most of a fresh load's time; huge pages where the system
// offers them make that a handful.
std::shared_ptr<char> bufferForRead(qsizetype bytes)
{
    constexpr std::size_t kHugePage = 2 * 1024 * 1024;
    // aligned_alloc takes a size that is a multiple of the alignment, so the size is rounded up to
    // whole 2 MB pages: 12,000,001 bytes become 6 pages, 12,582,912 bytes.
    const std::size_t rounded = (std::size_t(bytes) + kHugePage - 1) / kHugePage * kHugePage;
    void *memory = std::aligned_alloc(kHugePage, rounded);
    if (!memory)
        return {};
    // Only advice: its result is ignored, and the buffer is used either way.
    madvise(memory, rounded, MADV_HUGEPAGE);
    return std::shared_ptr<char>(static_cast<char *>(memory), std::free);
}

// Walks the records, checking each byte count against the bytes that remain.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes)
        : m_bytes(bytes)
    { }

    qsizetype pos() const { return m_pos; }
    qsizetype remaining() const { return m_bytes.size() - m_pos; }

    bool readInt32(qint32 &value)
    {
        if (remaining() < 4)
            return false;
        value = qFromLittleEndian<qint32>(m_bytes.data() + m_pos);
        m_pos += 4;
        return true;
    }

    // Passes over a byte count and that many bytes. Returns why they are not
    // there, or nullptr.
    const char *skipText()
    {
        qint32 length = 0;
        if (!readInt32(length))
            return "it ends in the middle of a byte count";
        if (length < 0)
            return "a byte count is negative";
        if (length > remaining())
            return "a byte count runs past the end of the file";
        m_pos += length;
        return nullptr;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

} // namespace

void BibleText::clear()
{
    m_owner.reset();
    m_bytes = {};
    m_records.clear();
}

QByteArrayView BibleText::textAt(qsizetype offset) const
{
    // Does no checks: offset must be one that parse recorded, or 4 past the end of a key after
    // one, where a count and its bytes are known to fit.
    const qint32 length = qFromLittleEndian<qint32>(m_bytes.constData() + offset);
    return m_bytes.sliced(offset + 4, length);
}

QByteArrayView BibleText::keyBytes(qsizetype i) const
{
    return textAt(m_records.at(std::size_t(i)));
}

QByteArrayView BibleText::textBytes(qsizetype i) const
{
    const qsizetype offset = m_records.at(std::size_t(i));
    // The text's byte count follows the key's count (4 bytes) and the key's bytes.
    return textAt(offset + 4 + keyBytes(i).size());
}

BibleTextFile::Result BibleTextFile::parse(const QByteArray &bytes)
{
    const auto held = std::make_shared<const QByteArray>(bytes);
    // Copies the array into shared storage; the aliasing shared_ptr points at its data and keeps
    // the whole QByteArray alive for the views.
    return parse(QByteArrayView(*held), std::shared_ptr<const char>(held, held->constData()));
}

BibleTextFile::Result BibleTextFile::parse(QByteArrayView bytes, std::shared_ptr<const char> owner)
{
    // Record offsets are kept in 32 bits.
    if (bytes.size() > kMaxFileBytes)
        return failure(Status::TooLarge, QStringLiteral("The Bible text is too large (%1 bytes).").arg(bytes.size()));
    Reader reader(bytes);
    qint32 last = 0;
    if (!reader.readInt32(last))
        return damaged(QStringLiteral("it is too short to hold its record count"));
    if (last == -1)
        return damaged(QStringLiteral("it holds no verses"));
    if (last < -1)
        return damaged(QStringLiteral("its record count is negative"));
    // The file stores the number of the last record, so 0 means one record. The sum is taken in 64
    // bits, so a last of INT32_MAX cannot overflow.
    const qint64 count = qint64(last) + 1;
    if (count > kMaxRecords)
        return damaged(QStringLiteral("it claims %1 records, more than any Bible has").arg(count));
    // Each record takes at least 8 bytes, so a count the remaining size cannot hold fails before
    // reserve asks for memory. For example, 80 bytes after the count hold at most 10 records.
    if (count > reader.remaining() / kMinRecordBytes)
        return damaged(QStringLiteral("it claims %1 records, more than its size can hold").arg(count));

    Result result;
    std::vector<quint32> &records = result.pairs.m_records;
    records.reserve(std::size_t(count));
    for (qint64 j = 0; j < count; ++j) {
        const qsizetype start = reader.pos();
        // Reads the key, then the text; a fault in the key skips the second read, and a record is
        // kept only when both fit.
        const char *fault = reader.skipText();
        if (!fault)
            fault = reader.skipText();
        if (fault)
            return damaged(QStringLiteral("in record %1, %2").arg(j).arg(QLatin1String(fault)));
        records.push_back(quint32(start));
    }
    if (reader.remaining() != 0)
        return damaged(QStringLiteral("%1 bytes follow the last of its %2 records").arg(reader.remaining()).arg(count));
    // The bytes and their owner are set only here, so a failing parse leaves no pairs behind.
    result.pairs.m_owner = std::move(owner);
    result.pairs.m_bytes = bytes;
    return result;
}

BibleTextFile::Result BibleTextFile::load(const QString &dataDir)
{
    const QString path = QDir(dataDir).filePath(fileName());
    const QFileInfo info(path);
    if (!info.exists())
        return failure(Status::Missing,
            QStringLiteral("The Bible text file %1 was not found. The Bible text is not included with "
                           "the program; place the file there to see it.")
                .arg(QDir::toNativeSeparators(path)));
    // A pipe or a device could block the open or never end.
    if (!info.isFile())
        return failure(Status::Unreadable,
            QStringLiteral("The Bible text file %1 is not a regular file.").arg(QDir::toNativeSeparators(path)));
    // This check comes before any reading, so no buffer is ever sized from an oversized file.
    if (info.size() > kMaxFileBytes)
        return failure(Status::TooLarge,
            QStringLiteral("The Bible text file %1 is too large (%2 bytes).")
                .arg(QDir::toNativeSeparators(path))
                .arg(info.size()));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(Status::Unreadable,
            QStringLiteral("The Bible text file %1 cannot be read: %2.")
                .arg(QDir::toNativeSeparators(path), file.errorString()));
    // A byte more than measured shows a file that grew meanwhile: damage.
    const qsizetype capacity = info.size() + 1;
    const std::shared_ptr<char> buffer = bufferForRead(capacity);
    if (!buffer)
        return failure(Status::Unreadable,
            QStringLiteral("The Bible text file %1 cannot be read: out of memory.")
                .arg(QDir::toNativeSeparators(path)));
    qsizetype size = 0;
    // read may return fewer bytes than asked, so it is called in a loop until the buffer is full
    // or read returns 0.
    while (size < capacity) {
        const qint64 got = file.read(buffer.get() + size, capacity - size);
        if (got < 0)
            return failure(Status::Unreadable,
                QStringLiteral("The Bible text file %1 cannot be read: %2.")
                    .arg(QDir::toNativeSeparators(path), file.errorString()));
        if (got == 0)
            break;
        size += got;
    }
    // The buffer becomes the owner of the pairs; on failure the Result does not keep it.
    return parse(QByteArrayView(buffer.get(), size), buffer);
}
