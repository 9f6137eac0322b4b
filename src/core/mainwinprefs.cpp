#include "mainwinprefs.h"

#include "module1options.h"
#include "text/textutil.h"
#include "userfolders.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtGlobal>
#include <algorithm>

namespace {

// What a field holds when there is no file or the field cannot be read.
SettingsRecord firstRunRecord(const WindowPrefs &current)
{
    SettingsRecord record;
    record.top = current.geometry.top();
    record.left = current.geometry.left();
    record.height = current.geometry.height();
    record.width = current.geometry.width();
    record.pLanguage = Module1::pBangla; // a Bangla system starts in the Bangla interface
    return record;
}

WindowPrefs windowOf(const SettingsRecord &record)
{
    WindowPrefs window;
    window.geometry = QRect(record.left, record.top, std::max(record.width, MainWinPrefs::kMinWidth),
        std::max(record.height, MainWinPrefs::kMinHeight));
    window.fontName = record.fontName;
    window.sizeIndex = record.sizeIndex;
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
    r.pLanguage = Module1::pLanguage;
    r.pEpiphany = Module1::pEpiphany;
    r.pAscension = Module1::pAscension;
    r.pCorpusDom = Module1::pCorpusDom;
    r.pComplementPs = Module1::pComplementPs;
    r.pReadingTime = Module1::pReadingTime;
    r.pCheckUpdate = Module1::pCheckUpdate;
    r.pClrList = Module1::pClrList;
    r.abbrHeight = Module1::abbrHeight;
    r.abbrTop = Module1::abbrTop;
    r.abbrLeft = Module1::abbrLeft;
    r.pHelpWidth = Module1::pHelpWidth;
    r.pHelpHeight = Module1::pHelpHeight;
    r.pHelpTop = Module1::pHelpTop;
    r.pHelpLeft = Module1::pHelpLeft;
    r.pSimulTop = Module1::pSimulTop;
    r.pSimulLeft = Module1::pSimulLeft;
    r.pMassLit = Module1::pMassLit;
    r.pBanglaTxt = Module1::pBanglaTxt;
    r.pBanglaTriangle = Module1::pBanglaTriangle;
    r.pMemoryOpt = Module1::pMemoryOpt;
    r.fontName = window.fontName;
    r.sizeIndex = window.sizeIndex;
    r.optMemories = Module1::pOptMemories;
    r.pTableColor = Module1::pTableColor;
    r.pPriest = Module1::pPriest;
    return r;
}

void MainWinPrefs::applyToModule1(const SettingsRecord &r)
{
    Module1::pLanguage = r.pLanguage;
    Module1::pEpiphany = r.pEpiphany;
    Module1::pAscension = r.pAscension;
    Module1::pCorpusDom = r.pCorpusDom;
    Module1::pComplementPs = r.pComplementPs;
    Module1::pReadingTime = r.pReadingTime;
    Module1::pCheckUpdate = r.pCheckUpdate;
    Module1::pClrList = r.pClrList;
    Module1::abbrHeight = r.abbrHeight;
    Module1::abbrTop = r.abbrTop;
    Module1::abbrLeft = r.abbrLeft;
    Module1::pHelpWidth = r.pHelpWidth;
    Module1::pHelpHeight = r.pHelpHeight;
    Module1::pHelpTop = r.pHelpTop;
    Module1::pHelpLeft = r.pHelpLeft;
    Module1::pSimulTop = r.pSimulTop;
    Module1::pSimulLeft = r.pSimulLeft;
    Module1::pMassLit = r.pMassLit;
    Module1::pBanglaTxt = r.pBanglaTxt;
    Module1::pBanglaTriangle = r.pBanglaTriangle;
    Module1::pMemoryOpt = r.pMemoryOpt;
    Module1::pOptMemories = r.optMemories;
    Module1::pTableColor = r.pTableColor;
    Module1::pPriest = r.pPriest;
}

MainWinPrefs::ReadResult MainWinPrefs::readPrefs(const WindowPrefs &current)
{
    Module1::pOptMemories.clear();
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
        result.status.error = QStringLiteral("Cannot read %1: %2").arg(file.fileName(), file.errorString());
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
        result.error = QStringLiteral("Cannot create the folder %1").arg(folder);
    else if (!file.open(QIODevice::WriteOnly))
        result.error = QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString());
    else if (file.write(SettingsFile::encode(recordOf(current))) < 0 || !file.commit())
        result.error = QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString());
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
