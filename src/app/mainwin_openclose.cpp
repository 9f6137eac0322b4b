// Opening and closing the main window: the settings file, the Bible text and
// the timers that start the first fill, and the settings written at close.
#include "calendar/clock.h"
#include "core/datafolder.h"
#include "core/mainwinprefs.h"
#include "core/module1options.h"
#include "core/scopeguard.h"
#include "faultyreporter.h"
#include "mainwin.h"
#include "menus/mainmenubar.h"
#include "widgets/listbox.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>
#include <utility>

void MainWin::Event_Open()
{
    // Every option holds its saved value before any list is built.
    readPrefs();
    choose(LectLitBtn, Module1::options.pMassLit);
    returnColor(1);
    const QString bibleProblem = initWin(dataFolder(QCoreApplication::applicationDirPath()), Module1::options);
    if (!bibleProblem.isEmpty())
        reportProblem(bibleProblem);
    setAreaBackClr();
    todayDate = Clock::instance().now();
    resetCaptions(false);
    // The menu's titles in the interface language from the start.
    if (auto *bar = qobject_cast<MainMenuBar *>(menuBar()))
        bar->refresh();
    setHeight(massBox, massBox->height() + 1);
    setHeight(officeBox, officeBox->height() + 1);
    Timer1->setMode(Timer::Mode::Single);
    if (Module1::options.pCheckUpdate)
        TimerCheckUpdates->setMode(Timer::Mode::Single);
    QApplication::setQuitOnLastWindowClosed(true);
}

bool MainWin::Event_CancelClose()
{
    // Nothing may open on a closing window: no timer fires (the first fill,
    // the update check) and no report waiting for later comes up.
    m_closing = true;
    for (Timer *timer : findChildren<Timer *>())
        timer->setMode(Timer::Mode::Off);
    m_faultyReporter->stop();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        if (*it != this && (*it)->isVisible() && !qobject_cast<MainWin *>(*it))
            (*it)->close();
    // The normal window's place is saved, not the maximised or full-screen one.
    const QRect normal = normalGeometry();
    if (maximized) {
        show();
        showNormal();
    }
    if (isFullScreen())
        showNormal();
    writePrefs(normal);
    return false;
}

void MainWin::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // Every other window was closed above: the program ends with this one,
    // whatever might still try to open. Does nothing outside the event loop.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void MainWin::TimerTops_Action()
{
    MainWinPlacement::TimerTops_Action(TimerTops, this);
}

void MainWin::readPrefs()
{
    const MainWinPrefs::ReadResult read
        = MainWinPrefs::readPrefs({ geometry(), fontMenu->selectedText(), sizeMenu->listIndex(), {} });
    noPrefs = read.noPrefs;
    pFontName = read.window.fontName;
    m_laterSettings = read.window.laterFields;
    setGeometry(read.window.geometry);
    Module1::resetBounds(this);
    setListIndex(sizeMenu, read.window.sizeIndex);
    if (sizeMenu->listIndex() < 0)
        setListIndex(sizeMenu, SettingsFile::kDefaultSizeRow);
    QStringList fontRows;
    for (int row = 0; row < fontMenu->count(); ++row)
        fontRows.append(fontMenu->rowText(row));
    setListIndex(fontMenu, MainWinPrefs::fontRowFor(fontRows, pFontName));
    if (!read.status.ok()) {
        reportProblem(read.status.error);
        m_prefsWriteFailureTold = read.noPrefs; // the first-run write failed
    }
}

void MainWin::writePrefs(const QRect &windowGeometry)
{
    if (fontMenu->selectedText().startsWith(u'-'))
        setListIndex(fontMenu, 0);
    // A Bible text that could not be loaded is off for this run only.
    const FlagGuard chosen(Module1::options.pBanglaTxt, Module1::options.pBanglaTxt || bibleTextHeldBack);
    const PrefsResult written = MainWinPrefs::writePrefs(
        { windowGeometry, fontMenu->selectedText(), sizeMenu->listIndex(), m_laterSettings });
    if (!written.ok() && !std::exchange(m_prefsWriteFailureTold, true))
        reportProblem(written.error);
}

void MainWin::reportProblem(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("problem"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (!isVisible() && !m_closing) {
        // While opening: shown over the window, once the window is up,
        // unless it is closing by then.
        box->setWindowModality(Qt::WindowModal);
        QTimer::singleShot(0, box, [this, box] {
            if (m_closing)
                box->deleteLater();
            else
                box->open();
        });
        return;
    }
    // While closing: read before the program ends.
    box->exec();
}
