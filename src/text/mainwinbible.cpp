#include "mainwinbible.h"

#include "bookindex.h"
#include "core/module1options.h"
#include "script.h"

QString MainWinBible::initWin(const QString &dataDir)
{
    if (!Module1::pBanglaTxt)
        return {};
    BibleTextFile::Result loaded = BibleTextFile::load(dataDir);
    if (!loaded.ok()) {
        Module1::pBanglaTxt = false;
        return loaded.message;
    }
    arrayPair = std::move(loaded.pairs);
    Module1::NTstart = Module1::findNTstart(arrayPair);
    Module1::fillDigitTables();
    Module1::fillSerialBooks();
    bibleInited = true;
    return {};
}
