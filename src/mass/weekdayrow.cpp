/*
 * Finds, for a date and time, the row of its weekday Mass in one season's weekday list, or a row
 * in the feasts list when a solemnity takes the day. todaysWeekRow brings the anchor dates of the
 * date's year up to date, sets Sundays aside and hands the date to the function of its season.
 * Those functions count the week from a season anchor with weekCount, turn the week into a row
 * with weekRow through the week counters tagged on the list's Monday rows, and check the row
 * against the list's length with inList. A few days map straight to rows by date, and on some days
 * the evening goes with the next day.
 */
#include "calendar/mainwincalendar.h"
#include "core/module1options.h"
#include "mass/mainwinmassauto.h"
#include "mass/massdays.h"
#include "text/textutil.h"

using namespace Module1;
using namespace MassDays;

namespace {

// A plain weekday row, not in the feasts list and with no notice.
MassTodayRow selected(int row)
{
    return { row, false, MassNotice::None };
}

// The solemnity's row in the feasts list, with the notice that it has been moved.
MassTodayRow movedSolemnity(int feastRow)
{
    return { feastRow, true, MassNotice::SolemnityMoved };
}

// The week of d: the first block k0..k1 of seven days after anchor (anchor + 1
// to anchor + 7, then the next seven …) that holds d, plus offset; 0 for none.
int weekCount(const QDate &d, const QDate &anchor, int k0, int k1, int offset)
{
    // Sundays never get a week here, so a block only ever matches Monday to Saturday.
    if (weekday(d) == Sunday)
        return 0;
    for (int k = k0; k <= k1; ++k) {
        // Block k starts at anchor + 7·(k − k0) + 1. With k0 = 1, block 1 runs anchor+1…anchor+7
        // and block 2 anchor+8…anchor+14, so d = anchor+9 gives 2 + offset; with k0 = 0 the first
        // week after the anchor counts as 0 + offset.
        const QDate blockStart = anchor.addDays(7 * (k - k0) + 1);
        for (int i = 0; i < 7; ++i) {
            if (sameDay(blockStart.addDays(i), d))
                return k + offset;
        }
    }
    return 0;
}

// The row of d in week n: the Monday row that carries n as its week counter,
// plus d's weekday offset (Monday 0 … Saturday 5); -1 when no row carries it.
int weekRow(const QDate &d, int week, const QStringList &weekTags)
{
    if (week <= 0)
        return -1;
    // The first non-empty tag equal to week wins. For example, tag 3 on row 12 and a Wednesday d
    // give 12 + 2 = 14.
    for (qsizetype r = 0; r < weekTags.size(); ++r) {
        const QString &tag = weekTags.at(r);
        if (!tag.isEmpty() && TextUtil::val(tag) == week)
            return static_cast<int>(r) + weekday(d) - Monday;
    }
    return -1;
}

MassTodayRow inList(int row, const QStringList &weekTags)
{
    // A row below 0 or past the last tagged row gives the default, empty result.
    return row >= 0 && row < weekTags.size() ? selected(row) : MassTodayRow {};
}

MassTodayRow advent(const QDateTime &d, const QStringList &tags)
{
    const QDate day = d.date();
    // The Immaculate Conception moved onto an Advent weekday takes the whole day from the feasts
    // list.
    if (day.month() == 12 && day.day() == conceptionDate.date().day())
        return movedSolemnity(kConceptionFeastRow);
    const QDate first = anchorDate(AdventAnchor, day.year());
    const bool christmasEve = isDay(day, 24, 12) && isEvening(d);
    // Nothing before the day after the Advent anchor, and Christmas Eve from the evening on
    // belongs to Christmas.
    if (day < first.addDays(1) || christmasEve)
        return {};
    // From 17 December the list is indexed by the day of the month: 17 December is row 17.
    if (day.month() == 12 && day.day() >= 17)
        return inList(day.day(), tags);
    return inList(weekRow(day, weekCount(day, first, 1, 3, 0), tags), tags);
}

MassTodayRow christmas(const QDateTime &d, const QStringList &tags, const Options &options)
{
    const QDate date = d.date();
    const int day = date.day();
    // The last days of December come first in the list: 29 December is row 0, 31 December row 2.
    if (date.month() == 12 && day >= 29)
        return inList(day - 29, tags);
    const int baptism = anchorDate(BaptismAnchor, date.year()).day();
    // 1 January and the days from the Baptism on have no row here.
    if (date.month() != 1 || day >= baptism || day == 1)
        return {};
    int row = -1;
    // With the Epiphany option, 2 January is row 3 and the days after the Epiphany continue from
    // row 9; without it, 6 January gets row −1 and so no row.
    if (options.pEpiphany) {
        if (day < epiphanyDay)
            row = day + 1;
        else if (day > epiphanyDay)
            row = 8 + (day - epiphanyDay); // the Monday after the Epiphany is row 9
    } else if (day <= 5) {
        row = day + 1;
    } else if (day >= 7) {
        row = day + 2; // 7 January is row 9
    }
    return inList(row, tags);
}

MassTodayRow lent(const QDateTime &d, const QStringList &tags)
{
    const QDate day = d.date();
    if (day.month() == 3) {
        // St Joseph moved to a weekday holds the whole day, and its eve from 16:00
        // is its vigil.
        const int joseph = josephDate.date().day();
        if (day.day() == joseph)
            return movedSolemnity(kJosephFeastRow);
        if (day.day() == joseph - 1 && isEvening(d))
            return { kJosephFeastRow, true, MassNotice::Vigil };
        if (sameDay(day, annunciationDate.date()))
            return movedSolemnity(kAnnunciationFeastRow);
    }
    // The Thursday, Friday and Saturday after Ash Wednesday are rows 0 to 2; the weeks then count
    // from that Saturday, whose next day opens week 1.
    const QDate thursday = anchorDate(AshWednesdayAnchor, day.year()).addDays(1);
    if (day < thursday)
        return {};
    for (int i = 0; i < 3; ++i) {
        if (sameDay(day, thursday.addDays(i)))
            return inList(i, tags);
    }
    return inList(weekRow(day, weekCount(day, thursday.addDays(2), 1, 7, 0), tags), tags);
}

MassTodayRow easter(const QDateTime &d, const QStringList &tags)
{
    const QDate day = d.date();
    const QDate easterSunday = anchorDate(EasterAnchor, day.year());
    const QDate pentecostEve = anchorDate(PentecostAnchor, day.year()).addDays(-1);
    // Only the Monday after Easter up to the day before Pentecost, and that day only until
    // evening, because its evening belongs to Pentecost.
    if (day < easterSunday.addDays(1) || day > pentecostEve || (day == pentecostEve && isEvening(d)))
        return {};
    const int row = weekRow(day, weekCount(day, easterSunday, 1, 7, 0), tags);
    // An Annunciation moved into Easter Time takes the place of the weekday row computed above.
    if ((day.month() == 3 || day.month() == 4) && sameDay(day, annunciationDate.date()))
        return movedSolemnity(kAnnunciationFeastRow);
    return inList(row, tags);
}

MassTodayRow ordinary(const QDateTime &d, const QStringList &tags)
{
    const QDate day = d.date();
    const int year = day.year();
    const QDate baptism = anchorDate(BaptismAnchor, year);
    const QDate pentecost = anchorDate(PentecostAnchor, year);
    int week = 0;
    // Two stretches of Ordinary Time: after the Baptism until Ash Wednesday, and after Pentecost
    // until Advent; any other day keeps week 0 and so finds no row.
    if (day > baptism && day < anchorDate(AshWednesdayAnchor, year)) {
        // Weeks run from the Sunday of the Baptism's week, also when the
        // Baptism is kept on a Monday.
        const QDate baptismSunday = baptism.addDays(1 - weekday(baptism));
        // Steps back weekday(baptism) − 1 days from the Baptism.
        week = weekCount(day, baptismSunday, 1, 9, 0);
    } else if (day > pentecost && day < anchorDate(AdventAnchor, year)) {
        // The weeks after Pentecost start at 0 and are shifted by the week at which Ordinary Time
        // resumes, taken from the year's anchor table.
        week = weekCount(day, pentecost, 0, 34, pPonjika.at(ResumedWeekAnchor).left);
    }
    return inList(weekRow(day, week, tags), tags);
}

} // namespace

MassTodayRow MainWinMassAuto::todaysWeekRow(
    int season, const QDateTime &d, const QStringList &weekTags, const Options &options)
{
    // Each season function reads anchorDate for d's year, so the anchors must be computed first.
    ensureAnchors(d);
    if (weekday(d.date()) == Sunday)
        return {};
    switch (season) {
    case AdventTide:
        return advent(d, weekTags);
    case ChristmasTide:
        return christmas(d, weekTags, options);
    case LentTide:
        return lent(d, weekTags);
    case EasterTide:
        return easter(d, weekTags);
    case OrdinaryTide:
        return ordinary(d, weekTags);
    default:
        return {};
    }
}
