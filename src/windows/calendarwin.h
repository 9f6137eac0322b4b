#pragma once

#include "text/calendarwintexts.h"

#include <QPointer>
#include <QWidget>

class Label;
class ListBox;

// The General Roman Calendar: the fixed-date celebrations of the year with
// their ranks, and notes on the movable ones, from one localised text. One at
// a time; it is released when closed.
class CalendarWin : public QWidget, public CalendarWinTexts
{
    Q_OBJECT

public:
    static constexpr int fixedWidth = 800;

    // The open window brought to the front, or a new one, filled and shown.
    static CalendarWin *instance();
    // The open window, or nullptr; never creates one.
    static CalendarWin *openWindow();

    ListBox *calendarBox = nullptr;
    Label *Label1 = nullptr;
    bool maximized = false;

    // Rebuilds the introduction, headings, column widths and rows in the
    // interface language of the moment.
    void populateGeneralCal();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit CalendarWin(QWidget *parent = nullptr);

    static QPointer<CalendarWin> s_window;
};
