/*
 * Picks the fills and text colour of a cell in the year table or the General Calendar from its
 * column, row, selection and dark mode, and in the calendar also from its rank. Fills are listed
 * bottom first, and in dark mode the dark background always comes first.
 */
#include "secondarylistpaint.h"

#include "calendar/generalcalendar.h"

namespace SecondaryListPaint {

namespace {

constexpr QRgb darkFill = 0x24292F;
constexpr QRgb black = 0x000000;
constexpr QRgb white = 0xFFFFFF;
constexpr QRgb red = 0xFF0000;
constexpr QRgb teal = 0x008080;

} // namespace

CellPaint yearTableCell(int row, int column, int rowCount, bool selected, bool dark, bool coloured)
{
    CellPaint paint;
    if (dark)
        paint.fills.append(darkFill);
    if (coloured) {
        // White for the year, Easter and Ascension, violet for Ash Wednesday
        // and Advent, red for Pentecost, green for Ordinary Time.
        switch (column) {
        case 2:
        case 8:
        case 9:
            paint.fills.append(0x9F5FFD);
            if (!selected && !dark)
                paint.text = white;
            break;
        case 5:
            paint.fills.append(0xFB514B);
            break;
        case 6:
        case 7:
            paint.fills.append(0x9BFB9B);
            if (!selected)
                paint.text = black;
            break;
        default:
            paint.fills.append(white);
            if (!selected && dark)
                paint.text = black;
        }
    } else if (rowCount > 0) {
        // Even rows get a tint; odd rows get the dark fill a second time in dark mode and no fill
        // in light mode.
        if (row % 2 == 0)
            paint.fills.append(dark ? 0x2E3339 : 0xE4F5FF);
        else if (dark)
            paint.fills.append(darkFill);
    }
    return paint;
}

CellPaint calendarCell(int column, bool selected, bool dark, bool note, const QString &rank)
{
    CellPaint paint;
    if (dark)
        paint.fills.append(darkFill);
    static constexpr QRgb light[] = { 0, 0xFFFEC2, 0xFEF0C3, 0xDAFFCA };
    static constexpr QRgb darkColumns[] = { darkFill, 0x3D3D01, 0x3B0500, 0x053232 };
    // Column 0 is tinted only in dark mode, so light[0] is never used.
    if (column >= 0 && column < 4 && (dark || column > 0))
        paint.fills.append(dark ? darkColumns[column] : light[column]);
    // A selected cell returns before any text colour is set, so it keeps the list's own.
    if (selected)
        return paint;
    // Column 0 text is always red. In column 2 the teal of a note wins over the red given to a
    // solemnity or feast.
    const bool high = GeneralCalendar::isSolemnityOrFeast(rank);
    if (column == 0)
        paint.text = red;
    else if (column == 2 && note)
        paint.text = teal;
    else if ((column == 2 || column == 3) && high)
        paint.text = red;
    return paint;
}

} // namespace SecondaryListPaint
