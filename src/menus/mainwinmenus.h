#pragma once

class MainMenuBar;
class MainWin;
struct MenuInputs;

// The menu commands and the state the menu bar shows, over the main window.
namespace MainWinMenus {

// The program's state behind the menu's look.
MenuInputs menuInputs(const MainWin &win);

// Binds the application's commands to their items (before any window exists).
void applicationAddMenuHandlers(MainMenuBar &bar);
// Binds the main window's commands and makes the window the source of the
// menu's look.
void addMenuHandlers(MainWin &win, MainMenuBar &bar);

// Switches the interface between Bangla and the system's language, keeping
// what the main window shows.
bool switchLanguage(MainWin &win);
// Shows or hides the Bible text, loading it the first time it is shown.
bool toggleBibleText(MainWin &win);

} // namespace MainWinMenus
