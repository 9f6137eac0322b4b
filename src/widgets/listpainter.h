#pragma once

#include "detail/listpaint.h"

#include <QImage>
#include <QStyledItemDelegate>

// Paints the cells of the Mass or Office list: background colours, the
// colour of row titles and, in the Mass list, the online-text triangle.
class ListPainter : public QStyledItemDelegate
{
public:
    // triangle: the window's picture, read at every paint.
    ListPainter(ListPaint::Side side, const QImage *triangle, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    ListPaint::Side m_side;
    const QImage *m_triangle;
};
