/*
 * Turns key and text pairs into Bible-text file bytes: a little-endian record count, then each
 * pair as two UTF-8 strings, each preceded by its byte length. store() sends those bytes through
 * the file parser.
 */
#include "bibletextwriter.h"

#include <QtEndian>

namespace BibleTextWriter {

void appendInt32(QByteArray &out, qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof bytes);
}

void appendText(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    appendInt32(out, qint32(utf8.size()));
    out.append(utf8);
}

QByteArray write(const QList<Pair> &pairs)
{
    QByteArray out;
    // Writes the index of the last pair rather than the count, so three pairs write 2 and an empty
    // list writes -1.
    appendInt32(out, qint32(pairs.size()) - 1);
    for (const Pair &pair : pairs) {
        appendText(out, pair.left);
        appendText(out, pair.right);
    }
    return out;
}

BibleText store(const QList<Pair> &pairs)
{
    return BibleTextFile::parse(write(pairs)).pairs;
}

} // namespace BibleTextWriter
