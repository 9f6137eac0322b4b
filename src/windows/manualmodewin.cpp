/*
 * A tool window owned by the main window chooses what the main window shows while Manual mode
 * lasts: page 0 drives the Mass, page 1 the Office. Both pickers share the row layout from
 * fillPickerRows, and the handlers write directly into MainWin's public widgets, flags and timers.
 * inited gates every handler. It stays false until Timer1 fires a second after opening, and
 * between prepareReset and doReset, so refilling a picker does not drive the main window. Closing
 * arms the main window's TimerReset.
 */
#include "manualmodewin.h"

#include "app/mainwin.h"
#include "calendar/clock.h"
#include "core/module1options.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "text/textutil.h"
#include "widgets/clrcanvas.h"
#include "widgets/fontsize.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

QPointer<ManualModeWin> ManualModeWin::s_window;

namespace {

// Label1's hint is grey while no Office row is chosen and black once one is.
constexpr QRgb grey = 0x808080;
constexpr QRgb black = 0x000000;

bool banglaMode()
{
    return Module1::banglaMode();
}

QFont smallSystemFont()
{
    // A copy of the application font, set to 11 points.
    QFont font = QApplication::font();
    font.setPointSize(11);
    return font;
}

// The main window's View-menu code of a season's Sundays or weekdays.
int litYearCode(int season, int kind)
{
    // season is the picker row minus one and kind is the Sundays (0) or Weekdays (1) button;
    // picker row 3 with Weekdays gives 2 * 2 + 1 = 5.
    return season * 2 + kind;
}

} // namespace

ManualModeWin *ManualModeWin::instance(MainWin *mainWin)
{
    // Without a main window and with no open picker this returns nullptr and creates nothing.
    if (!s_window && mainWin)
        s_window = new ManualModeWin(mainWin);
    return s_window;
}

ManualModeWin *ManualModeWin::openWindow()
{
    return s_window;
}

ManualModeWin::ManualModeWin(MainWin *main)
    : QWidget(main, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , mainWin(main)
{
    // A tool window owned by the main window stays in front of it.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("ManualModeWin"));
    setFixedSize(designWidth, designHeight);
    const QString l = lang();

    Timer1 = new Timer(1000, Timer::Mode::Off, this);
    Timer2 = new Timer(1000, Timer::Mode::Off, this);
    PagePanel1 = new PagePanel(2, QSize(designWidth, designHeight + 37), this);
    PagePanel1->move(0, 0);

    QWidget *massPage = PagePanel1->page(0);
    PopupMenu1 = new PopupMenu(massPage);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setGeometry(10, 12, 194, 26);
    // These captions are in the default language; Bangla mode replaces them in setMainMenu.
    const QString lectCaptions[] = { Module1::kSundays(QString()), Module1::kWeeks(QString()) };
    for (int i = 0; i < 2; ++i) {
        auto *button = new QRadioButton(lectCaptions[i], massPage);
        // Weekdays gets the wider room: its caption is the longer one.
        button->setGeometry(i == 0 ? 8 : 102, 48, i == 0 ? 92 : 110, 22);
        lectBtn.add(button);
    }
    // Canvas1 holds the Odd and Even buttons, which start disabled and are enabled only for
    // Weekdays on the last season row.
    Canvas1 = new QWidget(massPage);
    Canvas1->setGeometry(0, 76, designWidth, 30);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    const QString yearCaptions[] = { Module1::kOdd(QString()), Module1::kEven(QString()) };
    for (int i = 0; i < 2; ++i) {
        auto *button = new QRadioButton(yearCaptions[i], Canvas1);
        button->setGeometry(10 + i * 100, 4, 100, 22);
        button->setEnabled(false);
        evenOddBtn.add(button);
    }

    QWidget *officePage = PagePanel1->page(1);
    LitPopupMenu1 = new PopupMenu(officePage);
    LitPopupMenu1->setObjectName(QStringLiteral("LitPopupMenu1"));
    LitPopupMenu1->setGeometry(10, 8, 194, 26);
    Label1 = new Label(officePage);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 38, 194, 84);
    Label1->setWordWrap(true);
    Label1->setFont(smallSystemFont());
    evenOddMenu = new PopupMenu(officePage);
    evenOddMenu->setObjectName(QStringLiteral("evenOddMenu"));
    evenOddMenu->setGeometry(10, 125, 194, 26);
    // It stays disabled until Timer2 finds the main window's fourth hour button checked.
    evenOddMenu->setEnabled(false);

    // The controls' open handlers.
    choose(lectBtn, Clock::instance().now().date().dayOfWeek() == Qt::Sunday ? 0 : 1);
    if (banglaMode()) {
        evenOddBtn[0]->setText(Module1::kOdd(l));
        evenOddBtn[1]->setText(Module1::kEven(l));
        Label1->setCaption(kOfficeReadings(l));
        // Only Bangla mode applies the saved text size to the hint.
        setFontSize(Label1, Module1::options.pTxtSize);
    } else {
        Label1->setCaption(kOfficeReadings(l));
    }
    // A longer translation of the hint takes a smaller font rather than lose its end.
    Label1->setFitting(true);
    Label1->setTextColor(QColor(grey));
    // Row 0 is Odd and row 1 is Even, the same order as the main window's evenOddMenu, whose index
    // setMainLitMenu copies.
    evenOddMenu->addRow(Module1::kOdd(l));
    evenOddMenu->addRow(Module1::kEven(l));

    connect(Timer1, &QTimer::timeout, this, &ManualModeWin::Timer1_Action);
    connect(Timer2, &QTimer::timeout, this, &ManualModeWin::Timer2_Action);
    connect(PopupMenu1, &PopupMenu::changed, this, &ManualModeWin::PopupMenu1_Change);
    connect(&lectBtn, &RadioSet::action, this, &ManualModeWin::lectBtn_Action);
    connect(&evenOddBtn, &RadioSet::action, this, &ManualModeWin::evenOddBtn_Action);
    connect(LitPopupMenu1, &PopupMenu::changed, this, &ManualModeWin::LitPopupMenu1_Change);
    connect(evenOddMenu, &PopupMenu::changed, this, &ManualModeWin::evenOddMenu_Change);

    // Open: the main window stops following the clock while Manual mode lasts,
    // and hears the picker only a second from now.
    Timer1->setMode(Timer::Mode::Single);
    mainWin->TimerToday->setMode(Timer::Mode::Off);
}

