// The smallest working forms of the main window's handlers and services that
// belong to the start-up code, the list builders, the automatic selection, the
// reading detail and the other windows. Each moves to its own file, with its
// full behaviour, when that code is written.
#include "calendar/clock.h"
#include "core/module1options.h"
#include "mainwin.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "widgets/fontsize.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

namespace {

QString lang()
{
    return Module1::banglaMode() ? QStringLiteral("bn") : QString();
}

} // namespace

// ---- Office automatic selection ----

void MainWin::ResetAutoLit()
{
    isFeast = false;
    resetBtn[1]->setEnabled(false);
    Label1bis->setCaption(dateText(todayDate));
    inited = true;
}

void MainWin::setOfficeYear(int)
{ }

// ---- Other windows ----

void MainWin::TimerTable_Action()
{ }
void MainWin::TimerCalendar_Action()
{ }
void MainWin::showPrefsWin()
{ }

void MainWin::AutoManualBtn_Open(int index)
{
    if (index == 0) {
        const QSignalBlocker quiet(AutoManualBtn[0]);
        AutoManualBtn[0]->setChecked(true);
    }
}

void MainWin::AutoManualBtn_Action(int)
{ }

// ---- Office pickers ----

void MainWin::LitPopupMenu1_Open()
{ }
void MainWin::HourBtn_Open(int)
{ }
void MainWin::LHmenu_Open()
{ }
void MainWin::evenOddMenu_Open()
{ }
void MainWin::HoursLitMenu_Open()
{ }
void MainWin::setMainMenuLit()
{ }

void MainWin::setHourLitMenu()
{
    const int kept = HoursLitMenu->listIndex();
    const bool wasInited = menuHoursInited;
    menuHoursInited = false;
    HoursLitMenu->removeAllRows();
    for (const QString &hour : MainWinTexts::kTheHours(lang()).split(u'*'))
        HoursLitMenu->addRow(hour);
    HoursLitMenu->setListIndex(kept);
    menuHoursInited = wasInited;
    if (Module1::banglaMode()) {
        setFontSize(HoursLitMenu, Module1::pTxtSize);
        setWidth(HoursLitMenu, 112);
    } else {
        setFontSize(HoursLitMenu, 0);
        setWidth(HoursLitMenu, Module1::pItalian ? 138 : 134);
    }
}

void MainWin::LitPopupMenu1_Change()
{ }

void MainWin::HourBtn_Action(int)
{ }

void MainWin::LHmenu_Change()
{ }

void MainWin::evenOddMenu_Change()
{ }

void MainWin::HoursLitMenu_Change()
{ }
