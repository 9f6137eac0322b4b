#pragma once

#include "office/matinslists.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class ListModel;

// Cell writing shared by the Office of Readings, Invitatory and Compline builders.
namespace MatinsLists {

// The lines of a text, every kind of line end read as one.
QStringList linesOf(const QString &text);

// Writes the "%"-separated psalms of line into columns 1 to columns of row:
// the display form in the cell, the psalm as stored in its tag. A line of
// fewer than two psalms leaves the row as it was.
void writePsalmLine(ListModel &list, int row, const QString &line, int columns, bool bangla);

// Writes a reading line into a cell: two parts joined by "#" show each with
// its own book, joined by "; ", and stay joined by "#" in the tag; a third
// part is dropped. The empty line gives an empty cell and tag.
void writeReading(ListModel &list, int row, int column, const QString &line, bool bangla);

// The civil date of a key's day and month ("25.1.") in year; invalid when the
// key names no day.
QDate keyDate(const QString &key, int year);

// Day of the week, 1 Sunday … 7 Saturday.
int weekdayOf(const QDate &date);

// The psalms and the reading that the weekday of d gives a row without texts
// of its own: first line empty, then the psalms, then the reading. Empty when
// no season row covers d.
QStringList seasonTextsOf(const QDate &d, const BuildContext &ctx);

} // namespace MatinsLists
