/*
 * Builds the main window in a fixed sequence: the shared menu bar with this window's commands, a
 * content widget at the design size, a WindowLayout over that widget, then the controls, their
 * connections, an event filter on the content, and finally each control's Open handler. Every
 * geometry call takes a rectangle and AnchorLayout edge flags and goes through m_layout; place,
 * windowRect and the set methods only forward to it. Many controls are created hidden or disabled
 * here, and the Open handlers and connected slots carry them from that starting state.
 */
#include "mainwin.h"

#include "core/module1options.h"
#include "menus/mainmenubar.h"
#include "menus/mainwinmenus.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "widgets/anchorlayout.h"
#include "widgets/clrcanvas.h"
#include "widgets/fontsize.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/picturebutton.h"
#include "widgets/pictures.h"
#include "widgets/popupmenu.h"
#include "widgets/taborder.h"
#include "widgets/timer.h"
#include "widgets/windowlayout.h"
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Short names for the AnchorLayout edge flags, combined with | in the place calls; controls placed
// inside a canvas pass 0, no flag at all.
constexpr int L = AnchorLayout::Left;
constexpr int T = AnchorLayout::Top;
constexpr int R = AnchorLayout::Right;
constexpr int B = AnchorLayout::Bottom;

// The page panel's place in the window; its pages share its coordinates.
constexpr QRect pagePanelRect(-3, 51, 927, 218);

// "System" and "SmallSystem": the interface font, and the same at the small
// size the window's compact controls were laid out for.
QFont systemFont(int points = 0)
{
    return sizedFont(QApplication::font(), points);
}

QFont smallSystemFont()
{
    // The application font at a fixed 11 points, whatever size the application font itself has.
    return sizedFont(QApplication::font(), 11);
}

// A default argument is evaluated at each call, so every radio or popup built without a font gets
// the application font as it is at that moment.
QRadioButton *radio(QWidget *parent, const QString &caption, const QFont &font = systemFont())
{
    auto *button = new QRadioButton(caption, parent);
    button->setFont(font);
    return button;
}

Label *label(QWidget *parent, const QString &caption, const QFont &font)
{
    auto *l = new Label(parent);
    l->setFont(font);
    l->setCaption(caption);
    return l;
}

PopupMenu *popup(QWidget *parent, const QFont &font = systemFont())
{
    auto *menu = new PopupMenu(parent);
    menu->setFont(font);
    return menu;
}

QWidget *canvas(QWidget *parent)
{
    // A bare child widget that serves only as a parent grouping radio buttons or pickers, and is
    // placed like any other control.
    auto *c = new QWidget(parent);
    c->setAttribute(Qt::WA_TranslucentBackground);
    return c;
}

} // namespace

MainWin::MainWin(QWidget *parent)
    : QMainWindow(parent)
{
    // Properties whose initial value is not empty.
    theArray.clear();
    litYear.fill(false);
    forcingHour = -1;

    // The shared menu bar first, with this window's commands.
    MainMenuBar *bar = MainMenuBar::instance();
    // The window takes the one shared bar before addMenuHandlers adds this window's commands to
    // it.
    setMenuBar(bar);
    MainWinMenus::addMenuHandlers(*this, *bar);

    // Window settings.
    setWindowTitle(QStringLiteral("Tamberlo"));
    setWindowIcon(Pictures::picture(QStringLiteral("app66win")));
    m_content = new QWidget(this);
    // Width cannot go below designWidth, while the height can shrink to 400.
    m_content->setMinimumSize(designWidth, 400);
    m_content->setMaximumSize(32000, 32000);
    setCentralWidget(m_content);
    m_content->resize(designWidth, designHeight);
    // The menu bar's preferred height is added so that the content below it keeps designHeight;
    // with a 24-pixel bar, a design height of 500 gives a 524-pixel window.
    resize(designWidth, designHeight + bar->sizeHint().height());
    WindowPlacement::centreOnMainScreen(this);
    // The layout is made once the content has its design size, and before the first place call,
    // all of which go through it.
    m_layout = std::make_unique<WindowLayout>(m_content, QSize(designWidth, designHeight));

    onlinePct = setTrianglePct();
    createControls();
    // List connections come after createControls, which makes the lists, and the Open handlers run
    // last, once every control exists and every handler is connected.
    bindListEvents();
    m_content->installEventFilter(this);
    runControlOpens();
}

MainWin::~MainWin() = default;

void MainWin::place(QWidget *control, QRect windowRect, int anchors, QWidget *parent)
{
    m_layout->place(control, windowRect, anchors, parent);
}

