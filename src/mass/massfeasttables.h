#pragma once

#include <QString>

// The Mass tables of the proper of saints, as stored: entries separated by "/" at
// the start of a line, LF line ends, the last entry without a line end. Line 0 of
// an entry is its date key (or movable placeholder), "]" and the Bangla title.
namespace MassFeastTables {

// The 50 feasts and solemnities with every memorial's own readings (5 lines each).
QString feastsTableFull();

// The same 50 entries with partial precedence: six memorials keep only their proper
// readings and leave the others to the weekday.
QString feastsTablePartial();

// The 182 memorials of the year, 2 January to 31 December (4 lines each).
QString memorialTable();

} // namespace MassFeastTables
