#include "calendar/sundaycycle.h"
#include "calendar/yearanchors.h"
#include "core/listmodel.h"
#include "mass/massdays.h"
#include "mass/masslists.h"
#include "mass/masslistsupport.h"
#include "text/textutil.h"

using namespace Qt::StringLiterals;

namespace MassLists {

namespace {

struct Key
{
    int day = 0;
    int month = 0;
    QString cycle;
};

// A row key "day.month.cycle"; nothing for an empty key or one of fewer fields.
std::optional<Key> keyOf(const ListModel &list, int row)
{
    const QStringList fields = list.cellTag(row, 0).toString().split(u'.');
    if (fields.size() < 3)
        return std::nullopt;
    return Key { TextUtil::valInt(fields.at(0)), TextUtil::valInt(fields.at(1)), fields.at(2) };
}

// The first row whose key holds this day and month, cycle or none.
int rowByKey(const ListModel &list, int day, int month)
{
    for (int r = 0; r < list.rowCount(); ++r) {
        const auto key = keyOf(list, r);
        if (key && key->day == day && key->month == month)
            return r;
    }
    return -1;
}

// The row of this day and month; a row of one cycle counts only in its year.
// On 24 and 29 June the Immaculate Heart, whatever its date, is marked
// skipped and passed over; so is it on 3 July when it falls under St Thomas.
int datePass(ListModel &list, int day, int month, const QString &letter, bool juneRule)
{
    for (int r = 0; r < list.rowCount(); ++r) {
        const auto key = keyOf(list, r);
        if (!key)
            continue;
        if (!key->cycle.isEmpty()) {
            if (key->day == day && key->month == month && TextUtil::equals(key->cycle, letter))
                return r;
            continue;
        }
        if (juneRule && containsAny(list.cell(r, 0), { u"immac"_s, u"নির্মল"_s })) {
            list.setRowTag(r, SkippedRowTag);
            continue;
        }
        if (key->day == day && key->month == month)
            return r;
    }
    return -1;
}

// On a Saturday evening before a celebration that takes the Sunday's place:
// its vigil row (keyed on the eve, right before the day's row), or the day's
// row when it has no vigil Mass; -1 otherwise.
int sundayVigilRow(ListModel &list, const QDateTime &now, const QString &letter)
{
    const QDate today = now.date();
    const QDate tomorrow = today.addDays(1);
    if (MassDays::weekday(today) != MassDays::Saturday || !MassDays::isEvening(now)
        || !Module1::ReturnFeasts(QDateTime(tomorrow, now.time())))
        return -1;
    // An Immaculate Conception on a Sunday moves to the Monday.
    if (MassDays::isDay(tomorrow, 8, 12))
        return -1;
    const int dayRow = datePass(list, tomorrow.day(), tomorrow.month(), letter, false);
    if (dayRow <= 0)
        return dayRow;
    const auto before = keyOf(list, dayRow - 1);
    const bool vigil
        = before && before->cycle.isEmpty() && before->day == today.day() && before->month == today.month();
    return vigil ? dayRow - 1 : dayRow;
}

} // namespace

FeastsTodayRow feastsTodayRow(ListModel &list, const QDateTime &now)
{
    const QDate today = now.date();
    const bool evening = MassDays::isEvening(now);
    const QString letter = Module1::returnLetterYear(today.year());
    FeastsTodayRow result;

    const QDate sacred = Module1::sacredDate.date();
    result.movedTo23 = MassDays::isDay(today, 23, 6) && MassDays::isDay(sacred, 24, 6);
    const bool heartUnderThomas = MassDays::isDay(today, 3, 7)
        && MassDays::isDay(today, TextUtil::valInt(Module1::immaculateDay), TextUtil::valInt(Module1::immaculateMonth));
    const bool juneRule = MassDays::isDay(today, 24, 6) || MassDays::isDay(today, 29, 6) || heartUnderThomas;
    result.row = sundayVigilRow(list, now, letter);
    result.evening = result.row >= 0;
    if (result.row < 0)
        result.row = datePass(list, today.day(), today.month(), letter, juneRule);

    if (result.row < 0) {
        int day = today.day();
        if (MassDays::weekday(today) == MassDays::Saturday && evening
            && (MassDays::isDay(today, 1, 2) || MassDays::isDay(today, 5, 8) || MassDays::isDay(today, 13, 9)
                || MassDays::isDay(today, 8, 11)))
            ++day;
        result.row = datePass(list, day, today.month(), letter, false);
        result.evening = result.row >= 0;
    }
    const QDate annunciation = Module1::annunciationDate.date();
    if (result.row < 0 && !MassDays::isDay(today, 25, 3) && MassDays::sameDay(today, annunciation))
        result.row = rowByKey(list, 25, 3);
    if (result.row < 0 && evening) {
        const bool sunday = MassDays::weekday(today) == MassDays::Sunday;
        struct Eve
        {
            int day, month;
            bool applies;
            int keyDay, keyMonth;
        };
        const Eve eves[] = {
            { 18, 3, Module1::josephDate.date().day() == 19 && !sunday, 19, 3 },
            { 24, 3, annunciation.day() == 25 && !sunday, 25, 3 },
            { 22, 6, MassDays::isDay(sacred, 24, 6), 23, 6 },
            { 31, 10, true, 1, 11 },
            { 7, 12, true, 8, 12 },
        };
        for (const Eve &eve : eves) {
            if (MassDays::isDay(today, eve.day, eve.month) && eve.applies) {
                result.row = rowByKey(list, eve.keyDay, eve.keyMonth);
                result.evening = result.row >= 0;
                break;
            }
        }
    }
    if (result.movedTo23) {
        result.row = rowByKey(list, 24, 6);
        result.evening = false;
    }
    return result;
}

} // namespace MassLists
