/*
 * Keeps one AnchorLayout for the content area and one for each registered container, and hands
 * every placed control to the layout of its parent; a control on a parent with neither gets a
 * fixed place by setGeometry. The setters move or resize the widget and then tell every layout, as
 * nothing here records which layout holds a control.
 */
#include "windowlayout.h"

#include "anchorlayout.h"

#include <QWidget>

WindowLayout::WindowLayout(QWidget *content, QSize designSize)
    : m_content(content)
    , m_anchors(new AnchorLayout(content, designSize))
{ }

void WindowLayout::anchorInside(QWidget *container, QSize designSize)
{
    m_containers.emplace_back(container, new AnchorLayout(container, designSize));
}

void WindowLayout::place(QWidget *control, QRect windowRect, int anchors, QWidget *parent)
{
    if (!parent)
        parent = m_content;
    // Window coordinates become the parent's by subtracting the parent's offset in the content
    // area: on a page at (10, 40), a rectangle at (30, 60) lands at (20, 20).
    const QPoint origin = parent == m_content ? QPoint() : parent->mapTo(m_content, QPoint());
    const QRect local = windowRect.translated(-origin);
    if (parent == m_content) {
        m_anchors->add(control, local, anchors);
        return;
    }
    // Containers are matched by pointer; if one was registered twice, the first layout wins.
    for (const auto &[container, layout] : m_containers)
        if (parent == container) {
            layout->add(control, local, anchors);
            return;
        }
    // No layout for this parent: the control is placed once and not anchored.
    control->setGeometry(local);
}

QRect WindowLayout::windowRect(const QWidget *control) const
{
    return QRect(control->mapTo(m_content, QPoint()), control->size());
}

void WindowLayout::setLeft(QWidget *control, int left)
{
    // left is in the parent's coordinates, not the window coordinates that place takes.
    control->move(left, control->y());
    moved(control);
}

void WindowLayout::setTop(QWidget *control, int top)
{
    control->move(control->x(), top);
    moved(control);
}

void WindowLayout::setWidth(QWidget *control, int width)
{
    control->resize(width, control->height());
    moved(control);
}

void WindowLayout::setHeight(QWidget *control, int height)
{
    control->resize(control->width(), height);
    moved(control);
}

void WindowLayout::setAnchors(QWidget *control, int anchors)
{
    m_anchors->setEdges(control, anchors);
    // Sent to every layout, since the one that holds the control is not recorded.
    for (const auto &[container, layout] : m_containers)
        layout->setEdges(control, anchors);
}

void WindowLayout::moved(QWidget *control)
{
    m_anchors->moved(control);
    for (const auto &[container, layout] : m_containers)
        layout->moved(control);
}
