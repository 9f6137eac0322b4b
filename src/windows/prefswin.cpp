/*
 * Builds and runs the Options window, where a toolbar of four exclusive checkable actions picks
 * one of four pages in a page panel. Each page is filled with controls placed at fixed pixel
 * positions. The constructor creates the controls and connects their handlers. instance() then
 * runs Event_Open, which sets texts, icons, option values and memorial ticks, and only after that
 * sets inited, so that later box changes reach the main window. s_open keeps a single window, and
 * resetCaptions and palette changes redo the texts and icons of that window.
 */
#include "prefswin.h"

#include "app/mainwin.h"
#include "core/module1options.h"
#include "mass/massmemorialindex.h"
#include "mass/memorialpicks.h"
#include "text/module1texts.h"
#include "text/prefswintexts.h"
#include "widgets/appearance.h"
#include "widgets/cutrowtips.h"
#include "widgets/fontsize.h"
#include "widgets/label.h"
#include "widgets/pagepanel.h"
#include "widgets/pictures.h"
#include "widgets/pressonreturn.h"
#include "widgets/timer.h"
#include "widgets/windowplacement.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The page panel's fixed size in pixels; the memorials list spans the full width.
constexpr int pageWidth = 510;
constexpr int pageHeight = 437;

// A guarded pointer that turns null once the window, deleted on close, is destroyed, so the next
// instance() call builds a fresh window.
QPointer<PrefsWin> s_open;

// Returns the first top-level widget that is a MainWin, or nullptr; without one, instance()
// creates no window.
MainWin *applicationMainWin()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<MainWin *>(window))
            return main;
    return nullptr;
}

// Pages use absolute pixel geometry rather than layouts, so each control is reparented to its page
// and given a fixed rectangle.
void place(QWidget *control, QWidget *page, int left, int top, int width, int height)
{
    control->setParent(page);
    control->setGeometry(left, top, width, height);
}

// Explanations are in the small font; their size is set again by language.
Label *explanation(QWidget *page, int left, int top, int width, int height, bool multiLine)
{
    // The 11-pixel size set here is only the starting size; applyTexts sets these labels' size
    // again through setFontSize.
    auto *label = new Label;
    place(label, page, left, top, width, height);
    QFont small = label->font();
    small.setPixelSize(11);
    label->setFont(small);
    label->setWordWrap(multiLine);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

Label *heading(QWidget *page, int left, int top, int width, int height)
{
    auto *label = new Label;
    place(label, page, left, top, width, height);
    return label;
}

QCheckBox *checkBox(QWidget *page, int left, int top, int width, int height)
{
    auto *box = new QCheckBox;
    place(box, page, left, top, width, height);
    return box;
}

QToolButton *helpButton(QWidget *page, int left, int top)
{
    // The button and its icon share the same 19-pixel square, and auto-raise draws no frame until
    // hover.
    auto *button = new QToolButton;
    place(button, page, left, top, 19, 19);
    button->setAutoRaise(true);
    button->setIcon(Pictures::picture(QStringLiteral("helpWin1")));
    button->setIconSize(QSize(19, 19));
    pressOnReturn(button);
    return button;
}

} // namespace

PrefsWin *PrefsWin::openWindow()
{
    // Never creates or raises a window; the result is null after the window has closed.
    return s_open.data();
}

PrefsWin *PrefsWin::instance()
{
    // Creates the window only when none is open; every call, new or not, brings it to the front.
    if (!s_open) {
        MainWin *main = applicationMainWin();
        // Without a main window there is nothing to parent to or notify, so no window is made.
        if (!main)
            return nullptr;
        s_open = new PrefsWin(main);
        // The opening runs after construction so that every control already exists when texts and
        // options are applied.
        s_open->Event_Open();
    }
    WindowPlacement::bringToFront(s_open);
    return s_open.data();
}