QString ManualModeWin::lang() const
{
    return Module1::options.lang();
}

void ManualModeWin::fillPickerRows(PopupMenu *menu, const QString &saints, const QString &memorials)
{
    const QString l = lang();
    menu->removeAllRows();
    menu->addRow(kSelect(l));
    // One row follows for each '*'-separated tide, so the number of tides moves every row after
    // them.
    for (const QString &tide : Module1::kTides(l).split(u'*'))
        menu->addRow(tide);
    menu->addSeparator();
    menu->addRow(saints);
    menu->addRow(memorials);
    menu->addSeparator();
    menu->addRow(Module1::kGeneralCalendar(l));
    menu->addRow(Module1::kTableWin(l));
    menu->addRow(Module1::kIntroLectionary(l));
}

void ManualModeWin::Timer1_Action()
{
    inited = true;
}

void ManualModeWin::closeEvent(QCloseEvent *event)
{
    // The main window goes back to Auto mode once the picker has gone.
    if (mainWin)
        mainWin->TimerReset->setMode(Timer::Mode::Single);
    event->accept();
}

void ManualModeWin::prepareReset()
{
    // The visible page decides which picker's state is saved, and only the Mass page keeps the
    // Sundays choice; inited is cleared before the refill so it does not act.
    if (PagePanel1->selectedPanelIndex() == 1) {
        prevIdx = LitPopupMenu1->listIndex();
        inited = false;
        setMainLitMenu(true);
    } else {
        prevIdx = PopupMenu1->listIndex();
        prevLct0 = lectBtn[0]->isChecked();
        inited = false;
        setMainMenu(true);
    }
}

void ManualModeWin::doReset()
{
    // inited is set before the restoring calls, so any handlers they trigger are not gated off.
    inited = true;
    if (PagePanel1->selectedPanelIndex() == 1) {
        LitPopupMenu1->setListIndex(prevIdx);
    } else {
        choose(lectBtn, prevLct0 ? 0 : 1);
        PopupMenu1->setListIndex(prevIdx);
    }
}

bool ManualModeWin::openOtherWindow(int row)
{
    // Only the calendar, table and documents rows map to a timer of the main window; any other row
    // returns false, so the caller goes on.
    Timer *timer = row == CalendarRow ? mainWin->TimerCalendar
        : row == TableRow             ? mainWin->TimerTable
        : row == DocumentsRow         ? mainWin->TimerKelvadDoc
                                      : nullptr;
    if (!timer)
        return false;
    timer->setMode(Timer::Mode::Single);
    // Closing also runs closeEvent, which arms TimerReset.
    close();
    return true;
}

// ---- Mass page ----

