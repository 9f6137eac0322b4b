#pragma once

#include <QRect>

// Where the Manual Mode picker goes: left of the main window, both in the
// usable area of the main window's screen, their tops level.
namespace BesideMain {

struct Result
{
    QRect main; // the main window's new rectangle
    QRect picker;
};

// main and picker: outer rectangles in desktop coordinates (the picker's
// position is ignored); available: the usable area of the main window's screen.
Result place(const QRect &main, const QSize &picker, const QRect &available);

} // namespace BesideMain
