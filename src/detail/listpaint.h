#pragma once

#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>
#include <optional>

// The colours of the Mass and Office lists' cells, and where the link
// triangle of a Mass row stands and answers clicks.
namespace ListPaint {

enum class Side
{
    Mass,
    Office,
};

struct CellBackground
{
    std::optional<QRgb> fill; // empty: the list's own background
    // The handler painted the cell itself: the list adds no selection
    // highlight to it.
    bool painted = false;
};

// Coloured columns (pClrList) or stripes on the even rows; dark mode fills
// every cell.
CellBackground cellBackground(Side side, int row, int column, int rowCount, bool dark, bool colouredColumns);

// The colour of a row's title (column 0 only): grey for a skipped row, red
// for a title naming the first day of the list's week (Monday in the Mass
// lists, Sunday in the Office lists). A selected row keeps the list's colour.
std::optional<QRgb> titleColour(Side side, int column, int rowCount, bool selected, int rowTag, const QString &title);

// A Mass row with an online text (column 5 not empty) shows the triangle
// when the option is on.
bool showsTriangle(int column, int rowCount, bool triangleOption, const QString &linkCell);

// The triangle's top left corner in a cell: 10 pixels from the right edge,
// centred in height.
QPoint trianglePlace(QSize cell, QSize picture);

// A click in the last 13 pixels of column 0 opens the row's online text,
// whether or not the row shows a triangle.
bool opensOnlineText(bool triangleOption, int column, int x, int column0Width);

} // namespace ListPaint
