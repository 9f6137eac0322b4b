#include "listbox.h"

#include "core/scopeguard.h"
#include "text/textutil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHeaderView>
#include <QSignalBlocker>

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
    // Tab reaches the list; the arrow keys then move through its rows.
    setFocusPolicy(Qt::StrongFocus);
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
        m_unmeasured.assign(std::size_t(m_model.rowCount()), false);
        m_pending = 0;
        applyColumnWidths();
        markAllRows();
    });
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        m_unmeasured.insert(m_unmeasured.begin() + first, std::size_t(last - first + 1), false);
        markRows(first, last);
    });
    connect(&m_model, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
            if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                markRows(topLeft.row(), bottomRight.row());
        });
    m_measureLater.setSingleShot(true);
    m_measureLater.setInterval(0);
    connect(&m_measureLater, &QTimer::timeout, this, &ListBox::measurePendingSlice);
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
    markAllRows();
}

void ListBox::markRows(int first, int last)
{
    for (int r = std::max(0, first); r <= last && r < int(m_unmeasured.size()); ++r)
        if (!m_unmeasured[std::size_t(r)]) {
            m_unmeasured[std::size_t(r)] = true;
            ++m_pending;
        }
    // The rows in sight are measured just before the list is painted, after
    // its layout has settled (a scroll bar that appears narrows the columns).
    if (m_pending > 0) {
        viewport()->update();
        postMeasure();
    }
}

void ListBox::markAllRows()
{
    markRows(0, m_model.rowCount() - 1);
}

bool ListBox::measureRow(int row)
{
    if (row < 0 || row >= int(m_unmeasured.size()) || !m_unmeasured[std::size_t(row)])
        return false;
    m_unmeasured[std::size_t(row)] = false;
    --m_pending;
    const int height = std::max(sizeHintForRow(row), m_rowHeight);
    if (height == rowHeight(row))
        return false;
    setRowHeight(row, height);
    return true;
}

void ListBox::settleLayout()
{
    // The scroll bar that the new rows need appears now (the scroll area
    // shows it from a queued call), not after the rows in sight were
    // measured in the wider columns.
    executeDelayedItemsLayout();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool ListBox::measureRowsInSight()
{
    // Rows scroll one at a time, so the top row stays where it is while
    // rows above it get their heights.
    bool changed = false;
    const int room = viewport()->height();
    for (int r = std::max(0, rowAt(0)), y = 0; r < m_model.rowCount() && y < room; ++r) {
        changed = measureRow(r) || changed;
        y += rowHeight(r);
    }
    return changed;
}

void ListBox::postMeasure()
{
    // Posted events come before the paint, which waits at a lower priority.
    if (m_measurePosted)
        return;
    m_measurePosted = true;
    QCoreApplication::postEvent(this, new QEvent(measureEventType()));
}

void ListBox::measureBeforePaint()
{
    m_measurePosted = false;
    if (m_pending == 0 || !isVisible())
        return;
    settleLayout();
    bool changed = false;
    {
        // The table answers a new row height with a repaint a moment later:
        // one paint too many, as the list is about to be painted anyway.
        const QSignalBlocker quiet(verticalHeader());
        changed = measureRowsInSight();
    }
    // The list is to be painted whole already. What the table would have done
    // a moment later, the scroll bar's new range, waits until after the paint.
    if (changed)
        QTimer::singleShot(0, this, [this] { updateGeometries(); });
}

QEvent::Type ListBox::measureEventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool ListBox::event(QEvent *event)
{
    if (event->type() == measureEventType()) {
        measureBeforePaint();
        return true;
    }
    return QTableView::event(event);
}

void ListBox::measureRowsAround(int row)
{
    // Enough rows on both sides to fill the list whichever way it scrolls to the row.
    const int room = viewport()->height();
    measureRow(row);
    for (int r = row - 1, y = 0; r >= 0 && y < room; --r) {
        measureRow(r);
        y += rowHeight(r);
    }
    for (int r = row + 1, y = rowHeight(row); r < m_model.rowCount() && y < room; ++r) {
        measureRow(r);
        y += rowHeight(r);
    }
}

void ListBox::measurePendingSlice()
{
    // A few milliseconds at a time keep the program answering while a long list is measured.
    QElapsedTimer slice;
    slice.start();
    for (int r = 0; r < int(m_unmeasured.size()) && m_pending > 0 && slice.elapsed() < 4; ++r)
        measureRow(r);
    if (m_pending > 0)
        m_measureLater.start();
}

void ListBox::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (index.isValid() && m_pending > 0 && isVisible()) {
        settleLayout();
        measureRowsAround(index.row());
    }
    QTableView::scrollTo(index, hint);
}

bool ListBox::viewportEvent(QEvent *event)
{
    // The viewport narrows when the scroll bar appears: the columns follow.
    if (event->type() == QEvent::Resize)
        applyColumnWidths();
    // Rows in sight not measured yet (the list was scrolled, or painted
    // before the posted measure) are measured before they are painted; the
    // others follow while the program is idle.
    if (event->type() == QEvent::Paint && m_pending > 0) {
        settleLayout();
        measureRowsInSight();
        if (m_pending > 0)
            m_measureLater.start();
    }
    return QTableView::viewportEvent(event);
}

void ListBox::applyColumnWidths()
{
    const std::vector<double> percents = m_model.columnPercents();
    const int total = viewport()->width();
    bool changed = false;
    {
        // The table answers a new column width with a repaint a moment later,
        // a second paint when the widths change just before the list is painted.
        const QSignalBlocker quiet(horizontalHeader());
        for (int c = 0; c < static_cast<int>(percents.size()); ++c) {
            const int width = TextUtil::toInt(total * percents[c] / 100.0);
            if (columnWidth(c) != width) {
                setColumnWidth(c, width);
                changed = true;
            }
        }
    }
    if (!changed)
        return;
    // What the table would have done a moment later, at once.
    updateGeometries();
    viewport()->update();
    // Wrapped text needs other heights in other widths.
    markAllRows();
}

void ListBox::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        markAllRows();
}

void ListBox::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    if (m_pending > 0) {
        viewport()->update();
        postMeasure();
    }
}
