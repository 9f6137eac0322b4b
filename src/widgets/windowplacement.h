#pragma once

#include "core/placement.h"

class QTableView;
class QTimer;
class QWidget;

namespace Module1 {

// The attached screens, the main screen first.
QList<Placement::ScreenArea> screenAreas();

// The screen that holds the largest part of the window, or -1.
int GetScreenIndex(const QWidget *window);

// Sets pScreen to the window's screen and brings the window into that
// screen's usable area, or onto the main screen when it could not be grabbed
// on any screen (Placement::placeWindow).
void resetBounds(QWidget *window);

// Makes the selected row the first visible one when the rows do not all fit.
void setScrollPos(QTableView *list);

} // namespace Module1

namespace WindowPlacement {

// Puts the window in the middle of the main screen's usable area.
void centreOnMainScreen(QWidget *window);

// Shows the window, or brings it to the front when it is open, with the focus.
void bringToFront(QWidget *window);

} // namespace WindowPlacement

class MainWinPlacement
{
public:
    // One pass, shortly after start: every open window whose top lies above
    // the usable top of the main window's screen is moved down to it.
    static void TimerTops_Action(QTimer *timer, const QWidget *mainWin);
};
