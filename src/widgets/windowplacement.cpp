/*
 * Links the Placement functions to Qt: it turns the attached screens into Placement::ScreenArea
 * lists and applies the frame-inclusive rectangles that Placement computes through setOuterRect.
 * resetBounds and the timer pass also record the chosen screen in Module1::pScreen. setScrollPos,
 * centreOnMainScreen and bringToFront are small helpers for tables and windows.
 */
#include "windowplacement.h"

#include "core/module1options.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QWidget>

namespace {

void setOuterRect(QWidget *window, const QRect &outer)
{
    // frameGeometry includes the title bar and borders; geometry is the content area only.
    const QRect frame = window->frameGeometry();
    if (frame == window->geometry()) {
        // No frame known yet (a window not shown): a move would be taken as
        // the frame's place, and the content would come out lower and
        // further right than saved, a little more at every start.
        window->setGeometry(outer);
        return;
    }
    // A frame of 820×630 around content of 800×600 gives 20×30, so an outer size of 1000×700
    // leaves content of 980×670.
    const QSize frameExtra = frame.size() - window->geometry().size();
    window->move(outer.topLeft());
    window->resize(outer.size() - frameExtra);
}

bool isPlacedWindow(const QWidget *w)
{
    if (!w->isWindow() || !w->isVisible())
        return false;
    const Qt::WindowType type = w->windowType();
    // Only normal windows, dialogs and tool windows are counted; hidden windows, popups and
    // tooltips are skipped.
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

} // namespace

namespace Module1 {

QList<Placement::ScreenArea> screenAreas()
{
    QList<Placement::ScreenArea> areas;
    // QGuiApplication::screens lists the primary screen first, which the header's "main screen
    // first" relies on.
    QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        areas.append({ screen->geometry(), screen->availableGeometry() });
    return areas;
}

int GetScreenIndex(const QWidget *window)
{
    return Placement::screenIndexOf(window->geometry(), screenAreas());
}

void resetBounds(QWidget *window)
{
    const QList<Placement::ScreenArea> screens = screenAreas();
    // With no screens the window is left where it is.
    if (screens.isEmpty())
        return;
    // Both the content and frame rectangles are passed, so the frame's size can be taken into
    // account.
    const Placement::Placed placed = Placement::placeWindow(window->geometry(), window->frameGeometry(), screens);
    pScreen = placed.screen;
    setOuterRect(window, placed.outer);
}

void setScrollPos(QTableView *list)
{
    if (!list->model() || !list->selectionModel())
        return;
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const int row = selected.first().row();
    const int rows = list->model()->rowCount();
    // The first row's height when rows exist, otherwise the header's default section size.
    const int rowHeight = rows > 0 ? list->rowHeight(0) : list->verticalHeader()->defaultSectionSize();
    const int headerHeight = list->horizontalHeader()->isVisible() ? list->horizontalHeader()->height() : 0;
    // Scrolls only when the rows do not all fit; otherwise the list keeps its position.
    if (Placement::rowsOverflow(list->height(), headerHeight, rowHeight, rows))
        list->scrollTo(list->model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

} // namespace Module1

void MainWinPlacement::TimerTops_Action(QTimer *timer, const QWidget *mainWin)
{
    // Stopped first, so the pass runs once even on a repeating timer.
    timer->stop();
    const QList<Placement::ScreenArea> screens = Module1::screenAreas();
    if (screens.isEmpty())
        return;
    Module1::pScreen = Placement::placementScreen(mainWin->geometry(), screens);
    const QRect available = screens.at(Module1::pScreen).available;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!isPlacedWindow(window))
            continue;
        const QRect outer = window->frameGeometry();
        const QRect placed = Placement::belowTop(outer, available);
        // Only windows whose rectangle changes are touched.
        if (placed != outer)
            setOuterRect(window, placed);
    }
}

void WindowPlacement::centreOnMainScreen(QWidget *window)
{
    // A 284×180 window has a local centre of (141, 89), so an area centred at (960, 520) puts it
    // at (819, 431).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void WindowPlacement::bringToFront(QWidget *window)
{
    window->show();
    // Raise and activate follow show, so an already open window also comes forward with the focus.
    window->raise();
    window->activateWindow();
}
