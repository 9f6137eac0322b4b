/*
 * Paints Mass and Office list cells. ListPaint gives a background fill and a title colour from the
 * row, column, row count and options. The style then draws the item in two passes with the
 * triangle picture between them, so the triangle lies over the background and highlight but under
 * the text.
 */
#include "listpainter.h"

#include "core/listmodel.h"
#include "core/module1options.h"
#include "widgets/appearance.h"

#include <QApplication>
#include <QPainter>

ListPainter::ListPainter(ListPaint::Side side, const QImage *triangle, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_side(side)
    , m_triangle(triangle)
{ }

void ListPainter::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *list = qobject_cast<const ListModel *>(index.model());
    // Other models get the default painting.
    if (!list) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int row = index.row();
    const int column = index.column();
    const int rows = list->rowCount();
    // Selection comes from the model's list index, not the view's state.
    const bool selected = list->listIndex() == row;

    const ListPaint::CellBackground background
        = ListPaint::cellBackground(m_side, row, column, rows, Appearance::isDark(), Module1::options.pClrList);
    if (background.fill)
        painter->fillRect(option.rect, QColor(*background.fill));

    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    // Where the background was painted, the style must not draw its selection highlight over it.
    if (background.painted)
        cell.state &= ~QStyle::State_Selected;
    const std::optional<QRgb> title
        = ListPaint::titleColour(m_side, column, rows, selected, list->rowTag(row).toInt(), list->cell(row, 0));
    if (title)
        cell.palette.setColor(QPalette::Text, QColor(*title));
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();

    // The list's own background and highlight, then the triangle, then the text over both.
    const QString text = cell.text;
    // First pass: background, highlight and focus frame without text.
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (m_side == ListPaint::Side::Mass && m_triangle
        && ListPaint::showsTriangle(column, rows, Module1::options.pBanglaTriangle, list->cell(row, 5)))
        painter->drawImage(
            option.rect.topLeft() + ListPaint::trianglePlace(option.rect.size(), m_triangle->size()), *m_triangle);
    cell.text = text;
    // Second pass: only the text, with focus, background and highlight suppressed so the first
    // pass stays visible.
    cell.state &= ~QStyle::State_HasFocus;
    cell.backgroundBrush = Qt::NoBrush;
    cell.palette.setBrush(QPalette::Highlight, Qt::transparent);
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
}
