#pragma once

#include "detail/banglafonts.h"
#include "detail/mainwinflags.h"
#include "detail/massrowdetail.h"
#include "detail/officerowdetail.h"
#include "detail/onlinetextlink.h"
#include "mass/mainwinmassauto.h"
#include "text/mainwinbible.h"
#include "text/mainwinscript.h"
#include "text/mainwintexts.h"
#include "widgets/radioset.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>

namespace OfficeAuto {
struct Decision;
}

class ClrCanvas;
class FaultyReporter;
class Label;
class ListBox;
class PagePanel;
class PopupMenu;
class QPushButton;
class QTextEdit;
class Timer;
class UpdateDialogs;
class WindowLayout;
class appsCanvas;
class bookCanvas;

// The main window: the Mass and Office pages with their lists, pickers,
// labels, Reset buttons, the reading-text pane and the timers that drive them.
// Positions are in the content area's coordinates, in points.
class MainWin : public QMainWindow,
                public MainWinBible,
                public MainWinScript,
                public MainWinTexts,
                public MainWinFlags,
                public MainWinMassDetail,
                public MainWinOfficeDetail,
                public MainWinOnlineLink,
                public MainWinFonts,
                public MainWinMassAuto
{
    Q_OBJECT

public:
    static constexpr int designWidth = 920;
    static constexpr int designHeight = 480;

    explicit MainWin(QWidget *parent = nullptr);
    ~MainWin() override;

    // The Manual mode window while it exists.
    QPointer<QWidget> manualModeWin;

    // ---- State of the two pages ----
    bool maximized = false;
    bool inited = false;
    bool isAuto = false;
    bool deleting = false;
    QStringList theArray;
    QImage onlinePct;
    QString mLetterYear;
    bool noPrefs = false;
    QDateTime todayDate;
    std::array<bool, 12> litYear {};
    bool isViewSundayWeek = false;
    int gloriaLen = 0;
    QColor txtColor = QColor(QRgb(0x000000));
    QString pFontName;
    int officeidx = 0;
    int pLittleHours = 0;
    int pofficehour = 0;
    int prevIdx = 0;
    int pHoursLit = 0;
    bool menuHoursInited = false;
    bool isFeast = false;
    int forcingHour = -1;

    // ---- Controls ----
    // Top bar.
    QWidget *Canvas2 = nullptr;
    RadioSet AutoManualBtn; // 0 Auto, 1 Manual
    Label *Label3 = nullptr;
    Label *Label3bis = nullptr;
    bookCanvas *Canvas6 = nullptr;
    appsCanvas *Canvas7 = nullptr;
    // Rubric row.
    ClrCanvas *CanvasClr = nullptr;
    Label *Label6 = nullptr;
    Label *Label7 = nullptr;
    PopupMenu *HoursLitMenu = nullptr;
    QWidget *Canvas5 = nullptr;
    RadioSet LectLitBtn; // 0 Mass page, 1 Office page
    // Page panel.
    PagePanel *PagePanel1 = nullptr;
    ListBox *massBox = nullptr;
    ListBox *officeBox = nullptr;
    std::array<QPushButton *, 2> resetBtn {}; // 0 Mass page, 1 Office page
    Label *Label1 = nullptr;
    Label *Label2 = nullptr;
    Label *Label1bis = nullptr;
    Label *Label2bis = nullptr;
    // Reading-text pane.
    QTextEdit *textFld = nullptr;
    PopupMenu *fontMenu = nullptr;
    PopupMenu *sizeMenu = nullptr;
    // Mass pickers (hidden).
    QWidget *Canvas3 = nullptr;
    PopupMenu *PopupMenu1 = nullptr;
    RadioSet lectBtn; // 0 Sundays, 1 Weekdays, 2 Feasts and Solemnities, 3 Memorials
    QWidget *Canvas1 = nullptr;
    RadioSet evenOddBtn; // 0 odd year, 1 even year
    // Office pickers (off the content area).
    QWidget *Canvas4 = nullptr;
    PopupMenu *LitPopupMenu1 = nullptr;
    RadioSet HourBtn; // 0 Lauds, 1 little Hours, 2 Vespers, 3 Office of Readings, 4 Compline, 5 Invitatory
    PopupMenu *LHmenu = nullptr;
    PopupMenu *evenOddMenu = nullptr;
    // Scratch list.
    ListBox *extraBox = nullptr;
    // Timers.
    Timer *Timer1 = nullptr;
    Timer *TimerCheckUpdates = nullptr;
    Timer *TimerToday = nullptr;
    Timer *TimerTable = nullptr;
    Timer *TimerCalendar = nullptr;
    Timer *TimerReset = nullptr;
    Timer *TimerKelvadDoc = nullptr;
    Timer *TimerTops = nullptr;

    // The content area, in which every position is given.
    QWidget *content() const { return m_content; }
    // A control's place in the content area's coordinates.
    QRect windowRect(const QWidget *control) const;
    // Moves a control from code; the new place holds when the window is resized.
    void setLeft(QWidget *control, int left);
    void setTop(QWidget *control, int top);
    void setWidth(QWidget *control, int width);
    void setHeight(QWidget *control, int height);
    // Anchors a control to other edges of its container from now on.
    void setAnchors(QWidget *control, int anchors);

    // ---- Window events ----
    void Event_Open();
    bool Event_CancelClose();
    void Event_Paint();
    void Event_Maximize();
    void Event_Restore();
    // Live resizing and its end.
    void Event_Resizing();

    // ---- Pages, Reset buttons, Auto mode ----
    void LectLitBtn_Action(int index);
    void PagePanel1_Change();
    void resetBtn_Open(int index);
    void resetBtn_Action(int index);
    void doClickReset();
    void TimerReset_Action();
    void setWelcome();

    // ---- Calendar ----
    // The season of moment d, a TideIndex; always leaves the picker guard set.
    int ResetSolemnitySeason(const QDateTime &d);

    // ---- Colours and captions ----
    void setAreaBackClr();
    void Label3_Open(Label *label);
    void Label6_Open();
    void resetCaptions(bool reset);

    // ---- Picture buttons ----
    void Canvas6_Open();
    void Canvas7_Open();
    void Canvas6_MouseUp(int x, int y);
    void Canvas7_MouseUp(int x, int y);

    // ---- Handlers and services of the list subsystems ----
    void Timer1_Action();
    void TimerCheckUpdates_Action();
    void TimerToday_Action();
    void TimerTable_Action();
    void TimerCalendar_Action();
    void TimerKelvadDoc_Action();
    void TimerTops_Action();
    void AutoManualBtn_Open(int index);
    void AutoManualBtn_Action(int index);
    // Opens the Manual Mode picker beside the window and empties both pages.
    void showManualMode();
    void massBox_Change();
    void officeBox_Change();
    void sizeMenu_Open();
    void sizeMenu_Change();
    void fontMenu_Open();
    void fontMenu_Change();
    void PopupMenu1_Open();
    void PopupMenu1_Change();
    void lectBtn_Open(int index);
    void lectBtn_Action(int index);
    void Canvas1_Open();
    void evenOddBtn_Open(int index);
    void evenOddBtn_Action(int index);
    void LitPopupMenu1_Open();
    void LitPopupMenu1_Change();
    void HourBtn_Open(int index);
    void HourBtn_Action(int index);
    void LHmenu_Open();
    void LHmenu_Change();
    void evenOddMenu_Open();
    void evenOddMenu_Change();
    void HoursLitMenu_Open();
    void HoursLitMenu_Change();
    void ResetAuto();
    void ResetAutoLit();
    // ---- Mass lists ----
    void setMainMenu();
    void SetHeaders(int kind);
    void SetTideTags(int kind);
    void populateSaints();
    void populateMemories();
    void fillExtraBox(const QDateTime &d);
    // ---- Office of Readings, Invitatory and Compline lists ----
    // The Office of Readings of the season picked in LitPopupMenu1, of the
    // feasts and solemnities, of the memorials: table and titles as the picker holds them.
    void populateMatins(const QString &table, const QString &titles);
    void populateMatinsSolemn(const QString &table, const QString &titles);
    void populateMatinsCommonLit(const QString &table, const QString &titles);
    // Build their list and, unless a whole list is browsed, select today's row.
    void populateInvitatory();
    void populateCompline(const QString &table, const QString &weekdayLabels);
    // A View-menu pick of a whole Mass list, codes 0 to 11.
    void setLitYear(int code);
    void setOfficeYear(int index);
    // ---- Office day-Hours list ----
    // Rebuilds the Office list of the list picker's row and the Hour shown from
    // its day-Hours reading table and title lines.
    void populate(const QString &table, const QString &titles);
    // Today's row in the Sunday or weekday list just built; d absent: now.
    void returnDateSunday(int season);
    void returnDateWeek(int season, ListBox *box, const QDateTime &d = {});
    void setMainMenuLit();
    void setHourLitMenu();
    // ---- Office pickers and automatic selection ----
    void SetLitTideTags(int hour);
    void SetLitHeaders(int hour);
    void resetMiniMenu();
    void SetClock(const OfficeAuto::Decision &decision);
    void doForceCompline();
    // Keeps part 1 or 2 of every two-part cell of a row of the Office list.
    void setTheData(int row, int part);
    void clearCanvasRubrics();
    void returnColor(int season);
    void showHideBible();
    void linkToOrisona(int row);
    bool massBox_CellClick(int row, int column, int x);
    bool officeBox_CellClick(int row, int column, int x);
    void textFld_Open();
    bool textFld_MouseDown(Qt::MouseButton button);
    void executeHelp(int page);
    void showPrefsWin();
    // An update check; showMsg: the user asked for it (the Help menu, the
    // Options window) and hears every outcome.
    void doCheckUpdates(bool showMsg);
    // The update check's dialogs, once a check has run.
    UpdateDialogs *updates() const { return m_updates; }
    // The date line's text of a moment, in the interface language.
    QString dateText(const QDateTime &moment) const;
    // Reassigns a list's selected row so that its handler runs again.
    static void reselect(ListBox *list);
    // The date line of a page: "---" while its Reset button is enabled, else today's date.
    void setDateLine(int page);
    // The Bible text for the first fill when it is to be shown and not yet
    // loaded; a failed load is told once and leaves the option off.
    void loadBibleForFill();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void clearForSaintsList();
    void createControls();
    void createTopBarAndRubrics();
    void createPagePanel();
    void createTextPane();
    void createMassPickers();
    void createOfficePickers();
    void createTimers();
    void bindHandlers();
    void runControlOpens();
    // Places a control given in window coordinates on parent (default: the content area).
    void place(QWidget *control, QRect windowRect, int anchors, QWidget *parent = nullptr);
    void setRadioCaption(QRadioButton *button, const QString &caption, int designedWidth);
    // Hides the pickers of the page not shown: lying off the window is not
    // enough, a screen reader would still announce them.
    void showPagePickers();
    // Paints both lists and hands their clicks and the pane's to the handlers.
    void bindListEvents();
    // The Bible text of the selected row of list into the pane, and the
    // report of the references it lacks.
    void showMassText(int lastColumn, const QString &listTitle);
    void showOfficeText(bool officeOfReadings, const QString &listTitle);
    void applyMassRowDetail(const MassRowDetail &detail);
    // True when the Mass page's automatic selection at now differs from the
    // one last applied: another list, season or cycle, or another row.
    bool massSelectionChanged(const QDateTime &now);
    // The settings file: read when the window opens, written when it closes
    // with the window's normal (not maximised) content rectangle.
    void readPrefs();
    void writePrefs(const QRect &windowGeometry);
    // A failure the user must know of; the window goes on working. While the
    // window opens it is shown once the window is up.
    void reportProblem(const QString &text);
    // Today's row of an automatic decision in the Office list just built.
    void applyOfficeToday(const OfficeAuto::Decision &decision);
    // The Office list of the list menu's row, built again for the Hour shown.
    void rebuildOfficeList();
    // Selects a row of the Office list again after a rebuild, when it exists.
    void reselectOfficeRow(int row);
    // The Office page's date line shows today unless it shows another date.
    void writeOfficeDateLine();

    QWidget *m_content = nullptr;
    std::unique_ptr<WindowLayout> m_layout;
    FaultyReporter *m_faultyReporter = nullptr;
    // The window's close has begun: nothing more may open on it.
    bool m_closing = false;
    // What the settings file held after its last known field, written back.
    QByteArray m_laterSettings;
    // A failed write of the settings file was told: it is not told again at
    // close when the file could not be written at the first start either.
    bool m_prefsWriteFailureTold = false;
    UpdateDialogs *m_updates = nullptr;
    // The Mass page's automatic selection last applied, and its moment.
    MassAutoDecision m_massShown;
    QDateTime m_massShownAt;
    // The moment of the clock watch's previous tick.
    QDateTime m_lastTick;
};
