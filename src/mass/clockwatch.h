#pragma once

#include <QDateTime>

// What one tick of the clock watch has to refresh, from the moment of the
// previous tick to now. A program left open shows what a program started now
// would show.
struct ClockWatchTick
{
    bool newYear = false; // empty the year's anchors before any decision
    bool newDay = false; // rebuild both pages and the date captions
    // The Mass page's automatic selection may have changed: run it again and
    // apply it only when its decision or today's row differs from the shown one.
    bool massCheck = false;
    bool office = false; // run the Office page's automatic decision again

    friend bool operator==(const ClockWatchTick &, const ClockWatchTick &) = default;
};

namespace ClockWatch {

// hoursLitIndex: the Hour the Office page's Hours menu shows (2 Terce, 3 Sext,
// 4 None); readingTime: the Office of Readings is said at 19:00. Both pages are
// checked whichever page is shown.
ClockWatchTick tick(const QDateTime &previous, const QDateTime &now, int hoursLitIndex, bool readingTime);

} // namespace ClockWatch
