/*
 * A single window of fixed width and adjustable height shows an introductory label above a
 * four-column list of the general calendar. instance creates, titles, fills and centres the window
 * the first time and brings it to the front on every call; openWindow only reports it.
 * populateGeneralCal sets the texts, font size and column widths for the interface language and
 * refills the rows, marking noted rows with a tag in column 0 that the FillPainter delegate reads
 * when it colours a cell. resizeEvent places the label and the list by hand.
 */
#include "calendarwin.h"

#include "calendar/generalcalendar.h"
#include "core/module1options.h"
#include "detail/secondarylistpaint.h"
#include "text/module1texts.h"
#include "widgets/appearance.h"
#include "widgets/fillpainter.h"
#include "widgets/fontsize.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/windowplacement.h"

#include <QCloseEvent>
#include <algorithm>

QPointer<CalendarWin> CalendarWin::s_window;

namespace {

constexpr int listLeft = 2;
constexpr int listTop = 53;
constexpr int listBottomMargin = 11;
// The tag that marks a noted row; the painter looks for it with contains.
const QString orange = QStringLiteral("orange");

} // namespace

CalendarWin *CalendarWin::instance()
{
    // Only a new window is filled and centred; an open one keeps its rows and place and is just
    // brought forward.
    if (!s_window) {
        s_window = new CalendarWin;
        // The constructor sets the default title; in Bangla mode it is replaced here.
        if (Module1::banglaMode())
            s_window->setWindowTitle(Module1::kGeneralCalendar(QStringLiteral("bn")));
        s_window->populateGeneralCal();
        WindowPlacement::centreOnMainScreen(s_window);
    }
    WindowPlacement::bringToFront(s_window);
    return s_window;
}

CalendarWin *CalendarWin::openWindow()
{
    return s_window;
}

CalendarWin::CalendarWin(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("calendarWin"));
    setWindowTitle(Module1::kGeneralCalendar(QString()));
    resize(fixedWidth, 640);
    setMinimumSize(fixedWidth, 64);
    // The width is fixed by the minimum and maximum; only the height varies.
    setMaximumWidth(fixedWidth);

    Label1 = new Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setCaption(kIntros(QString()));

    calendarBox = new ListBox(this);
    calendarBox->setObjectName(QStringLiteral("calendarBox"));
    calendarBox->list().setColumnCount(4);
    calendarBox->list().setHasHeading(true);
    calendarBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    calendarBox->setItemDelegate(new FillPainter(
        [this](int row, int column, bool selected) {
            const ListModel &list = calendarBox->list();
            // Whether the row is noted comes from column 0's tag, and column 3's text is passed
            // along to the cell painter.
            const bool note = list.cellTag(row, 0).toString().contains(orange);
            return SecondaryListPaint::calendarCell(column, selected, Appearance::isDark(), note, list.cell(row, 3));
        },
        calendarBox));
}

void CalendarWin::populateGeneralCal()
{
    const bool bangla = Module1::banglaMode();
    const QString lang = bangla ? QStringLiteral("bn") : QString();
    Label1->setCaption(kIntros(lang));
    calendarBox->setAccessibleName(Module1::kGeneralCalendar(lang));
    setFontSize(Label1, bangla ? 12 : 0);
    Label1->move(Label1->x(), bangla ? 2 : 4);

    ListModel &list = calendarBox->list();
    const ListModel::Batch batch(list);
    list.removeAllRows();
    // Pixel widths of the first three columns; the fourth takes the rest.
    const int widths[3]
        = { bangla ? 60 : 75, bangla ? 30 : 35, bangla ? 520 : (Module1::options.pItalian ? 580 : 574) };
    // Each pixel width becomes a percentage of the list's width, which is the window width less 2
    // px on each side; with a 700 px list, 75 px becomes "10.714".
    const double listWidth = fixedWidth - 2 * listLeft;
    QStringList percents;
    for (int px : widths)
        percents << QString::number(px * 100.0 / listWidth, 'f', 3);
    list.setColumnWidths(percents.join(u','));
    // The heading's "*" separators become tabs, one per column.
    list.setHeading(kCalendarHeading(lang).replace(u'*', u'\t'));
    for (const GeneralCalendar::Row &row : GeneralCalendar::rows(kGeneralCal(lang))) {
        list.addRow({ row.month, row.day, row.event, row.rank });
        if (row.note)
            list.setCellTag(list.rowCount() - 1, 0, orange);
    }
}

void CalendarWin::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        maximized = isMaximized();
    QWidget::changeEvent(event);
}

void CalendarWin::closeEvent(QCloseEvent *event)
{
    // A maximised window is restored to normal size before it closes.
    if (maximized)
        showNormal();
    event->accept();
}

void CalendarWin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The label's y set by populateGeneralCal (2 or 4) is kept; a y of 0 or less falls back to 4.
    Label1->setGeometry(9, Label1->y() > 0 ? Label1->y() : 4, width() - 15, 50);
    calendarBox->setGeometry(
        listLeft, listTop, width() - 2 * listLeft, std::max(0, height() - listTop - listBottomMargin));
}
