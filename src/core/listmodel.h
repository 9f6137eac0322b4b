#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <vector>

// A list box's content without its widget: rows of cells, each cell a text
// and a tag, each row a tag, column widths in percent, a heading row and the
// selected row. The list builders fill it and tests read it; ListBox shows it.
class ListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int TagRole = Qt::UserRole + 1;

    explicit ListModel(QObject *parent = nullptr);

    void setColumnCount(int count);
    int columnCount(const QModelIndex &parent = {}) const override;
    int rowCount(const QModelIndex &parent = {}) const override;

    // Widths as "20%, 20%, ..." (one entry per column; missing ones share the rest).
    void setColumnWidths(const QString &widths);
    QString columnWidths() const { return m_widths; }
    // Each column's share of the list's width, in percent.
    std::vector<double> columnPercents() const;

    // The heading row, given and read back as the column texts joined by tabs.
    void setHeading(const QString &tabJoined);
    QString heading() const { return m_heading.join(u'\t'); }
    void setHasHeading(bool shown) { m_hasHeading = shown; }
    bool hasHeading() const { return m_hasHeading; }

    void addRow(const QStringList &cells);
    void removeAllRows();

    // Every change made while a Batch lives reaches views as one reset when
    // the outermost Batch ends, so that a view measures each row once.
    class Batch
    {
    public:
        explicit Batch(ListModel &list);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        ListModel &m_list;
    };

    // Every row keeps at least this many cells; those beyond the shown
    // columns hold per-row data that is never displayed.
    static constexpr int KeptColumns = 8;

    // Checked access: out-of-range cells read as empty and ignore writes.
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    QVariant cellTag(int row, int column) const;
    void setCellTag(int row, int column, const QVariant &tag);
    QVariant rowTag(int row) const;
    void setRowTag(int row, const QVariant &tag);

    // The selected row, -1 for none; an out-of-range row selects none.
    int listIndex() const { return m_listIndex; }
    void setListIndex(int row);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Cell
    {
        QString text;
        QVariant tag;
    };
    struct Row
    {
        std::vector<Cell> cells;
        QVariant tag;
    };

    const Cell *cellAt(int row, int column) const;
    Cell *cellAt(int row, int column);

    int m_columns = 1;
    QString m_widths;
    QStringList m_heading;
    bool m_hasHeading = false;
    std::vector<Row> m_rows;
    int m_listIndex = -1;
    int m_batchDepth = 0;
};
