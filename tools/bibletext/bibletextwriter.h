#pragma once

#include "text/bibletextfile.h"

#include <QByteArray>
#include <QList>

// Builds Bible-text files byte by byte, sound or deliberately damaged.
namespace BibleTextWriter {

// A little-endian 32-bit integer.
void appendInt32(QByteArray &out, qint32 value);
// Its UTF-8 byte count, then the bytes.
void appendText(QByteArray &out, const QString &text);
// A whole file: the number of the last record, then the records.
QByteArray write(const QList<Pair> &pairs);
// The store a sound file of these pairs loads into; empty for no pairs.
BibleText store(const QList<Pair> &pairs);

} // namespace BibleTextWriter
