#pragma once

#include <QStringList>

// The fonts offered for the Bangla reading text. The main window inherits it.
class MainWinFonts
{
public:
    // Every installed font named "Bangla" or "Bengali", and the first font
    // matching each of a few known Bangla font names; sorted and without
    // names that differ only in letter case.
    static QStringList banglaFonts(const QStringList &installed);

    // The list for the fonts installed on this system.
    static QStringList returnHindoFonts();
};
