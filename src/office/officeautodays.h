#pragma once

#include "calendar/litdate.h"
#include "calendar/yearanchors.h"
#include "text/textutil.h"

#include <QDate>
#include <initializer_list>
#include <utility>

// Day tests of the Office's automatic selection: dates of one year compared by
// day and month, weekdays numbered 1 = Sunday … 7 = Saturday.
namespace OfficeDays {

inline constexpr int Sunday = 1;
inline constexpr int Saturday = 7;

inline int weekday(const QDate &d)
{
    return LitDate::fromQDate(d).dayOfWeek();
}

inline bool isDay(const QDate &d, int day, int month)
{
    return d.day() == day && d.month() == month;
}

// Day and month given as the texts of numbers of the moved celebrations.
inline bool isDay(const QDate &d, const QString &day, const QString &month)
{
    return isDay(d, TextUtil::valInt(day), TextUtil::valInt(month));
}

inline bool sameDay(const QDate &a, const QDate &b)
{
    return a.isValid() && b.isValid() && a.day() == b.day() && a.month() == b.month();
}

inline bool isAnyOf(const QDate &d, std::initializer_list<std::pair<int, int>> days)
{
    for (const auto &[day, month] : days) {
        if (isDay(d, day, month))
            return true;
    }
    return false;
}

// A date key ("23.11.") read as a day and a month; a placeholder reads as day 0.
inline bool keyIsDay(const QString &key, const QDate &d)
{
    return isDay(d, TextUtil::nthField(key, QStringLiteral("."), 1), TextUtil::nthField(key, QStringLiteral("."), 2));
}

// An anchor of the year placed in the given year; a day beyond the month carries over.
inline QDate anchorDate(const Module1::AnchorsOfYear &a, Module1::Anchor anchor, int year)
{
    if (anchor >= a.ponjika.size())
        return {};
    const Module1::AnchorPair pair = anchor == Module1::AdventAnchor ? a.ponjika.last() : a.ponjika.at(anchor);
    return LitDate(year, pair.right, pair.left).toQDate();
}

} // namespace OfficeDays
