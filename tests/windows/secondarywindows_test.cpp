/*
 * Tests the year table and General Roman Calendar windows through the main-window fixture: their
 * sizes, captions, list contents and cell colours. Each window test gets its window from
 * instance(), which the tests expect to be open and visible, and reads the list through a
 * ListModel reference with cell, cellTag and rowCount. openWindow() returns the window that is
 * already open, or nullptr once it has been closed and released. TearDown closes both windows and
 * restores the Ascension and table-colour options that these tests change. The colour tests call
 * the SecondaryListPaint functions directly, with no window at all.
 */
#include "app/mainwin_fixture.h"
#include "core/module1options.h"
#include "detail/secondarylistpaint.h"
#include "text/localization.h"
#include "text/module1texts.h"
#include "widgets/fontsize.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "windows/calendarwin.h"
#include "windows/tablewin.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Closes a window and lets it be released.
void closeAndRelease(QWidget *window)
{
    // openWindow() gives nullptr for a window that is not open, so TearDown can pass it here
    // unchecked.
    if (!window)
        return;
    window->close();
    // Runs the deletions queued by the close at once, so the window is gone when this returns;
    // GeneralCalendarWindow relies on openWindow() then returning nullptr.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class SecondaryWindowsTest : public MainWinTest
{
protected:
    void SetUp() override
    {
        MainWinTest::SetUp();
        Localization::overrideInterfaceLanguage("");
    }
    void TearDown() override
    {
        // Only the windows a test opened are affected; for the rest openWindow() is null and the
        // guard returns.
        closeAndRelease(TableWin::openWindow());
        closeAndRelease(CalendarWin::openWindow());
        // Undoes TableOfYearsFromTheClockYear, which sets pAscension and clears pTableColor
        // through its checkbox.
        Module1::options.pAscension = false;
        Module1::options.pTableColor = true;
        Localization::overrideInterfaceLanguage(QString());
        MainWinTest::TearDown();
    }
};

// Collects the first columns cells of one row, in column order, so that a whole row can be
// compared with one QStringList.
QStringList rowCells(const ListModel &list, int row, int columns)
{
    QStringList cells;
    for (int c = 0; c < columns; ++c)
        cells << list.cell(row, c);
    return cells;
}

} // namespace

TEST_F(SecondaryWindowsTest, TableOfYearsFromTheClockYear)
{
    TableWin *table = TableWin::instance();
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(TableWin::openWindow(), table);
    // A second request must not build a second window.
    EXPECT_EQ(TableWin::instance(), table); // brought to the front, not made again
    EXPECT_EQ(table->windowTitle(), u"Table of Liturgical Years"_s);
    // Equal minimum and maximum fix the width at 828; only the height can change.
    EXPECT_EQ(table->width(), 828);
    EXPECT_EQ(table->minimumWidth(), 828);
    EXPECT_EQ(table->maximumWidth(), 828);
    EXPECT_EQ(table->minimumHeight(), 200);

    const ListModel &list = table->easterBox->list();
    // The rows run from 2026 to 4099 inclusive: 4099 − 2026 + 1 = 2074.
    ASSERT_EQ(list.rowCount(), 2074);
    EXPECT_EQ(rowCells(list, 0, 10),
        QStringList({ "2026", "A", "18 February", "5 April", "14 May", "24 May", "25 May", "8", "29 November", "B" }));
    // The tag keeps the year in Latin digits even where the cell shows another script, as
    // TableInBangla checks.
    EXPECT_EQ(list.cellTag(0, 0).toString(), u"2026"_s);
    EXPECT_EQ(list.cell(2073, 0), u"4099"_s);
    // The list starts with no row selected.
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(table->Label[0]->text(), u"Year"_s);
    EXPECT_EQ(table->Label[10]->text(), u"Resume Ordinary Time"_s);
    EXPECT_EQ(table->coloredLBox->text(), u"Multi-colored Listbox"_s);

    // The Ascension option changes column 4 only.
    Module1::options.pAscension = true;
    // The list reference taken above still shows the new dates, so resetCaptions rewrites the
    // cells of the same model.
    table->resetCaptions();
    EXPECT_EQ(rowCells(list, 0, 10),
        QStringList({ "2026", "A", "18 February", "5 April", "17 May", "24 May", "25 May", "8", "29 November", "B" }));

    // The height follows the user, the list keeps its margins.
    table->resize(828, 300);
    // With width 828 the list spans x 2 to 826, a 2 px margin each side; with height 300 it ends
    // at 83 + 215 = 298, 2 px above the bottom.
    EXPECT_EQ(table->easterBox->geometry(), QRect(2, 83, 824, 215));

    table->coloredLBox->click();
    // The option starts true in each test, so one click clears it.
    EXPECT_FALSE(Module1::options.pTableColor);
}

