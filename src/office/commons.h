#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The commons of saints of the day Hours. A memorial entry of the Office
// memorial table (date key and title, the tag of its common, an empty line)
// expands into the shape of a feasts entry: the same first line, then the
// Lauds, Midday and Vespers lines, joined by line ends.
namespace OfficeLists {

// The short readings of the memorial's common, each "$" line reduced to the
// variant of the memorial's time in d's year (ordinary time, Lent, Easter
// Time). The Midday line is "^^^", the weekday's readings, unless today's
// memorial is kept as a feast. An empty or unknown tag gives empty lines.
QString returnmemoryReadings(const QString &entry, const QDateTime &d, bool isFeast);

// The psalmody of the memorial's common: Lauds, the Midday marker, Vespers.
// The memorial of today's day and month takes the weekday's psalms ("^^^" on
// every line) unless it is kept as a feast. An empty or unknown tag gives
// empty lines.
QString returnmemoryPsalms(const QString &entry, const QDate &today, bool isFeast);

} // namespace OfficeLists
