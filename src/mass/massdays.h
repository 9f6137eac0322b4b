#pragma once

#include "calendar/litdate.h"
#include "calendar/yearanchors.h"

#include <QDate>
#include <QDateTime>

// Day tests of the automatic selection: dates of one year compared by day and
// month, weekdays numbered 1 = Sunday … 7 = Saturday.
namespace MassDays {

inline constexpr int Sunday = 1;
inline constexpr int Monday = 2;
inline constexpr int Saturday = 7;

inline bool sameDay(const QDate &a, const QDate &b)
{
    return a.day() == b.day() && a.month() == b.month();
}

inline bool isDay(const QDate &date, int day, int month)
{
    return date.day() == day && date.month() == month;
}

inline int weekday(const QDate &date)
{
    return LitDate::fromQDate(date).dayOfWeek();
}

inline bool isEvening(const QDateTime &moment)
{
    return moment.time().hour() >= 16;
}

// An anchor pair placed in a year; a day beyond the month carries over.
inline QDate pairDate(int year, const Module1::AnchorPair &pair)
{
    return LitDate(year, pair.right, pair.left).toQDate();
}

// The anchors of the moment's year, computed when not yet known.
void ensureAnchors(const QDateTime &moment);

} // namespace MassDays
