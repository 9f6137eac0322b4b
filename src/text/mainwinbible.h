#pragma once

#include "bibletextfile.h"

#include <QString>

// The Bible-text store of the main window and its load. MainWin inherits it.
class MainWinBible
{
public:
    // One pair per verse, in file order; empty until a load succeeds.
    BibleText arrayPair;
    // A load has completed; it stays set for the run.
    bool bibleInited = false;

    // Loads the Bible text from dataDir when Module1::pBanglaTxt is on; also
    // sets Module1::NTstart and Module1::serialBooks. A failed load changes no
    // part of the store and turns Module1::pBanglaTxt off, so that nothing
    // waits for the text; its message is returned for the caller to show.
    // Returns an empty text otherwise.
    QString initWin(const QString &dataDir);
};
