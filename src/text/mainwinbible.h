#pragma once

#include "bibletextfile.h"
#include "core/module1options.h"

#include <QString>

// The Bible-text store of the main window and its load. MainWin inherits it.
class MainWinBible
{
public:
    // One pair per verse, in file order; empty until a load succeeds.
    BibleText arrayPair;
    // A load has completed; it stays set for the run.
    bool bibleInited = false;
    // The user has the Bible text on, but it could not be loaded: it is off
    // for this run and stays on in the settings file.
    bool bibleTextHeldBack = false;

    // Loads the Bible text from dataDir when options.pBanglaTxt is on; also
    // sets Module1::NTstart and Module1::serialBooks. A failed load changes no
    // part of the store and turns options.pBanglaTxt off for this run, so that
    // nothing waits for the text; its message, in the interface language of
    // options, is returned for the caller to show. Returns an empty text
    // otherwise.
    QString initWin(const QString &dataDir, Module1::Options &options);

    // A text for a word search in verse texts: quotation marks, brackets,
    // the danda, punctuation and dashes each become a space, and a space is
    // added at each end, so that every word stands between spaces.
    static QString SetSearchSubArray(const QString &s);
};
