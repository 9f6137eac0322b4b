#pragma once

#include "core/module1options.h"

#include <QString>

// What a row of the Office list picker holds: the reading table of an Hour
// family and the title lines of its rows, the feasts with this year's dates in
// place of the movable celebrations' placeholders. The year's anchors must be
// computed before the feasts are asked for.
namespace OfficeListTables {

// The table of picker row list (an OfficeLists::LitList) for the day Hours or
// the Office of Readings; empty for any other row.
QString table(int list, bool officeOfReadings, const Module1::Options &options);

// The title lines of picker row list in the interface language (lang "" or
// "it"); empty for a row without a list.
QString titles(int list, const Module1::Options &options, const QString &lang);

} // namespace OfficeListTables
