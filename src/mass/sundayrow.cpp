/*
 * Finds, for one moment, the row of a season's Sunday list to select automatically and the notice
 * to show with it. One function per season tests fixed days, then the season's Sundays counted
 * from an anchor, then in the evening the Saturday vigil through returnSaturdayVespertin. A row
 * outside the list is dropped but its notice kept, except a row of the feasts list.
 */
#include "calendar/mainwincalendar.h"
#include "core/module1options.h"
#include "mass/mainwinmassauto.h"
#include "mass/massdays.h"

#include <optional>

using namespace Module1;
using namespace MassDays;

namespace {

// Holds a reference to the options, so it must not outlive them; its day tests compare day and
// month only.
struct Moment
{
    QDate date;
    int hour;
    bool evening;
    const Options &options;

    Moment(const QDateTime &now, const Options &opts)
        : date(now.date())
        , hour(now.time().hour())
        , evening(isEvening(now))
        , options(opts)
    { }

    bool is(const QDate &day) const { return sameDay(date, day); }
    bool is(int day, int month) const { return isDay(date, day, month); }
    bool isEveOf(const QDate &day) const { return sameDay(date, day.addDays(-1)); }
    int weekday() const { return MassDays::weekday(date); }
};

MassTodayRow row(int r, MassNotice notice = MassNotice::None)
{
    return { r, false, notice };
}

MassTodayRow vigilRow(int r)
{
    return row(r, MassNotice::Vigil);
}

using Found = std::optional<MassTodayRow>;

// The number of the Sunday whose vigil is this evening, counted from the
// Saturday before the first Sunday.
int vigilSunday(const Moment &m, const QDate &firstSaturday, int start, int count)
{
    // firstSaturday is the Saturday before Sunday start; if that Saturday is day 29, the Saturday
    // a week later, day 6 of the next month, returns start + 1.
    return MainWinMassAuto::returnSaturdayVespertin(
        m.date, { firstSaturday.day(), firstSaturday.month() }, start, count);
}

Found advent(const Moment &m)
{
    const int year = m.date.year();
    // The vigil of the Immaculate Conception selects a row of the feasts list, so it is flagged as
    // one and skips the range check at the end.
    if (m.date.month() == 12 && m.isEveOf(conceptionDate.date()) && m.evening)
        return MassTodayRow { kConceptionFeastRow, true, MassNotice::Vigil };
    const QDate first = anchorDate(AdventAnchor, year);
    for (int n = 1; n <= 4; ++n) {
        if (m.is(first.addDays(7 * (n - 1))))
            return row(n - 1);
    }
    if (m.evening) {
        if (const int n = vigilSunday(m, first.addDays(-1), 1, 4); n >= 1)
            return vigilRow(n - 1);
    }
    return {};
}

Found christmasInJanuary(const Moment &m)
{
    const int year = m.date.year();
    const int day = m.date.day();
    if (m.options.pEpiphany) {
        // Only the Epiphany Sunday and its Saturday evening: the days after it
        // up to the Baptism belong to the rules below.
        if (day == epiphanyDay)
            return row(7);
        // The Saturday evening just before an Epiphany kept on Sunday.
        if (m.weekday() == Saturday && m.evening && day + 1 == epiphanyDay)
            return vigilRow(7);
    } else {
        if (day == 5 && m.evening)
            return vigilRow(7);
        if (day == 6)
            return row(7);
    }
    // A Sunday from 2 to 5 January not already taken by the Epiphany gives row 6.
    if (m.weekday() == Sunday && day >= 2 && day <= 5)
        return row(6);
    if (m.weekday() == Saturday && m.evening && day >= 2 && day <= 5)
        return vigilRow(6);
    const QDate baptism = anchorDate(BaptismAnchor, year);
    if (m.is(baptism))
        return row(8);
    if (m.isEveOf(baptism) && m.weekday() == Saturday && m.evening)
        return vigilRow(8);
    return {};
}

Found christmas(const Moment &m)
{
    // On the evening of 24 December row 0 holds until 21:00 and row 1 after; on 25 December row 1
    // holds before 01:00, row 2 before 06:00, and row 3 after.
    if (m.is(24, 12) && m.evening)
        return row(m.hour < 21 ? 0 : 1);
    if (m.is(25, 12))
        return row(m.hour < 1 ? 1 : m.hour < 6 ? 2 : 3);
    if (m.is(31, 12) && m.evening)
        return vigilRow(5);
    // An Epiphany kept on Sunday 2 January outranks Mary, Mother of God, on the
    // evening before.
    if (m.is(1, 1) && !(m.evening && m.options.pEpiphany && epiphanyDay == 2))
        return row(5);
    if (m.date.month() == 1)
        return christmasInJanuary(m);
    if (m.date.month() == 12) {
        const int day = m.date.day();
        const bool octave = day >= 26 && day <= 31;
        if (octave && m.weekday() == Sunday)
            return row(4);
        if (octave && m.weekday() == Saturday && m.evening)
            return vigilRow(4);
        if (day == 30)
            return row(4);
    }
    return {};
}

Found lent(const Moment &m, int listCount)
{
    const int year = m.date.year();
    const QDate ash = anchorDate(AshWednesdayAnchor, year);
    const QDate easter = anchorDate(EasterAnchor, year);
    if (m.is(ash))
        return row(0);
    // The Lent list ends with three rows: Thursday before noon at listCount - 3, Thursday from
    // noon at listCount - 2, and Friday last.
    if (m.is(easter.addDays(-2)))
        return row(listCount - 1);
    if (m.is(easter.addDays(-3)))
        return row(m.hour < 12 ? listCount - 3 : listCount - 2);
    // The five Sundays of Lent and Palm Sunday.
    for (int n = 1; n <= 6; ++n) {
        // Ash Wednesday plus 4 is the First Sunday, row 1, because row 0 is Ash Wednesday itself.
        if (m.is(ash.addDays(4 + 7 * (n - 1))))
            return row(n);
    }
    if (m.evening) {
        // Counting starts on the Saturday after Ash Wednesday, so n is the next Sunday's row.
        if (const int n = vigilSunday(m, ash.addDays(3), 1, 6); n >= 1)
            return vigilRow(n);
    }
    return {};
}

Found easter(const Moment &m, int listCount)
{
    const int year = m.date.year();
    const QDate easter = anchorDate(EasterAnchor, year);
    const QDate pentecost = anchorDate(PentecostAnchor, year);
    if (m.isEveOf(pentecost) && m.evening)
        return row(listCount - 2);
    if (m.is(pentecost))
        return row(listCount - 1);
    // Holy Saturday carries the Paschal Vigil notice until 19:00.
    if (m.is(easter.addDays(-1)))
        return row(0, m.hour < 19 ? MassNotice::PaschalVigil : MassNotice::None);
    if (m.is(easter))
        return row(1);
    // The Ascension falls on day 42, a Sunday, when pAscension is set, and otherwise on the
    // Thursday, day 39.
    const QDate ascension = easter.addDays(m.options.pAscension ? 42 : 39);
    if (m.is(ascension))
        return row(7);
    if (m.isEveOf(ascension) && m.evening)
        return vigilRow(7);
    // Row 7 is the Ascension: the Seventh Sunday stands after it.
    const auto sundayRow = [](int n) { return n == 7 ? 8 : n; };
    for (int n = 2; n <= 9; ++n) {
        if (m.is(easter.addDays(7 * (n - 1))))
            return row(sundayRow(n));
    }
    if (m.evening) {
        if (const int n = vigilSunday(m, easter.addDays(-1), 1, 9); n >= 1)
            return vigilRow(sundayRow(n));
    }
    return {};
}

Found ordinary(const Moment &m, int listCount)
{
    const int year = m.date.year();
    const QDate baptism = anchorDate(BaptismAnchor, year);
    const QDate ash = anchorDate(AshWednesdayAnchor, year);
    if (m.date < ash) {
        // Counted from the Sunday of the Baptism's week, so that a Baptism kept
        // on Monday still makes the next Sunday the Second Sunday.
        const QDate baptismSunday = baptism.addDays(1 - MassDays::weekday(baptism));
        // The Sunday k weeks after the Baptism's Sunday is row k - 1, so the Second Sunday is row
        // 0.
        for (int k = 1; k <= 11; ++k) {
            if (m.is(baptismSunday.addDays(7 * k)))
                return row(k - 1);
        }
        if (m.evening) {
            // n = 1 is the Saturday before the Baptism's Sunday, so n = 2 is the eve of row 0.
            if (const int n = vigilSunday(m, baptismSunday.addDays(-1), 1, 11); n >= 2)
                return vigilRow(n - 2);
        }
        return {};
    }
    const QDate trinity = anchorDate(PentecostAnchor, year).addDays(7);
    const struct
    {
        QDate day;
        int row;
    } solemnities[] = {
        { trinity, listCount - 3 },
        { corpusDate.date(), listCount - 2 },
        { sacredDate.date(), listCount - 1 },
    };
    // Each solemnity is tested before the ordinary Sundays, so it takes their place on its day and
    // on its eve.
    for (const auto &solemnity : solemnities) {
        if (m.is(solemnity.day))
            return row(solemnity.row);
        if (m.isEveOf(solemnity.day) && m.evening)
            return vigilRow(solemnity.row);
    }
    // T + 7·(k - w) is the Sunday of week k + 1, up to Christ the King (week 34).
    const int resumedWeek = pPonjika.at(ResumedWeekAnchor).left;
    // With w = 9, week 10's Sunday is Trinity plus 7 days, which is row 9.
    for (int k = resumedWeek + 1; k <= 33; ++k) {
        if (m.is(trinity.addDays(7 * (k - resumedWeek))))
            return row(k - 1);
    }
    if (m.evening) {
        // Trinity's eve counts as n = w + 1; with w = 9 the Saturday after Trinity gives n = 11,
        // which is row 9.
        if (const int n = vigilSunday(m, trinity.addDays(-1), resumedWeek + 1, 34); n >= 3)
            return vigilRow(n - 2);
    }
    return {};
}

} // namespace

int MainWinMassAuto::returnSaturdayVespertin(const QDate &d, const AnchorPair &anchor, int start, int count)
{
    const QDate first = pairDate(d.year(), anchor);
    // Only day and month are compared, and 0 means no Saturday matched.
    for (int n = start; n <= count; ++n) {
        if (sameDay(first.addDays(7 * (n - start)), d))
            return n;
    }
    return 0;
}

MassTodayRow MainWinMassAuto::todaysSundayRow(int season, const QDateTime &now, int listCount, const Options &options)
{
    // The season functions read anchorDate and pPonjika, so the anchors must be known first.
    ensureAnchors(now);
    const Moment m(now, options);
    Found found;
    switch (season) {
    case AdventTide:
        found = advent(m);
        break;
    case ChristmasTide:
        found = christmas(m);
        break;
    case LentTide:
        found = lent(m, listCount);
        break;
    case EasterTide:
        found = easter(m, listCount);
        break;
    case OrdinaryTide:
        found = ordinary(m, listCount);
        break;
    default:
        return {};
    }
    if (!found)
        return {};
    MassTodayRow result = *found;
    if (!result.inFeastsList && (result.row < 0 || result.row >= listCount))
        result.row = -1; // the notice is still written
    return result;
}
