#pragma once

class MainWin;

// The secondary windows the menus look at, each found through the pointer
// its owner holds; none of these creates a window.
namespace OpenWindows {

bool manualModeOpen(const MainWin &win);
bool tableOpen();
bool calendarOpen();
// Gives every open secondary window the interface language, in the order
// books of the Bible (refilled), Options, year table, documents, General
// Calendar, Manual Mode (its pickers rebuilt and its choice applied again),
// and shows each.
void recaption();

} // namespace OpenWindows