QRect MainWin::windowRect(const QWidget *control) const
{
    return m_layout->windowRect(control);
}

void MainWin::setLeft(QWidget *control, int left)
{
    m_layout->setLeft(control, left);
}

void MainWin::setTop(QWidget *control, int top)
{
    m_layout->setTop(control, top);
}

void MainWin::setWidth(QWidget *control, int width)
{
    m_layout->setWidth(control, width);
}

void MainWin::setHeight(QWidget *control, int height)
{
    m_layout->setHeight(control, height);
}

void MainWin::setAnchors(QWidget *control, int anchors)
{
    m_layout->setAnchors(control, anchors);
}

void MainWin::createControls()
{
    // Built in an order that puts every parent before its controls and keeps
    // the stacking of overlapping controls.
    createTimers();
    // A five-column list with no scroll bars, placed at a negative x and hidden at once; it is
    // also left out of the tab order set in bindHandlers.
    extraBox = new ListBox(m_content);
    extraBox->list().setColumnCount(5);
    extraBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    extraBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(extraBox, { -130, 493, 102, 74 }, L | T);
    extraBox->hide();

    createTopBarAndRubrics();
    createTextPane();
    createMassPickers();
    createOfficePickers();
    createPagePanel();
    showPagePickers();

    Canvas5 = canvas(m_content);
    place(Canvas5, { 300, 28, 320, 24 }, L | T);
    // RadioSet indices follow the order of add: LectLitBtn 0 is the kMass caption and 1 the
    // kLitHor caption.
    LectLitBtn.add(radio(Canvas5, MainWinTexts::kMass(QString())));
    place(LectLitBtn[0], { 393, 30, 64, 20 }, L | T, Canvas5);
    LectLitBtn.add(radio(Canvas5, MainWinTexts::kLitHor(QString())));
    place(LectLitBtn[1], { 463, 30, 70, 20 }, L | T, Canvas5);

    // It shares the row of the chip and the Gloria label (x 2 to 128 covers the chip from 5 and
    // the Gloria label from 58); made after them, it stacks above them whenever it is shown.
    HoursLitMenu = popup(m_content, smallSystemFont());
    place(HoursLitMenu, { 2, 31, 126, 20 }, L | T);
    HoursLitMenu->hide();

    Label3bis = label(m_content, QStringLiteral("Untitled"), systemFont(22));
    Label3bis->setAlignment(Qt::AlignCenter);
    place(Label3bis, { 274, 2, 480, 28 }, L | T | R);
    Label3bis->hide();

    Canvas6 = new bookCanvas(m_content);
    place(Canvas6, { 874, 4, 22, 20 }, T | R);
    Canvas7 = new appsCanvas(m_content);
    place(Canvas7, { 898, 4, 20, 20 }, T | R);

    // Both menus lie at y 253, inside the page panel's rectangle (51 to 269); created after the
    // panel, they stack above it as later siblings.
    sizeMenu = popup(m_content, smallSystemFont());
    place(sizeMenu, { 868, 253, 46, 20 }, T | R);
    fontMenu = popup(m_content, smallSystemFont());
    fontMenu->setToolTip(MainWinTexts::kBanglaCommon(QString()));
    place(fontMenu, { 766, 253, 98, 20 }, T | R);

    // Connections are made only here, after the last control exists, because bindHandlers refers
    // to controls from every group above.
    bindHandlers();
}

void MainWin::createTimers()
{
    // Only TimerTops is created in Multiple mode; all the others start Off, with intervals from 50
    // to 5000.
    Timer1 = new Timer(50, Timer::Mode::Off, this);
    TimerCheckUpdates = new Timer(5000, Timer::Mode::Off, this);
    TimerToday = new Timer(1000, Timer::Mode::Off, this);
    TimerTable = new Timer(100, Timer::Mode::Off, this);
    TimerCalendar = new Timer(100, Timer::Mode::Off, this);
    TimerReset = new Timer(50, Timer::Mode::Off, this);
    TimerKelvadDoc = new Timer(100, Timer::Mode::Off, this);
    TimerTops = new Timer(400, Timer::Mode::Multiple, this);
}

