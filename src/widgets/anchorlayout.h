#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// Keeps controls at fixed distances from the edges of their container they
// are anchored to, as the container is resized. A control anchored left and
// right stretches; one anchored right only moves with the right edge.
class AnchorLayout : public QObject
{
    Q_OBJECT

public:
    enum Edge
    {
        Left = 1,
        Top = 2,
        Right = 4,
        Bottom = 8
    };

    // designSize: the container's size the rectangles were designed for.
    AnchorLayout(QWidget *container, QSize designSize);

    // Places control at rect (in the container's coordinates) and keeps it anchored.
    void add(QWidget *control, QRect rect, int edges);
    // The control's designed rectangle changed (code moved it).
    void moved(QWidget *control);
    // The control keeps its place and follows other edges from now on.
    void setEdges(QWidget *control, int edges);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Item
    {
        QWidget *control;
        QRect rect;
        int edges;
    };
    void apply(Item &item) const;

    QWidget *m_container;
    QSize m_designSize;
    std::vector<Item> m_items;
};