TEST_F(SecondaryWindowsTest, TableInBangla)
{
    // pLanguage selects the Bangla interface: the cell shows Bangla digits while its tag keeps
    // 2026.
    Module1::options.pLanguage = true;
    TableWin *table = TableWin::instance();
    const ListModel &list = table->easterBox->list();
    const QString bn = u"bn"_s;
    EXPECT_EQ(list.cell(0, 0), u"২০২৬"_s);
    EXPECT_EQ(list.cellTag(0, 0).toString(), u"2026"_s);
    // The expected text is built from the same '*'-separated month list the window uses; value()
    // gives an empty string rather than failing if the entry is missing.
    EXPECT_EQ(list.cell(0, 3), u"৫ "_s + Module1::kMonthsfull(bn).split(u'*').value(3));
    EXPECT_EQ(list.cell(0, 1), TableWin::yearLetter(bn).split(u'*').value(1));
    EXPECT_EQ(table->windowTitle(), Module1::kTableWin(bn));
    EXPECT_EQ(table->Label[2]->text(), TableWin::kAshWdn(bn) + u"\u00A0\u00A0"_s);
    EXPECT_EQ(fontSize(table->easterBox), 14);
}

// Per the comments below, the fourth argument marks a selected row, the fifth dark mode and the
// sixth coloured columns; text nullopt keeps the list's own text colour.
TEST_F(SecondaryWindowsTest, YearTableColours)
{
    using SecondaryListPaint::yearTableCell;
    using Fills = QList<QRgb>;
    // Coloured columns, light: fills by column; light text on violet.
    EXPECT_EQ(yearTableCell(3, 2, 10, false, false, true).fills, Fills({ 0x9F5FFD }));
    EXPECT_EQ(yearTableCell(3, 2, 10, false, false, true).text, QRgb(0xFFFFFF));
    EXPECT_EQ(yearTableCell(3, 2, 10, true, false, true).text, std::nullopt); // a selected row keeps its colours
    EXPECT_EQ(yearTableCell(3, 5, 10, false, false, true).fills, Fills({ 0xFB514B }));
    EXPECT_EQ(yearTableCell(3, 6, 10, false, false, true).text, QRgb(0x000000));
    EXPECT_EQ(yearTableCell(3, 0, 10, false, false, true).text, std::nullopt);
    // Dark: the dark fill first; black text on the light columns only.
    EXPECT_EQ(yearTableCell(3, 0, 10, false, true, true).fills, Fills({ 0x24292F, 0xFFFFFF }));
    EXPECT_EQ(yearTableCell(3, 0, 10, false, true, true).text, QRgb(0x000000));
    EXPECT_EQ(yearTableCell(3, 8, 10, false, true, true).text, std::nullopt);
    // Alternating rows.
    EXPECT_EQ(yearTableCell(0, 4, 10, false, false, false).fills, Fills({ 0xE4F5FF }));
    EXPECT_TRUE(yearTableCell(1, 4, 10, false, false, false).fills.isEmpty());
    EXPECT_EQ(yearTableCell(0, 4, 10, false, true, false).fills, Fills({ 0x24292F, 0x2E3339 }));
    EXPECT_EQ(yearTableCell(1, 4, 10, false, true, false).fills, Fills({ 0x24292F, 0x24292F }));
    EXPECT_EQ(yearTableCell(1, 4, 10, false, false, false).text, std::nullopt);
}

