// The detail of the selected Mass or Office row: rubrics, colour chip,
// notices and the Bible text of its references; the lists' clicks and the
// reading-text pane's events.
#include "calendar/clock.h"
#include "chipdisplay.h"
#include "core/module1options.h"
#include "detail/faultyreport.h"
#include "detail/readingtext.h"
#include "faultyreporter.h"
#include "mainwin.h"
#include "text/bookindex.h"
#include "text/textutil.h"
#include "widgets/cellclicks.h"
#include "widgets/clrcanvas.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/listpainter.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"
#include "widgets/readingpaneview.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The row's cells (or cell tags) of the five list columns.
QStringList rowCells(const ListModel &list, int row, bool tags)
{
    // Always returns five entries, for columns 0 to 4. With tags set it returns each cell's tag as
    // a string, which is what ReadingText reads; otherwise it returns the text shown in the cell.
    QStringList cells;
    for (int c = 0; c < 5; ++c)
        cells.append(tags ? list.cellTag(row, c).toString() : list.cell(row, c));
    return cells;
}

// Keeps the right button's press from the reading-text pane.
class PaneMouseDown : public QObject
{
public:
    explicit PaneMouseDown(MainWin *window)
        : QObject(window)
        , m_window(window)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A press is swallowed only when textFld_MouseDown accepts its button; every other press
        // goes on to the pane.
        if (event->type() == QEvent::MouseButtonPress
            && m_window->textFld_MouseDown(static_cast<QMouseEvent *>(event)->button()))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    MainWin *m_window;
};

} // namespace

void MainWin::bindListEvents()
{
    // The painters keep the address of onlinePct, so that picture must stay a member of the window
    // while the lists exist.
    massBox->setItemDelegate(new ListPainter(ListPaint::Side::Mass, &onlinePct, massBox));
    officeBox->setItemDelegate(new ListPainter(ListPaint::Side::Office, &onlinePct, officeBox));
    // A click handler returns true when the clicked row is already the selected one, and false
    // otherwise.
    new CellClicks(massBox, [this](int row, int column, int x) { return massBox_CellClick(row, column, x); });
    new CellClicks(officeBox, [this](int row, int column, int x) { return officeBox_CellClick(row, column, x); });
    // With no context menu and right presses filtered out, the right button does nothing in the
    // pane.
    textFld->setContextMenuPolicy(Qt::NoContextMenu);
    textFld->viewport()->installEventFilter(new PaneMouseDown(this));
    m_faultyReporter = new FaultyReporter(this);
    m_faultyReporter->setParent(this);
}

// ---- Mass row ----

void MainWin::massBox_Change()
{
    // A change on the hidden page, or one made while deleting is set, is ignored.
    if (deleting || PagePanel1->selectedPanelIndex() == 1)
        return;
    textFld->clear();
    const ListModel &list = massBox->list();
    const int row = massBox->listIndex();
    MassRowInput input;
    input.lectKind = lectBtn.chosen();
    input.season = PopupMenu1->listIndex();
    input.row = row;
    input.rowCount = list.rowCount();
    input.title = list.cell(row, 0);
    input.dateKey = list.cellTag(row, 0).toString();
    input.rowTag = list.rowTag(row).toInt();
    input.isViewSundayWeek = isViewSundayWeek;
    input.bangla = Module1::banglaMode();
    const MassRowDetail detail = massRowDetail(input, Clock::instance());
    applyMassRowDetail(detail);
    // The pane is filled only for a selected row. The last reading column is 3 for the Weekdays
    // lectionary (lectBtn 1) and 4 for the others.
    if (detail.rowSelected)
        showMassText(lectBtn[1]->isChecked() ? 3 : 4, Label3->caption());
}

void MainWin::applyMassRowDetail(const MassRowDetail &detail)
{
    Label2->setCaption(detail.notice);
    if (!detail.rowSelected) {
        // With no row selected, the chip either shows the season's colour or is cleared; any other
        // NoRowChip value leaves it as it was.
        if (detail.noRowChip == MassRowDetail::NoRowChip::SeasonColour)
            returnColor(PopupMenu1->listIndex());
        else if (detail.noRowChip == MassRowDetail::NoRowChip::Clear)
            clearCanvasRubrics();
        return;
    }
    // A selected row replaces the Mass date line with "---".
    Label1->setCaption(QStringLiteral("---"));
    if (detail.gloriaCaption)
        Label6->setCaption(*detail.gloriaCaption);
    Label6->setVisible(detail.gloriaShown);
    Label7->setCaption(detail.creedCaption);
    const int left = creedLeft(detail.creedPlace, windowRect(Label6).left(), Label6->width(), Module1::banglaMode());
    // Label7 is moved only when its computed left differs from where it is now.
    if (windowRect(Label7).left() != left)
        setLeft(Label7, left);
    Label7->setVisible(detail.creedShown);
    if (CanvasClr->isHidden())
        CanvasClr->show();
    // The chip's index and colour change only when the detail carries them; otherwise the previous
    // ones stay.
    if (detail.chipIdx)
        CanvasClr->setIdx(*detail.chipIdx);
    if (detail.chipColour)
        CanvasClr->setMColor(*detail.chipColour);
}

