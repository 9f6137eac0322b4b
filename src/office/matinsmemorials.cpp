// The Office of Readings list of the memorials of the year.
#include "calendar/mainwincalendar.h"
#include "calendar/sundaycycle.h"
#include "core/listmodel.h"
#include "mass/masslists.h"
#include "mass/massmemorialindex.h"
#include "office/matinslists.h"
#include "office/matinssupport.h"
#include "text/readingtable.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace MatinsLists {

namespace {

// The title list has a line for 5 September, which has no Office memorial.
bool afterTeresaOfCalcutta(const QDate &date)
{
    return date.isValid() && (date.month() > 9 || (date.month() == 9 && date.day() > 5));
}

} // namespace

bool populateMatinsCommonLit(ListModel &list, const QString &table, const QString &titles, const BuildContext &ctx)
{
    const QStringList entries = ReadingTable::entries(table);
    const QStringList titleLines = linesOf(titles);
    if (entries.isEmpty() || titleLines.size() <= entries.size())
        return false;

    const ListModel::Batch batch(list);
    list.removeAllRows();
    list.setColumnCount(5);
    list.setColumnWidths(MassLists::datedListWidths(ctx.bangla()));
    const int year = ctx.now.date().year();
    // The optional memorials' index is read once per build, and only when asked.
    std::optional<Module1::MemorialIndex> index;
    const auto memorials = [&index] {
        if (!index)
            index = Module1::massMemorialIndex();
        return *index;
    };
    for (int i = 0; i < entries.size(); ++i) {
        const QString &entry = entries.at(i);
        QStringList lines = linesOf(entry);
        if (lines.size() == 3)
            lines = linesOf(returnmemoryMatinsLit(entry, ctx.now, ctx.isFeast));
        const QString line0 = lines.value(0);
        const QDate date = keyDate(ReadingTable::keyOf(line0), year);
        if (ReadingTable::takesSeasonalLine(lines.value(1))) {
            // Today's memorial keeps the weekday's texts; where no season row
            // is the day's, its common's.
            const QStringList season = seasonTextsOf(date, ctx);
            lines = season.isEmpty() ? linesOf(returnmemoryMatinsLit(entry, ctx.now, true))
                                     : QStringList { line0 } + season.mid(1);
        }

        list.addRow({ QString() });
        const int r = list.rowCount() - 1;
        list.setCell(r, 0,
            ctx.bangla() ? ReadingTable::titleOf(line0) : titleLines.at(i + (afterTeresaOfCalcutta(date) ? 1 : 0)));
        list.setCellTag(r, 0, ReadingTable::keyOf(line0));
        for (int c = 1; c <= 4; ++c)
            writeReading(list, r, c, lines.value(c), ctx.bangla());

        if (!date.isValid())
            continue;
        const bool sunday = weekdayOf(date) == 1 && !Module1::ReturnFeasts(date);
        const bool commemorated = MainWinCalendar::returnMemoryLentEaster(date) == 1
            && !MainWinCalendar::returnIsFeast(date, memorials, ctx.options);
        if (sunday || commemorated)
            list.setRowTag(r, SkippedRowTag);
    }
    return true;
}

} // namespace MatinsLists
