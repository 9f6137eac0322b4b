#pragma once

#include "settingsfile.h"

#include <QRect>
#include <QString>
#include <QStringList>

// What the main window keeps in the settings file besides the options:
// its content rectangle and the selections of the text font and size menus.
struct WindowPrefs
{
    QRect geometry;
    QString fontName = QStringLiteral("System");
    int sizeIndex = SettingsFile::kDefaultSizeRow;
};

// An empty error means the step succeeded.
struct PrefsResult
{
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Reading and writing the settings file for the main window. The options go
// straight into Module1; what belongs to the window comes back to it.
class MainWinPrefs
{
public:
    static constexpr int kMinWidth = 920;
    static constexpr int kMinHeight = 400;

    struct ReadResult
    {
        WindowPrefs window; // geometry already raised to the minimum size
        bool noPrefs = false; // first run: no settings file existed
        PrefsResult status;
    };

    // Reads the settings file into Module1. current is the window as created,
    // with its menus' selections, and supplies the values of a field that
    // cannot be read. On the first run the file is written at once from its
    // geometry, with the font "System" and the default size row.
    static ReadResult readPrefs(const WindowPrefs &current);

    // Writes the whole file anew, atomically, from Module1 and the window.
    // The window turns a font menu left on its separator into "System" first.
    static PrefsResult writePrefs(const WindowPrefs &current);

    // The first row of the font menu whose text equals name without regard to
    // case, or row 0.
    static int fontRowFor(const QStringList &fontRows, const QString &name);

    static SettingsRecord recordOf(const WindowPrefs &window);
    static void applyToModule1(const SettingsRecord &record);
};
