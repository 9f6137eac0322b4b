#pragma once

#include <QString>

// The fifteen Office reading tables: entries separated by "/" at the start of a
// line, LF line ends, every entry but the last ending with a line end.
namespace OfficeTables {

enum Name
{
    LitAdventTable,
    LitChristmasTable,
    LitLentTable,
    LitEasterTable,
    LitEasterOptTable,
    LitOrdinaryTable,
    MatinsAdventTable,
    MatinsChristmasTable,
    MatinsLentTable,
    MatinsEasterTable,
    MatinsEasterOptTable,
    MatinsOrdinaryTable,
    LitFeastsTable,
    MatinsFeastsTable,
    LitMemoriesTable,
};

inline constexpr int kTableCount = LitMemoriesTable + 1;

// The table's text; empty for a value outside the enumeration.
QString table(Name name);

} // namespace OfficeTables
