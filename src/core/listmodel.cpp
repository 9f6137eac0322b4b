/*
 * Holds list contents as rows of cells in plain vectors and tells views of changes through the
 * QAbstractTableModel signals. Each mutator either emits its own narrow signal or, while
 * m_batchDepth is above zero, stays silent and leaves the outermost Batch to wrap everything in
 * one begin/endResetModel pair. Rows keep at least KeptColumns cells, so cells beyond the shown
 * columns can be read and written through cell() and setCell() but never reach data().
 */
#include "listmodel.h"

#include "text/textutil.h"

ListModel::ListModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

ListModel::Batch::Batch(ListModel &list)
    : m_list(list)
{
    // Only the outermost Batch begins the reset; nested ones just count, so two nested Batches
    // still give one reset.
    if (m_list.m_batchDepth++ == 0)
        m_list.beginResetModel();
}

ListModel::Batch::~Batch()
{
    if (--m_list.m_batchDepth == 0)
        m_list.endResetModel();
}

void ListModel::setColumnCount(int count)
{
    // A zero or negative count becomes 1.
    count = std::max(1, count);
    if (count == m_columns)
        return;
    const Batch batch(*this);
    m_columns = count;
    for (Row &row : m_rows)
        row.cells.resize(std::max(m_columns, KeptColumns));
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

void ListModel::setColumnWidths(const QString &widths)
{
    m_widths = widths;
    if (m_batchDepth == 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

std::vector<double> ListModel::columnPercents() const
{
    std::vector<double> percents(m_columns, -1.0);
    // Skipping empty parts shifts the later entries: with 3 columns, "30,,20" gives 30 and 20 to
    // columns 0 and 1. "30,*" instead gives column 0 its 30 and each of the other two (100 - 30) /
    // 2 = 35.
    const QStringList given = m_widths.split(u',', Qt::SkipEmptyParts);
    double used = 0;
    int open = m_columns;
    for (int i = 0; i < m_columns && i < given.size(); ++i) {
        const QString entry = given.at(i).trimmed();
        if (entry.isEmpty() || entry == u"*")
            continue;
        percents[i] = TextUtil::val(entry);
        used += percents[i];
        --open;
    }
    // When the given widths reach or pass 100, the open columns get 0.
    const double share = open > 0 ? std::max(0.0, 100.0 - used) / open : 0;
    for (double &p : percents)
        if (p < 0)
            p = share;
    return percents;
}

void ListModel::setHeading(const QString &tabJoined)
{
    m_heading = tabJoined.split(u'\t');
    if (m_batchDepth == 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

void ListModel::addRow(const QStringList &cells)
{
    const int at = rowCount();
    // Inside a Batch, the pending reset already covers the new row.
    if (m_batchDepth == 0)
        beginInsertRows({}, at, at);
    Row row;
    row.cells.resize(std::max(m_columns, KeptColumns));
    for (int i = 0; i < m_columns && i < cells.size(); ++i)
        row.cells[i].text = cells.at(i);
    m_rows.push_back(std::move(row));
    if (m_batchDepth == 0)
        endInsertRows();
}

void ListModel::removeAllRows()
{
    const Batch batch(*this);
    m_rows.clear();
    m_listIndex = -1;
}

const ListModel::Cell *ListModel::cellAt(int row, int column) const
{
    // The column limit is the row's cell count, not m_columns, so hidden cells stay reachable.
    if (row < 0 || row >= rowCount() || column < 0 || column >= int(m_rows[row].cells.size()))
        return nullptr;
    return &m_rows[row].cells[column];
}

ListModel::Cell *ListModel::cellAt(int row, int column)
{
    return const_cast<Cell *>(std::as_const(*this).cellAt(row, column));
}

QString ListModel::cell(int row, int column) const
{
    const Cell *c = cellAt(row, column);
    return c ? c->text : QString();
}

void ListModel::setCell(int row, int column, const QString &text)
{
    if (Cell *c = cellAt(row, column)) {
        c->text = text;
        // A hidden column emits nothing because views never show it.
        if (column < m_columns && m_batchDepth == 0)
            emit dataChanged(index(row, column), index(row, column));
    }
}

QVariant ListModel::cellTag(int row, int column) const
{
    const Cell *c = cellAt(row, column);
    return c ? c->tag : QVariant();
}

void ListModel::setCellTag(int row, int column, const QVariant &tag)
{
    if (Cell *c = cellAt(row, column))
        c->tag = tag;
}

QVariant ListModel::rowTag(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[row].tag : QVariant();
}

void ListModel::setRowTag(int row, const QVariant &tag)
{
    if (row >= 0 && row < rowCount())
        m_rows[row].tag = tag;
}

void ListModel::setListIndex(int row)
{
    m_listIndex = row >= 0 && row < rowCount() ? row : -1;
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    const Cell *c = index.column() < m_columns ? cellAt(index.row(), index.column()) : nullptr;
    if (!c)
        return {};
    if (role == Qt::DisplayRole)
        return c->text;
    if (role == TagRole)
        return c->tag;
    return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section < m_heading.size() ? m_heading.at(section) : QString();
    return QAbstractTableModel::headerData(section, orientation, role);
}
