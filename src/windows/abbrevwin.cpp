/*
 * One tool window shows book abbreviations beside their names in a three-column table, with the
 * sort key in a hidden third column. instance creates the window on demand; the QPointer becomes
 * null once the window closes and deletes itself, and openWindow only reports it. The constructor
 * builds the table and calls Event_Open, which restores the saved place and height and fills the
 * rows through DoSorting. DoSorting runs again on a change of language through
 * Module1::setInterface, the event filter keeps column widths in step with the viewport, palette
 * changes repaint the rows, and closeEvent saves the place.
 */
#include "abbrevwin.h"

#include "core/module1options.h"
#include "text/module1texts.h"
#include "widgets/appearance.h"
#include "widgets/windowplacement.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

QPointer<AbbrevWin> AbbrevWin::s_window;

namespace {

// The sort key of a Bangla abbreviation: a leading Bengali 1, 2 or 3 becomes
// the Latin digit, so that the numbered books come first.
QString banglaSortKey(QString abbreviation)
{
    const char16_t digits[][2] = { { u'১', u'1' }, { u'২', u'2' }, { u'৩', u'3' } };
    for (const auto &digit : digits) {
        // Only the first occurrence of each digit is replaced, wherever it stands in the
        // abbreviation.
        const qsizetype at = abbreviation.indexOf(QChar(digit[0]));
        if (at >= 0)
            abbreviation[at] = QChar(digit[1]);
    }
    return abbreviation;
}

} // namespace

AbbrevWin *AbbrevWin::instance()
{
    // After a close has deleted the window the pointer is null again, so a fresh window is built.
    if (!s_window)
        s_window = new AbbrevWin;
    return s_window;
}

AbbrevWin *AbbrevWin::openWindow()
{
    // Never creates a window.
    return s_window;
}

AbbrevWin::AbbrevWin()
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("abbrevWin"));
    // Deleting on close is what clears s_window.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(220, 360);
    setMinimumSize(220, 200);
    // The minimum and maximum widths fix the width at 220; only the height can change, from 200
    // up.
    setMaximumSize(220, 32000);

    Listbox1 = new QTableWidget(0, 3, this);
    Listbox1->setObjectName(QStringLiteral("Listbox1"));
    Listbox1->horizontalHeader()->hide();
    Listbox1->verticalHeader()->hide();
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Listbox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Listbox1->setSelectionMode(QAbstractItemView::NoSelection);
    Listbox1->setShowGrid(false);
    Listbox1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The key column is never shown; it holds Bangla sort keys and is empty in other languages.
    Listbox1->setColumnHidden(2, true);
    Listbox1->setSortingEnabled(false);
    Listbox1->setStyleSheet(QStringLiteral("QTableWidget::item { padding-left: 5px; }"));
    // The viewport's width, not the table's, sets the column widths, so its resizes are watched.
    Listbox1->viewport()->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Listbox1);
    Event_Open();
}

void AbbrevWin::Event_Open()
{
    // A saved height of zero means none was saved; the default 360 is used.
    if (Module1::options.abbrHeight == 0)
        Module1::options.abbrHeight = height();
    // A saved height below the minimum is raised to 200.
    Module1::options.abbrHeight = std::max(Module1::options.abbrHeight, minimumHeight());
    // The width stays 220; resetBounds then pulls the window into a screen's usable area.
    setGeometry(Module1::options.abbrLeft, Module1::options.abbrTop, width(), Module1::options.abbrHeight);
    Module1::resetBounds(this);
    DoSorting();
}

void AbbrevWin::DoSorting()
{
    const bool bangla = Module1::banglaMode();
    const QString lang = bangla ? QStringLiteral("bn") : QString();
    setWindowTitle(Module1::kBooksName(lang));
    Listbox1->setAccessibleName(windowTitle());
    const QList<BookRow> rows = bookRows(Module1::booksTag(lang), Module1::booksTitleForAbbr(lang), bangla);
    Listbox1->clearContents();
    Listbox1->setRowCount(int(rows.size()));
    // Share of the first column in percent: 40 in Bangla, 32 in Italian, 35 otherwise.
    m_firstColumn = bangla ? 40 : Module1::options.pItalian ? 32 : 35;
    for (int i = 0; i < rows.size(); ++i) {
        Listbox1->setItem(i, 0, new QTableWidgetItem(rows.at(i).abbreviation));
        Listbox1->setItem(i, 1, new QTableWidgetItem(rows.at(i).name));
        Listbox1->setItem(i, 2, new QTableWidgetItem(rows.at(i).sortKey));
    }
    applyColumnWidths();
    paintRows();
    Listbox1->scrollToTop();
}

QList<AbbrevWin::BookRow> AbbrevWin::bookRows(const QString &abbreviations, const QString &names, bool bangla)
{
    const QStringList shortNames = abbreviations.split(u'*');
    const QStringList longNames = names.split(u'*');
    // Five abbreviations and four names give four rows; the fifth abbreviation is dropped.
    const qsizetype count = std::min(shortNames.size(), longNames.size());
    QList<BookRow> rows;
    rows.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const QString &abbreviation = shortNames.at(i);
        rows.append({ abbreviation, longNames.at(i), bangla ? banglaSortKey(abbreviation) : QString() });
    }
    // Code-point order, as the list control sorts text.
    std::stable_sort(rows.begin(), rows.end(), [bangla](const BookRow &a, const BookRow &b) {
        // Outside Bangla the key is empty, so the abbreviation itself is compared.
        return bangla ? a.sortKey < b.sortKey : a.abbreviation < b.abbreviation;
    });
    return rows;
}

void AbbrevWin::applyColumnWidths()
{
    const int whole = Listbox1->viewport()->width();
    // A viewport 203 px wide with 35 gives 71 px; the second column takes the remaining 132, so
    // rounding never leaves a gap.
    Listbox1->setColumnWidth(0, whole * m_firstColumn / 100);
    Listbox1->setColumnWidth(1, whole - whole * m_firstColumn / 100);
}

void AbbrevWin::paintRows()
{
    const bool dark = Appearance::isDark();
    for (int row = 0; row < Listbox1->rowCount(); ++row) {
        // Even rows take one shade and odd rows another, each with its own dark-mode value.
        const QColor colour = row % 2 == 0 ? (dark ? QColor(0x2E3339) : QColor(0xE4F5FF))
                                           : (dark ? QColor(0x24292F) : QColor(0xFFFFFF));
        // Only the two visible columns are painted.
        for (int column = 0; column < 2; ++column)
            if (QTableWidgetItem *item = Listbox1->item(row, column))
                item->setBackground(colour);
    }
}

bool AbbrevWin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Listbox1->viewport() && event->type() == QEvent::Resize)
        applyColumnWidths();
    // The event still goes on, so the viewport handles its own resize as usual.
    return QWidget::eventFilter(watched, event);
}

void AbbrevWin::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        isMax = isMaximized();
    else if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        paintRows();
    QWidget::changeEvent(event);
}

void AbbrevWin::closeEvent(QCloseEvent *event)
{
    // Top and height from before a maximisation; the left where it is now.
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    Module1::options.abbrTop = normal.y();
    Module1::options.abbrLeft = geometry().x();
    Module1::options.abbrHeight = normal.height();
    QWidget::closeEvent(event);
}

void Module1::setInterface()
{
    // Refills only a window that is open; none is created.
    if (AbbrevWin *window = AbbrevWin::openWindow())
        window->DoSorting();
}
