#pragma once

#include "calendar/clock.h"

#include <QDate>
#include <QTime>

// The season and week rules read only a day and its time of day. Lists that
// ask about many days call these: a moment in local time costs a time-zone
// lookup each time one is built or compared.
namespace DaySeason {

// The season of the moment (day, time), as MainWinCalendar::solemnitySeason.
int season(const QDate &day, const QTime &time, const Clock &clock);
// The week of the moment (day, time), as MainWinCalendar::returnSolemnityWeek.
int week(int season, const QDate &day, const QTime &time, bool flag, const Clock &clock);

} // namespace DaySeason
