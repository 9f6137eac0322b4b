// The General, Office Structure and Updates pages of the Options window.
#include "app/mainwin.h"
#include "core/datafolder.h"
#include "core/module1options.h"
#include "prefswin.h"
#include "text/prefswintexts.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"
#include "widgets/windowplacement.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QSignalBlocker>

namespace {

// Hours of the Office page's Hours menu that the Office options concern.
constexpr int terce = 2;
// Office options concern the Hours from terce to none inclusive (2 to 4) and the Office of
// Readings at 6.
constexpr int none = 4;
constexpr int officeOfReadings = 6;

} // namespace

void PrefsWin::armTimerReset()
{
    // Puts the main window's reset timer in single mode so it rebuilds once.
    if (m_mainWin)
        m_mainWin->TimerReset->setMode(Timer::Mode::Single);
}

void PrefsWin::showTxtBox_Action(bool on)
{
    Module1::options.pBanglaTxt = on;
    // During the opening, or without a main window, the option is only stored.
    if (!inited || !m_mainWin)
        return;
    MainWin *main = m_mainWin;
    if (!on) {
        // Turning the text off only hides the pane.
        main->showHideBible();
        return;
    }
    // The Bible data is loaded only on the first turn-on; a non-empty result is the load's error
    // message.
    if (!main->bibleInited) {
        const QString problem = main->initWin(dataFolder(QCoreApplication::applicationDirPath()), Module1::options);
        if (!problem.isEmpty()) {
            // The load turned the option off for this run; the box says so too.
            const QSignalBlocker quiet(showTxtBox);
            showTxtBox->setChecked(false);
            // Shown non-modally and deleted when closed.
            auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), problem, QMessageBox::Ok, this);
            box->setObjectName(QStringLiteral("problem"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
            return;
        }
    }
    // The rows are chosen again so that the pane is filled before it shows.
    main->massBox->setListIndex(main->massBox->listIndex());
    Module1::setScrollPos(main->massBox);
    const QString today = main->dateText(main->todayDate);
    // A date label is filled with today only while it is empty or shows "---".
    if (main->Label1->caption().isEmpty() || main->Label1->caption() == QLatin1String("---"))
        main->Label1->setCaption(today);
    main->officeBox->setListIndex(main->officeBox->listIndex());
    Module1::setScrollPos(main->officeBox);
    if (main->Label1bis->caption().isEmpty() || main->Label1bis->caption() == QLatin1String("---"))
        main->Label1bis->setCaption(today);
    main->showHideBible();
}

void PrefsWin::coloredLBox_Action(bool on)
{
    Module1::options.pClrList = on;
    // The colour change applies at once, even during the opening.
    if (!m_mainWin)
        return;
    m_mainWin->massBox->viewport()->update();
    m_mainWin->setAreaBackClr();
}

void PrefsWin::BanglaTriangleBox_Action(bool on)
{
    Module1::options.pBanglaTriangle = on;
    if (m_mainWin)
        m_mainWin->massBox->viewport()->update();
}

void PrefsWin::epiphanyBox_Action(bool on)
{
    Module1::options.pEpiphany = on;
    // Calendar options only raise resetIt, and closing the window does the recompute.
    if (inited)
        resetIt = true;
}

void PrefsWin::ascensionBox_Action(bool on)
{
    Module1::options.pAscension = on;
    if (inited)
        resetIt = true;
}

void PrefsWin::CorpusBox_Action(bool on)
{
    Module1::options.pCorpusDom = on;
    if (inited)
        resetIt = true;
}

void PrefsWin::PriestBox_Action(bool on)
{
    Module1::options.pPriest = on;
    if (inited)
        resetIt = true;
}

void PrefsWin::offReadingBox_Action(bool on)
{
    if (!inited)
        return;
    Module1::options.pReadingTime = on;
    // A rebuild is needed only when the main window shows the Office of Readings.
    if (m_mainWin && m_mainWin->HoursLitMenu->listIndex() == officeOfReadings)
        armTimerReset();
}

void PrefsWin::complPsBox_Action(bool on)
{
    Module1::options.pComplementPs = on;
    const QString l = Module1::options.lang();
    // The label follows the box even during the opening.
    Label12->setCaption(on ? PrefsWinTexts::kMediumYes(l) : PrefsWinTexts::kMediumNo(l));
    if (!inited || !m_mainWin)
        return;
    const int hour = m_mainWin->HoursLitMenu->listIndex();
    // For example, hour 3 lies between terce and none and arms the reset, while hour 6 does not.
    if (hour >= terce && hour <= none)
        armTimerReset();
}

void PrefsWin::updateBox_Action(bool on)
{
    Module1::options.pCheckUpdate = on;
}

void PrefsWin::checkNowBtn_Action()
{
    // Runs the main window's update check at once on request.
    if (m_mainWin)
        m_mainWin->doCheckUpdates(true);
}