void MainWin::createTopBarAndRubrics()
{
    Label3 = label(m_content, QStringLiteral("Untitled"), systemFont(22));
    Label3->setAlignment(Qt::AlignCenter);
    place(Label3, { 220, 2, 480, 28 }, L | T | R);
    Label3->hide();

    Label6 = label(m_content, MainWinTexts::kGloria(QString()), smallSystemFont());
    place(Label6, { 58, 31, 34, 20 }, L | T);

    // The chip, the Gloria label and the Creed label sit left to right on one row (x 5, 58 and
    // 105) and are the widgets ChipDisplay writes.
    CanvasClr = new ClrCanvas(m_content);
    place(CanvasClr, { 5, 33, 44, 16 }, L | T);

    Label7 = label(m_content, MainWinTexts::kCreed(QString()), smallSystemFont());
    place(Label7, { 105, 31, 122, 20 }, L | T);

    Canvas2 = canvas(m_content);
    place(Canvas2, { -3, -3, 176, 26 }, L | T);
    // Index 0 is the kAuto caption and 1 the kManual caption, by the order of add.
    AutoManualBtn.add(radio(Canvas2, MainWinTexts::kAuto(QString()), smallSystemFont()));
    place(AutoManualBtn[0], { 3, 2, 64, 20 }, L | T, Canvas2);
    AutoManualBtn.add(radio(Canvas2, MainWinTexts::kManual(QString()), smallSystemFont()));
    place(AutoManualBtn[1], { 69, 2, 86, 20 }, L | T, Canvas2);
}

void MainWin::createTextPane()
{
    textFld = new QTextEdit(m_content);
    textFld->setReadOnly(true);
    textFld->setAcceptRichText(true);
    textFld->setFont(systemFont(18));
    textFld->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    textFld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the pane instead of typing a tab, and ClickFocus keeps Tab from landing in it,
    // which matches its absence from the tab order in bindHandlers.
    textFld->setTabChangesFocus(true);
    textFld->setFocusPolicy(Qt::ClickFocus);
    // Text can be selected only with the mouse: there is no keyboard selection and no link
    // activation.
    textFld->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette p = textFld->palette();
    p.setColor(QPalette::Text, QColor(QRgb(0x000000)));
    p.setColor(QPalette::Base, QColor(QRgb(0xFFFFFF)));
    textFld->setPalette(p);
    // The only control placed directly on the content with the bottom flag as well as the other
    // three.
    place(textFld, { -1, 272, 922, 209 }, L | T | R | B);
}

void MainWin::createMassPickers()
{
    Canvas3 = canvas(m_content);
    place(Canvas3, { -297, 20, 285, 197 }, L | T);
    // lectBtn indices are 0 Sundays, 1 Weeks, 2 Saints and 3 "Opt Memories"; they are placed from
    // the last index to the first, the same order runControlOpens follows.
    lectBtn.add(radio(Canvas3, Module1::kSundays(QString())));
    lectBtn.add(radio(Canvas3, Module1::kWeeks(QString())));
    lectBtn.add(radio(Canvas3, Module1::kSaints(QString())));
    lectBtn.add(radio(Canvas3, QStringLiteral("Opt Memories")));
    PopupMenu1 = popup(Canvas3);
    place(PopupMenu1, { -256, 58, 160, 20 }, 0, Canvas3);
    PopupMenu1->hide();
    place(lectBtn[3], { -256, 190, 180, 20 }, 0, Canvas3);
    place(lectBtn[2], { -256, 158, 180, 20 }, 0, Canvas3);
    Canvas1 = canvas(Canvas3);
    place(Canvas1, { -170, 105, 106, 60 }, 0, Canvas3);
    evenOddBtn.add(radio(Canvas1, Module1::kOdd(QString())));
    evenOddBtn.add(radio(Canvas1, Module1::kEven(QString())));
    place(evenOddBtn[1], { -158, 136, 89, 20 }, 0, Canvas1);
    place(evenOddBtn[0], { -158, 114, 89, 20 }, 0, Canvas1);
    place(lectBtn[1], { -256, 114, 90, 20 }, 0, Canvas3);
    place(lectBtn[0], { -256, 89, 146, 20 }, 0, Canvas3);
    // The even/odd choice starts disabled and hidden, and so do the four reading buttons and
    // Canvas1; PopupMenu1 was hidden when it was placed.
    for (int i = 0; i < 2; ++i) {
        evenOddBtn[i]->setEnabled(false);
        evenOddBtn[i]->hide();
    }
    for (int i = 0; i < 4; ++i)
        lectBtn[i]->hide();
    Canvas1->hide();
}

