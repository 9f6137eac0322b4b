#pragma once

#include "calendar/memorialindex.h"
#include "core/module1options.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

class Clock;

// Season index: the order of the season names and of the season pickers.
enum TideIndex
{
    AdventTide = 0,
    ChristmasTide = 1,
    LentTide = 2,
    EasterTide = 3,
    OrdinaryTide = 4,
};

// The calendar questions the main window asks about a date: season, week,
// privileged times and the days whose Mass stands in the Sunday tables.
// Pure logic on the year's anchors; the main window inherits it.
class MainWinCalendar
{
public:
    // The season of moment d. Advent and Christmas Time begin at 16:00 on their
    // eves; every other boundary is a whole day. Computes the anchors when they
    // are empty. The window's ResetSolemnitySeason also sets its picker guard.
    static int solemnitySeason(const QDateTime &d, const Clock &clock);

    // The week of d (matched by day and month in the clock's year) within the
    // given season: a psalter week 0-3 when flag is set, else the week of the
    // season counted from 0. A day the count does not meet gives 2 or 34.
    static int returnSolemnityWeek(int season, const QDateTime &d, bool flag, const Clock &clock);
    // The psalter week of the present moment in the given season.
    static int returnBrevWeek(int season, const Clock &clock);

    // Where the memorial of a date key ("13.1.] ...") falls in d's year:
    // 0 ordinary time, 1 Lent, 2 Easter Time (the variant of a Commons line).
    static int returnLentEasterOrd(const QString &key, const QDate &d);
    // 1 when memorials are only commemorated on d (17-31 December, the Easter
    // octave, Lent), 2 in the rest of Easter Time, 0 otherwise.
    static int returnMemoryLentEaster(const QDate &d);
    // True when an optional memorial the user celebrates falls on d's day and month.
    static bool returnIsFeast(
        const QDate &d, const std::function<Module1::MemorialIndex()> &memorials, const Module1::Options &options);

    // True when the Mass of moment d takes its readings from the Sunday tables.
    static bool ReturnAshAscens(const QDateTime &d, const Module1::Options &options);
    // True when moment now, a December moment, is the Holy Family or its eve from 16:00.
    static bool resetHolyFamily(const QDateTime &now);
    // True when the evening beginning at 16:00 on d opens the next day's celebration.
    static bool resetTiming(const QDateTime &d);
};
