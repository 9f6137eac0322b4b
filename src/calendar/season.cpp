/*
 * Decides the season of a day and time from the stored anchors, which the first call computes. The
 * anchors' day and month are placed in the asked day's own year, so a day of another year is
 * judged by the stored year's movable dates. The checks run in order and the first match wins.
 */
#include "calendar/dayseason.h"
#include "calendar/mainwincalendar.h"
#include "calendar/yearanchors.h"

using namespace Module1;

int MainWinCalendar::solemnitySeason(const QDateTime &d, const Clock &clock)
{
    return DaySeason::season(d.date(), d.time(), clock);
}

int DaySeason::season(const QDate &day, const QTime &time, const Clock &clock)
{
    ensurePonjika(clock);
    const int year = day.year();
    // The eves of Advent and Christmas begin at 16:00; the other boundaries are whole days.
    const auto fromEveningOf = [&](const QDate &eve) { return day > eve || (day == eve && time.hour() >= 16); };

    const QDate adventEve = anchorDate(AdventAnchor, year).addDays(-1);
    const QDate christmasEve(year, 12, 24);
    const QDate baptism = anchorDate(BaptismAnchor, year);
    const QDate ashWednesday = anchorDate(AshWednesdayAnchor, year);
    const QDate easter = anchorDate(EasterAnchor, year);
    const QDate pentecost = anchorDate(PentecostAnchor, year);

    // With Advent on 30 November, 29 November at 16:00 is already Advent, while 15:59 is still
    // Ordinary Time.
    if (fromEveningOf(adventEve) && !fromEveningOf(christmasEve))
        return AdventTide;
    // January days up to the Baptism land here, because the Advent test fails for them.
    if (fromEveningOf(christmasEve) || day <= baptism)
        return ChristmasTide;
    if (day < ashWednesday)
        return OrdinaryTide;
    if (day < easter)
        return LentTide;
    if (day <= pentecost)
        return EasterTide;
    if (day > pentecost && !fromEveningOf(adventEve))
        return OrdinaryTide;
    return AdventTide;
}