void MainWin::createOfficePickers()
{
    Canvas4 = canvas(m_content);
    place(Canvas4, { -307, 245, 295, 225 }, L | T);
    evenOddMenu = popup(Canvas4);
    place(evenOddMenu, { -216, 413, 112, 20 }, 0, Canvas4);
    LHmenu = popup(Canvas4);
    place(LHmenu, { -231, 363, 127, 20 }, 0, Canvas4);
    const QString captions[] = { MainWinTexts::kLauds(QString()), MainWinTexts::kLH(QString()),
        MainWinTexts::kVespers(QString()), MainWinTexts::kReadingCapt(QString()), MainWinTexts::kCompline(QString()),
        MainWinTexts::kInvitat(QString()) };
    // Rectangles share their index with the captions, so HourBtn i takes places[i]: the index-5
    // kInvitat button sits at y 314, above kLauds at 339.
    const QRect places[] = { { -287, 339, 86, 20 }, { -287, 364, 50, 20 }, { -287, 389, 86, 20 }, { -287, 414, 68, 20 },
        { -287, 439, 86, 20 }, { -287, 314, 117, 20 } };
    for (const QString &caption : captions)
        HourBtn.add(radio(Canvas4, caption));
    // Placed in the order 4, 3, 2, 1, 0, 5, the same order in which runControlOpens calls
    // HourBtn_Open.
    for (int i : { 4, 3, 2, 1, 0, 5 })
        place(HourBtn[i], places[i], 0, Canvas4);
    LitPopupMenu1 = popup(Canvas4);
    place(LitPopupMenu1, { -287, 282, 184, 20 }, 0, Canvas4);
}

void MainWin::createPagePanel()
{
    PagePanel1 = new PagePanel(2, pagePanelRect.size(), m_content);
    place(PagePanel1, pagePanelRect, L | T | R);
    // Each page is anchored inside a box of the panel's size, so the pages follow the panel as it
    // changes.
    for (int page = 0; page < 2; ++page)
        m_layout->anchorInside(PagePanel1->page(page), pagePanelRect.size());
    QWidget *massPage = PagePanel1->page(0);
    QWidget *officePage = PagePanel1->page(1);

    auto makeList = [](QWidget *page) {
        auto *list = new ListBox(page);
        list->list().setColumnCount(5);
        list->list().setColumnWidths(QStringLiteral("20%"));
        list->list().setHasHeading(true);
        list->list().setHeading(QString());
        list->setFont(systemFont());
        return list;
    };
    massBox = makeList(massPage);
    place(massBox, { 0, 53, 922, 189 }, L | T | R | B, massPage);
    officeBox = makeList(officePage);
    place(officeBox, { 0, 53, 922, 189 }, L | T | R | B, officePage);

    auto makeReset = [](QWidget *page) {
        auto *button = new QPushButton(Module1::kReset(QString()), page);
        button->setFont(smallSystemFont());
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    };
    auto makeDateLine = [](QWidget *page) {
        Label *l = label(page, QStringLiteral("Untitled"), systemFont());
        l->setTextColor(QColor(QRgb(0x0000FE)));
        return l;
    };
    // The page ends just below the notice line, so a notice too long for it
    // wraps or takes a smaller font; its text stops short of the font menu
    // that covers the line's right end.
    auto makeNoticeLine = [](QWidget *page) {
        Label *l = label(page, Module1::kSkippedMovedDate(QString()), systemFont());
        l->setTextColor(QColor(QRgb(0xFB0106)));
        // The label's rectangle ends at x 784 (340 + 444), and the 24-pixel right margin stops its
        // text at 760, short of the font menu's left edge at 766.
        l->setContentsMargins(0, 0, 24, 0);
        l->setFitting(true);
        return l;
    };
    // A reset button's index is its page's index, 0 for the Mass page and 1 for the office page;
    // bindHandlers passes that index to resetBtn_Action.
    resetBtn[0] = makeReset(massPage);
    place(resetBtn[0], { 8, 245, 130, 20 }, L | B, massPage);
    Label1 = makeDateLine(massPage);
    place(Label1, { 150, 245, 185, 20 }, L | B, massPage);
    Label2 = makeNoticeLine(massPage);
    place(Label2, { 340, 245, 444, 20 }, L | B, massPage);
    resetBtn[1] = makeReset(officePage);
    place(resetBtn[1], { 8, 245, 130, 20 }, L | B, officePage);
    // On the office page the notice line is made before the date line, the reverse of the Mass
    // page; their rectangles (x 150 to 335 and 340 to 784) do not overlap, so the stacking hides
    // nothing.
    Label2bis = makeNoticeLine(officePage);
    place(Label2bis, { 340, 245, 444, 20 }, L | B, officePage);
    Label1bis = makeDateLine(officePage);
    place(Label1bis, { 150, 245, 185, 20 }, L | B, officePage);
    // The first page is chosen before bindHandlers connects PagePanel::changed, so
    // PagePanel1_Change does not run for this initial choice.
    PagePanel1->setSelectedPanelIndex(0);
}

