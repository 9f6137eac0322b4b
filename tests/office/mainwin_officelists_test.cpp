// The window's build of the day-Hours list from its pickers.
#include "app/mainwin_fixture.h"
#include "office/officelists.h"
#include "office/officelisttables.h"
#include "text/books.h"
#include "widgets/listbox.h"
#include "widgets/popupmenu.h"

using namespace Qt::StringLiterals;

namespace {

class MainWinOfficeListsTest : public MainWinTest
{
protected:
    // The eight picker rows let setListIndex reach any list code up to 7. pPonjika is cleared so
    // that no calendar is left over from another test.
    void SetUp() override
    {
        MainWinTest::SetUp();
        Module1::fillBookTables();
        Module1::pPonjika.clear();
        for (int i = 0; i < 8; ++i)
            win->LitPopupMenu1->addRow(QStringLiteral("list %1").arg(i));
    }

    void TearDown() override
    {
        // Clearing pPonjika again leaves the next test without this test's calendar.
        Module1::pPonjika.clear();
        MainWinTest::TearDown();
    }

    void populate(int list, int hour)
    {
        {
            // Blocking the picker's signals means the explicit populate call below is the only
            // build that runs.
            const QSignalBlocker quiet(win->LitPopupMenu1);
            win->LitPopupMenu1->setListIndex(list);
        }
        win->pofficehour = hour;
        // This builds from the tables and titles of the same list code that was just set on the
        // picker.
        win->populate(OfficeListTables::table(list, false, Module1::options),
            OfficeListTables::titles(list, Module1::options, QString()));
    }
};

TEST_F(MainWinOfficeListsTest, BuildsTheListOfThePickersAndClearsItsGuard)
{
    // A stale row and selection show that populate replaces the list and resets the selection to
    // -1.
    win->officeBox->list().addRow({ u"old"_s });
    win->officeBox->setListIndex(0);
    // None, from the little-Hours menu or, while it has no row, from the option.
    win->pLittleHours = 2;
    {
        const QSignalBlocker quiet(win->LHmenu);
        // The little-Hours menu is set to row 2 only when it has that row. Otherwise it is left at
        // -1, and pLittleHours = 2 supplies None.
        win->LHmenu->setListIndex(win->LHmenu->count() > 2 ? 2 : -1);
    }
    populate(OfficeLists::AdventList, OfficeLists::LittleHours);
    EXPECT_FALSE(win->deleting);
    ListModel &list = win->officeBox->list();
    ASSERT_EQ(list.rowCount(), 29);
    EXPECT_EQ(win->officeBox->listIndex(), -1);
    // This is None's Advent reading, the same one the day-Hours test expects for little Hour 2.
    EXPECT_EQ(list.cell(0, 4), u"2 Th 1:6, 7, 10"_s); // None

    populate(OfficeLists::OrdinaryList, OfficeLists::Vespers);
    EXPECT_EQ(list.rowCount(), 240);
    EXPECT_EQ(list.cell(230, 2), u"Ps 117:1-2 / Ps 145:1-13"_s);

    // The Office of Readings has a builder of its own.
    populate(OfficeLists::AdventList, 3);
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_FALSE(win->deleting);
}

} // namespace
