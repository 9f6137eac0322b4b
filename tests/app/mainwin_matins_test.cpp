/*
 * Tests call the Office page's list builders directly on the real window: Compline, the Invitatory
 * and the Office of Readings for a season or for solemnities. It checks each builder's row count
 * and selection, and that each leaves the deleting guard down. SetUp fills the book tables,
 * empties pPonjika and selects the Office panel before every test. The tables come from
 * PsalmTables and OfficeListTables, and the weekday names from kWeekDays.
 */
#include "calendar/yearanchors.h"
#include "mainwin_fixture.h"
#include "office/matinslists.h"
#include "office/officelists.h"
#include "office/officelisttables.h"
#include "office/psalmtables.h"
#include "text/books.h"
#include "text/mainwintexts.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"

using namespace Qt::StringLiterals;

namespace {

// The Office page's list builders on the real window, on a fixed clock
// (Tuesday 10 March 2026).
class OfficeListsWinTest : public MainWinTest
{
protected:
    void SetUp() override
    {
        MainWinTest::SetUp();
        Module1::fillBookTables();
        Module1::pPonjika.clear();
        // Panel 1 is the Office page, so every builder runs with that page showing.
        win->PagePanel1->setSelectedPanelIndex(1);
    }
    void TearDown() override
    {
        Module1::pPonjika.clear();
        MainWinTest::TearDown();
    }

    ListModel &list() { return win->officeBox->list(); }
    QString compline() const { return PsalmTables::complineTable(); }
    QString weekdays() const { return MainWinTexts::kWeekDays(QString()); }
};

TEST_F(OfficeListsWinTest, ComplineSelectsTonightsRowAndShowsTheDate)
{
    win->Label1bis->setCaption(u"---"_s);
    // Compline has seven rows. On the fixed Tuesday it selects row 2 and writes today's date into
    // Label1bis.
    win->populateCompline(compline(), weekdays());
    EXPECT_FALSE(win->deleting);
    ASSERT_EQ(list().rowCount(), 7);
    EXPECT_EQ(win->officeBox->listIndex(), 2);
    EXPECT_EQ(win->Label1bis->caption(), win->dateText(win->todayDate));

    // In the browse view the same build selects no row and leaves Label1bis as it was.
    win->isViewSundayWeek = true;
    win->Label1bis->setCaption(u"kept"_s);
    win->populateCompline(compline(), weekdays());
    EXPECT_EQ(list().rowCount(), 7);
    EXPECT_EQ(win->officeBox->listIndex(), -1);
    EXPECT_EQ(win->Label1bis->caption(), u"kept"_s);
    win->isViewSundayWeek = false;
}

TEST_F(OfficeListsWinTest, InvitatoryIsOneSelectedRow)
{
    win->populateInvitatory();
    // A second call still leaves one row, so each call replaces the list and does not append to
    // it.
    win->populateInvitatory();
    EXPECT_FALSE(win->deleting);
    ASSERT_EQ(list().rowCount(), 1);
    EXPECT_EQ(win->officeBox->listIndex(), 0);
    EXPECT_EQ(list().cell(0, 0), MainWinTexts::kAnyDay(QString()));
    EXPECT_EQ(list().cell(0, 1), u"Ps 95:1-11"_s);
}

TEST_F(OfficeListsWinTest, SeasonBuildClearsTheGuardAndAFailedOneKeepsTheList)
{
    // Eight plain rows give LitPopupMenu1 valid indexes 2 and 4 for the calls below.
    for (int item = 0; item < 8; ++item)
        win->LitPopupMenu1->addRow(QString::number(item));
    win->LitPopupMenu1->setListIndex(2);
    win->populateMatins(
        OfficeListTables::table(2, true, Module1::options), OfficeListTables::titles(2, Module1::options, QString()));
    EXPECT_FALSE(win->deleting);
    ASSERT_EQ(list().rowCount(), 46);
    EXPECT_EQ(win->officeBox->listIndex(), -1);

    // The picker is moved to 4 but season 2's tables are passed. The list still holds its 46 rows,
    // and deleting is still cleared.
    win->LitPopupMenu1->setListIndex(4);
    win->populateMatins(
        OfficeListTables::table(2, true, Module1::options), OfficeListTables::titles(2, Module1::options, QString()));
    EXPECT_FALSE(win->deleting);
    EXPECT_EQ(list().rowCount(), 46);

    // The solemnities build replaces the 46 rows with 42.
    win->populateMatinsSolemn(OfficeListTables::table(OfficeLists::FeastsList, true, Module1::options),
        OfficeListTables::titles(OfficeLists::FeastsList, Module1::options, QString()));
    EXPECT_FALSE(win->deleting);
    EXPECT_EQ(list().rowCount(), 42);
}

} // namespace
