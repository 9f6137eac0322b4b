#include "listbox.h"

#include "core/scopeguard.h"
#include "text/textutil.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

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
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setVisible(m_model.hasHeading());
    setDefaultRowHeight(-1);

    connect(&m_model, &QAbstractItemModel::headerDataChanged, this, [this] {
        horizontalHeader()->setVisible(m_model.hasHeading());
        applyColumnWidths();
    });
    connect(&m_model, &QAbstractItemModel::modelReset, this, &ListBox::applyColumnWidths);
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_rowHeight < 0)
            resizeRowsToContents();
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
    m_rowHeight = pixels;
    if (pixels > 0) {
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setDefaultSectionSize(pixels);
        for (int r = 0; r < m_model.rowCount(); ++r)
            setRowHeight(r, pixels);
    } else {
        verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        resizeRowsToContents();
    }
}

void ListBox::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    applyColumnWidths();
}

void ListBox::applyColumnWidths()
{
    const std::vector<double> percents = m_model.columnPercents();
    const int total = viewport()->width();
    for (int c = 0; c < static_cast<int>(percents.size()); ++c)
        setColumnWidth(c, TextUtil::toInt(total * percents[c] / 100.0));
}

void ListBox::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_rowHeight < 0)
        resizeRowsToContents();
}
