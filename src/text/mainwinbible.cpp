/*
 * Loads the Bible text into the main window's store and prepares text for word searches. initWin
 * does nothing when the Bangla text option is off. On success it moves the verse pairs into
 * arrayPair and then, in that order, sets NTstart and fills the digit tables and serial books from
 * them. On failure it turns the option off and returns a localised message naming the file.
 */
#include "mainwinbible.h"

#include "bookindex.h"
#include "mainwintexts.h"
#include "script.h"

#include <QDir>

namespace {

QString loadFailure(BibleTextFile::Status status, const QString &path, const QString &lang)
{
    QString text;
    // Any status other than the three named ones gets the "cannot be read" message; %1 becomes the
    // file path with the platform's separators.
    switch (status) {
    case BibleTextFile::Status::Missing:
        text = MainWinTexts::kBibleMissing(lang);
        break;
    case BibleTextFile::Status::TooLarge:
        text = MainWinTexts::kBibleTooLarge(lang);
        break;
    case BibleTextFile::Status::Damaged:
        text = MainWinTexts::kBibleDamaged(lang);
        break;
    default:
        text = MainWinTexts::kBibleUnreadable(lang);
        break;
    }
    return text.arg(QDir::toNativeSeparators(path));
}

} // namespace

QString MainWinBible::initWin(const QString &dataDir, Module1::Options &options)
{
    if (!options.pBanglaTxt)
        return {};
    BibleTextFile::Result loaded = BibleTextFile::load(dataDir);
    if (!loaded.ok()) {
        options.pBanglaTxt = false;
        bibleTextHeldBack = true;
        // The message is in the language of options, and the path is dataDir joined with the Bible
        // file's name.
        return loadFailure(loaded.status, QDir(dataDir).filePath(BibleTextFile::fileName()), options.lang());
    }
    // Cleared on success, so a later successful load undoes a hold-back left by an earlier failed
    // call.
    bibleTextHeldBack = false;
    arrayPair = std::move(loaded.pairs);
    // findNTstart reads the pairs just stored, so it has to run after the move.
    Module1::NTstart = Module1::findNTstart(arrayPair);
    Module1::fillDigitTables();
    Module1::fillSerialBooks();
    bibleInited = true;
    return {};
}

QString MainWinBible::SetSearchSubArray(const QString &s)
{
    static const char16_t separators[] = { 0x2018, 0x201C, 0x2019, 0x201D, 0x0027, 0x0022, 0x0028, 0x0029, 0x005B,
        0x005D, 0x0964, 0x002C, 0x003A, 0x003B, 0x003F, 0x0021, 0x002D, 0x2013, 0x2014, 0x2011 };
    QString text = s;
    for (const char16_t separator : separators)
        text.replace(QChar(separator), QLatin1Char(' '));
    // For example "Lord," becomes "Lord " and then " Lord  ", so a search for " Lord " matches at
    // the start or end of a verse too.
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}
