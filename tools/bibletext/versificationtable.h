#pragma once

#include <QList>
#include <QString>

// The chapters of one book and the number of verses of each, in the
// numbering of the reading tables.
struct BookVerses
{
    QString book; // Bangla abbreviation
    QList<int> chapters;
};

// A run of lettered verses (a to z without j) that a book adds to one verse:
// Esther's Greek additions, such as 4:17a-17z after 4:17.
struct LetteredVerses
{
    QString book;
    int chapter;
    int verse;
    int count;
    bool beforeVerse; // the run stands before the verse instead of after it
};

// The 73 books in the order of the book index.
const QList<BookVerses> &versificationTable();

const QList<LetteredVerses> &letteredVerses();
