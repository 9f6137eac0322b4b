// The psalms the four-week psalter gives by date: the weeks of Ordinary Time,
// 17 to 24 December, the little Hours of 29 to 31 December, 2 to 12 January
// with Epiphany and the Baptism of the Lord.
#include "calendar/mainwincalendar.h"
#include "office/dayhoursfill.h"
#include "office/psalmtables.h"
#include "text/readingtable.h"
#include "text/textutil.h"

namespace OfficeLists {

namespace {

constexpr int OrdinaryFirstWeekRow = 3; // after Holy Trinity, Corpus Christi, Sacred Heart
constexpr int OrdinaryWeeks = 34;
constexpr int AdventDatedRow = 21; // 17 December
constexpr int EpiphanyRow = 13;

QDate dayOfYear(const Fill &fill, int month, int day)
{
    return QDate(fill.ctx.now.date().year(), month, day);
}

} // namespace

void addOrdinaryWeeks(Fill &fill)
{
    for (int j = 0; j < OrdinaryWeeks; ++j) {
        const int week = (j + 1) % 4 == 0 ? 3 : (j + 1) % 4 - 1;
        for (int day = 0; day < 7; ++day)
            setPsalmCells(fill, OrdinaryFirstWeekRow + 7 * j + day, psalterDay(week, day));
    }
}

int christmasWeek(const QDate &today)
{
    // The days of January before its first Sunday, five at most.
    int before = 5;
    for (int k = 0; k < 5; ++k) {
        if (weekdayIndex(QDate(today.year(), 1, k + 1)) == 0) {
            before = k;
            break;
        }
    }
    return today.day() <= before ? 0 : 1;
}

void add2To5(Fill &fill, int week)
{
    // 2 to 7 January by their weekdays, then Monday to Saturday after Epiphany.
    for (int day = 2; day <= 7; ++day)
        setPsalmCells(fill, day + 5, psalterDay(week, weekdayIndex(dayOfYear(fill, 1, day))));
    for (int day = 7, k = 1; day <= 12; ++day, ++k)
        setPsalmCells(fill, day + 7, psalterDay(week, k));

    const QStringList feasts = ReadingTable::entries(PsalmTables::epiphanyBaptismHoursPsalms());
    if (!feasts.value(0).isEmpty())
        setPsalmCells(fill, EpiphanyRow, feasts.value(0));
    if (!feasts.value(1).isEmpty())
        setPsalmCells(fill, fill.rows.count() - 1, feasts.value(1));
}

void addAdvent(Fill &fill)
{
    QDate d = dayOfYear(fill, 12, 17);
    // 17 December always lies in the third week of Advent; the Fourth Sunday begins the next.
    const int week
        = MainWinCalendar::returnSolemnityWeek(AdventTide, QDateTime(d, fill.ctx.now.time()), true, fill.clock);
    QStringList days;
    for (int i = 0; i < 7; ++i) {
        days.append(psalterDay(week, weekdayIndex(d)));
        d = d.addDays(1);
        if (weekdayIndex(d) == 0)
            break;
    }
    for (int i = 0; i < 7; ++i) {
        days.append(psalterDay(week + 1, weekdayIndex(d)));
        d = d.addDays(1);
        if (d.day() == 25)
            break;
    }
    // The evening of 24 December is Christmas.
    if (fill.ctx.hour == Vespers)
        days.removeLast();
    for (int i = 0; i < days.size(); ++i)
        setPsalmCells(fill, AdventDatedRow + i, days.at(i));
}

void add28to30(Fill &fill)
{
    if (fill.ctx.hour != LittleHours)
        return;
    static const QStringList weekdays = TextUtil::lines(PsalmTables::weekOneMiddayTable());
    const bool gradual = fill.ctx.options.pComplementPs && fill.ctx.littleHour != 1;
    for (int day = 29, row = 2; day <= 31; ++day, ++row) {
        const QString line = gradual ? gradualPart(QString(), fill.ctx.littleHour)
                                     : weekdays.value(weekdayIndex(dayOfYear(fill, 12, day)));
        writePsalmodyLine(fill, row, line, fill.ctx.now.date());
    }
}

} // namespace OfficeLists
