/*
 * Builds and runs the single table window: a checkbox for multicolour rows, eleven heading labels
 * placed from a fixed table, a ten-column list filled from YearTable, and a help button.
 * instance() creates the window on first use, fills it through resetCaptions, and brings it
 * forward. resetCaptions refills the list and sets every text for the interface language. s_window
 * is a QPointer, so it reads null once the window deletes itself on close, and the next call
 * builds a new window. The list's painter reads the colour option at paint time, so the checkbox
 * only stores the option and asks for a repaint.
 */
#include "tablewin.h"

#include "app/mainwin.h"
#include "calendar/clock.h"
#include "calendar/yeartable.h"
#include "core/module1options.h"
#include "detail/secondarylistpaint.h"
#include "text/module1texts.h"
#include "widgets/appearance.h"
#include "widgets/fillpainter.h"
#include "widgets/fontsize.h"
#include "widgets/listbox.h"
#include "widgets/pictures.h"
#include "widgets/pressonreturn.h"
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

QPointer<TableWin> TableWin::s_window;

namespace {

// Language code handed to the text lookups: "bn" in Bangla mode, otherwise an empty QString.
QString lang(bool bangla)
{
    return bangla ? QStringLiteral("bn") : QString();
}

// Column widths in pixels, as the list shows them in percent of its width.
constexpr int columnPixels[] = { 61, 41, 100, 100, 100, 100, 90, 58, 120, 40 };
// Left margin of the list, kept on both sides. At the fixed width the list is therefore 828 - 4 =
// 824 pixels wide, and the percents below divide by 824.
constexpr int listLeft = 2;
// Top of the list, below the heading labels; resizeEvent also uses it to work out the list's
// height.
constexpr int listTop = 83;

// Place and horizontal alignment of one heading label; the constructor adds vertical centring to
// the alignment.
struct HeadingPlace
{
    int left, top, width, height;
    Qt::Alignment align;
};

// Label1 to Label11.
constexpr HeadingPlace headings[] = {
    { 0, 55, 40, 20, Qt::AlignHCenter },
    { 43, 42, 54, 40, Qt::AlignHCenter },
    { 100, 42, 87, 40, Qt::AlignHCenter },
    { 208, 55, 60, 20, Qt::AlignLeft },
    { 308, 55, 76, 20, Qt::AlignLeft },
    { 408, 55, 79, 20, Qt::AlignLeft },
    { 507, 55, 58, 20, Qt::AlignLeft },
    { 569, 55, 80, 20, Qt::AlignLeft },
    { 650, 42, 80, 40, Qt::AlignHCenter },
    { 754, 42, 50, 40, Qt::AlignHCenter },
    { 493, 40, 155, 20, Qt::AlignHCenter },
};

// Returns the first top-level widget that is a MainWin, or nullptr when none is open; in that case
// the help button does nothing.
MainWin *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<MainWin *>(w))
            return main;
    return nullptr;
}

} // namespace

TableWin *TableWin::instance()
{
    if (!s_window) {
        s_window = new TableWin;
        // The table and texts are filled before the first centring. Only a new window is centred,
        // while every call brings the window to the front.
        s_window->resetCaptions();
        WindowPlacement::centreOnMainScreen(s_window);
    }
    WindowPlacement::bringToFront(s_window);
    return s_window;
}

// Unlike instance(), this returns null after the window has been closed and deleted, and it shows
// nothing.
TableWin *TableWin::openWindow()
{
    return s_window;
}

