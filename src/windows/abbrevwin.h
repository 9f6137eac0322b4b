#pragma once

#include <QPointer>
#include <QWidget>

class QTableWidget;

// The abbreviations of the 73 books of the Bible beside their names, in the
// interface language, sorted on the abbreviation. A floating window that
// keeps its height and place for the next opening.
class AbbrevWin : public QWidget
{
    Q_OBJECT

public:
    // The open window, or a new one (not yet shown).
    static AbbrevWin *instance();
    // The open window, or nullptr.
    static AbbrevWin *openWindow();

    QTableWidget *Listbox1 = nullptr;
    // The window is maximised; follows the window's state.
    bool isMax = false;

    // Title, rows, column widths and order for the interface language.
    void DoSorting();

    struct BookRow
    {
        QString abbreviation;
        QString name;
        QString sortKey;
    };
    // The rows of two "*"-separated lists, paired by position and sorted on
    // the abbreviation (in Bangla on a key with the book's number in Latin
    // digits). Lists of unequal length pair only what both hold.
    static QList<BookRow> bookRows(const QString &abbreviations, const QString &names, bool bangla);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AbbrevWin();
    void Event_Open();
    void applyColumnWidths();
    void paintRows();

    // Share of the list's width for columns 0 and 1, in percent.
    int m_firstColumn = 35;

    static QPointer<AbbrevWin> s_window;
};

namespace Module1 {

// Refills an open books-of-the-Bible window after a change of interface language.
void setInterface();

} // namespace Module1
