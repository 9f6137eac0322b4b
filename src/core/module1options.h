#pragma once

#include <QString>
#include <QStringList>

// The program-wide options of the global module. The settings file gives them
// their saved values at start; the Options window writes them at once.
namespace Module1 {

// Interface language.
inline bool pLanguage = false; // the Bangla interface was chosen from the menu
inline bool pBangla = false; // the system's language is Bangla
inline bool pItalian = false; // the system's language is Italian

// Calendar.
inline bool pEpiphany = false; // Epiphany on the Sunday between 2 and 8 January
inline bool pAscension = false; // Ascension on the Seventh Sunday of Easter
inline bool pCorpusDom = false; // Corpus Christi on the Sunday after Trinity
inline bool pPriest = false; // Christ the Eternal High Priest is celebrated
inline QStringList pOptMemories; // optional memorials celebrated, by their "it" key line

// Office.
inline bool pComplementPs = false;
inline bool pReadingTime = false;

// Display.
inline bool pCheckUpdate = true;
inline bool pClrList = false;
inline bool pBanglaTxt = false;
inline bool pBanglaTriangle = false;
inline bool pMemoryOpt = false;
inline bool pTableColor = true;
inline int pMassLit = 0; // page shown: 0 Mass, 1 Office
inline int pTxtSize = 0; // font size of Bangla captions, set at start

// Remembered window places: 0 until the window has been closed once.
inline int abbrHeight = 0;
inline int abbrTop = 0;
inline int abbrLeft = 0;
inline int pHelpWidth = 0;
inline int pHelpHeight = 0;
inline int pHelpTop = 0;
inline int pHelpLeft = 0;
// Kept in the settings file and written back unchanged.
inline int pSimulTop = 0;
inline int pSimulLeft = 0;

// The season of the last Mass season list built; the season picker returns
// to it when its rows are refilled.
inline int lectIdx = 0;

// Screen index found by the last window placement; not saved.
inline int pScreen = 0;

// Caption of the Options menu item, and the same without its ellipsis and
// access key for the welcome message's button; set at start.
inline QString prefsSettingsOrig;
inline QString prefsSettings;

// BanglaMode: the Bangla interface is shown.
inline bool banglaMode()
{
    return pLanguage || pBangla;
}

} // namespace Module1