void ManualModeWin::setMainMenu(bool restore)
{
    const QString l = lang();
    // The Mass picker titles its memorials row with the optional-memorials text.
    fillPickerRows(PopupMenu1, Module1::kSaints(l), Module1::kOptMemoriesTitle(l));
    {
        // Clearing the selection while blocked does not reach PopupMenu1_Change.
        const QSignalBlocker quiet(PopupMenu1);
        PopupMenu1->setCurrentIndex(-1);
    }
    if (banglaMode()) {
        lectBtn[0]->setText(Module1::kSundays(l));
        lectBtn[1]->setText(Module1::kWeeks(l));
        evenOddBtn[0]->setText(Module1::kOdd(l));
        evenOddBtn[1]->setText(Module1::kEven(l));
    }
    // An even year checks Even (index 1), an odd year checks Odd (index 0).
    choose(evenOddBtn, Clock::instance().now().date().year() % 2 == 0 ? 1 : 0);
    // The title adds the text of the main window's first LectLitBtn.
    setWindowTitle(Module1::kManualMode(l) + QStringLiteral(" - ") + mainWin->LectLitBtn[0]->text());
    if (restore)
        doReset();
    else
        PopupMenu1->setListIndex(PromptRow);
}

void ManualModeWin::PopupMenu1_Change()
{
    // The list-kind buttons are disabled on every change, even before inited, and re-enabled below
    // only for season rows.
    lectBtn[0]->setEnabled(false);
    lectBtn[1]->setEnabled(false);
    if (!inited || !mainWin)
        return;
    MainWin &main = *mainWin;
    const int r = PopupMenu1->listIndex();
    const auto setYearButtons = [this](bool enabled) {
        evenOddBtn[0]->setEnabled(enabled);
        evenOddBtn[1]->setEnabled(enabled);
    };
    // A separator row sends the picker back to the prompt row.
    if (r == SeparatorRow1 || r == SeparatorRow2) {
        setYearButtons(false);
        PopupMenu1->setListIndex(PromptRow);
        return;
    }
    // The prompt row, or no selection, empties the main window's Mass display; deleting stays true
    // while its labels and rows are cleared.
    if (r <= PromptRow) {
        main.massBox->list().setHeading(QString());
        setYearButtons(false);
        main.deleting = true;
        for (Label *label : { main.Label1, main.Label2, main.Label2bis, main.Label3, main.Label3bis })
            label->setCaption(QString());
        main.massBox->list().removeAllRows();
        main.deleting = false;
        main.clearCanvasRubrics();
        main.textFld->clear();
        return;
    }
    const bool season = r <= LastSeasonRow;
    if (season) {
        lectBtn[0]->setEnabled(true);
        lectBtn[1]->setEnabled(true);
    }
    // Odd and Even are usable only with Weekdays on the last season row.
    setYearButtons(lectBtn[1]->isChecked() && r == LastSeasonRow);
    main.isViewSundayWeek = true;
    // Rows that open another window are handled before any reset, and they close this picker.
    if (openOtherWindow(r))
        return;
    if (r == SaintsRow || r == MemorialsRow) {
        // Saints sets code 10 and memorials code 11.
        main.setLitYear(r == SaintsRow ? 10 : 11);
    } else if (season) {
        // The main window takes the picker's list kind and year.
        lectBtn_Action(lectBtn.chosen());
    } else {
        // Rows that are not a season, saints or memorials do not reset the main window.
        return;
    }
    main.resetBtn[0]->setEnabled(true);
    main.resetBtn[1]->setEnabled(true);
    main.doClickReset();
    if (season) {
        // Only season rows restore the main window's colour and show its colour canvas.
        main.returnColor(main.PopupMenu1->listIndex());
        main.CanvasClr->show();
    }
    // The text field and its font and size menus are shown only when the pBanglaTxt option is set.
    main.textFld->setVisible(Module1::options.pBanglaTxt);
    main.fontMenu->setVisible(Module1::options.pBanglaTxt);
    main.sizeMenu->setVisible(Module1::options.pBanglaTxt);
    main.raise();
}

void ManualModeWin::lectBtn_Action(int index)
{
    const int r = PopupMenu1->listIndex();
    // Ignored before inited, or when the picker is on the prompt row or has no selection.
    if (!inited || !mainWin || r <= PromptRow)
        return;
    MainWin &main = *mainWin;
    main.isViewSundayWeek = true;
    // Only season rows change the main window's year; other rows just copy Odd or Even.
    if (r <= LastSeasonRow)
        main.setLitYear(litYearCode(r - 1, index));
    // The main window's Odd/Even buttons follow the picker's.
    choose(main.evenOddBtn, evenOddBtn[1]->isChecked() ? 1 : 0);
    const bool years = index == 1 && r == LastSeasonRow;
    evenOddBtn[0]->setEnabled(years);
    evenOddBtn[1]->setEnabled(years);
}

