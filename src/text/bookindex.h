#pragma once

#include "bibletextfile.h"

#include <QHash>
#include <QString>

// The index from each Bangla book abbreviation to the first pair of the book
// in the loaded Bible text.
namespace Module1 {

// Bangla book abbreviation -> position of the book's first pair, as decimal text.
inline QHash<QString, QString> serialBooks;

// Position of the first pair of Matthew; the number of pairs when there is none.
inline int NTstart = 0;

// The 73 books in canonical order, one line each: abbreviation "*" first pair.
QString bookIndexTable();

// Rebuilds serialBooks from bookIndexTable().
void fillSerialBooks();

// The position of the first pair whose key starts with Matthew 1.
int findNTstart(const BibleText &pairs);

} // namespace Module1
