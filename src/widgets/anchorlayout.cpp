/*
 * Keeps each added control anchored to its container. m_items holds each control's rectangle for
 * the design size, and apply moves or stretches it by how far the container differs from
 * m_designSize, both on add and on each resize the event filter sees. moved and setEdges turn a
 * control's current geometry back into a design-size rectangle, so code can move a control without
 * the next resize undoing it.
 */
#include "anchorlayout.h"

#include <QEvent>
#include <QWidget>

AnchorLayout::AnchorLayout(QWidget *container, QSize designSize)
    : QObject(container)
    , m_container(container)
    , m_designSize(designSize)
{
    // Brings the container's resize events to eventFilter.
    container->installEventFilter(this);
}

void AnchorLayout::add(QWidget *control, QRect rect, int edges)
{
    m_items.push_back({ control, rect, edges });
    // Placed at once, so a container already larger than its design size is matched without
    // waiting for a resize.
    apply(m_items.back());
}

void AnchorLayout::moved(QWidget *control)
{
    // The new place counts for the current size; go back to the design size.
    for (Item &item : m_items) {
        if (item.control != control)
            continue;
        // The reverse of apply: with the container 100 wider than designed, a right-anchored
        // control now at x 350 is stored at 250.
        const QSize grown = m_container->size() - m_designSize;
        QRect r = control->geometry();
        if (item.edges & Right)
            (item.edges & Left) ? r.setWidth(r.width() - grown.width()) : r.moveLeft(r.left() - grown.width());
        if (item.edges & Bottom)
            (item.edges & Top) ? r.setHeight(r.height() - grown.height()) : r.moveTop(r.top() - grown.height());
        item.rect = r;
    }
}

void AnchorLayout::setEdges(QWidget *control, int edges)
{
    for (Item &item : m_items)
        if (item.control == control)
            item.edges = edges;
    // Rebases the rectangle on the new edges, so the control stays where it is now.
    moved(control);
}

bool AnchorLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_container && event->type() == QEvent::Resize)
        for (Item &item : m_items)
            apply(item);
    // Never consumes the event; the container still handles its own resize.
    return QObject::eventFilter(watched, event);
}

void AnchorLayout::apply(Item &item) const
{
    // grown is negative when the container is smaller than designed: a left-and-right anchored
    // control 200 wide in a container 50 narrower becomes 150 wide.
    const QSize grown = m_container->size() - m_designSize;
    QRect r = item.rect;
    if (item.edges & Right) {
        if (item.edges & Left)
            r.setWidth(r.width() + grown.width());
        else
            r.moveLeft(r.left() + grown.width());
    }
    if (item.edges & Bottom) {
        if (item.edges & Top)
            r.setHeight(r.height() + grown.height());
        else
            r.moveTop(r.top() + grown.height());
    }
    item.control->setGeometry(r);
}
