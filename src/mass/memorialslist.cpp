/*
 * Builds the memorials list with one row per memorial table entry, and finds today's row in it.
 * Each row keeps its entry's date key as the first cell tag, and memorialsTodayRow reads only that
 * tag, so the lookup works in either language. Unless the list is browsed, rows impeded this year
 * get the skipped row tag.
 */
#include "calendar/mainwincalendar.h"
#include "core/listmodel.h"
#include "mass/massdays.h"
#include "mass/massfeasttables.h"
#include "mass/masslists.h"
#include "mass/masslistsupport.h"
#include "mass/massmemorialindex.h"
#include "text/biblereference.h"
#include "text/module1texts.h"
#include "text/readingtable.h"
#include "text/textutil.h"

using namespace Qt::StringLiterals;

namespace MassLists {

namespace {

// Not celebrated this year: on a Sunday, on a Saturday once the evening has
// begun, or in a time that only commemorates memorials; unless the user
// celebrates an optional memorial of that day.
bool impeded(const QDate &date, int hour, const Module1::Options &options)
{
    // A key that has no such day this year, such as 29 February in a common year, is never
    // impeded.
    if (!date.isValid())
        return false;
    const int weekday = MassDays::weekday(date);
    const bool notKept = weekday == MassDays::Sunday || (weekday == MassDays::Saturday && hour >= 16)
        || MainWinCalendar::returnMemoryLentEaster(date) == 1;
    return notKept && !MainWinCalendar::returnIsFeast(date, Module1::massMemorialIndex, options);
}

} // namespace

void buildMemorialsList(ListModel &list, const BuildContext &ctx)
{
    const ListModel::Batch batch(list);
    // The year's anchors are made known once, before any row is tested.
    MassDays::ensureAnchors(ctx.now);
    list.setColumnCount(4);
    list.setColumnWidths(u"35%, 22%,22%"_s);
    const int year = ctx.now.date().year();
    const QStringList entries = ReadingTable::entries(MassFeastTables::memorialTable());
    // English titles are matched to entries by position k; Bangla titles come from the entry
    // itself, after its "]".
    const QStringList titles = TextUtil::normalizeLineEnds(Module1::kMemoriesAll(QString())).split(u'\n');
    for (qsizetype k = 0; k < entries.size(); ++k) {
        const QStringList lines = ReadingTable::lines(entries.at(k));
        const QString line0 = lines.value(0);
        list.addRow({ QString() });
        const int r = list.rowCount() - 1;
        const QString key = line0.section(u']', 0, 0);
        // A key "2.1." gives day 2, month 1 of ctx.now's year.
        const QDate date = dayInYear(year, key.section(u'.', 0, 0), key.section(u'.', 1, 1));

        list.setCell(r, 0, ctx.bangla() ? line0.section(u']', 1) : titles.value(k));
        list.setCellTag(r, 0, key);
        for (int c = 1; c <= 3; ++c) {
            const QString line = lines.value(c);
            list.setCell(r, c, BibleRef::displayForm(line, { .bangla = ctx.bangla() }));
            list.setCellTag(r, c, line);
        }
        if (!ctx.browse && impeded(date, ctx.now.time().hour(), ctx.options))
            list.setRowTag(r, SkippedRowTag);
    }
}

int memorialsTodayRow(const ListModel &list, const QDateTime &now)
{
    const QDate today = now.date();
    for (int r = 0; r < list.rowCount(); ++r) {
        // The first row whose tag matches today's day and month is returned, so a later row of the
        // same date is never reached.
        const QStringList fields = list.cellTag(r, 0).toString().split(u'.');
        if (fields.size() >= 2 && TextUtil::valInt(fields.at(0)) == today.day()
            && TextUtil::valInt(fields.at(1)) == today.month())
            return r;
    }
    return -1;
}

} // namespace MassLists
