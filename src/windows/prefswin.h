#pragma once

#include "calendar/memorialindex.h"

#include <QPointer>
#include <QWidget>

class Label;
class MainWin;
class PagePanel;
class QAction;
class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolBar;
class QToolButton;

// The Options window: the user's options on four toolbar pages (General,
// Memorials, Office Structure, Updates). Every option is written into the
// global module as soon as its box changes; the main window is asked to
// rebuild its lists where an option needs it. One window at most.
class PrefsWin : public QWidget
{
    Q_OBJECT

public:
    // Pages of the page panel.
    enum Page
    {
        GeneralPage,
        MemorialsPage,
        OfficePage,
        UpdatesPage
    };

    // The open window brought to the front, or a new one over the main window.
    static PrefsWin *instance();
    // The open window, or nullptr; never creates one.
    static PrefsWin *openWindow();

    // Every text again in the interface language; no option, tick or page changes.
    void resetCaptions();
    // The toolbar's pictures for the present light or dark appearance.
    void createToolBar();

    // True from the end of the opening on: option changes reach the main window.
    bool inited = false;
    // A calendar option was clicked: the main window recomputes when this closes.
    bool resetIt = false;

    QToolBar *Toolbar11 = nullptr;
    QAction *ToolItem1 = nullptr;
    QAction *ToolItem2 = nullptr;
    QAction *ToolItem3 = nullptr;
    QAction *windowsBtn = nullptr;
    PagePanel *PagePanel1 = nullptr;
    // General.
    Label *Label1 = nullptr;
    Label *Label2 = nullptr;
    QCheckBox *showTxtBox = nullptr;
    Label *Label11 = nullptr;
    QCheckBox *coloredLBox = nullptr;
    QCheckBox *BanglaTriangleBox = nullptr;
    Label *Label6 = nullptr;
    Label *Label4 = nullptr;
    QCheckBox *epiphanyBox = nullptr;
    QCheckBox *ascensionBox = nullptr;
    QCheckBox *CorpusBox = nullptr;
    Label *Label5 = nullptr;
    QCheckBox *PriestBox = nullptr;
    Label *Label13 = nullptr;
    QToolButton *helpBtnWin = nullptr;
    // Memorials.
    QCheckBox *memorialBox = nullptr;
    Label *Label8 = nullptr;
    QListWidget *Listbox1 = nullptr;
    Label *Label10 = nullptr;
    QPushButton *untickBtn = nullptr;
    QToolButton *helpBtnWin1 = nullptr;
    // Office Structure.
    Label *Label9 = nullptr;
    QCheckBox *offReadingBox = nullptr;
    QCheckBox *complPsBox = nullptr;
    Label *Label12 = nullptr;
    QToolButton *helpBtnWin2 = nullptr;
    // Updates.
    QCheckBox *updateBox = nullptr;
    Label *Label3 = nullptr;
    Label *Label7 = nullptr;
    QPushButton *checkNowBtn = nullptr;

    // Control events.
    void Toolbar11_Action(QAction *button);
    void showTxtBox_Action(bool on);
    void coloredLBox_Action(bool on);
    void BanglaTriangleBox_Action(bool on);
    void epiphanyBox_Action(bool on);
    void ascensionBox_Action(bool on);
    void CorpusBox_Action(bool on);
    void PriestBox_Action(bool on);
    void memorialBox_Action(bool on);
    void Listbox1_CellAction(QListWidgetItem *item);
    void untickBtn_Action();
    void offReadingBox_Action(bool on);
    void complPsBox_Action(bool on);
    void updateBox_Action(bool on);
    void checkNowBtn_Action();

    // Memorials page.
    void loadMemories();
    void setTotMem();
    // Arms the main window's return to today when memorial row falls today.
    void doResetting(int row);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    explicit PrefsWin(MainWin *mainWin);
    void createControls();
    void createGeneralPage();
    void createMemorialsPage();
    void createOfficePage();
    void createUpdatesPage();
    void createToolButtons();
    void bindHandlers();
    // The opening: texts, the options' values, the first page.
    void Event_Open();
    void applyTexts();
    void applyOptionValues();
    void armTimerReset();
    QList<bool> tickedRows() const;

    QPointer<MainWin> m_mainWin;
    Module1::MemorialIndex m_memorials;
};
