#pragma once

#include "office/officeautodecision.h"

// Today's row in the Office list that the automatic selection shows, read from
// the clock's moment (not the run's reference moment) and the Hours menu row.
namespace OfficeAuto {

// Rows of the season lists, the same for the day Hours and the Office of Readings.
inline constexpr int kSeasonRowCounts[] = { 29, 21, 46, 50, 240 };
inline constexpr int kFeastRowCount = 42;

struct RowContext
{
    QDateTime now; // the clock's moment
    int hoursLit = HoursLauds; // the Hours menu row after the run
    int officeHour = Lauds; // the Hour whose list is on screen
    const Module1::AnchorsOfYear &anchors;
    const Module1::Options &options;
    const TableKeys &keys;

    // The Compline and Invitatory lists are not the list the rules count in.
    bool ownListShown() const { return officeHour == Compline || officeHour == Invitatory; }
};

// The row of today's celebration, or of tomorrow's at its First Vespers, in
// the Feasts and Solemnities list.
TodayRow feastRow(const RowContext &ctx, bool nextDay);

// The first row of today's date in the Memorials list.
TodayRow memorialRow(const RowContext &ctx);

// Today's row in a season list; a moved solemnity or the Immaculate
// Conception switches to the Feasts and Solemnities list.
struct SeasonRow
{
    int list = AdventList;
    TodayRow today;
};
SeasonRow seasonRow(const RowContext &ctx, int season);

} // namespace OfficeAuto
