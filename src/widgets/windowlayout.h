#pragma once

#include <QRect>
#include <QSize>
#include <utility>
#include <vector>

class AnchorLayout;
class QWidget;

// Places a window's controls by rectangles given in its content area's
// coordinates, as designed, and keeps them anchored to the edges of the
// content area or of a container registered for it (such as a page).
class WindowLayout
{
public:
    // designSize: the content area's size the rectangles were designed for.
    WindowLayout(QWidget *content, QSize designSize);

    // Controls placed on container from now on keep to its edges.
    void anchorInside(QWidget *container, QSize designSize);

    // Places a control given in window coordinates on parent (default: the content area).
    void place(QWidget *control, QRect windowRect, int anchors, QWidget *parent = nullptr);
    // A control's place in the content area's coordinates.
    QRect windowRect(const QWidget *control) const;
    // Moves a control from code; the new place holds when the window is resized.
    void setLeft(QWidget *control, int left);
    void setTop(QWidget *control, int top);
    void setWidth(QWidget *control, int width);
    void setHeight(QWidget *control, int height);
    // Anchors a control to other edges of its container from now on.
    void setAnchors(QWidget *control, int anchors);

private:
    void moved(QWidget *control);

    QWidget *m_content;
    AnchorLayout *m_anchors;
    std::vector<std::pair<QWidget *, AnchorLayout *>> m_containers;
};