// A window of its own that goes with the main window: it never keeps the
// program running after Exit.
PrefsWin::PrefsWin(MainWin *mainWin)
    : QWidget(mainWin, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_mainWin(mainWin)
    , m_memorials(Module1::massMemorialIndex())
{
    // Deletion on close is what clears s_open.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("prefsWin"));
    // A temporary title; Event_Open replaces it with the first page's label.
    setWindowTitle(Module1::kPrefs(QString()));
    // Controls must exist before bindHandlers connects their signals.
    createControls();
    bindHandlers();
}

void PrefsWin::createControls()
{
    // Stacks the toolbar, a separator line and the page panel with no margins or gaps.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    createToolButtons();
    layout->addWidget(Toolbar11);
    auto *Separator1 = new QFrame;
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    layout->addWidget(Separator1);

    // One page per Page value; the create*Page functions fill the pages by that index.
    PagePanel1 = new PagePanel(4, QSize(pageWidth, pageHeight));
    PagePanel1->setFixedSize(pageWidth, pageHeight);
    layout->addWidget(PagePanel1);
    createGeneralPage();
    createMemorialsPage();
    createOfficePage();
    createUpdatesPage();
    PagePanel1->setSelectedPanelIndex(GeneralPage);

    // With SetFixedSize the window takes the layout's size and cannot be resized; adjustSize
    // applies that size before centring, so the centre uses the final size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    WindowPlacement::centreOnMainScreen(this);
}

void PrefsWin::createToolButtons()
{
    Toolbar11 = new QToolBar;
    Toolbar11->setObjectName(QStringLiteral("Toolbar11"));
    Toolbar11->setMovable(false);
    Toolbar11->setFloatable(false);
    Toolbar11->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar11->setIconSize(QSize(32, 32));
    // An exclusive group keeps one page button checked at a time.
    auto *group = new QActionGroup(Toolbar11);
    group->setExclusive(true);
    const auto add = [&](const char *name) {
        // Text and icon stay empty here; applyTexts and createToolBar fill them in.
        QAction *button = Toolbar11->addAction(QString());
        button->setObjectName(QLatin1String(name));
        button->setCheckable(true);
        group->addAction(button);
        // Reachable with Tab, not only with the mouse.
        Toolbar11->widgetForAction(button)->setFocusPolicy(Qt::TabFocus);
        return button;
    };
    ToolItem1 = add("ToolItem1");
    ToolItem2 = add("ToolItem2");
    ToolItem3 = add("ToolItem3");
    // The fourth button, for the Updates page, is named "Update".
    windowsBtn = add("Update");
}

void PrefsWin::createGeneralPage()
{
    QWidget *page = PagePanel1->page(GeneralPage);
    Label1 = heading(page, 20, 15, 482, 20);
    Label2 = explanation(page, 20, 36, 482, 24, true);
    showTxtBox = checkBox(page, 168, 65, 334, 20);
    Label11 = explanation(page, 189, 86, 313, 30, true);
    coloredLBox = checkBox(page, 168, 118, 334, 20);
    BanglaTriangleBox = checkBox(page, 168, 154, 334, 20);
    Label6 = explanation(page, 189, 177, 291, 36, true);
    auto *Separator2 = new QFrame;
    Separator2->setFrameShape(QFrame::HLine);
    Separator2->setFrameShadow(QFrame::Sunken);
    place(Separator2, page, 10, 229, 490, 4);
    // Right-aligned in a 160-pixel column, the heading ends just left of the boxes at x 168.
    Label4 = heading(page, 4, 253, 160, 20);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    epiphanyBox = checkBox(page, 168, 253, 290, 20);
    ascensionBox = checkBox(page, 168, 282, 290, 20);
    CorpusBox = checkBox(page, 168, 311, 290, 20);
    Label5 = explanation(page, 171, 335, 306, 30, true);
    PriestBox = checkBox(page, 168, 375, 334, 23);
    Label13 = explanation(page, 189, 400, 313, 30, true);
    // Sits on the Epiphany box's row; bindHandlers gives it help topic 1.
    helpBtnWin = helpButton(page, 470, 252);
}

void PrefsWin::createMemorialsPage()
{
    QWidget *page = PagePanel1->page(MemorialsPage);
    memorialBox = checkBox(page, 20, 20, 371, 20);
    Label8 = heading(page, 7, 62, 269, 20);
    Listbox1 = new QListWidget;
    // Full page width from y 86; loadMemories later fills it with checkable rows.
    place(Listbox1, page, 0, 86, pageWidth, 318);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tellCutRowsInFull(Listbox1);
    // The buddy sends the heading's shortcut focus to the list.
    Label8->setBuddy(Listbox1);
    Label10 = explanation(page, 7, 407, 290, 20, false);
    untickBtn = new QPushButton;
    place(untickBtn, page, 403, 407, 101, 22);
    // Stays disabled until setTotMem counts at least one tick.
    untickBtn->setEnabled(false);
    helpBtnWin1 = helpButton(page, 487, 4);
}

void PrefsWin::createOfficePage()
{
    QWidget *page = PagePanel1->page(OfficePage);
    // Up to the help button's row: the text is long in every language.
    Label9 = explanation(page, 16, 8, 484, 334, true);
    offReadingBox = checkBox(page, 20, 346, 470, 20);
    complPsBox = checkBox(page, 20, 384, 470, 20);
    // Its text follows the complementary psalmody option and is switched by complPsBox_Action.
    Label12 = explanation(page, 41, 405, 449, 20, false);
    helpBtnWin2 = helpButton(page, 487, 4);
}

void PrefsWin::createUpdatesPage()
{
    QWidget *page = PagePanel1->page(UpdatesPage);
    updateBox = checkBox(page, 31, 29, 440, 20);
    Label3 = explanation(page, 50, 52, 212, 72, true);
    checkNowBtn = new QPushButton;
    place(checkNowBtn, page, 276, 52, 120, 22);
    Label7 = explanation(page, 50, 130, 423, 66, true);
}

void PrefsWin::bindHandlers()
{
    // actionTriggered passes the clicked action, which Toolbar11_Action maps to a page index.
    connect(Toolbar11, &QToolBar::actionTriggered, this, &PrefsWin::Toolbar11_Action);
    connect(showTxtBox, &QCheckBox::toggled, this, &PrefsWin::showTxtBox_Action);
    connect(coloredLBox, &QCheckBox::toggled, this, &PrefsWin::coloredLBox_Action);
    connect(BanglaTriangleBox, &QCheckBox::toggled, this, &PrefsWin::BanglaTriangleBox_Action);
    connect(epiphanyBox, &QCheckBox::toggled, this, &PrefsWin::epiphanyBox_Action);
    connect(ascensionBox, &QCheckBox::toggled, this, &PrefsWin::ascensionBox_Action);
    connect(CorpusBox, &QCheckBox::toggled, this, &PrefsWin::CorpusBox_Action);
    connect(PriestBox, &QCheckBox::toggled, this, &PrefsWin::PriestBox_Action);
    connect(memorialBox, &QCheckBox::toggled, this, &PrefsWin::memorialBox_Action);
    // itemChanged fires on any item change, checks included; the fill and untick-all code block
    // signals, so only the user's ticks arrive here.
    connect(Listbox1, &QListWidget::itemChanged, this, &PrefsWin::Listbox1_CellAction);
    connect(untickBtn, &QPushButton::clicked, this, &PrefsWin::untickBtn_Action);
    connect(offReadingBox, &QCheckBox::toggled, this, &PrefsWin::offReadingBox_Action);
    connect(complPsBox, &QCheckBox::toggled, this, &PrefsWin::complPsBox_Action);
    connect(updateBox, &QCheckBox::toggled, this, &PrefsWin::updateBox_Action);
    connect(checkNowBtn, &QPushButton::clicked, this, &PrefsWin::checkNowBtn_Action);
    const auto help = [this](int topic) {
        // The main window is checked on each click because the guarded pointer may have gone null
        // since binding.
        if (m_mainWin)
            m_mainWin->executeHelp(topic);
    };
    // Help topics 1 to 3 belong to the General, Memorials and Office pages; the Updates page has
    // no help button.
    connect(helpBtnWin, &QToolButton::clicked, this, [help] { help(1); });
    connect(helpBtnWin1, &QToolButton::clicked, this, [help] { help(2); });
    connect(helpBtnWin2, &QToolButton::clicked, this, [help] { help(3); });
}

void PrefsWin::Event_Open()
{
    // Texts come first, so that Label12 and the others are set before the option values start
    // firing actions.
    applyTexts();
    createToolBar();
    // Giving the boxes their options runs their actions before the window
    // counts as open: they store the option and leave the main window be.
    applyOptionValues();
    // The ticks come from pOptMemories after the option values are in place.
    loadMemories();
    // Selects the first ticked memorial and scrolls it to the top; with no tick the list stays
    // unselected at the top.
    for (int row = 0; row < Listbox1->count(); ++row) {
        if (Listbox1->item(row)->checkState() == Qt::Checked) {
            Listbox1->setCurrentRow(row);
            Listbox1->scrollToItem(Listbox1->item(row), QAbstractItemView::PositionAtTop);
            break;
        }
    }
    // Set only after the whole setup, so from here on a box change can reach the main window.
    inited = true;
    // setChecked does not emit actionTriggered, so the page and title are set directly below.
    ToolItem1->setChecked(true);
    PagePanel1->setSelectedPanelIndex(GeneralPage);
    setWindowTitle(ToolItem1->text());
}

void PrefsWin::applyOptionValues()
{
    showTxtBox->setChecked(Module1::options.pBanglaTxt);
    coloredLBox->setChecked(Module1::options.pClrList);
    BanglaTriangleBox->setChecked(Module1::options.pBanglaTriangle);
    epiphanyBox->setChecked(Module1::options.pEpiphany);
    ascensionBox->setChecked(Module1::options.pAscension);
    CorpusBox->setChecked(Module1::options.pCorpusDom);
    PriestBox->setChecked(Module1::options.pPriest);
    memorialBox->setChecked(Module1::options.pMemoryOpt);
    offReadingBox->setChecked(Module1::options.pReadingTime);
    complPsBox->setChecked(Module1::options.pComplementPs);
    updateBox->setChecked(Module1::options.pCheckUpdate);
}

void PrefsWin::applyTexts()
{
    // Every text below is taken in the present interface language.
    const QString l = Module1::options.lang();
    using namespace PrefsWinTexts;
    BanglaTriangleBox->setText(kBanlaTriangle(l));
    showTxtBox->setText(Module1::kShowTxt(l));
    epiphanyBox->setText(Module1::kEpiphany(l));
    ascensionBox->setText(Module1::kAscension(l));
    CorpusBox->setText(Module1::kCorpusDom(l));
    PriestBox->setText(kPriest(l));
    updateBox->setText(kCheckAtLaunch(l));
    complPsBox->setText(kComplemPs(l));
    offReadingBox->setText(kOffReadTime(l));
    checkNowBtn->setText(kCheckNow(l));
    coloredLBox->setText(Module1::kMultiClr(l));
    memorialBox->setText(kApplyPartial(l));
    untickBtn->setText(kUntickAll(l));

    Label1->setCaption(kInterfaceLang(l));
    Label2->setCaption(kInterfaceLangExpl(l));
    Label3->setCaption(kCheckExpl(l));
    Label4->setCaption(kMovable(l));
    Label5->setCaption(kMovableExpl(l));
    Label6->setCaption(kRedTriangleExpl(l));
    Label7->setCaption(kUpdateExpl(l));
    Label8->setCaption(kOptCelebrations(l));
    Label9->setCaption(kOfficeStructure(l));
    Label11->setCaption(kShowTxtExpl(l));
    // Chooses between two texts from the stored option, because the box's own action is not run
    // again on a language change.
    Label12->setCaption(Module1::options.pComplementPs ? kMediumYes(l) : kMediumNo(l));
    Label13->setCaption(kPriestExpl(l));
    // In Bangla mode the explanations take the configured text size; otherwise 0 is passed.
    const int size = Module1::banglaMode() ? Module1::options.pTxtSize : 0;
    for (Label *label : { Label2, Label3, Label5, Label6, Label7, Label9, Label10, Label11, Label12, Label13 })
        setFontSize(label, size);
    // The headings stand a point lower in Bangla.
    const int down = Module1::banglaMode() ? 1 : 0;
    // For example, in Bangla mode Label4 moves to (2, 254) and Label8 to (5, 63); these also
    // differ in x from their creation positions.
    Label4->move(2, 253 + down);
    Label8->move(5, 62 + down);

    ToolItem1->setText(Module1::kGeneral(l));
    ToolItem2->setText(kKelvad4Mass(l));
    ToolItem3->setText(kTime(l));
    windowsBtn->setText(Module1::kUpdates(l));
    const QString help = Module1::kHelp(l);
    for (QToolButton *button : { helpBtnWin, helpBtnWin1, helpBtnWin2 }) {
        button->setAccessibleName(help);
        button->setToolTip(help);
    }
    // The list's accessible name follows the heading text in each language.
    Listbox1->setAccessibleName(Label8->text());
}

void PrefsWin::resetCaptions()
{
    // The ticks are kept by key, which holds in every language.
    Module1::options.pOptMemories = MemorialPicks::keysOf(m_memorials, tickedRows());
    // loadMemories then rebuilds the rows with titles in the new language and ticks them again
    // from the keys saved above.
    applyTexts();
    loadMemories();
}

void PrefsWin::createToolBar()
{
    const bool dark = Appearance::isDark();
    // On a dark appearance the pictures are tinted white; otherwise the plain pictures are used.
    const auto icon
        = [dark](const QString &name) { return dark ? Pictures::tinted(name, Qt::white) : Pictures::picture(name); };
    ToolItem1->setIcon(icon(QStringLiteral("gearWin")));
    ToolItem2->setIcon(icon(QStringLiteral("calWin")));
    ToolItem3->setIcon(icon(QStringLiteral("clockWin")));
    windowsBtn->setIcon(icon(QStringLiteral("updateWin")));
}

void PrefsWin::Toolbar11_Action(QAction *button)
{
    const QList<QAction *> buttons { ToolItem1, ToolItem2, ToolItem3, windowsBtn };
    // indexOf gives -1 for an action not in the list, and qMax turns that into page 0, the General
    // page.
    const qsizetype page = qMax<qsizetype>(0, buttons.indexOf(button));
    setWindowTitle(buttons.at(page)->text());
    // Checks the matching button explicitly, which also covers the fallback to page 0.
    buttons.at(page)->setChecked(true);
    PagePanel1->setSelectedPanelIndex(int(page));
    // The icons are drawn again on every page switch.
    createToolBar();
}

void PrefsWin::closeEvent(QCloseEvent *event)
{
    // Calendar options only set resetIt; closing switches the main window's Timer1 to single mode
    // so the recomputation comes after the window has closed.
    if (resetIt && m_mainWin)
        m_mainWin->Timer1->setMode(Timer::Mode::Single);
    event->accept();
}

void PrefsWin::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Keeps the toolbar icons in step with light or dark palette changes.
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        createToolBar();
}
