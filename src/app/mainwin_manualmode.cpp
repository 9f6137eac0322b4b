// The Auto/Manual switch: the Manual Mode picker opened beside the main
// window, and the windows its rows open through the main window's timers.
#include "core/besidemain.h"
#include "core/module1options.h"
#include "mainwin.h"
#include "text/mainwintexts.h"
#include "widgets/fontsize.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"
#include "widgets/windowplacement.h"
#include "windowcommands.h"
#include "windows/manualmodewin.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <algorithm>

void MainWin::AutoManualBtn_Open(int index)
{
    QRadioButton *opening = AutoManualBtn[index];
    if (Module1::banglaMode()) {
        const QString bn = QStringLiteral("bn");
        AutoManualBtn[0]->setText(MainWinTexts::kAuto(bn));
        AutoManualBtn[1]->setText(MainWinTexts::kManual(bn));
        setFontSize(opening, 12);
        // The Bangla caption at this size may need more than the designed width.
        setWidth(opening, std::max(opening->width(), opening->sizeHint().width()));
    }
    {
        const QSignalBlocker quiet(AutoManualBtn[0]);
        AutoManualBtn[0]->setChecked(true);
    }
    setLeft(opening, opening->x() + 2);
    // Manual opens after Auto: a widened Auto must not run under it.
    const int autoEnd = AutoManualBtn[0]->geometry().right();
    if (index == 1 && opening->x() <= autoEnd)
        setLeft(opening, autoEnd + 1);
}

void MainWin::AutoManualBtn_Action(int index)
{
    if (!inited)
        return;
    ManualModeWin *picker = ManualModeWin::openWindow();
    if (index == 1 && !picker)
        showManualMode();
    else if (index == 0 && picker)
        picker->close(); // its close starts the return to Auto
}

void MainWin::showManualMode()
{
    ManualModeWin *picker = ManualModeWin::instance(this);
    manualModeWin = picker;

    // Beside the main window, on the main window's screen.
    const QList<Placement::ScreenArea> screens = Module1::screenAreas();
    const QRect available = screens.value(Module1::pScreen, screens.value(0)).available;
    const QRect frame = frameGeometry();
    // The picker's frame is not known before it is shown: it takes the main
    // window's decorations.
    const QSize pickerFrame = picker->size() + (frame.size() - size());
    const BesideMain::Result placed = BesideMain::place(frame, pickerFrame, available);
    if (placed.main != frame) {
        move(placed.main.topLeft());
        resize(width() + placed.main.width() - frame.width(), height());
    }
    picker->move(placed.picker.topLeft());

    // Both pages empty until the first choice in the picker.
    massBox->list().setHeading(QString());
    deleting = true;
    Label1->setCaption(QStringLiteral("---"));
    Label1bis->setCaption(QStringLiteral("---"));
    for (Label *label : { Label2, Label2bis, Label3, Label3bis })
        label->setCaption(QString());
    massBox->list().removeAllRows();
    officeBox->list().removeAllRows();
    deleting = false;
    clearCanvasRubrics();
    menuHoursInited = false;
    const int page = PagePanel1->selectedPanelIndex();
    if (page == 0) {
        HoursLitMenu->setListIndex(0);
        HoursLitMenu->setEnabled(false);
    }
    LectLitBtn[0]->setEnabled(false);
    LectLitBtn[1]->setEnabled(false);
    textFld->clear();

    picker->PagePanel1->setSelectedPanelIndex(page == 1 ? 1 : 0);
    if (page == 1) {
        picker->setMainLitMenu(false);
        picker->setFixedHeight(picker->height() + 37);
    } else {
        picker->setMainMenu(false);
        picker->setFixedHeight(picker->height() + 22);
    }
    picker->show();
    resetBtn[0]->setEnabled(true);
    resetBtn[1]->setEnabled(true);
}

void MainWin::TimerTable_Action()
{
    WindowCommands::showTable();
}

void MainWin::TimerCalendar_Action()
{
    WindowCommands::showCalendar();
}
