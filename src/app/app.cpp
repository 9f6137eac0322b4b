#include "app.h"

#include "app/mainwin.h"
#include "core/helpfolder.h"
#include "core/module1options.h"
#include "core/userfolders.h"
#include "menus/mainmenubar.h"
#include "menus/mainwinmenus.h"
#include "text/books.h"
#include "text/module1texts.h"
#include "text/script.h"
#include "text/textutil.h"
#include "windows/manualmodewin.h"

#include <QStandardPaths>
#include <QTimeZone>

QString App::ShortVersion()
{
    return QStringLiteral("%1.%2.%3").arg(MajorVersion).arg(MinorVersion).arg(BugVersion);
}

QString App::LongVersion()
{
    return QStringLiteral("Tamberlo ") + ShortVersion();
}

QDateTime App::BuildDate()
{
    // Seconds from 1 January 1904, read as local wall-clock time.
    constexpr qint64 kBuildSeconds = 3850800751;
    const QDateTime moment = QDateTime(QDate(1904, 1, 1), QTime(0, 0), QTimeZone::utc()).addSecs(kBuildSeconds);
    return QDateTime(moment.date(), moment.time());
}

QString App::singleInstanceName()
{
    return QStringLiteral("MutexKelvad%1%2%3").arg(MajorVersion).arg(MinorVersion).arg(BugVersion);
}

App::App(const QString &runtimeFolder)
    : m_runtimeFolder(runtimeFolder)
{ }

void App::AddMenuHandlers()
{
    // Nothing closes a window from the File menu, and the Window menu has
    // nothing to offer here.
    MainMenuBar *bar = MainMenuBar::instance();
    MainWinMenus::applicationAddMenuHandlers(*bar);
    bar->removeItem(QStringLiteral("fileClose"));
    bar->removeItem(QStringLiteral("WindowMenu"));
}

bool App::Event_Open()
{
    Module1::prefsSettingsOrig = Module1::kPrefs(QString());
    Module1::prefsSettings
        = TextUtil::replaceFirst(TextUtil::replaceFirst(Module1::prefsSettingsOrig, QStringLiteral("…"), QString()),
            QStringLiteral("&"), QString());

    // Install folder: nothing to check here. Names such as "lib64" or a
    // versioned folder under /opt are normal places for the program.

    const QString folder = m_runtimeFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                                                     : m_runtimeFolder;
    if (mMutex.tryAcquire(folder, singleInstanceName()) != SingleInstance::Outcome::Acquired)
        return false;

    Module1::options.pTxtSize = 11;
    const QString lang = Module1::kLang(QString());
    Module1::options.pItalian = TextUtil::equals(lang, QStringLiteral("it"));
    Module1::options.pBangla = TextUtil::equals(lang, QStringLiteral("bn"));
    Module1::fillDigitTables();
    Module1::fillBookTables(Module1::booksTag(QStringLiteral("bn")), Module1::booksTag(QString()));
    return true;
}

void App::Event_Close()
{
    mMutex.release();
    // Pages of the help and document windows are only needed while shown.
    HelpFolder::remove();
}

void App::Event_Activate()
{
    ManualModeWin *picker = ManualModeWin::openWindow();
    if (!picker)
        return;
    if (picker->mainWin)
        picker->mainWin->raise();
    picker->raise();
}