void MainWin::showMassText(int lastColumn, const QString &listTitle)
{
    // With pBanglaTxt off, the pane stays as the caller cleared it and only focus returns to the
    // list.
    if (!Module1::options.pBanglaTxt) {
        massBox->setFocus();
        return;
    }
    const ListModel &list = massBox->list();
    const int row = massBox->listIndex();
    const ReadingTexts texts = ReadingText::forMassRow(
        BibleStore { arrayPair, Module1::serialBooks }, rowCells(list, row, true), lastColumn, Module1::banglaMode());
    ReadingPaneInput pane;
    pane.headerRow = list.heading();
    pane.cellTexts = rowCells(list, row, false);
    pane.columnTexts = texts.columnTexts;
    pane.textColour = txtColor;
    // The text size is the number read from the size menu's selected entry.
    pane.pixelSize = TextUtil::valInt(sizeMenu->selectedText());
    ReadingPane::show(textFld, ReadingPane::compose(pane));
    // Focus goes back to the list so that keyboard moves through the rows keep working.
    massBox->setFocus();
    m_faultyReporter->report(listTitle, list.cell(row, 0), texts.faultyRefs);
}

// ---- Office row ----

void MainWin::officeBox_Change()
{
    if (deleting || PagePanel1->selectedPanelIndex() == 0)
        return;
    textFld->clear();
    // Unlike the Mass page, the Office date line becomes "---" before it is known whether a row is
    // selected.
    Label1bis->setCaption(QStringLiteral("---"));
    ListModel &list = officeBox->list();
    const int row = officeBox->listIndex();
    OfficeRowInput input;
    input.litList = LitPopupMenu1->listIndex();
    input.hour = HourBtn.chosen();
    input.row = row;
    input.rowCount = list.rowCount();
    input.rowTag = list.rowTag(row).toInt();
    input.isViewSundayWeek = isViewSundayWeek;
    input.heading = list.heading();
    input.bangla = Module1::banglaMode();
    const OfficeRowDetail detail = officeRowDetail(input);
    if (detail.notice)
        Label2bis->setCaption(*detail.notice);
    if (detail.prevIdx)
        prevIdx = *detail.prevIdx;
    if (detail.heading)
        list.setHeading(*detail.heading);

    // The notice, prevIdx and heading are applied even for an empty list or no selection; only the
    // text is skipped.
    if (list.rowCount() == 0 || row < 0)
        return;
    // Hour 3 is the Office of Readings.
    showOfficeText(HourBtn.chosen() == 3, Label3bis->caption());
}

void MainWin::showOfficeText(bool officeOfReadings, const QString &listTitle)
{
    if (!Module1::options.pBanglaTxt) {
        officeBox->setFocus();
        return;
    }
    const ListModel &list = officeBox->list();
    const int row = officeBox->listIndex();
    // The Vespers headings follow the language option, and the second one also goes to the pane.
    const VespersHeadings headings = VespersHeadings::forInterface(Module1::options.pLanguage);
    const ReadingTexts texts = ReadingText::forOfficeRow(BibleStore { arrayPair, Module1::serialBooks },
        rowCells(list, row, true), officeOfReadings, headings, Module1::banglaMode());
    ReadingPaneInput pane;
    pane.headerRow = list.heading();
    pane.cellTexts = rowCells(list, row, false);
    pane.columnTexts = texts.columnTexts;
    pane.textColour = txtColor;
    pane.pixelSize = TextUtil::valInt(sizeMenu->selectedText());
    pane.office = true;
    pane.secondHeading = headings.second;
    ReadingPane::show(textFld, ReadingPane::compose(pane));
    officeBox->setFocus();
    m_faultyReporter->report(listTitle, list.cell(row, 0), texts.faultyRefs);
}

// ---- Colour chip ----

void MainWin::returnColor(int season)
{
    // The last argument tells the chip whether the Mass page is the one shown.
    ChipDisplay::showSeasonColour(CanvasClr, season, lectBtn.chosen(), PagePanel1->selectedPanelIndex() == 0);
}

void MainWin::clearCanvasRubrics()
{
    ChipDisplay::clearCanvasRubrics(CanvasClr, Label6, Label7);
}

// ---- Clicks and the online text ----

void MainWin::linkToOrisona(int row)
{
    // The online text is chosen by the lectionary kind, the season, the row, theArray and the
    // row's first cell tag.
    openOnlineText(
        { lectBtn.chosen(), PopupMenu1->listIndex(), row, theArray, massBox->list().cellTag(row, 0).toString() });
}

bool MainWin::massBox_CellClick(int row, int column, int x)
{
    // The online text opens when ListPaint places the click in its link area of the first column.
    // The normal row handling goes on either way.
    if (ListPaint::opensOnlineText(Module1::options.pBanglaTriangle, column, x, massBox->columnWidth(0)))
        linkToOrisona(row);
    // Any row other than the selected one enables the Reset button and returns false.
    if (row == massBox->listIndex())
        return true;
    if (!resetBtn[0]->isEnabled())
        resetBtn[0]->setEnabled(true);
    return false;
}

bool MainWin::officeBox_CellClick(int row, int, int)
{
    if (row == officeBox->listIndex())
        return true;
    if (!resetBtn[1]->isEnabled())
        resetBtn[1]->setEnabled(true);
    return false;
}

// ---- Reading-text pane ----

void MainWin::textFld_Open()
{
    // The pane is pulled in from its designed place: 2 lower in height, 4 narrower and 1 to the
    // right. For example, 400×300 at left 10 becomes 396×298 at left 11. Each call shrinks it
    // again.
    const QRect r = windowRect(textFld);
    setHeight(textFld, r.height() - 2);
    setWidth(textFld, r.width() - 4);
    setLeft(textFld, r.left() + 1);
}

bool MainWin::textFld_MouseDown(Qt::MouseButton button)
{
    // True only for the right button; PaneMouseDown then drops that press.
    return button == Qt::RightButton;
}