void MainWin::bindHandlers()
{
    connect(Timer1, &QTimer::timeout, this, &MainWin::Timer1_Action);
    connect(TimerCheckUpdates, &QTimer::timeout, this, &MainWin::TimerCheckUpdates_Action);
    connect(TimerToday, &QTimer::timeout, this, &MainWin::TimerToday_Action);
    connect(TimerTable, &QTimer::timeout, this, &MainWin::TimerTable_Action);
    connect(TimerCalendar, &QTimer::timeout, this, &MainWin::TimerCalendar_Action);
    connect(TimerReset, &QTimer::timeout, this, &MainWin::TimerReset_Action);
    connect(TimerKelvadDoc, &QTimer::timeout, this, &MainWin::TimerKelvadDoc_Action);
    connect(TimerTops, &QTimer::timeout, this, &MainWin::TimerTops_Action);

    connect(&AutoManualBtn, &RadioSet::action, this, &MainWin::AutoManualBtn_Action);
    connect(&LectLitBtn, &RadioSet::action, this, &MainWin::LectLitBtn_Action);
    connect(&lectBtn, &RadioSet::action, this, &MainWin::lectBtn_Action);
    connect(&evenOddBtn, &RadioSet::action, this, &MainWin::evenOddBtn_Action);
    connect(&HourBtn, &RadioSet::action, this, &MainWin::HourBtn_Action);
    // Each lambda captures its own i, so both buttons share one handler that is told which page's
    // reset was clicked.
    for (int i = 0; i < 2; ++i)
        connect(resetBtn[i], &QPushButton::clicked, this, [this, i] { resetBtn_Action(i); });

    connect(PagePanel1, &PagePanel::changed, this, &MainWin::PagePanel1_Change);
    connect(massBox, &ListBox::changed, this, &MainWin::massBox_Change);
    connect(officeBox, &ListBox::changed, this, &MainWin::officeBox_Change);
    connect(PopupMenu1, &PopupMenu::changed, this, &MainWin::PopupMenu1_Change);
    connect(LitPopupMenu1, &PopupMenu::changed, this, &MainWin::LitPopupMenu1_Change);
    connect(HoursLitMenu, &PopupMenu::changed, this, &MainWin::HoursLitMenu_Change);
    connect(LHmenu, &PopupMenu::changed, this, &MainWin::LHmenu_Change);
    connect(evenOddMenu, &PopupMenu::changed, this, &MainWin::evenOddMenu_Change);
    connect(sizeMenu, &PopupMenu::changed, this, &MainWin::sizeMenu_Change);
    connect(fontMenu, &PopupMenu::changed, this, &MainWin::fontMenu_Change);
    connect(Canvas6, &PictureButton::mouseUp, this, &MainWin::Canvas6_MouseUp);
    connect(Canvas7, &PictureButton::mouseUp, this, &MainWin::Canvas7_MouseUp);
    Label3->setTitles(massBox);
    Label3bis->setTitles(officeBox);
    // Tab order follows this list; extraBox, the text pane and the pickers on the canvases and
    // pages are not in it, apart from the lists and reset buttons.
    tabInOrder({ AutoManualBtn[0], AutoManualBtn[1], HoursLitMenu, LectLitBtn[0], LectLitBtn[1], Canvas6, Canvas7,
        massBox, officeBox, fontMenu, sizeMenu, resetBtn[0], resetBtn[1] });
}

void MainWin::runControlOpens()
{
    // Every control's Open handler runs before the window's own, in building order.
    Label3_Open(Label3);
    Label6_Open();
    textFld_Open();
    AutoManualBtn_Open(0);
    AutoManualBtn_Open(1);
    // Indices run in the same reverse order in which the buttons were placed, as they do for
    // evenOddBtn and HourBtn below.
    for (int i : { 3, 2, 1, 0 })
        lectBtn_Open(i);
    PopupMenu1_Open();
    Canvas1_Open();
    evenOddBtn_Open(1);
    evenOddBtn_Open(0);
    evenOddMenu_Open();
    LHmenu_Open();
    for (int i : { 4, 3, 2, 1, 0, 5 })
        HourBtn_Open(i);
    LitPopupMenu1_Open();
    resetBtn_Open(0);
    Label3_Open(Label2);
    resetBtn_Open(1);
    Label3_Open(Label2bis);
    HoursLitMenu_Open();
    Label3_Open(Label3bis);
    Canvas6_Open();
    Canvas7_Open();
    // The two menus on the panel's bottom row open last, after both pages' reset buttons and
    // notice lines.
    sizeMenu_Open();
    fontMenu_Open();
}
