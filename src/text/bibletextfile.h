#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// One verse of the Bible text: its key (book, chapter and verse joined by
// commas, in Bangla) and its text.
struct Pair
{
    QString left;
    QString right;

    friend bool operator==(const Pair &, const Pair &) = default;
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
        QList<Pair> pairs;

        bool ok() const { return status == Status::Loaded; }
    };

    // Reads fileName() in dataDir. Never blocks on anything but a regular file.
    static Result load(const QString &dataDir);

    // Checks every count and length against the bytes that remain; a damaged
    // input gives no pairs at all.
    static Result parse(QByteArrayView bytes);
};
