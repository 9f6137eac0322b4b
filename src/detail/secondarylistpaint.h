#pragma once

#include <QList>
#include <QRgb>
#include <QString>
#include <optional>

// The colours of the year table's and the General Calendar's cells: the
// fills laid one over the other, then the text colour (none: the list's own).
namespace SecondaryListPaint {

struct CellPaint
{
    QList<QRgb> fills;
    std::optional<QRgb> text;
};

// The year table; coloured: the coloured-columns option, else alternating rows.
CellPaint yearTableCell(int row, int column, int rowCount, bool selected, bool dark, bool coloured);

// The General Calendar; note: the row is a note on movable celebrations.
CellPaint calendarCell(int column, bool selected, bool dark, bool note, const QString &rank);

} // namespace SecondaryListPaint
