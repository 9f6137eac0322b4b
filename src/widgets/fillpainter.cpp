/*
 * Paints a list cell in two layers: the colour function's solid fills, then the style's usual item
 * drawing over them, in the function's text colour if it gives one.
 */
#include "fillpainter.h"

#include "core/listmodel.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

FillPainter::FillPainter(Colours colours, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_colours(std::move(colours))
{ }

void FillPainter::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *list = qobject_cast<const ListModel *>(index.model());
    // A ListModel's own list index decides selection; any other model falls back to the view's
    // selection state.
    const bool selected = list ? list->listIndex() == index.row() : option.state.testFlag(QStyle::State_Selected);
    const SecondaryListPaint::CellPaint colours = m_colours(index.row(), index.column(), selected);
    for (QRgb fill : colours.fills)
        painter->fillRect(option.rect, QColor(fill));
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    // Without this the model's background brush would cover the fills.
    cell.backgroundBrush = Qt::NoBrush;
    if (colours.text)
        cell.palette.setColor(QPalette::Text, QColor(*colours.text));
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
}
