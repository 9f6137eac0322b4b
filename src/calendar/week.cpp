#include "calendar/clock.h"
#include "calendar/dayseason.h"
#include "calendar/litdate.h"
#include "calendar/mainwincalendar.h"
#include "calendar/yearanchors.h"

using namespace Module1;

namespace {

constexpr int LastWeek = 34;

bool sameDayAndMonth(const QDate &a, const QDate &b)
{
    return a.day() == b.day() && a.month() == b.month();
}

// Counts weeks of seven days from the day after start, the first being week
// first, until a day with target's day and month; 35 when week 34 ends first.
int weekOf(const QDate &target, const QDate &start, int first)
{
    QDate day = start;
    for (int week = first; week <= LastWeek; ++week) {
        for (int i = 0; i < 7; ++i) {
            day = day.addDays(1);
            if (sameDayAndMonth(day, target))
                return week;
        }
    }
    return LastWeek + 1;
}

int psalterWeek(int week)
{
    const int psalter = week % 4 - 1;
    return psalter == -1 ? 3 : psalter;
}

} // namespace

int MainWinCalendar::returnSolemnityWeek(int season, const QDateTime &d, bool flag, const Clock &clock)
{
    return DaySeason::week(season, d.date(), d.time(), flag, clock);
}

int DaySeason::week(int season, const QDate &day, const QTime &time, bool flag, const Clock &clock)
{
    ensurePonjika(clock);
    const QDateTime now = clock.now();
    const int year = now.date().year();
    const QDate ashWednesday = anchorDate(AshWednesdayAnchor, year);

    QDate start;
    int first = 1;
    switch (season) {
    case AdventTide:
        start = anchorDate(AdventAnchor, year).addDays(-1);
        break;
    case ChristmasTide: {
        if (sameDayAndMonth(day, anchorDate(BaptismAnchor, year)))
            return 2;
        if (day.month() == 12)
            return 0;
        QDate firstSunday(year, 1, 1);
        while (LitDate::fromQDate(firstSunday).dayOfWeek() != 1)
            firstSunday = firstSunday.addDays(1);
        return day.day() < firstSunday.day() ? 0 : 1;
    }
    case LentTide:
        for (int i = 0; i <= 3; ++i) {
            if (sameDayAndMonth(day, ashWednesday.addDays(i)))
                return 3;
        }
        start = ashWednesday.addDays(3);
        break;
    case EasterTide:
        start = anchorDate(EasterAnchor, year).addDays(-1);
        break;
    case OrdinaryTide:
        // Ash Wednesday at the clock's time of day, compared as wall-clock time.
        if (day < ashWednesday || (day == ashWednesday && time < now.time())) {
            // Week 1 is the week of the Baptism, Sunday to Saturday, so that a
            // Baptism moved to Monday still leaves the next Sunday in week 2.
            const QDate baptism = anchorDate(BaptismAnchor, year);
            start = baptism.addDays(-LitDate::fromQDate(baptism).dayOfWeek());
        } else {
            start = anchorDate(PentecostAnchor, year).addDays(-1);
            first = pPonjika.at(ResumedWeekAnchor).left;
        }
        break;
    default:
        start = now.date();
        break;
    }

    const int week = weekOf(day, start, first);
    return flag ? psalterWeek(week) : week - 1;
}

int MainWinCalendar::returnBrevWeek(int season, const Clock &clock)
{
    return returnSolemnityWeek(season, clock.now(), true, clock);
}
