#pragma once

#include "core/listmodel.h"

#include <QEvent>
#include <QTableView>
#include <QTimer>
#include <vector>

// Shows a ListModel: percent column widths, the heading row, one selectable
// row. Cells wrap their text and each row is as tall as its cells need; a
// row is measured again only when it, the column widths or the font change.
// The rows in sight, or about to come into sight, are measured at once and
// the others a few at a time while the program is idle, so that a long list
// shows as fast as a short one.
// Every change of the selected row, by the user or by setListIndex, reaches
// the list's handler through changed().
class ListBox : public QTableView
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

    ListModel &list() { return m_model; }
    const ListModel &list() const { return m_model; }

    int listIndex() const { return m_model.listIndex(); }
    // Selects row (-1: none) and always raises changed(), also for the row
    // already selected.
    void setListIndex(int row);

    // The least height of a row; -1: as tall as its text needs, nothing less.
    void setDefaultRowHeight(int pixels);
    int defaultRowHeight() const { return m_rowHeight; }

    // Rows whose height is still to be measured while the program is idle.
    bool rowsPending() const { return m_pending > 0; }

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

signals:
    void changed();

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyColumnWidths();
    void markRows(int first, int last);
    void markAllRows();
    void settleLayout();
    // Measures the row if it waits; true when its height changed.
    bool measureRow(int row);
    // True when a row's height changed.
    bool measureRowsInSight();
    void measureRowsAround(int row);
    void postMeasure();
    void measureBeforePaint();
    static QEvent::Type measureEventType();
    void measurePendingSlice();
    void showSelection();
    void userSelected();

    ListModel m_model;
    bool m_syncing = false;
    int m_rowHeight = -1;
    // One flag per row: its height is still to be measured.
    std::vector<bool> m_unmeasured;
    int m_pending = 0;
    bool m_measurePosted = false;
    QTimer m_measureLater;
};

// Sets the list's row from code; its handler runs even when the row is unchanged.
inline void selectRow(ListBox *list, int row)
{
    list->setListIndex(row);
}
