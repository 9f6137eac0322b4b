#include "calendar/litdate.h"
#include "calendar/mainwincalendar.h"
#include "calendar/yearanchors.h"
#include "core/module1options.h"
#include "text/textutil.h"

#include <optional>

using namespace Module1;

namespace {

struct DayMonth
{
    int day;
    int month;
};

// The day and month of a date key: the text before "]", fields split on ".".
// A key without a month field has no date.
std::optional<DayMonth> dateKeyDayMonth(const QString &key)
{
    const QStringList fields = key.section(QLatin1Char(']'), 0, 0).split(QLatin1Char('.'));
    if (fields.size() < 2)
        return std::nullopt;
    return DayMonth { TextUtil::valInt(fields.at(0)), TextUtil::valInt(fields.at(1)) };
}

} // namespace

int MainWinCalendar::returnLentEasterOrd(const QString &key, const QDate &d)
{
    const std::optional<DayMonth> dayMonth = dateKeyDayMonth(key);
    const QDate ashWednesday = anchorDate(AshWednesdayAnchor, d.year());
    if (!dayMonth || !ashWednesday.isValid())
        return 0;
    const QDate memorial = LitDate(d.year(), dayMonth->month, dayMonth->day).toQDate();
    const QDate easter = anchorDate(EasterAnchor, d.year());
    if (ashWednesday <= memorial && memorial < easter)
        return 1;
    if (easter <= memorial && memorial <= anchorDate(PentecostAnchor, d.year()))
        return 2;
    return 0;
}

int MainWinCalendar::returnMemoryLentEaster(const QDate &d)
{
    if (d.month() == 12 && d.day() >= 17)
        return 1;
    const QDate easter = anchorDate(EasterAnchor, d.year());
    if (!easter.isValid())
        return 0;
    // The Easter octave: Easter Sunday to the Second Sunday of Easter.
    if (easter <= d && d <= easter.addDays(7))
        return 1;
    // The Annunciation moved out of Holy Week or the octave impedes the
    // memorials of its new day.
    const QDate annunciation = annunciationDate.date();
    if (annunciation.isValid() && !(annunciation.day() == 25 && annunciation.month() == 3)
        && annunciation.day() == d.day() && annunciation.month() == d.month())
        return 1;
    if (anchorDate(AshWednesdayAnchor, d.year()) <= d && d < easter)
        return 1;
    if (easter <= d && d <= anchorDate(PentecostAnchor, d.year()))
        return 2;
    return 0;
}

bool MainWinCalendar::returnIsFeast(
    const QDate &d, const std::function<MemorialIndex()> &memorials, const Options &options)
{
    if (options.pOptMemories.isEmpty())
        return false;
    const MemorialIndex index = memorials();
    for (qsizetype i = 0; i < index.identityLines.size(); ++i) {
        for (const QString &chosen : std::as_const(options.pOptMemories)) {
            if (!TextUtil::equals(index.identityLines.at(i), chosen))
                continue;
            const std::optional<DayMonth> dayMonth = dateKeyDayMonth(index.dateKeys.value(i));
            if (dayMonth && dayMonth->month == d.month() && dayMonth->day == d.day())
                return true;
        }
    }
    return false;
}
