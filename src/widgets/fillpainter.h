#pragma once

#include "detail/secondarylistpaint.h"

#include <QStyledItemDelegate>
#include <functional>

// Paints a list's cells with the fills and text colour a function gives for
// (row, column, selected); the list still draws the text and the highlight.
class FillPainter : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using Colours = std::function<SecondaryListPaint::CellPaint(int row, int column, bool selected)>;
    FillPainter(Colours colours, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    Colours m_colours;
};
