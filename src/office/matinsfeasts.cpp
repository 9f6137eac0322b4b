// The Office of Readings list of the solemnities and feasts.
#include "calendar/sundaycycle.h"
#include "calendar/yearanchors.h"
#include "core/listmodel.h"
#include "mass/masslists.h"
#include "office/matinslists.h"
#include "office/matinssupport.h"
#include "text/readingtable.h"
#include "text/textutil.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace MatinsLists {

namespace {

// The feasts table must have exactly this many entries, and the titles at least this many lines.
constexpr int kFeastRows = 42;
constexpr int kImmaculateHeartRow = 12;

bool isOneOf(const QDate &date, std::initializer_list<std::pair<int, int>> days)
{
    for (const auto &[day, month] : days) {
        if (date.day() == day && date.month() == month)
            return true;
    }
    return false;
}

// The Immaculate Heart of Mary gives way to a feast of the list on its day.
bool immaculateHeartImpeded()
{
    // Year 2000 only gives the day and month a date; isOneOf compares day and month alone.
    const QDate day(2000, TextUtil::valInt(Module1::immaculateMonth), TextUtil::valInt(Module1::immaculateDay));
    return isOneOf(day, { { 3, 5 }, { 14, 5 }, { 31, 5 }, { 11, 6 }, { 24, 6 }, { 29, 6 }, { 3, 7 } });
}

} // namespace

bool populateMatinsSolemn(ListModel &list, const QString &table, const QString &titles, const BuildContext &ctx)
{
    const QStringList entries = ReadingTable::entries(table);
    const QStringList titleLines = linesOf(titles);
    // Returning here, before the batch starts, leaves the list as it was.
    if (entries.size() != kFeastRows || titleLines.size() < kFeastRows)
        return false;

    const ListModel::Batch batch(list);
    list.removeAllRows();
    list.setColumnCount(5);
    list.setColumnWidths(MassLists::datedListWidths(ctx.bangla()));
    const int year = ctx.now.date().year();
    for (int i = 0; i < kFeastRows; ++i) {
        QStringList lines = ReadingTable::lines(entries.at(i));
        const QString stored0 = lines.value(0);
        bool impeded = i == kImmaculateHeartRow && immaculateHeartImpeded();
        const QDate date = keyDate(ReadingTable::keyOf(stored0), year);
        // An entry whose key gives no valid date is never treated as a Sunday.
        const bool sunday = date.isValid() && weekdayOf(date) == 1;
        // Only the feasts of the Lord and the solemnities named here take a Sunday's place.
        if (sunday
            && !isOneOf(date,
                { { 19, 3 }, { 25, 3 }, { 24, 6 }, { 29, 6 }, { 15, 8 }, { 9, 12 }, { 2, 2 }, { 6, 8 }, { 14, 9 },
                    { 9, 11 }, { 1, 11 } }))
            impeded = true;
        // An entry asking for the seasonal line takes the weekday's texts for its date. With none
        // found it gets five empty lines, and the stored first line is restored below so the row
        // keeps its key and title.
        if (ReadingTable::takesSeasonalLine(lines.value(1))) {
            lines = seasonTextsOf(date, ctx);
            if (lines.isEmpty())
                lines = QStringList(5);
        }
        if (lines.value(0).isEmpty())
            lines[0] = stored0;

        list.addRow({ QString() });
        const int r = list.rowCount() - 1;
        list.setCell(r, 0, ctx.bangla() ? ReadingTable::titleOf(lines.at(0)) : titleLines.at(i));
        list.setCellTag(r, 0, ReadingTable::keyOf(lines.at(0)));
        // A Sunday not in the list above is already impeded. Any other Sunday is skipped when
        // ReturnFeasts is false for that date at now's time.
        if (impeded || (sunday && !Module1::ReturnFeasts(QDateTime(date, ctx.now.time()))))
            list.setRowTag(r, SkippedRowTag);
        for (int c = 1; c <= 4; ++c)
            writeReading(list, r, c, lines.value(c), ctx.bangla());
    }
    return true;
}

} // namespace MatinsLists
