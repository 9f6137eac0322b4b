// The Office page's lists of the Office of Readings, the Invitatory and Compline.
#include "calendar/clock.h"
#include "core/module1options.h"
#include "core/scopeguard.h"
#include "mainwin.h"
#include "office/matinslists.h"
#include "widgets/label.h"
#include "widgets/listbox.h"
#include "widgets/popupmenu.h"

namespace {

MatinsLists::BuildContext matinsContext(const MainWin &win)
{
    MatinsLists::BuildContext ctx;
    ctx.now = Clock::instance().now();
    ctx.options = Module1::options;
    // evenYear is true when the second row of evenOddMenu, the Even caption, is chosen; each build
    // reads the clock anew.
    ctx.evenYear = win.evenOddMenu->listIndex() == 1;
    ctx.isFeast = win.isFeast;
    return ctx;
}

} // namespace

void MainWin::populateMatins(const QString &table, const QString &titles)
{
    {
        // deleting stays true while the list is replaced and returns to its former value after the
        // block.
        const FlagGuard quiet(deleting, true);
        // The chosen row of the Office list menu tells the builder which list to make.
        MatinsLists::populateMatins(officeBox->list(), LitPopupMenu1->listIndex(), table, titles, matinsContext(*this));
    }
    officeBox->scrollToTop();
}

void MainWin::populateMatinsSolemn(const QString &table, const QString &titles)
{
    {
        const FlagGuard quiet(deleting, true);
        MatinsLists::populateMatinsSolemn(officeBox->list(), table, titles, matinsContext(*this));
    }
    officeBox->scrollToTop();
}

void MainWin::populateMatinsCommonLit(const QString &table, const QString &titles)
{
    {
        const FlagGuard quiet(deleting, true);
        MatinsLists::populateMatinsCommonLit(officeBox->list(), table, titles, matinsContext(*this));
    }
    officeBox->scrollToTop();
}

namespace {

// Selects a row of the Invitatory or Compline list and shows today's date
// unless the row's detail put another caption there.
void selectToday(MainWin &win, int row)
{
    selectRow(win.officeBox, row);
    const QString caption = win.Label1bis->caption();
    // The date goes in only when the caption is empty or the "---" placeholder.
    if (caption.isEmpty() || caption == QStringLiteral("---"))
        win.Label1bis->setCaption(win.dateText(win.todayDate));
}

} // namespace

void MainWin::populateInvitatory()
{
    {
        const FlagGuard quiet(deleting, true);
        // The label follows pLanguage alone, while the builder is given banglaMode().
        const QString label = Module1::options.pLanguage ? kAnyDay(QStringLiteral("bn")) : kAnyDay(QString());
        MatinsLists::populateInvitatory(officeBox->list(), label, Module1::banglaMode());
    }
    officeBox->scrollToTop();
    // In a View-menu browse the list is left without a selection.
    if (!isViewSundayWeek)
        selectToday(*this, 0);
}

void MainWin::populateCompline(const QString &table, const QString &weekdayLabels)
{
    {
        const FlagGuard quiet(deleting, true);
        MatinsLists::populateCompline(officeBox->list(), table, weekdayLabels, Module1::banglaMode());
    }
    officeBox->scrollToTop();
    // The Compline row is found from the present moment.
    if (!isViewSundayWeek)
        selectToday(*this, MatinsLists::complineTodayRow(Clock::instance().now(), Module1::options));
}
