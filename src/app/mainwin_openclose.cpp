// Opening and closing the main window: the settings file, the Bible text and
// the timers that start the first fill, and the settings written at close.
#include "calendar/clock.h"
#include "core/datafolder.h"
#include "core/mainwinprefs.h"
#include "core/module1options.h"
#include "mainwin.h"
#include "widgets/listbox.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>

void MainWin::Event_Open()
{
    // Every option holds its saved value before any list is built.
    readPrefs();
    choose(LectLitBtn, Module1::pMassLit);
    returnColor(1);
    const QString bibleProblem = initWin(dataFolder(QCoreApplication::applicationDirPath()));
    if (!bibleProblem.isEmpty())
        reportProblem(bibleProblem);
    setAreaBackClr();
    todayDate = Clock::instance().now();
    resetCaptions(false);
    setHeight(massBox, massBox->height() + 1);
    setHeight(officeBox, officeBox->height() + 1);
    Timer1->setMode(Timer::Mode::Single);
    if (Module1::pCheckUpdate)
        TimerCheckUpdates->setMode(Timer::Mode::Single);
    QApplication::setQuitOnLastWindowClosed(true);
}

bool MainWin::Event_CancelClose()
{
    TimerToday->setMode(Timer::Mode::Off);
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
    if (Event_CancelClose())
        event->ignore();
    else
        QMainWindow::closeEvent(event);
}

void MainWin::TimerTops_Action()
{
    MainWinPlacement::TimerTops_Action(TimerTops, this);
}

void MainWin::readPrefs()
{
    const MainWinPrefs::ReadResult read
        = MainWinPrefs::readPrefs({ geometry(), fontMenu->selectedText(), sizeMenu->listIndex() });
    noPrefs = read.noPrefs;
    pFontName = read.window.fontName;
    setGeometry(read.window.geometry);
    Module1::resetBounds(this);
    setListIndex(sizeMenu, read.window.sizeIndex);
    if (sizeMenu->listIndex() < 0)
        setListIndex(sizeMenu, SettingsFile::kDefaultSizeRow);
    QStringList fontRows;
    for (int row = 0; row < fontMenu->count(); ++row)
        fontRows.append(fontMenu->rowText(row));
    setListIndex(fontMenu, MainWinPrefs::fontRowFor(fontRows, pFontName));
    if (!read.status.ok())
        reportProblem(read.status.error);
}

void MainWin::writePrefs(const QRect &windowGeometry)
{
    if (fontMenu->selectedText().startsWith(u'-'))
        setListIndex(fontMenu, 0);
    const PrefsResult written
        = MainWinPrefs::writePrefs({ windowGeometry, fontMenu->selectedText(), sizeMenu->listIndex() });
    if (!written.ok())
        reportProblem(written.error);
}

void MainWin::reportProblem(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("problem"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (!isVisible()) {
        // While opening: shown over the window, once the window is up.
        box->setWindowModality(Qt::WindowModal);
        QTimer::singleShot(0, box, &QDialog::open);
        return;
    }
    // While closing: read before the program ends.
    box->exec();
}
