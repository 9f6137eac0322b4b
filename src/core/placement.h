#pragma once

#include <QList>
#include <QRect>

// Where windows go on the screens, as geometry over rectangles in desktop
// coordinates. Screen 0 is the main screen.
namespace Placement {

struct ScreenArea
{
    QRect full;
    QRect available; // without task bars
};

// The screen that holds the largest share of a window's content rectangle:
// the first screen that holds all of it, else the largest share (the higher
// index among equal shares), or -1 for a window of no area or on no screen.
int screenIndexOf(const QRect &content, const QList<ScreenArea> &screens);

// The screen to place a window on: the main screen when there is one screen,
// or when the window lies on no screen.
int placementScreen(const QRect &content, const QList<ScreenArea> &screens);

// The outer rectangle moved below the usable top and left edges and cut to
// the usable size. Never enlarges; edges beyond the right or bottom stay.
QRect keptWithin(const QRect &outer, const QRect &available);

// The outer rectangle moved down to the usable top when it starts above it,
// its height cut to the usable height; otherwise unchanged.
QRect belowTop(const QRect &outer, const QRect &available);

// Whether the rows of a list need scrolling to show a given row.
bool rowsOverflow(int listHeight, int headerHeight, int rowHeight, int rowCount);

} // namespace Placement
