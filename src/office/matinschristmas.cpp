// The January rows of the Christmas Time list: the psalms of 2 to 12 January,
// Epiphany and the Baptism of the Lord, and the Second Sunday's reading.
#include "core/listmodel.h"
#include "office/matinslists.h"
#include "office/matinssupport.h"
#include "office/psalmtables.h"

namespace MatinsLists {

namespace {

constexpr int kSecondSundayRow = 6;
constexpr int kEpiphanyRow = 13;
constexpr int kReadingColumn = 4;

void copyReading(ListModel &list, int from, int to)
{
    list.setCell(to, kReadingColumn, list.cell(from, kReadingColumn));
    list.setCellTag(to, kReadingColumn, list.cellTag(from, kReadingColumn));
}

} // namespace

// Finds the first Sunday (weekday 1) among 1 to 5 January. Days before it take week 0 and later
// days week 1; with no Sunday there, days up to the 5th take week 0. Example: a Sunday on 3
// January gives lastOfWeekOne 2, so 2 January takes week 0 and 4 January week 1. A Sunday on 1
// January puts every day in week 1.
int christmasPsalterWeek(const QDateTime &now)
{
    const int year = now.date().year();
    int lastOfWeekOne = 5;
    for (int day = 1; day <= 5; ++day) {
        if (weekdayOf(QDate(year, 1, day)) == 1) {
            lastOfWeekOne = day - 1;
            break;
        }
    }
    return now.date().day() <= lastOfWeekOne ? 0 : 1;
}

// A Sunday on 2 to 5 January lies in dated row day + 5 (rows 7 to 10), whose reading becomes row
// 6's. With no such Sunday, row 6 keeps its own reading.
void AddSecondWeekreading(ListModel &list, const QDateTime &now)
{
    const int year = now.date().year();
    for (int day = 2; day <= 5; ++day) {
        if (weekdayOf(QDate(year, 1, day)) == 1) {
            copyReading(list, day + 5, kSecondSundayRow);
            return;
        }
    }
}

void add2To5matins(ListModel &list, const QString &week, bool afterEpiphany, const QDateTime &now, bool bangla)
{
    const QStringList days = linesOf(week);
    const int year = now.date().year();
    // Rows 7 to 12 (2 to 7 January) take the psalter line of their own weekday; the call then
    // recurses once with afterEpiphany true.
    if (!afterEpiphany) {
        for (int day = 2; day <= 7; ++day)
            writePsalmLine(list, day + 5, days.value(weekdayOf(QDate(year, 1, day)) - 1), 3, bangla);
        add2To5matins(list, week, true, now, bangla);
        return;
    }
    // Monday to Saturday after the Epiphany, whatever the weekdays of 7 to 12 January.
    for (int day = 7; day <= 12; ++day)
        writePsalmLine(list, day + 7, days.value(day - 6), 3, bangla);
    addEpiphanyBaptismMatins(list, PsalmTables::epiphanyBaptismMatinsPsalms(), true, bangla);
}

void addEpiphanyBaptismMatins(ListModel &list, const QString &table, bool first, bool bangla)
{
    const QStringList lines = linesOf(table);
    const QString line = lines.value(first ? 0 : 1);
    const int row = first ? kEpiphanyRow : list.rowCount() - 1;
    if (!line.isEmpty())
        writePsalmLine(list, row, line, 3, bangla);
    if (first)
        addEpiphanyBaptismMatins(list, table, false, bangla);
}

void AddOrdinaryFeastsMatins(ListModel &list, const QString &table, bool bangla)
{
    const QStringList lines = linesOf(table);
    for (int r = 0; r < 3; ++r) {
        if (!lines.value(r).isEmpty())
            writePsalmLine(list, r, lines.value(r), 3, bangla);
    }
}

void addKingMatins(ListModel &list, const QString &line, bool bangla)
{
    // The line goes into the seventh row from the end of the list.
    writePsalmLine(list, list.rowCount() - 7, line, 3, bangla);
}

} // namespace MatinsLists
