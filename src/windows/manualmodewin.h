#pragma once

#include "text/manualmodewintexts.h"
#include "widgets/radioset.h"

#include <QPointer>
#include <QWidget>

class Label;
class MainWin;
class PagePanel;
class PopupMenu;
class Timer;

// The Manual Mode picker: chooses any season's list, the feasts and
// solemnities or the memorials of the main window's page without a date, or
// opens the year table, the General Calendar or the documents. It computes
// nothing: every choice goes to the main window. One at a time; it is
// released when closed, and closing it returns the main window to Auto mode.
class ManualModeWin : public QWidget, public ManualModeWinTexts
{
    Q_OBJECT

public:
    // Rows of both list pickers.
    enum PickerRow
    {
        PromptRow = 0,
        FirstSeasonRow = 1,
        LastSeasonRow = 5,
        SeparatorRow1 = 6,
        SaintsRow = 7,
        MemorialsRow = 8,
        SeparatorRow2 = 9,
        CalendarRow = 10,
        TableRow = 11,
        DocumentsRow = 12,
    };
    static constexpr int designWidth = 214;
    static constexpr int designHeight = 120;

    // The open picker, or a new one (not yet shown) working on mainWin.
    static ManualModeWin *instance(MainWin *mainWin);
    // The open picker, or nullptr; never creates one.
    static ManualModeWin *openWindow();

    QPointer<MainWin> mainWin;
    // Choices reach the main window only while set: one second after opening,
    // and not during a rebuild for another language.
    bool inited = false;

    Timer *Timer1 = nullptr;
    PagePanel *PagePanel1 = nullptr;
    PopupMenu *PopupMenu1 = nullptr;
    RadioSet lectBtn; // 0 Sundays, 1 Weekdays
    QWidget *Canvas1 = nullptr;
    RadioSet evenOddBtn; // 0 odd year, 1 even year
    PopupMenu *LitPopupMenu1 = nullptr;
    Label *Label1 = nullptr;
    PopupMenu *evenOddMenu = nullptr;
    Timer *Timer2 = nullptr;

    // Fill the Mass or Office page and the title; restore: choose again what
    // prepareReset saved.
    void setMainMenu(bool restore);
    void setMainLitMenu(bool restore);
    // Rebuilds the shown page in the new interface language with its choice.
    void prepareReset();
    void doReset();

    void Timer1_Action();
    void PopupMenu1_Change();
    void lectBtn_Action(int index);
    void evenOddBtn_Action(int index);
    void LitPopupMenu1_Change();
    void evenOddMenu_Change();
    void Timer2_Action();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit ManualModeWin(MainWin *mainWin);
    void fillPickerRows(PopupMenu *menu, const QString &saints, const QString &memorials);
    QString lang() const;
    // Rows 10 to 12: the main window's timer opens that window once the
    // picker has closed and the main window is back in Auto mode.
    bool openOtherWindow(int row);

    int prevIdx = 0;
    bool prevLct0 = false;
    static QPointer<ManualModeWin> s_window;
};