void ManualModeWin::evenOddBtn_Action(int index)
{
    if (inited && mainWin)
        choose(mainWin->evenOddBtn, index);
}

// ---- Office page ----

void ManualModeWin::setMainLitMenu(bool restore)
{
    const QString l = lang();
    QString saints = Module1::kSaints(l);
    if (!banglaMode()) {
        // A single "&" shows as such in a menu row.
        saints = TextUtil::replaceFirst(saints, QStringLiteral("&"), QStringLiteral("&&"));
        saints = TextUtil::replaceFirst(saints, QStringLiteral("&&&"), QStringLiteral("&&"));
    }
    fillPickerRows(LitPopupMenu1, saints, MainWinTexts::kMemoryTitle(l));
    {
        const QSignalBlocker quiet(LitPopupMenu1);
        LitPopupMenu1->setCurrentIndex(-1);
    }
    {
        const QSignalBlocker quiet(evenOddMenu);
        // Copying the main window's choice while blocked does not run evenOddMenu_Change.
        evenOddMenu->setCurrentIndex(mainWin->evenOddMenu->listIndex());
    }
    setWindowTitle(Module1::kManualMode(l) + QStringLiteral(" - ") + mainWin->LectLitBtn[1]->text());
    if (restore)
        doReset();
    else
        LitPopupMenu1->setListIndex(PromptRow);
}

void ManualModeWin::LitPopupMenu1_Change()
{
    // An empty picker, as during a refill, is ignored.
    if (!inited || !mainWin || LitPopupMenu1->count() == 0)
        return;
    MainWin &main = *mainWin;
    const int r = LitPopupMenu1->listIndex();
    if (r == SeparatorRow1 || r == SeparatorRow2) {
        evenOddMenu->setEnabled(false);
        LitPopupMenu1->setListIndex(PromptRow);
        return;
    }
    // The prompt row, or no selection, clears the Office display, stops Timer2 and resets and
    // disables the main window's hours menu.
    if (r <= PromptRow) {
        Label1->setTextColor(QColor(grey));
        Timer2->setMode(Timer::Mode::Off);
        evenOddMenu->setEnabled(false);
        main.officeBox->list().setHeading(QString());
        main.deleting = true;
        for (Label *label : { main.Label1, main.Label2, main.Label2bis, main.Label3, main.Label3bis })
            label->setCaption(QString());
        main.officeBox->list().removeAllRows();
        main.deleting = false;
        main.clearCanvasRubrics();
        main.menuHoursInited = false;
        main.HoursLitMenu->setListIndex(0);
        main.HoursLitMenu->setEnabled(false);
        main.textFld->clear();
        return;
    }
    if (Label1->textColor() != QColor(black))
        Label1->setTextColor(QColor(black));
    main.isViewSundayWeek = true;
    if (openOtherWindow(r))
        return;
    // Timer2 now checks the fourth hour button again and again, enabling evenOddMenu while it is
    // checked.
    Timer2->setMode(Timer::Mode::Multiple);
    main.HoursLitMenu->setEnabled(true);
    // The row minus one is passed on, for the saints and memorials rows as well as the tides.
    main.setOfficeYear(r - 1);
    main.menuHoursInited = true;
    // The current hour is set again now that menuHoursInited is true.
    main.HoursLitMenu->setListIndex(main.HoursLitMenu->listIndex());
    main.resetBtn[0]->setEnabled(true);
    main.resetBtn[1]->setEnabled(true);
    main.doClickReset();
    main.textFld->setVisible(Module1::options.pBanglaTxt);
    main.fontMenu->setVisible(Module1::options.pBanglaTxt);
    main.sizeMenu->setVisible(Module1::options.pBanglaTxt);
    main.raise();
}

void ManualModeWin::Timer2_Action()
{
    const bool readings = mainWin && mainWin->HourBtn[3]->isChecked();
    if (evenOddMenu->isEnabled() != readings)
        evenOddMenu->setEnabled(readings);
}

void ManualModeWin::evenOddMenu_Change()
{
    // The choice is passed on only while the main window's fourth hour button is checked.
    if (inited && mainWin && mainWin->HourBtn[3]->isChecked())
        mainWin->evenOddMenu->setListIndex(evenOddMenu->listIndex());
}
