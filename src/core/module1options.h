#pragma once

#include <QString>
#include <QStringList>

namespace Module1 {

// The program's options as one value: the settings file reads and writes it,
// the Options window changes it, and logic takes it as an argument.
struct Options
{
    // Interface language.
    bool pLanguage = false; // the Bangla interface was chosen from the menu
    bool pBangla = false; // the system's language is Bangla; not saved
    bool pItalian = false; // the system's language is Italian; not saved

    // Calendar.
    bool pEpiphany = false; // Epiphany on the Sunday between 2 and 8 January
    bool pAscension = false; // Ascension on the Seventh Sunday of Easter
    bool pCorpusDom = false; // Corpus Christi on the Sunday after Trinity
    bool pPriest = false; // Christ the Eternal High Priest is celebrated
    QStringList pOptMemories; // optional memorials celebrated, by their "it" key line

    // Office.
    bool pComplementPs = false;
    bool pReadingTime = false;

    // Display.
    bool pCheckUpdate = true;
    bool pClrList = false;
    bool pBanglaTxt = false;
    bool pBanglaTriangle = false;
    bool pMemoryOpt = false;
    bool pTableColor = true;
    int pMassLit = 0; // page shown: 0 Mass, 1 Office
    int pTxtSize = 0; // font size of Bangla captions, set at start; not saved

    // Remembered window places: 0 until the window has been closed once.
    int abbrHeight = 0;
    int abbrTop = 0;
    int abbrLeft = 0;
    int pHelpWidth = 0;
    int pHelpHeight = 0;
    int pHelpTop = 0;
    int pHelpLeft = 0;
    // Kept in the settings file and written back unchanged.
    int pSimulTop = 0;
    int pSimulLeft = 0;

    // BanglaMode: the Bangla interface is shown.
    bool banglaMode() const { return pLanguage || pBangla; }
    // The language key of the interface's localised texts.
    QString lang() const { return banglaMode() ? QStringLiteral("bn") : QString(); }

    bool operator==(const Options &) const = default;
};

// The running program's options.
inline Options options;

inline bool banglaMode()
{
    return options.banglaMode();
}

// The season of the last Mass season list built; the season picker returns
// to it when its rows are refilled.
inline int lectIdx = 0;

// Screen index found by the last window placement; not saved.
inline int pScreen = 0;

// Caption of the Options menu item, and the same without its ellipsis and
// access key for the welcome message's button; set at start.
inline QString prefsSettingsOrig;
inline QString prefsSettings;

} // namespace Module1
