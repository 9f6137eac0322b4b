/*
 * Holds the menu bar's tree as one static table of rows and answers whether a name is a menu by
 * scanning that table for rows that name it as parent. Each row's parent row stands above it in
 * the table, so walking the vector in order meets every menu before its items. Captions are
 * functions of the language. Separators and the untitled season submenus have no caption function
 * and carry a literal instead.
 */
#include "menutree.h"

#include "text/module1texts.h"

#include <cstring>

namespace MenuTree {

// Returns a reference to one function-local static, so the rows are made once, on the first call,
// and every caller shares the same vector; C++11 makes that first initialization thread-safe.
const std::vector<Row> &rows()
{
    using namespace Module1;
    // Fields follow Row's order: name, parent, caption function, literal, shortcut, autoEnable,
    // then an optional role. Six rows have autoEnable false: fileClose, banglaMenu, viewLitYear,
    // viewYearOffice, utilGenCalendar and utilTable. Only prefsMenu, fileQuit and appleM carry a
    // role other than Plain.
    static const std::vector<Row> tree {
        { "FileMenu", nullptr, kFile, nullptr, nullptr, true },
        { "fileClose", "FileMenu", kClose, nullptr, "Ctrl+W", false },
        { "UntitledSeparator", "FileMenu", nullptr, "-", nullptr, true },
        { "prefsMenu", "FileMenu", kPrefs, nullptr, nullptr, true, Role::Preferences },
        { "winSepPrefs", "FileMenu", nullptr, "-", nullptr, true },
        { "fileQuit", "FileMenu", kFileQuit, nullptr, nullptr, true, Role::Quit },
        { "viewMenu", nullptr, kView, nullptr, nullptr, true },
        { "banglaMenu", "viewMenu", kdefaultInterface, nullptr, "Ctrl+Alt+I", false },
        { "viewTxt", "viewMenu", kShowTxt, nullptr, "Ctrl+Alt+T", true },
        { "UntitledSeparator3", "viewMenu", nullptr, "-", nullptr, true },
        { "viewLitYear", "viewMenu", kLitYearMass, nullptr, nullptr, false },
        { "viewAdvent", "viewLitYear", nullptr, "untitled", nullptr, true },
        { "subAdventSunday", "viewAdvent", kSundays, nullptr, nullptr, true },
        { "subAdventWeek", "viewAdvent", kWeeks, nullptr, nullptr, true },
        { "viewXsmass", "viewLitYear", nullptr, "Untitled", nullptr, true },
        { "subXsmasSunday", "viewXsmass", kSundays, nullptr, nullptr, true },
        { "subXsmasWeek", "viewXsmass", kWeeks, nullptr, nullptr, true },
        { "viewLent", "viewLitYear", nullptr, "Untitled", nullptr, true },
        { "subLentSunday", "viewLent", kSundays, nullptr, nullptr, true },
        { "subLentWeek", "viewLent", kWeeks, nullptr, nullptr, true },
        { "viewEaster", "viewLitYear", nullptr, "Untitled", nullptr, true },
        { "subEasterSunday", "viewEaster", kSundays, nullptr, nullptr, true },
        { "subEasterWeek", "viewEaster", kWeeks, nullptr, nullptr, true },
        { "viewOrdinary", "viewLitYear", nullptr, "Untitled", nullptr, true },
        { "subOrdSunday", "viewOrdinary", kSundays, nullptr, nullptr, true },
        { "subOrdWeek", "viewOrdinary", kWeeks, nullptr, nullptr, true },
        { "UntitledSeparator50", "viewLitYear", nullptr, "-", nullptr, true },
        { "viewSaints", "viewLitYear", kSaints, nullptr, nullptr, true },
        { "UntitledSeparator7", "viewLitYear", nullptr, "-", nullptr, true },
        { "viewMemories", "viewLitYear", kOptMemoriesTitle, nullptr, nullptr, true },
        { "viewYearOffice", "viewMenu", kLitYearOffice, nullptr, nullptr, false },
        { "viewAdventOffice", "viewYearOffice", nullptr, "Untitled", nullptr, true },
        { "viewXsmassOffice", "viewYearOffice", nullptr, "Untitled", nullptr, true },
        { "viewLentOffice", "viewYearOffice", nullptr, "Untitled", nullptr, true },
        { "viewEasterOffice", "viewYearOffice", nullptr, "Untitled", nullptr, true },
        { "viewOrdinaryOffice", "viewYearOffice", nullptr, "Untitled", nullptr, true },
        { "UntitledSeparator8", "viewYearOffice", nullptr, "-", nullptr, true },
        { "viewSaintsOffice", "viewYearOffice", nullptr, "Untitled", nullptr, true },
        { "UntitledSeparator9", "viewYearOffice", nullptr, "-", nullptr, true },
        { "viewMemoriesOffice", "viewYearOffice", nullptr, "Untitled", nullptr, true },
        { "UntitledSeparator6", "viewMenu", nullptr, "-", nullptr, true },
        { "ViewManualMode", "viewMenu", kManualMode, nullptr, nullptr, true },
        { "UtilityMenu", nullptr, kUtility, nullptr, nullptr, true },
        { "utilAbbrev", "UtilityMenu", kBooksName, nullptr, "Ctrl+Alt+L", true },
        { "utilGenCalendar", "UtilityMenu", kGeneralCalendar, nullptr, nullptr, false },
        { "utilTable", "UtilityMenu", kTableWin, nullptr, nullptr, false },
        { "WindowMenu", nullptr, kWindow, nullptr, nullptr, true },
        { "windowMinimize", "WindowMenu", kMinimize, nullptr, "Ctrl+M", true },
        { "windowMaximize", "WindowMenu", kMaximize, nullptr, nullptr, true },
        { "helpMenu", nullptr, kHelp, nullptr, nullptr, true },
        { "helphelp", "helpMenu", HelpTitle, nullptr, nullptr, true },
        { "UntitledSeparator1", "helpMenu", nullptr, "-", nullptr, true },
        { "helpAdHoc", "helpMenu", kAdHoc, nullptr, nullptr, true },
        { "UntitledSeparator5", "helpMenu", nullptr, "-", nullptr, true },
        { "appleM", "helpMenu", kAbout, nullptr, nullptr, true, Role::About },
        { "appleSeparator", "helpMenu", nullptr, "-", nullptr, true },
        { "appleUpdate", "helpMenu", kCheckUp, nullptr, nullptr, true },
    };
    // Names, parents, literals and shortcuts point at string literals, so they stay valid as long
    // as the returned reference does.
    return tree;
}

// A linear scan with strcmp, so a name is a menu exactly when some row lists it as parent, and
// name must not be null. A name with no children, unknown ones included, gives false. For example,
// "viewAdvent" is a menu because subAdventSunday names it, while "viewAdventOffice" is not, since
// no row names it.
bool isMenu(const char *name)
{
    for (const Row &row : rows())
        if (row.parent && std::strcmp(row.parent, name) == 0)
            return true;
    return false;
}

} // namespace MenuTree
