#pragma once

#include <QDateTime>
#include <QString>

namespace Module1 {

// The Sunday cycle of a year: "A", "B" or "C" (1966 is a year A); "" before 1966.
QString returnLetterYear(int year);

// The Sunday cycle of the liturgical year that holds d: the year that began
// on the First Sunday of Advent on or before d.
QString liturgicalYearLetter(const QDate &d);

// True when d's day and month are those of a fixed-date feast or solemnity
// that takes the place of a Sunday. The year of d plays no part.
bool ReturnFeasts(const QDateTime &d);
// The same for a date: no moment in local time (a time-zone lookup) is made.
bool ReturnFeasts(const QDate &d);

} // namespace Module1
