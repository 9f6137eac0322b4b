#pragma once

#include <QString>

// The rank and colour flag tables of the Mass feasts and memorials lists:
// lines "key*rank*colour", line i serving row i of its list.
namespace FlagTables {

// 50 lines, one per entry of the feasts and solemnities table.
QString feastsFlagTable();
// 182 lines, one per entry of the memorial table.
QString memorialFlagTable();

} // namespace FlagTables