TableWin::TableWin(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Closing deletes the window, and the deletion nulls s_window.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("tableWin"));
    // The width is locked at fixedWidth; only the height can change, down to 200 pixels.
    resize(fixedWidth, 640);
    setMinimumSize(fixedWidth, 200);
    setMaximumWidth(fixedWidth);

    coloredLBox = new QCheckBox(this);
    coloredLBox->setGeometry(7, 6, 226, 20);
    // The checkbox starts from the stored colour option; toggling it writes the option back.
    coloredLBox->setChecked(Module1::options.pTableColor);
    connect(coloredLBox, &QCheckBox::toggled, this, &TableWin::coloredLBox_Action);

    Separator1 = new QFrame(this);
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);

    // There are eleven labels, one for each entry of headings and one for each text in
    // resetCaptions; index i gets the object name Label(i+1).
    for (int i = 0; i < 11; ++i) {
        const HeadingPlace &place = headings[i];
        Label[i] = new QLabel(this);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        Label[i]->setGeometry(place.left, place.top, place.width, place.height);
        Label[i]->setAlignment(place.align | Qt::AlignVCenter);
    }

    easterBox = new ListBox(this);
    easterBox->setObjectName(QStringLiteral("easterBox"));
    ListModel &list = easterBox->list();
    list.setColumnCount(10);
    QStringList percents;
    // Each pixel width becomes a percent with three decimals. For example, 61 * 100 / 824 gives
    // "7.403". The ten widths add up to 810 pixels.
    for (int px : columnPixels)
        percents << QString::number(px * 100.0 / (fixedWidth - 2 * listLeft), 'f', 3);
    percents.last().clear(); // the last column takes what remains
    list.setColumnWidths(percents.join(u','));
    easterBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // For each cell, the painter asks SecondaryListPaint for its fill. It passes the current row
    // count, the dark-appearance state and the colour option, all read when the cell is painted.
    easterBox->setItemDelegate(new FillPainter(
        [this](int row, int column, bool selected) {
            return SecondaryListPaint::yearTableCell(row, column, easterBox->list().rowCount(), selected,
                Appearance::isDark(), Module1::options.pTableColor);
        },
        easterBox));

    helpBtnWin2 = new QToolButton(this);
    helpBtnWin2->setObjectName(QStringLiteral("helpBtnWin2"));
    helpBtnWin2->setIcon(Pictures::picture(QStringLiteral("helpWin1")));
    helpBtnWin2->setIconSize(QSize(19, 19));
    helpBtnWin2->setAutoRaise(true);
    helpBtnWin2->setAccessibleName(QStringLiteral("?"));
    pressOnReturn(helpBtnWin2);
    connect(helpBtnWin2, &QToolButton::clicked, this, &TableWin::helpBtnWin2_Action);
}

void TableWin::resetCaptions()
{
    const bool bangla = Module1::banglaMode();
    const QString l = lang(bangla);
    // The table is refilled first because its cell texts also depend on the language.
    populateTable(bangla);
    const QString texts[] = { kYear(l), kSundayCycle(l), kAshWdn(l), kEaster(l), kkAscension(l), kPentecost(l),
        kFrom(l), kFromWeek(l), kAdventSunday(l), kSundayCycle(l), kResumeOrdinary(l) };
    for (int i = 0; i < 11; ++i)
        Label[i]->setText(texts[i]);
    // In Bangla, the third heading gets two no-break spaces after its text.
    if (bangla)
        Label[2]->setText(kAshWdn(l) + QStringLiteral("\u00A0\u00A0"));
    setFontSize(easterBox, bangla ? 14 : 0);
    easterBox->setDefaultRowHeight(bangla ? 20 : -1);
    coloredLBox->setText(Module1::kMultiClr(l));
    setWindowTitle(Module1::kTableWin(l));
    easterBox->setAccessibleName(windowTitle());
}

void TableWin::populateTable(bool bangla)
{
    // The vertical bar stays off while the rows are replaced. It is set back to as-needed only
    // after the batch closes at the end of the inner block.
    easterBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListModel &list = easterBox->list();
    {
        const ListModel::Batch batch(list);
        list.removeAllRows();
        // The first row is the clock's current year; the Ascension option is passed on to
        // YearTable.rows.
        const int first = Clock::instance().now().date().year();
        for (const YearTable::Row &row : YearTable::rows(first, Module1::options.pAscension)) {
            list.addRow(YearTable::cellTexts(row, bangla));
            // Column 0 of each new row is tagged with its year as text.
            list.setCellTag(list.rowCount() - 1, 0, QString::number(row.year));
        }
    }
    easterBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The selection index is set to -1 and the view scrolled to the top, so a refill always starts
    // at the first row.
    list.setListIndex(-1);
    easterBox->scrollToTop();
}

void TableWin::coloredLBox_Action()
{
    // Only the option changes; the painter picks it up when the viewport repaints.
    Module1::options.pTableColor = coloredLBox->isChecked();
    easterBox->viewport()->update();
}

void TableWin::helpBtnWin2_Action()
{
    // Help topic 4 is opened through the main window, but only when one exists.
    if (MainWin *main = mainWindow())
        main->executeHelp(4);
}

void TableWin::changeEvent(QEvent *event)
{
    // maximized is kept up to date from state changes so that closeEvent can read it.
    if (event->type() == QEvent::WindowStateChange)
        maximized = isMaximized();
    QWidget::changeEvent(event);
}

void TableWin::closeEvent(QCloseEvent *event)
{
    // A maximized window is set back to normal before the close is accepted.
    if (maximized)
        showNormal();
    event->accept();
}

void TableWin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Sizes follow the window. For example, at 828 by 640 the list is 824 by 555 (640 - 83 - 2),
    // and the help button sits at x 801, 8 pixels from the right edge.
    Separator1->setGeometry(0, 31, width(), 2);
    easterBox->setGeometry(listLeft, listTop, width() - 2 * listLeft, height() - listTop - 2);
    helpBtnWin2->setGeometry(width() - 19 - 8, 6, 19, 19);
}
