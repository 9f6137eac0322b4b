#pragma once

#include <QString>
#include <QStringList>

// The program-wide options of the global module. The settings file gives them
// their saved values at start; the Options window writes them at once.
namespace Module1 {

// Interface language.
inline bool pLanguage = false; // the Bangla interface was chosen from the menu
inline bool pBangla = false;   // the system's language is Bangla
inline bool pItalian = false;  // the system's language is Italian

// Calendar.
inline bool pEpiphany = false;  // Epiphany on the Sunday between 2 and 8 January
inline bool pAscension = false; // Ascension on the Seventh Sunday of Easter
inline bool pCorpusDom = false; // Corpus Christi on the Sunday after Trinity
inline bool pPriest = false;    // Christ the Eternal High Priest is celebrated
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

// BanglaMode: the Bangla interface is shown.
inline bool banglaMode()
{
    return pLanguage || pBangla;
}

} // namespace Module1
