#pragma once

#include "core/listmodel.h"

#include <QTableView>

// Shows a ListModel: percent column widths, the heading row, one selectable
// row. Every change of the selected row, by the user or by setListIndex,
// reaches the list's handler through changed().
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

    // -1: the automatic row height.
    void setDefaultRowHeight(int pixels);
    int defaultRowHeight() const { return m_rowHeight; }

signals:
    void changed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyColumnWidths();
    void showSelection();
    void userSelected();

    ListModel m_model;
    bool m_syncing = false;
    int m_rowHeight = -1;
};

// Sets the list's row from code; its handler runs even when the row is unchanged.
inline void selectRow(ListBox *list, int row)
{
    list->setListIndex(row);
}
