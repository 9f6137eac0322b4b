// The days of 17 to 24 December in the Advent list.
#include "calendar/clock.h"
#include "calendar/mainwincalendar.h"
#include "core/listmodel.h"
#include "office/matinslists.h"
#include "office/matinssupport.h"
#include "text/readingtable.h"

namespace MatinsLists {

namespace {

// Row of the fourth Sunday of Advent, whose reading column takes the reading of the December day
// that falls on Sunday.
constexpr int kFourthSundayRow = 20;
constexpr int kReadingColumn = 4;

// Rows of 17 to 24 December follow the day by four, so 17 December is row 21.
int rowOfDecember(int day)
{
    return day + 4;
}

} // namespace

void AddAdventMatins(ListModel &list, const QString &psalter, const QDateTime &now, bool bangla)
{
    const int year = now.date().year();
    QDate date(year, 12, 17);
    const int week
        = MainWinCalendar::returnSolemnityWeek(AdventTide, QDateTime(date, now.time()), true, FixedClock(now));
    const QStringList blocks = ReadingTable::weeks(psalter);

    // Week III up to the Sunday that falls in 18 to 24 December, week IV from it.
    QStringList chosen;
    QStringList days = linesOf(blocks.value(week));
    // Takes days from the first week until the next day is weekday 1, the Sunday where week IV
    // begins.
    for (int i = 0; i < 7; ++i) {
        chosen << days.value(weekdayOf(date) - 1);
        date = date.addDays(1);
        if (weekdayOf(date) == 1)
            break;
    }
    days = linesOf(blocks.value(week + 1));
    // Continues with the next week until 25 December, so chosen always holds eight days, 17 to 24.
    for (int i = 0; i < 7 && date.day() != 25; ++i) {
        chosen << days.value(weekdayOf(date) - 1);
        date = date.addDays(1);
    }
    for (int i = 0; i < chosen.size(); ++i)
        writePsalmLine(list, rowOfDecember(17) + i, chosen.at(i), 3, bangla);

    // Seven consecutive days always include one Sunday, so its reading and tag are always copied
    // to the fourth-Sunday row.
    for (int day = 18; day <= 24; ++day) {
        if (weekdayOf(QDate(year, 12, day)) == 1) {
            list.setCell(kFourthSundayRow, kReadingColumn, list.cell(rowOfDecember(day), kReadingColumn));
            list.setCellTag(kFourthSundayRow, kReadingColumn, list.cellTag(rowOfDecember(day), kReadingColumn));
            return;
        }
    }
}

} // namespace MatinsLists
