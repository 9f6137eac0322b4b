#pragma once

#include <QString>

// The ten Mass season tables: the Sundays and the weekdays of each season,
// entries separated by "/" at the start of a line, LF line ends, the last entry
// without a line end.
namespace MassTables {

// season: 0 Advent, 1 Christmas Time, 2 Lent, 3 Easter Time, 4 Ordinary Time;
// kind: 0 Sundays, 1 Weekdays. Empty for any other season or kind.
QString seasonTable(int season, int kind);

} // namespace MassTables
