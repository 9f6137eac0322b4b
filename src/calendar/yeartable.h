#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>

// The table of liturgical years: the movable dates and Sunday cycles of every
// civil year from the first one asked for to the last the table holds. It is
// computed on its own, without the anchors of the current year.
namespace YearTable {

inline constexpr int lastYear = 4099;

struct Row
{
    int year = 0;
    QDate ashWednesday;
    QDate easter;
    QDate ascension;
    QDate pentecost;
    QDate resumeOrdinary; // the Monday after Pentecost
    int resumeWeek = 0; // the week of Ordinary Time that begins that Monday
    QDate adventSunday; // the First Sunday of Advent
};

// Easter Sunday of a Gregorian year, by the computus the table shows.
QDate easter(int year);

// One year's row; ascensionSunday: Ascension kept on the following Sunday.
Row row(int year, bool ascensionSunday);

// Every row from firstYear to lastYear, in order.
QList<Row> rows(int firstYear, bool ascensionSunday);

// The digit sum of the first four characters, modulo 3; a non-digit or a
// missing character counts 0. For a year in Latin digits: the year modulo 3.
int returnLetter(const QString &text);

// The ten cell texts of a row: year, cycle, six dates with the week number
// between, cycle of the year that begins at Advent. Bangla: Bengali digits,
// Bangla month names and cycle letters; otherwise the current interface language.
QStringList cellTexts(const Row &row, bool bangla);

} // namespace YearTable
