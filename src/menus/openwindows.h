#pragma once

class MainWin;

// The secondary windows the menus look at, each found through the pointer
// its owner holds; none of these creates a window.
namespace OpenWindows {

bool manualModeOpen(const MainWin &win);
bool tableOpen();
bool calendarOpen();
// Gives every open secondary window the interface language, in the order
// Options, year table, documents, General Calendar, and brings each to the
// front; the books-of-the-Bible window is refilled. The Manual Mode window
// is left to its own refresh.
void recaption();

} // namespace OpenWindows
