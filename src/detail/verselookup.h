#pragma once

#include "readingkeys.h"
#include "text/bibletextfile.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The loaded Bible text as the reading detail reads it: the pairs in book
// order and the position of each book's first pair as decimal text.
struct BibleStore
{
    const BibleText &pairs;
    const QHash<QString, QString> &bookStarts;
};

namespace VerseLookup {

// Appends to columnLines one line "[[label]] text" per verse of each group of
// the reference. A group that cannot be found whole (its first verse is
// missing, its range runs into another book or past the end of the text)
// puts the reference into faultyRefs and empties columnLines; so does a book
// whose position lies beyond the loaded text (a short text lacks its verses).
// Nothing is looked up, and nothing reported, when no text is loaded.
void lookUp(const BibleStore &store, const ReadingKeys &reference, bool bangla, QStringList &columnLines,
    QStringList &faultyRefs);

// The text of a reading column: its lines joined by line ends, with the
// chapter 0 of a one-chapter book dropped from the text.
QString columnText(const QStringList &columnLines);

} // namespace VerseLookup
