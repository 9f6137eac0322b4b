#pragma once

#include <QObject>
#include <functional>

class QTableView;

// Hands a list's left clicks to a handler with the cell's row, column and
// the x position inside the cell, before the list acts on them. A handler
// that returns true consumes the click: the list does not select the row.
class CellClicks : public QObject
{
public:
    using Handler = std::function<bool(int row, int column, int x)>;

    CellClicks(QTableView *list, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableView *m_list;
    // Kept apart: the list may already be half destroyed when its viewport
    // sends its last events.
    QWidget *m_viewport;
    Handler m_handler;
};
