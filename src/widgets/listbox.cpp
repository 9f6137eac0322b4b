#include "listbox.h"

#include "core/scopeguard.h"
#include "text/textutil.h"

#include <QEvent>
#include <QHeaderView>

ListBox::ListBox(QWidget *parent)
    : QTableView(parent)
{
    setModel(&m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    verticalHeader()->hide();
    // Heights are set here, row by row, never by the header on its own.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setVisible(m_model.hasHeading());

    connect(&m_model, &QAbstractItemModel::headerDataChanged, this, [this] {
        horizontalHeader()->setVisible(m_model.hasHeading());
        applyColumnWidths();
    });
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] {
        horizontalHeader()->setVisible(m_model.hasHeading());
        applyColumnWidths();
        measureAllRows();
    });
    connect(&m_model, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex &, int first, int last) { measureRows(first, last); });
    connect(&m_model, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
            if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                measureRows(topLeft.row(), bottomRight.row());
        });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListBox::userSelected);
}

void ListBox::setListIndex(int row)
{
    m_model.setListIndex(row);
    showSelection();
    emit changed();
}

void ListBox::showSelection()
{
    FlagGuard syncing(m_syncing, true);
    const int row = m_model.listIndex();
    if (row < 0) {
        selectionModel()->clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(
        m_model.index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(m_model.index(row, 0));
}

void ListBox::userSelected()
{
    if (m_syncing)
        return;
    const QModelIndexList rows = selectionModel()->selectedRows();
    m_model.setListIndex(rows.isEmpty() ? -1 : rows.first().row());
    emit changed();
}

void ListBox::setDefaultRowHeight(int pixels)
{
    if (pixels == m_rowHeight)
        return;
    m_rowHeight = pixels;
    measureAllRows();
}

void ListBox::measureRows(int first, int last)
{
    // A hidden list has no final column widths yet; measure once shown.
    if (!isVisible()) {
        m_rowsStale = true;
        return;
    }
    for (int r = std::max(0, first); r <= last && r < m_model.rowCount(); ++r)
        setRowHeight(r, std::max(sizeHintForRow(r), m_rowHeight));
}

void ListBox::measureAllRows()
{
    measureRows(0, m_model.rowCount() - 1);
}

bool ListBox::viewportEvent(QEvent *event)
{
    // The viewport narrows when the scroll bar appears: the columns follow.
    if (event->type() == QEvent::Resize)
        applyColumnWidths();
    return QTableView::viewportEvent(event);
}

void ListBox::applyColumnWidths()
{
    const std::vector<double> percents = m_model.columnPercents();
    const int total = viewport()->width();
    bool changed = false;
    for (int c = 0; c < static_cast<int>(percents.size()); ++c) {
        const int width = TextUtil::toInt(total * percents[c] / 100.0);
        if (columnWidth(c) != width) {
            setColumnWidth(c, width);
            changed = true;
        }
    }
    // Wrapped text needs other heights in other widths.
    if (changed)
        measureAllRows();
}

void ListBox::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        measureAllRows();
}

void ListBox::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    if (m_rowsStale) {
        m_rowsStale = false;
        measureAllRows();
    }
}
