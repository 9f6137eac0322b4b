#pragma once

#include "calendar/memorialindex.h"

#include <QList>
#include <QStringList>

// The user's choice of memorials celebrated as feasts, one per date at most.
// Rows are the entries of the memorial index; a row's date comes from its
// date key, so it means the same whatever language the titles are shown in.
namespace MemorialPicks {

// True when row of the index falls on the given day and month; false for a
// row out of range or with a damaged date key.
bool fallsOn(const Module1::MemorialIndex &index, qsizetype row, int day, int month);

// The first ticked row other than row with the same date, or -1.
qsizetype otherTickedOfDate(const Module1::MemorialIndex &index, const QList<bool> &ticked, qsizetype row);

// The keys of the ticked rows, in row order.
QStringList keysOf(const Module1::MemorialIndex &index, const QList<bool> &ticked);

} // namespace MemorialPicks
