#include "office/officetodayrow.h"

#include "office/officeautodays.h"

using namespace OfficeDays;

namespace OfficeAuto {

namespace {

// What a season block hands to the common rules.
struct BlockResult
{
    bool found = false;
    int row = 0;
    bool eve = false; // tomorrow's celebration at its First Vespers
    bool day = false; // today is the solemnity of the row
    bool firstVespers = false; // the First Vespers notice at every Hour
    bool lastDay = false; // the list has no row for tomorrow
};

BlockResult rowAt(int row, bool eve = false, bool day = false)
{
    return { true, row, eve, day, false };
}

struct Today
{
    QDate date;
    int hour;
    int weekday;
    bool evening; // from 16:00, or Vespers chosen in the Hours menu

    Today(const RowContext &ctx)
        : date(ctx.now.date())
        , hour(ctx.now.time().hour())
        , weekday(OfficeDays::weekday(date))
        , evening(hour >= 16 || ctx.hoursLit == HoursVespers)
    { }
};

QDate anchor(const RowContext &ctx, Module1::Anchor which, int year)
{
    return anchorDate(ctx.anchors, which, year);
}

SeasonRow solemnityInFeasts(int row, int part, Notice notice)
{
    return { OfficeFeastsList, { row, part, notice } };
}

// The Saturday, eve and day rules of Vespers and of the Office of Readings.
TodayRow commonRules(const RowContext &ctx, const Today &t, BlockResult b, int count)
{
    if (!b.found || b.row < 0 || b.row > count - 1)
        return {};
    TodayRow r;
    bool following = false;
    if (ctx.hoursLit == HoursVespers || ctx.hoursLit == HoursReadings) {
        // A solemnity on a Saturday keeps its Second Vespers.
        if ((t.weekday == Saturday && !b.lastDay && !b.day) || b.eve) {
            if (ctx.hoursLit == HoursVespers)
                b.firstVespers = true;
            else
                following = true;
            if (!b.eve && b.row + 1 <= count - 1)
                ++b.row;
            r.part = 1;
        } else if (t.weekday == Sunday || b.day || isDay(t.date, 30, 12)) {
            r.part = 2;
        }
    }
    r.row = b.row;
    if (b.firstVespers)
        r.notice = Notice::FirstVespers;
    if (following)
        r.notice = Notice::FollowingReadings;
    return r;
}

// Advent: the Immaculate Conception, the weeks, and 17 to 24 December.
SeasonRow advent(const RowContext &ctx, const Today &t)
{
    const QDate d = t.date;
    if (d.month() == 12) {
        const int c = ctx.anchors.conceptionDate.date().day();
        // A Sunday of Advent outranks the solemnity: no First Vespers on a Sunday,
        // and on a Saturday the Sunday's First Vespers.
        const bool eve = d.day() == c - 1 && t.weekday != Sunday
            && ((t.hour >= 16 && t.hour <= 19) || ctx.hoursLit == HoursVespers);
        if ((d.day() == c && !(t.weekday == Saturday && t.evening)) || eve)
            return solemnityInFeasts(kConceptionRow, eve ? 1 : 2, eve ? Notice::FirstVespers : Notice::SolemnityMoved);
    }
    const QDate first = anchor(ctx, Module1::AdventAnchor, d.year());
    const QDate saturdayBefore = first.addDays(-1);
    BlockResult b;
    if (d < saturdayBefore || (d.month() == 12 && d.day() > 24) || (isDay(d, 24, 12) && t.hour >= 16))
        return { AdventList, {} };
    if (d == saturdayBefore) {
        // The page turns to Advent at 16:00 that day: the First Sunday at its First Vespers.
        b = rowAt(0, true);
    } else if (d.month() == 12 && d.day() >= 17 && d.day() <= 23 && t.weekday == Saturday
        && (ctx.hoursLit == HoursVespers || ctx.hoursLit == HoursReadings)) {
        // The next row is the next December day: tomorrow is the Fourth Sunday.
        b = rowAt(20, true);
    } else if (d.month() == 12 && d.day() >= 17) {
        b = rowAt(t.weekday == Sunday && d.day() >= 18 ? 20 : d.day() + 4);
    } else {
        const qint64 k = first.daysTo(d);
        if (k >= 0 && k <= 20)
            b = rowAt(7 * int(k / 7) + t.weekday - 1);
    }
    return { AdventList, commonRules(ctx, t, b, kSeasonRowCounts[AdventList]) };
}

BlockResult christmasBlock(const RowContext &ctx, const Today &t)
{
    const QDate d = t.date;
    const int day = d.day();
    if (isDay(d, 24, 12) && t.evening)
        return rowAt(0, true);
    if (isDay(d, 25, 12))
        return rowAt(0, false, true);
    if (d.month() == 12) {
        const bool christmasOnSunday = OfficeDays::weekday(QDate(d.year(), 12, 25)) == Sunday;
        BlockResult b;
        if (christmasOnSunday && day == 30)
            b = rowAt(1);
        if (!b.found && day >= 26 && t.weekday == Sunday)
            b = rowAt(1);
        if (!b.found && day >= 26 && t.evening && (t.weekday == Saturday || (day == 29 && christmasOnSunday)))
            b = rowAt(1, true);
        if (day == 31 && t.evening) {
            b = rowAt(5, true);
            b.firstVespers = true;
        }
        if (!b.found && day >= 29)
            b = rowAt(day - 27);
        return b;
    }
    if (d.month() != 1)
        return {};
    const int baptism = ctx.anchors.ponjika.value(Module1::BaptismAnchor).left;
    if (day == baptism)
        return rowAt(20);
    // The Epiphany outranks the Baptism: no First Vespers of it that evening.
    const bool epiphanyToday = ctx.options.pEpiphany ? day == ctx.anchors.epiphanyDay : day == 6;
    if (day == baptism - 1 && t.evening && !epiphanyToday)
        return rowAt(20, true);
    if (day > baptism)
        return {};
    // The Epiphany on Sunday 2 January outranks Mary, Mother of God, for the evening.
    if (day == 1 && ctx.options.pEpiphany && ctx.anchors.epiphanyDay == 2 && t.evening)
        return rowAt(13, true);
    if (day == 1)
        return rowAt(5, false, true);
    if (!ctx.options.pEpiphany) {
        if (day == 6)
            return rowAt(13, false, true);
        if (day == 5 && t.evening)
            return rowAt(13, true);
        if (day >= 2 && day <= 5) {
            if (t.weekday == Sunday)
                return rowAt(6);
            if (t.weekday == Saturday && t.evening)
                return rowAt(6, true);
            return rowAt(day + 5);
        }
        if (day >= 7)
            return rowAt(day + 7);
        return {};
    }
    const int epiphany = ctx.anchors.epiphanyDay;
    if (day >= 2 && day < epiphany) {
        if (day == epiphany - 1 && t.evening)
            return rowAt(13, true);
        return rowAt(day + 5);
    }
    if (day == epiphany)
        return rowAt(13, false, true);
    if (day > epiphany)
        return rowAt(13 + day - epiphany);
    return {};
}

SeasonRow lent(const RowContext &ctx, const Today &t)
{
    const QDate d = t.date;
    if (d.month() == 3) {
        // St Joseph moved to a Monday or to the Saturday before Palm Sunday: the
        // whole day, but Palm Sunday's First Vespers on that Saturday; its own First
        // Vespers the evening before, unless that evening is a Sunday's.
        const int j = ctx.anchors.josephDate.date().day();
        const bool onDay = d.day() == j && !(t.weekday == Saturday && t.evening);
        const bool eve = d.day() == j - 1 && t.evening && t.weekday != Sunday;
        if (eve) {
            const Notice notice = ctx.hoursLit == HoursReadings ? Notice::FollowingReadings : Notice::FirstVespers;
            return solemnityInFeasts(kJosephRow, 1, notice);
        }
        if (onDay)
            return solemnityInFeasts(kJosephRow, 2, Notice::SolemnityMoved);
    }
    // The Annunciation moved within Lent (25 March a Sunday) is kept on its day.
    const QDate annunciation = ctx.anchors.annunciationDate.date();
    if (annunciation.day() != 25 && sameDay(d, annunciation))
        return solemnityInFeasts(kAnnunciationRow, 2, Notice::SolemnityMoved);
    const qint64 k = anchor(ctx, Module1::AshWednesdayAnchor, d.year()).daysTo(d);
    BlockResult b;
    if (k >= 0 && k <= 45)
        b = rowAt(int(k));
    return { LentList, commonRules(ctx, t, b, kSeasonRowCounts[LentList]) };
}

SeasonRow easter(const RowContext &ctx, const Today &t)
{
    const QDate d = t.date;
    // A moved solemnity keeps its Second Vespers.
    if (sameDay(d, ctx.anchors.annunciationDate.date()))
        return solemnityInFeasts(kAnnunciationRow, 2, Notice::SolemnityMoved);
    const QDate e = anchor(ctx, Module1::EasterAnchor, d.year());
    const QDate p = anchor(ctx, Module1::PentecostAnchor, d.year());
    BlockResult b;
    if (d >= e && d <= p) {
        const QDate ascension = p.addDays(-10);
        if (!ctx.options.pAscension && d == ascension)
            b = rowAt(39, false, true);
        else if (!ctx.options.pAscension && d == ascension.addDays(-1) && t.evening)
            b = rowAt(39, true);
        else
            b = rowAt(int(e.daysTo(d)));
    }
    return { EasterList, commonRules(ctx, t, b, kSeasonRowCounts[EasterList]) };
}

BlockResult ordinaryBlock(const RowContext &ctx, const Today &t)
{
    const QDate d = t.date;
    const int year = d.year();
    const QDate baptism = anchor(ctx, Module1::BaptismAnchor, year);
    const QDate pentecost = anchor(ctx, Module1::PentecostAnchor, year);
    if (d > baptism && d < anchor(ctx, Module1::AshWednesdayAnchor, year)) {
        // Weeks run Sunday to Saturday: the Baptism's week is the first, and
        // the count goes on to the week of Ash Wednesday.
        const QDate firstSunday = baptism.addDays(1 - OfficeDays::weekday(baptism));
        const int n = int(firstSunday.daysTo(d) / 7) + 1;
        return rowAt(7 * (n - 1) + t.weekday - 2);
    }
    if (!(d > pentecost && d < anchor(ctx, Module1::AdventAnchor, year)))
        return {};
    const QDate trinity = pentecost.addDays(7);
    const QDate corpus = trinity.addDays(ctx.options.pCorpusDom ? 7 : 4);
    const QDate sacred = pentecost.addDays(19);
    // On a Saturday the Office of Readings is already tomorrow's at any hour.
    const bool saturdayReadings = t.weekday == Saturday && ctx.hoursLit == HoursReadings;
    if (d == trinity)
        return rowAt(237);
    if (d == trinity.addDays(-1) && (t.evening || saturdayReadings))
        return rowAt(237, true);
    if (d == corpus)
        return rowAt(238, false, true);
    if (d == corpus.addDays(-1) && (t.evening || saturdayReadings))
        return rowAt(238, true);
    if (d == sacred)
        return rowAt(239, false, true);
    if (d == sacred.addDays(-1) && t.evening)
        return rowAt(239, true);
    const int resumed = ctx.anchors.ponjika.value(Module1::ResumedWeekAnchor).left;
    const int n = int(pentecost.daysTo(d) / 7) + resumed;
    BlockResult b = rowAt(7 * (n - 1) + t.weekday - 2);
    // The last Saturday is followed by the solemnities' rows, not by Advent.
    b.lastDay = b.row == 236;
    return b;
}

} // namespace

TodayRow feastRow(const RowContext &ctx, bool nextDay)
{
    if (ctx.ownListShown())
        return {};
    QDate target = ctx.now.date().addDays(nextDay ? 1 : 0);
    if (isDay(target, 23, 6) && isDay(ctx.anchors.sacredDate.date(), 24, 6))
        target = target.addDays(1);
    // The solemnities of 24 and 29 June and the feast of St Thomas outrank the Immaculate Heart.
    const bool outranked = isAnyOf(target, { { 24, 6 }, { 29, 6 }, { 3, 7 } });
    const Module1::AnchorsOfYear &a = ctx.anchors;
    for (int i = 0; i < ctx.keys.feastKeys.size(); ++i) {
        const QString &key = ctx.keys.feastKeys.at(i);
        bool match = false;
        if (key.startsWith(u"!!!"))
            match = isDay(target, a.motherChurchDay, a.motherChurchMonth);
        else if (key.startsWith(u"+++"))
            match = isDay(target, a.ChristPriestDay, a.ChristPriestMonth);
        else if (key.startsWith(u"???"))
            match = !outranked && isDay(target, a.immaculateDay, a.immaculateMonth);
        else
            match = keyIsDay(key, target);
        if (!match)
            continue;
        // Only the Vespers of the few feasts with First and Second Vespers are two-part cells.
        const bool twoParts
            = ctx.officeHour == Vespers && i < ctx.keys.feastTwoVespers.size() && ctx.keys.feastTwoVespers.at(i);
        TodayRow r { i, twoParts ? (nextDay ? 1 : 2) : 0, Notice::None };
        if (nextDay && ctx.hoursLit == HoursReadings)
            r.notice = Notice::FollowingReadings;
        if (nextDay && twoParts)
            r.notice = Notice::FirstVespers;
        return r;
    }
    return {};
}

TodayRow memorialRow(const RowContext &ctx)
{
    if (ctx.ownListShown())
        return {};
    const QDate d = ctx.now.date();
    for (int i = 0; i < ctx.keys.officeMemorialKeys.size(); ++i) {
        if (keyIsDay(ctx.keys.officeMemorialKeys.at(i), d))
            return { i, 0, Notice::None };
    }
    return {};
}

SeasonRow seasonRow(const RowContext &ctx, int season)
{
    if (ctx.ownListShown())
        return { season, {} };
    const Today t(ctx);
    switch (season) {
    case AdventList:
        return advent(ctx, t);
    case ChristmasList:
        return { season, commonRules(ctx, t, christmasBlock(ctx, t), kSeasonRowCounts[ChristmasList]) };
    case LentList:
        return lent(ctx, t);
    case EasterList:
        return easter(ctx, t);
    case OrdinaryList:
        return { season, commonRules(ctx, t, ordinaryBlock(ctx, t), kSeasonRowCounts[OrdinaryList]) };
    default:
        return { season, {} };
    }
}

} // namespace OfficeAuto
