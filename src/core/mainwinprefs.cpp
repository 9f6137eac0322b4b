#include "mainwinprefs.h"

#include "module1options.h"
#include "text/mainwintexts.h"
#include "text/textutil.h"
#include "userfolders.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtGlobal>
#include <algorithm>

namespace {

// What the file holds of the options: the fields it does not hold at their
// defaults, so that a record read back equals the one written.
Module1::Options savedFields(const Module1::Options &options)
{
    Module1::Options saved = options;
    const Module1::Options defaults;
    saved.pBangla = defaults.pBangla;
    saved.pItalian = defaults.pItalian;
    saved.pTxtSize = defaults.pTxtSize;
    return saved;
}

// The saved options with what the running system says (its language, the
// caption size), which the file does not hold.
Module1::Options withSystemFields(Module1::Options saved)
{
    saved.pBangla = Module1::options.pBangla;
    saved.pItalian = Module1::options.pItalian;
    saved.pTxtSize = Module1::options.pTxtSize;
    return saved;
}

// What a field holds when there is no file or the field cannot be read.
SettingsRecord firstRunRecord(const WindowPrefs &current)
{
    SettingsRecord record;
    record.top = current.geometry.top();
    record.left = current.geometry.left();
    record.height = current.geometry.height();
    record.width = current.geometry.width();
    record.options.pLanguage = Module1::options.pBangla; // a Bangla system starts in the Bangla interface
    return record;
}

QString messageLanguage()
{
    return Module1::options.lang();
}

WindowPrefs windowOf(const SettingsRecord &record)
{
    WindowPrefs window;
    window.geometry = QRect(record.left, record.top, std::max(record.width, MainWinPrefs::kMinWidth),
        std::max(record.height, MainWinPrefs::kMinHeight));
    window.fontName = record.fontName;
    window.sizeIndex = record.sizeIndex;
    window.laterFields = record.laterFields;
    return window;
}

} // namespace

SettingsRecord MainWinPrefs::recordOf(const WindowPrefs &window)
{
    SettingsRecord r;
    r.top = window.geometry.top();
    r.left = window.geometry.left();
    r.height = window.geometry.height();
    r.width = window.geometry.width();
    r.options = savedFields(Module1::options);
    r.fontName = window.fontName;
    r.sizeIndex = window.sizeIndex;
    r.laterFields = window.laterFields;
    return r;
}

void MainWinPrefs::applyToModule1(const SettingsRecord &r)
{
    Module1::options = withSystemFields(r.options);
}

MainWinPrefs::ReadResult MainWinPrefs::readPrefs(const WindowPrefs &current)
{
    const SettingsRecord defaults = firstRunRecord(current);
    ReadResult result;

    QFile file(UserFolders::settingsFilePath());
    if (!file.exists()) {
        result.noPrefs = true;
        applyToModule1(defaults);
        // The first file holds the window as it is now, before any repair,
        // and the text font and size it is about to get: menus that have
        // not been set yet would otherwise save their first rows.
        WindowPrefs starting = current;
        starting.fontName = defaults.fontName;
        starting.sizeIndex = defaults.sizeIndex;
        result.status = writePrefs(starting);
        result.window = windowOf(defaults);
        return result;
    }

    SettingsRecord record = defaults;
    if (file.open(QIODevice::ReadOnly))
        record = SettingsFile::decode(file.readAll(), defaults);
    else
        result.status.error = MainWinTexts::kPrefsNoRead(messageLanguage())
                                  .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
    applyToModule1(record);
    result.window = windowOf(record);
    return result;
}

PrefsResult MainWinPrefs::writePrefs(const WindowPrefs &current)
{
    PrefsResult result;
    const QString folder = UserFolders::preferencesFolder();
    QSaveFile file(UserFolders::settingsFilePath());
    if (!QDir().mkpath(folder))
        result.error = MainWinTexts::kPrefsNoFolder(messageLanguage()).arg(QDir::toNativeSeparators(folder));
    else if (!file.open(QIODevice::WriteOnly))
        result.error = MainWinTexts::kPrefsNoWrite(messageLanguage())
                           .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
    else if (file.write(SettingsFile::encode(recordOf(current))) < 0 || !file.commit())
        result.error = MainWinTexts::kPrefsNoWrite(messageLanguage())
                           .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
    if (!result.ok())
        qWarning("%s", qPrintable(result.error));
    return result;
}

int MainWinPrefs::fontRowFor(const QStringList &fontRows, const QString &name)
{
    const auto found = std::find_if(
        fontRows.cbegin(), fontRows.cend(), [&name](const QString &row) { return TextUtil::equals(row, name); });
    return found == fontRows.cend() ? 0 : static_cast<int>(found - fontRows.cbegin());
}
