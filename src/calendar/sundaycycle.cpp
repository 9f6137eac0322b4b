#include "sundaycycle.h"

#include "calendar/yearanchors.h"

namespace Module1 {

QString returnLetterYear(int year)
{
    if (year < 1966)
        return QString();
    static const QString letters[] = { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") };
    return letters[(year - 1966) % 3];
}

QString liturgicalYearLetter(const QDate &d)
{
    // The First Sunday of Advent is the Sunday from 27 November to 3 December.
    const QDate november27(d.year(), 11, 27);
    const QDate advent = november27.addDays((7 - november27.dayOfWeek()) % 7);
    return returnLetterYear(d >= advent ? d.year() + 1 : d.year());
}

bool ReturnFeasts(const QDateTime &d)
{
    return ReturnFeasts(d.date());
}

bool ReturnFeasts(const QDate &d)
{
    const int day = d.day();
    const int month = d.month();
    const QDate john = johnBaptist.date();
    // 8 December counts also in a year when the Immaculate Conception moves to
    // the 9th: the callers keep that Advent Sunday themselves.
    static const struct
    {
        int day, month;
    } fixedFeasts[] = { { 2, 2 }, { 29, 6 }, { 6, 8 }, { 15, 8 }, { 14, 9 }, { 1, 11 }, { 9, 11 }, { 8, 12 } };
    if (john.isValid() && john.day() == day && john.month() == month)
        return true;
    for (const auto &feast : fixedFeasts) {
        if (feast.day == day && feast.month == month)
            return true;
    }
    return false;
}

} // namespace Module1
