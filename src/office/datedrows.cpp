// The rows of the feasts and memorials lists: their dates in the clock's year,
// the celebrations impeded this year, the feasts of the Lord that keep only
// Second Vespers on a weekday, and the titles of the memorials.
#include "calendar/mainwincalendar.h"
#include "calendar/sundaycycle.h"
#include "calendar/yearanchors.h"
#include "mass/massmemorialindex.h"
#include "office/dayhoursfill.h"
#include "text/readingtable.h"
#include "text/textutil.h"

namespace OfficeLists {

namespace {

constexpr int ImmaculateHeartRow = 12;

bool isDay(const QDate &d, int day, int month)
{
    return d.day() == day && d.month() == month;
}

bool isDay(const QDate &d, const QString &day, const QString &month)
{
    return isDay(d, TextUtil::valInt(day), TextUtil::valInt(month));
}

// Days on which the Immaculate Heart of Mary yields to another celebration.
bool immaculateHeartImpeded()
{
    const int day = TextUtil::valInt(Module1::immaculateDay);
    const int month = TextUtil::valInt(Module1::immaculateMonth);
    const std::pair<int, int> days[] = { { 3, 5 }, { 14, 5 }, { 31, 5 }, { 11, 6 }, { 24, 6 }, { 29, 6 }, { 3, 7 } };
    for (const auto &[d, m] : days) {
        if (day == d && month == m)
            return true;
    }
    return false;
}

} // namespace

DatedRow datedRow(const Fill &fill, int row, const QString &titleLine)
{
    DatedRow dated;
    dated.date = keyDate(titleLine, fill.ctx.now.date().year());
    if (!dated.date.isValid())
        return dated;
    dated.sunday = weekdayIndex(dated.date) == 0;
    dated.impeded = dated.sunday;
    if (!dated.impeded && fill.ctx.list == FeastsList && row == ImmaculateHeartRow)
        dated.impeded = immaculateHeartImpeded();
    if (!dated.impeded && fill.ctx.list == MemorialsList)
        dated.impeded = MainWinCalendar::returnMemoryLentEaster(dated.date) == 1;
    return dated;
}

bool greyed(const Fill &fill, const DatedRow &dated)
{
    if (!dated.date.isValid())
        return false;
    if (dated.impeded && !Module1::ReturnFeasts(dated.date))
        return true;
    return fill.ctx.list == FeastsList && !fill.ctx.options.pPriest
        && isDay(dated.date, Module1::ChristPriestDay, Module1::ChristPriestMonth);
}

QString feastVespers(const QString &line, const QDate &d)
{
    if (!line.contains(u'#') || !d.isValid() || weekdayIndex(d) == 0)
        return line;
    if (isDay(d, 2, 2) || isDay(d, 6, 8) || isDay(d, 14, 9) || isDay(d, 9, 11))
        return TextUtil::nthField(line, QStringLiteral("#"), 2);
    return line;
}

std::vector<int> memorialTitleLines(const QStringList &entries)
{
    // The titles pair with the Mass memorials, one line each; the Office table
    // lacks some of them, so each entry finds its line by its date key.
    static const QStringList keys = Module1::massMemorialIndex().dateKeys;
    std::vector<int> lines;
    lines.reserve(std::size_t(entries.size()));
    qsizetype next = 0;
    for (const QString &entry : entries) {
        const QString key = ReadingTable::keyOf(ReadingTable::lines(entry).value(0));
        const qsizetype at = keys.indexOf(key, next);
        lines.push_back(at < 0 ? -1 : int(at));
        if (at >= 0)
            next = at + 1;
    }
    return lines;
}

} // namespace OfficeLists
