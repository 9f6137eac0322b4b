#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <vector>

// One verse of the Bible text: its key (book, chapter and verse joined by
// commas, in Bangla) and its text.
struct Pair
{
    QString left;
    QString right;

    friend bool operator==(const Pair &, const Pair &) = default;
};

// The verses of a checked Bible-text file, in file order: the file's bytes as
// read and where each record starts in them. A verse is decoded when asked for.
class BibleText
{
public:
    BibleText() = default;

    qsizetype size() const { return qsizetype(m_records.size()); }
    bool isEmpty() const { return m_records.empty(); }
    void clear();

    // i must lie in [0, size()).
    Pair at(qsizetype i) const { return { key(i), text(i) }; }
    QString key(qsizetype i) const { return QString::fromUtf8(keyBytes(i)); }
    QString text(qsizetype i) const { return QString::fromUtf8(textBytes(i)); }
    QByteArrayView keyBytes(qsizetype i) const;
    QByteArrayView textBytes(qsizetype i) const;

private:
    friend class BibleTextFile;

    QByteArrayView textAt(qsizetype offset) const;

    // Keeps m_bytes alive; shared by copies.
    std::shared_ptr<const char> m_owner;
    QByteArrayView m_bytes;
    // Offset of each record's key byte count; the file is far below 4 GB.
    std::vector<quint32> m_records;
};

// Reader of the Bible-text file: a 32-bit count n (the number of the last
// record), then n + 1 records of a 32-bit byte count and a UTF-8 key, a 32-bit
// byte count and a UTF-8 verse text. Integers are little-endian.
class BibleTextFile
{
public:
    static QString fileName() { return QStringLiteral("CVcontent.nortavelpairs"); }

    // Far above the real text (about 12 MB); anything larger is not a Bible text.
    static constexpr qsizetype kMaxFileBytes = 64 * 1024 * 1024;
    // Nearly three times the verses of the longest Bible.
    static constexpr qint64 kMaxRecords = 100'000;

    enum class Status
    {
        Loaded,
        Missing,
        Unreadable,
        TooLarge,
        Damaged
    };

    struct Result
    {
        Status status = Status::Loaded;
        QString message; // for the user; empty when loaded
        BibleText pairs;

        bool ok() const { return status == Status::Loaded; }
    };

    // Reads fileName() in dataDir. Never blocks on anything but a regular file.
    static Result load(const QString &dataDir);

    // Checks every count and length against the bytes that remain; a damaged
    // input, or one without a verse, gives no pairs at all. Time and memory
    // grow with the input's size alone.
    static Result parse(const QByteArray &bytes);

private:
    // bytes stay valid as long as owner lives.
    static Result parse(QByteArrayView bytes, std::shared_ptr<const char> owner);
};