TEST_F(SecondaryWindowsTest, GeneralCalendarWindow)
{
    CalendarWin *calendar = CalendarWin::instance();
    ASSERT_TRUE(calendar);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->windowTitle(), u"General Roman Calendar"_s);
    EXPECT_EQ(calendar->width(), 800);
    EXPECT_EQ(calendar->maximumWidth(), 800);
    const ListModel &list = calendar->calendarBox->list();
    ASSERT_EQ(list.rowCount(), 415);
    EXPECT_EQ(list.heading(), u"Month\tDay\tEvent\tRank"_s);
    EXPECT_EQ(rowCells(list, 2, 4),
        QStringList({ "January", "1", "Octave Day of Christmas, Solemnity of Mary, Mother of God", "Solemnity" }));
    int notes = 0;
    for (int r = 0; r < list.rowCount(); ++r)
        notes += list.cellTag(r, 0).toString() == u"orange";
    EXPECT_EQ(notes, 14);
    EXPECT_EQ(list.cellTag(0, 0).toString(), u"orange"_s);
    EXPECT_TRUE(calendar->Label1->caption().startsWith(u"This calendar"_s));

    // Filled again: each row once.
    calendar->populateGeneralCal();
    EXPECT_EQ(list.rowCount(), 415);
    EXPECT_EQ(CalendarWin::instance(), calendar);

    closeAndRelease(calendar);
    EXPECT_EQ(CalendarWin::openWindow(), nullptr);
}

TEST_F(SecondaryWindowsTest, GeneralCalendarBanglaOverItalian)
{
    // Both options set: Bangla takes precedence over Italian.
    Module1::options.pItalian = true;
    Module1::options.pLanguage = true;
    CalendarWin *calendar = CalendarWin::instance();
    const QString bn = u"bn"_s;
    EXPECT_EQ(calendar->windowTitle(), Module1::kGeneralCalendar(bn));
    EXPECT_EQ(calendar->calendarBox->list().rowCount(), 415);
    // The heading text is '*'-separated; replace turns it into the tab-separated form the list
    // holds.
    EXPECT_EQ(calendar->calendarBox->list().heading(), CalendarWin::kCalendarHeading(bn).replace(u'*', u'\t'));
    EXPECT_EQ(calendar->Label1->caption(), CalendarWin::kIntros(bn));
    EXPECT_EQ(calendar->calendarBox->list().columnWidths().split(u',').size(), 3);
}

TEST_F(SecondaryWindowsTest, GeneralCalendarColours)
{
    using SecondaryListPaint::calendarCell;
    using Fills = QList<QRgb>;
    // The rank decides the red text; in column 3 the match ignores case, as "solemnity" shows,
    // while a selected row keeps its own colour.
    EXPECT_EQ(calendarCell(0, false, false, false, "Solemnity").text, QRgb(0xFF0000));
    EXPECT_TRUE(calendarCell(0, false, false, false, "").fills.isEmpty());
    EXPECT_EQ(calendarCell(1, false, false, false, "Feast").text, std::nullopt);
    EXPECT_EQ(calendarCell(1, false, false, false, "").fills, Fills({ 0xFFFEC2 }));
    EXPECT_EQ(calendarCell(2, false, false, false, "Feast").text, QRgb(0xFF0000));
    EXPECT_EQ(calendarCell(2, false, false, false, "Memorial").text, std::nullopt);
    // The fourth flag turns the text of column 2 teal whatever the rank.
    EXPECT_EQ(calendarCell(2, false, false, true, "Memorial").text, QRgb(0x008080));
    EXPECT_EQ(calendarCell(2, false, false, true, "Feast").text, QRgb(0x008080));
    EXPECT_EQ(calendarCell(3, false, false, true, "Feast").text, QRgb(0xFF0000));
    EXPECT_EQ(calendarCell(3, false, false, false, "solemnity").text, QRgb(0xFF0000));
    EXPECT_EQ(calendarCell(3, true, false, false, "Solemnity").text, std::nullopt);
    // In dark mode the dark base is followed by the row's own fill.
    EXPECT_EQ(calendarCell(3, false, true, false, "").fills, Fills({ 0x24292F, 0x053232 }));
    EXPECT_EQ(calendarCell(0, false, true, false, "").fills, Fills({ 0x24292F, 0x24292F }));
}
