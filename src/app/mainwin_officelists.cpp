// The day-Hours Office list (Lauds, the little Hours, Vespers) built from the
// Office pickers.
#include "calendar/clock.h"
#include "core/module1options.h"
#include "core/scopeguard.h"
#include "mainwin.h"
#include "office/officelists.h"
#include "widgets/listbox.h"
#include "widgets/popupmenu.h"

#include <algorithm>

void MainWin::populate(const QString &table, const QString &titles)
{
    // deleting stays true for the whole build, including the scroll.
    const FlagGuard quiet(deleting, true);
    OfficeLists::BuildContext ctx;
    ctx.now = Clock::instance().now();
    ctx.list = LitPopupMenu1->listIndex();
    ctx.hour = pofficehour;
    const int littleHour = LHmenu->listIndex();
    // A menu row from 0 to 2 is used as it is; otherwise the saved pLittleHours is clamped. For
    // example, a menu at -1 with a saved value of 5 gives 2.
    ctx.littleHour = littleHour >= 0 && littleHour <= 2 ? littleHour : std::clamp(pLittleHours, 0, 2);
    ctx.options = Module1::options;
    ctx.browse = isViewSundayWeek;
    ctx.isFeast = isFeast;
    OfficeLists::buildDayHoursList(officeBox->list(), table, titles, ctx);
    officeBox->scrollToTop();
}
