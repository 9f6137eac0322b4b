#pragma once

// Opening the program's secondary windows, for the menus and the Manual Mode
// window's pickers. Each shows the one open window of its kind, or a new one.
namespace WindowCommands {

void showAbout();
void showPrefs();
// Closes the books-of-the-Bible window when it is open, else opens it.
void toggleAbbrev();
void showTable();
void showCalendar();
// The documents window, refreshed in the interface language where it stands.
void showDocuments();

} // namespace WindowCommands
