/*
 * Filters the list's viewport for mouse presses; a left press on a cell goes to the handler, and
 * when the handler returns true the press goes no further.
 */
#include "cellclicks.h"

#include <QMouseEvent>
#include <QTableView>

CellClicks::CellClicks(QTableView *list, Handler handler)
    : QObject(list)
    , m_list(list)
    , m_viewport(list->viewport())
    , m_handler(std::move(handler))
{
    // The viewport, not the list, receives the mouse events.
    m_viewport->installEventFilter(this);
}

bool CellClicks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == m_viewport) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        const QModelIndex index = m_list->indexAt(at);
        if (mouse->button() == Qt::LeftButton && index.isValid()) {
            // Measured from the column's left edge in the viewport, so horizontal scrolling does
            // not change it: a press at 130 in a column starting at 100 gives 30.
            const int x = at.x() - m_list->columnViewportPosition(index.column());
            if (m_handler(index.row(), index.column(), x))
                return true;
        }
    }
    // Other events, other buttons and presses outside any cell pass on unchanged.
    return QObject::eventFilter(watched, event);
}
