/*
 * Answers whether a moment's Mass takes its readings from the Sunday tables. It tests fixed dates,
 * the option-dependent Epiphany and Ascension days and the stored anchors in turn. December days
 * not matched earlier go to resetHolyFamily. The evening from 16:00 of some eves counts as the
 * next day. resetTiming separately tells whether 16:00 on a day opens the next day's celebration.
 * None of these compute the anchors; they read what is stored.
 */
#include "calendar/litdate.h"
#include "calendar/mainwincalendar.h"
#include "calendar/yearanchors.h"
#include "core/module1options.h"

using namespace Module1;

namespace {

constexpr int Sunday = 1;
constexpr int Saturday = 7;

bool isDay(const QDate &date, int day, int month)
{
    return date.day() == day && date.month() == month;
}

bool isEvening(const QDateTime &moment)
{
    return moment.time().hour() >= 16;
}

int weekday(const QDate &date)
{
    return LitDate::fromQDate(date).dayOfWeek();
}

} // namespace

bool MainWinCalendar::ReturnAshAscens(const QDateTime &d, const Options &options)
{
    const QDate day = d.date();
    const int year = day.year();
    const bool evening = isEvening(d);

    if (isDay(day, 1, 1) || (isDay(day, 31, 12) && evening))
        return true;
    if (options.pEpiphany) {
        if (day.month() == 1 && day.day() >= 2 && day.day() <= 8 && weekday(day) == Sunday)
            return true;
    } else if (isDay(day, 6, 1) || (isDay(day, 5, 1) && evening)) {
        return true;
    }
    if (day == anchorDate(BaptismAnchor, year) || day == anchorDate(AshWednesdayAnchor, year))
        return true;

    const QDate easter = anchorDate(EasterAnchor, year);
    if (day >= easter.addDays(-3) && day < easter) // the Paschal Triduum
        return true;
    // With pAscension the Ascension is the Sunday 42 days after Easter, otherwise the Thursday 39
    // days after; its eve counts from 16:00.
    const QDate ascension = easter.addDays(options.pAscension ? 42 : 39);
    if (day == ascension || (day == ascension.addDays(-1) && evening))
        return true;
    const QDate pentecost = anchorDate(PentecostAnchor, year);
    // Pentecost plus 11 is the Thursday of Corpus Christi and counts only when it is not moved to
    // Sunday; plus 19 is the day sacredDate also holds.
    if ((!options.pCorpusDom && day == pentecost.addDays(11)) || day == pentecost.addDays(19))
        return true;

    if ((isDay(day, 24, 12) && evening) || isDay(day, 25, 12))
        return true;
    if (day.month() == 12)
        return resetHolyFamily(d);
    return false;
}

bool MainWinCalendar::resetHolyFamily(const QDateTime &now)
{
    const QDate today = now.date();
    bool sundayAfterChristmas = false;
    // Looks for a Sunday among the 26th to the 31st of the month; none is found only when the 25th
    // is a Sunday.
    for (int day = 26; day <= 31; ++day) {
        if (LitDate(today.year(), today.month(), day).dayOfWeek() == Sunday)
            sundayAfterChristmas = true;
    }
    if (sundayAfterChristmas)
        return weekday(today) == Sunday || (weekday(today) == Saturday && isEvening(now));
    // Christmas on a Sunday: the Holy Family is kept on Friday 30 December; a
    // feast on a weekday has no evening before.
    return today.day() == 30;
}

bool MainWinCalendar::resetTiming(const QDateTime &d)
{
    // Only the hour 16 itself matches, so 17:00 answers false.
    if (d.time().hour() != 16)
        return false;
    const QDate day = d.date();
    const QDate corpusEve = corpusDate.date().addDays(-1);
    const QDate sacredEve = sacredDate.date().addDays(-1);
    if ((corpusEve.isValid() && isDay(day, corpusEve.day(), corpusEve.month()))
        || (sacredEve.isValid() && isDay(day, sacredEve.day(), sacredEve.month())))
        return true;
    if (isDay(day, 25, 6) && isDay(sacredDate.date(), 24, 6))
        return true;
    if (isDay(day, 23, 6) || isDay(day, 28, 6) || isDay(day, 14, 8))
        return true;
    // Any other Saturday at 16:00 opens the Sunday.
    return weekday(day) == Saturday;
}
