// The main window's colours for the system's appearance, its resizing and
// the opening look of its labels.
#include "core/module1options.h"
#include "mainwin.h"
#include "widgets/appearance.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"

#include <QEvent>
#include <QTextEdit>
#include <QWindowStateChangeEvent>

namespace {

void setPaneBackground(QTextEdit *pane, const QColor &color)
{
    QPalette p = pane->palette();
    p.setColor(QPalette::Base, color);
    pane->setPalette(p);
}

} // namespace

void MainWin::Event_Paint()
{
    if (Appearance::isDark()) {
        Label1->setTextColor(QColor(QRgb(0x00FFFF)));
        Label1bis->setTextColor(QColor(QRgb(0x00FFFF)));
        setPaneBackground(textFld, QColor(QRgb(0xFFFFFF)));
    } else {
        Label1->setTextColor(QColor(QRgb(0x0000FF)));
        Label1bis->setTextColor(QColor(QRgb(0x0000FF)));
        setAreaBackClr();
    }
    const QColor c = Appearance::textColor();
    if (c.rgb() == txtColor.rgb())
        return;
    txtColor = c;
    // The shown row is written again in the new text colour.
    reselect(massBox);
    reselect(officeBox);
    setDateLine(PagePanel1->selectedPanelIndex() == 0 ? 0 : 1);
}

void MainWin::setAreaBackClr()
{
    setPaneBackground(textFld, Module1::options.pClrList ? QColor(QRgb(0xFFFEC2)) : QColor(QRgb(0xFFFFFF)));
}

void MainWin::Event_Maximize()
{
    maximized = !maximized;
}

void MainWin::Event_Restore()
{
    maximized = false;
}

void MainWin::Event_Resizing()
{
    setLeft(Canvas5, static_cast<int>((m_content->width() - Canvas5->width()) / 2.0 + 3));
}

void MainWin::Label3_Open(Label *label)
{
    label->setCaption(QString());
}

void MainWin::Label6_Open()
{
    QFont f = Label6->font();
    f.setItalic(true);
    Label6->setFont(f);
    gloriaLen = Label6->width();
}

void MainWin::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
        // Colours follow the appearance here rather than inside a paint event,
        // since re-selecting rows rewrites widgets.
        Event_Paint();
        break;
    case QEvent::WindowStateChange: {
        const Qt::WindowStates old = static_cast<QWindowStateChangeEvent *>(event)->oldState();
        if (!(old & Qt::WindowMaximized) && (windowState() & Qt::WindowMaximized))
            Event_Maximize();
        else if ((old & Qt::WindowMaximized) && windowState() == Qt::WindowNoState)
            Event_Restore();
        break;
    }
    default:
        break;
    }
}

bool MainWin::eventFilter(QObject *watched, QEvent *event)
{
    // The content area carries every position, so its size is the one that counts.
    if (watched == m_content && event->type() == QEvent::Resize)
        Event_Resizing();
    return QMainWindow::eventFilter(watched, event);
}

void MainWin::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    Event_Paint();
}
