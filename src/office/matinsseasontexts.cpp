// The psalms and the reading that the weekday gives a row without texts of
// its own (a memorial-rank row of the feasts list, today's memorial).
#include "calendar/clock.h"
#include "calendar/dayseason.h"
#include "calendar/mainwincalendar.h"
#include "calendar/yearanchors.h"
#include "core/listmodel.h"
#include "office/matinslists.h"
#include "office/matinssupport.h"
#include "office/officelisttables.h"
#include "office/psalmtables.h"
#include "text/readingtable.h"

namespace MatinsLists {

namespace {

// The Holy Family: the Sunday within the octave of Christmas, else 30 December.
QDate holyFamily(int year)
{
    for (int day = 26; day <= 31; ++day) {
        if (weekdayOf(QDate(year, 12, day)) == 1)
            return QDate(year, 12, day);
    }
    return QDate(year, 12, 30);
}

// The row of date d in the list of season s, for the seasons whose list is
// laid out by date rather than by whole weeks; -1 when no row is d's.
int dayRow(int season, const QDate &d)
{
    const int year = d.year();
    switch (season) {
    case AdventTide: {
        if (d.month() == 12 && d.day() >= 17 && d.day() <= 24)
            return d.day() + 4;
        const qint64 offset = Module1::anchorDate(Module1::AdventAnchor, year).daysTo(d);
        return offset >= 0 && offset <= 19 ? int(offset) : -1;
    }
    case ChristmasTide:
        if (d == holyFamily(year))
            return 1;
        if (d.month() == 12 && d.day() == 25)
            return 0;
        if (d.month() == 12 && d.day() >= 29)
            return d.day() - 27;
        if (d.month() == 1 && d.day() == 1)
            return 5;
        if (d.month() == 1 && d.day() >= 2 && d.day() <= 6)
            return d.day() + 5;
        return -1;
    case LentTide: {
        const qint64 offset = Module1::anchorDate(Module1::AshWednesdayAnchor, year).daysTo(d);
        return offset >= 0 && offset <= 45 ? int(offset) : -1;
    }
    default:
        return -1;
    }
}

QStringList fromSeasonList(int season, const QDate &d, const BuildContext &ctx)
{
    const int row = dayRow(season, d);
    if (row < 0)
        return {};
    ListModel list;
    if (!populateMatins(list, season, OfficeListTables::table(season, true, ctx.options),
            OfficeListTables::titles(season, ctx.options, QString()), ctx))
        return {};
    QStringList lines { QString() };
    for (int c = 1; c <= 4; ++c)
        lines << list.cellTag(row, c).toString();
    return lines;
}

// Row 7 × week + weekday − 1 of tables laid out by whole weeks.
QStringList fromWeekRows(int season, const QDate &d, const BuildContext &ctx)
{
    const FixedClock clock(ctx.now);
    const int psalterWeek = DaySeason::week(season, d, ctx.now.time(), true, clock);
    const int week = DaySeason::week(season, d, ctx.now.time(), false, clock);
    const int weekday = weekdayOf(d);
    const int row = 7 * week + weekday - 1;

    QStringList entries = ReadingTable::entries(OfficeListTables::table(season, true, ctx.options));
    QString psalms;
    if (season == OrdinaryTide) {
        entries = entries.mid(3);
        psalms
            = linesOf(ReadingTable::weeks(PsalmTables::ordinaryMatinsPsalter()).value(psalterWeek)).value(weekday - 1);
    } else {
        psalms
            = linesOf(ctx.options.pAscension ? PsalmTables::easterMatinsPsalmsOpt() : PsalmTables::easterMatinsPsalms())
                  .value(row);
    }
    if (row < 0 || row >= entries.size() || psalms.isEmpty())
        return {};
    const QStringList readings = ReadingTable::lines(entries.at(row));
    return QStringList { QString() } + ReadingTable::psalms(psalms) << readings.value(ctx.evenYear ? 2 : 1);
}

} // namespace

QStringList seasonTextsOf(const QDate &d, const BuildContext &ctx)
{
    if (!d.isValid())
        return {};
    const int season = DaySeason::season(d, ctx.now.time(), FixedClock(ctx.now));
    if (season == OrdinaryTide || season == EasterTide)
        return fromWeekRows(season, d, ctx);
    return fromSeasonList(season, d, ctx);
}

} // namespace MatinsLists
