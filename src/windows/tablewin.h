#pragma once

#include "text/tablewintexts.h"

#include <QPointer>
#include <QWidget>
#include <array>

class ListBox;
class QCheckBox;
class QFrame;
class QLabel;
class QToolButton;

// The table of liturgical years: the movable dates and Sunday cycles of every
// year from the current one to the last the table holds. One at a time; it
// is released when closed.
class TableWin : public QWidget, public TableWinTexts
{
    Q_OBJECT

public:
    static constexpr int fixedWidth = 828;

    // The open window brought to the front, or a new one, shown.
    static TableWin *instance();
    // The open window, or nullptr; never creates one.
    static TableWin *openWindow();

    QCheckBox *coloredLBox = nullptr;
    QFrame *Separator1 = nullptr;
    std::array<QLabel *, 11> Label {}; // Label1 to Label11
    ListBox *easterBox = nullptr;
    QToolButton *helpBtnWin2 = nullptr;
    bool maximized = false;

    // The interface language applied to the headings and title, and the table
    // computed again (also for a change of the Ascension option).
    void resetCaptions();
    // Empties the table and fills it from the clock's year to the last year.
    void populateTable(bool bangla);

    void coloredLBox_Action();
    void helpBtnWin2_Action();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit TableWin(QWidget *parent = nullptr);

    static QPointer<TableWin> s_window;
};
