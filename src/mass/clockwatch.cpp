#include "clockwatch.h"

namespace ClockWatch {

namespace {

// The hours at which the Mass page's selection can change within one day:
// the Christmas Masses (1, 6, 21), Holy Thursday evening (12), the vigils (16)
// and the end of the Easter Vigil notice (19).
constexpr int kMassSwitchHours[] = { 1, 6, 12, 16, 19, 21 };

constexpr int kTerce = 2;
constexpr int kSext = 3;
constexpr int kNone = 4;

// True when the hour h begins between the two moments of one day, in either order.
bool crosses(const QDateTime &previous, const QDateTime &now, int h)
{
    return (previous.time().hour() < h) != (now.time().hour() < h);
}

bool officeSwitch(const QDateTime &previous, const QDateTime &now, int hoursLitIndex, bool readingTime)
{
    // The little Hours follow the clock unless the Hours menu already shows
    // that Hour; a moved St Joseph gives way to Lent at 15:00, the evening
    // begins at 16:00 and the night's Compline at 20:00.
    const struct
    {
        int hour;
        bool applies;
    } switches[] = {
        { 9, hoursLitIndex != kTerce },
        { 11, hoursLitIndex != kSext },
        { 13, hoursLitIndex != kNone },
        { 14, hoursLitIndex != kNone },
        { 15, true },
        { 16, true },
        { 19, readingTime },
        { 20, true },
    };
    for (const auto &s : switches) {
        if (s.applies && crosses(previous, now, s.hour))
            return true;
    }
    return false;
}

} // namespace

ClockWatchTick tick(const QDateTime &previous, const QDateTime &now, int hoursLitIndex, bool readingTime)
{
    ClockWatchTick result;
    if (previous.date().year() != now.date().year())
        result.newYear = true;
    if (previous.date() != now.date()) {
        result.newDay = result.massCheck = result.office = true;
        return result;
    }
    for (const int h : kMassSwitchHours) {
        if (crosses(previous, now, h))
            result.massCheck = true;
    }
    result.office = officeSwitch(previous, now, hoursLitIndex, readingTime);
    return result;
}

} // namespace ClockWatch
