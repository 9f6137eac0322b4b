/*
 * Turns one moment of the clock into the Office page's choice. referenceMoment moves the moment to
 * the forced Hour's hour, hourFromClock picks the Hour from it, and hoursLitOf turns that into the
 * Hours menu row. decide then tries the feast walk, then the memorial walk only when no feast and
 * no gate applied, and finally the season of the reference moment. Each branch hands the row
 * search to feastRow, memorialRow or seasonRow. The walks read the reference moment, so a forced
 * Hour changes which days count as evenings, while the row searches get now itself.
 */
#include "office/officeautodecision.h"

#include "office/officeautodays.h"
#include "office/officetodayrow.h"

using namespace OfficeDays;

namespace OfficeAuto {

namespace {

// The celebrations that take the place of a Sunday.
bool replacesSunday(const QDate &d, const Module1::AnchorsOfYear &a)
{
    // 24 June is not among the fixed pairs: the Nativity of St John the Baptist counts only on the
    // date the anchors hold for it this year.
    return isAnyOf(d, { { 2, 2 }, { 29, 6 }, { 6, 8 }, { 15, 8 }, { 14, 9 }, { 1, 11 }, { 9, 11 }, { 8, 12 } })
        || sameDay(d, a.johnBaptist.date());
}

// A feast of the table that a celebration of higher rank displaces this year:
// Holy Week, the Easter octave and Ascension Thursday.
bool displacedFeast(const QDate &d, const Module1::AnchorsOfYear &a, const Module1::Options &o)
{
    // Offsets from Easter: -7 to 7 spans Palm Sunday to the Second Sunday of Easter, and 39 is
    // Ascension Thursday, displaced only when pAscension is false. QDate::daysTo gives 0 for an
    // invalid anchor, which falls inside the range.
    const QDate easter = anchorDate(a, Module1::EasterAnchor, d.year());
    const qint64 fromEaster = easter.daysTo(d);
    if (fromEaster >= -7 && fromEaster <= 7)
        return true;
    return !o.pAscension && fromEaster == 39;
}

// decide sends Today and Tomorrow to the feasts list through feastRow, None on to the memorial
// walk, and Gate straight to the season list, skipping the memorials.
enum class FeastWalk
{
    Gate, // Corpus Christi or the Sacred Heart: straight to the season
    None, // no feast: the memorials, then the season
    Today,
    Tomorrow,
};

// True on either solemnity itself, and from 16:00 on the day before either, so their First Vespers
// are also taken from the season list.
bool solemnityGate(const QDateTime &ref, const Module1::AnchorsOfYear &a)
{
    const QDate d = ref.date();
    const QDate corpus = a.corpusDate.date();
    const QDate sacred = a.sacredDate.date();
    if (sameDay(d, corpus) || sameDay(d, sacred))
        return true;
    return ref.time().hour() >= 16 && (sameDay(d, corpus.addDays(-1)) || sameDay(d, sacred.addDays(-1)));
}

// flag says whether a dated feast of today may still count, and the rules below may clear it. On a
// Sunday it survives only for a day that replaces the Sunday, 8 December excepted. The returns at
// the Sacred Heart eve, at the evening eves and at the movable celebrations do not test flag, so
// they win even after it was cleared.
FeastWalk feastWalk(
    const QDateTime &ref, const Module1::AnchorsOfYear &a, const Module1::Options &o, const TableKeys &keys)
{
    if (solemnityGate(ref, a))
        return FeastWalk::Gate;
    const QDate d = ref.date();
    const bool evening = ref.time().hour() >= 16;
    const bool saturday = weekday(d) == Saturday;
    const QDate joseph = a.josephDate.date();
    const QDate annunciation = a.annunciationDate.date();
    const QDate sacred = a.sacredDate.date();
    const bool sacredOn24June = isDay(sacred, 24, 6);

    bool flag = true;
    if (weekday(d) == Sunday)
        flag = replacesSunday(d, a) && !isDay(d, 8, 12);
    // Tomorrow sends the evening to the next day's First Vespers: Saturday evenings before 2
    // February, 6 August, 14 September and 9 November, or the evening before this year's
    // conceptionDate.
    if (flag && evening) {
        if (saturday && isAnyOf(d, { { 1, 2 }, { 5, 8 }, { 13, 9 }, { 8, 11 } }))
            return FeastWalk::Tomorrow;
        if (d.month() == 12 && sameDay(d, a.conceptionDate.date().addDays(-1)))
            return FeastWalk::Tomorrow;
    }
    // A Sunday outranks the Chair of St Peter.
    if (isDay(d, 22, 2))
        flag = !sameDay(anchorDate(a, Module1::AshWednesdayAnchor, d.year()), d) && weekday(d) != Sunday;
    // On Saturday evening the Second Sunday of Advent outranks the Immaculate Conception.
    if (saturday && evening && isDay(d, 8, 12))
        flag = false;
    // On Saturday evening only a celebration that could take the Sunday's place
    // outranks the Sunday's First Vespers.
    if (flag && !replacesSunday(d, a) && saturday && evening)
        flag = false;
    // With the Sacred Heart on 24 June, 23 June is taken as a feast day; feastRow then moves its
    // target on to 24 June.
    if (flag && isDay(d, 23, 6) && sacredOn24June)
        return FeastWalk::Today;
    // 19 March and 25 March count only when St Joseph and the Annunciation keep those days this
    // year.
    if (flag && isDay(d, 19, 3) && joseph.day() != 19)
        flag = false;
    if (flag && isDay(d, 25, 3) && !sameDay(d, annunciation))
        flag = false;
    if (evening) {
        // A Sunday of Lent keeps its Second Vespers; a Sunday of Ordinary Time gives way.
        const bool lentSunday = weekday(d) == Sunday;
        // Evenings that open the next day's feast: 18 or 24 March when St Joseph or the
        // Annunciation keeps its day and today is not a Sunday, 22 June when the Sacred Heart is
        // on 24 June, and the fixed eves of 23 June, 28 June, 14 August and 31 October.
        if ((!lentSunday && joseph.day() == 19 && isDay(d, 18, 3))
            || (!lentSunday && annunciation.day() == 25 && isDay(d, 24, 3)) || (sacredOn24June && isDay(d, 22, 6))
            || isAnyOf(d, { { 23, 6 }, { 28, 6 }, { 14, 8 }, { 31, 10 } }))
            return FeastWalk::Tomorrow;
    }
    // The movable celebrations from the anchors count whatever flag holds; the one at
    // immaculateDay only before 16:00, the one at ChristPriestDay only with pPriest set.
    if (isDay(d, a.motherChurchDay, a.motherChurchMonth))
        return FeastWalk::Today;
    if (isDay(d, a.immaculateDay, a.immaculateMonth) && !evening)
        return FeastWalk::Today;
    if (o.pPriest && isDay(d, a.ChristPriestDay, a.ChristPriestMonth))
        return FeastWalk::Today;
    if (!flag || displacedFeast(d, a, o))
        return FeastWalk::None;
    for (const QString &key : keys.feastKeys) {
        if (keyIsDay(key, d))
            return FeastWalk::Today;
    }
    return FeastWalk::None;
}

enum class MemorialWalk
{
    None,
    UsersChoice, // a memorial the user ranks as a feast
    Obligatory,
};

// Order matters. Saturday evening and Holy Week end the walk first. The user's chosen memorials
// are tested next, so they are kept in Lent, from 17 December, in the Easter octave and at the
// little Hours, but never on Ash Wednesday or a Sunday. Only obligatory memorials face the later
// exclusions.
MemorialWalk memorialWalk(const QDateTime &ref, int officeHour, const Module1::AnchorsOfYear &a,
    const Module1::Options &o, const TableKeys &keys)
{
    const QDate d = ref.date();
    const QDate easter = anchorDate(a, Module1::EasterAnchor, d.year());
    const QDate ashWednesday = anchorDate(a, Module1::AshWednesdayAnchor, d.year());
    const bool sunday = weekday(d) == Sunday;
    if (weekday(d) == Saturday && ref.time().hour() >= 16)
        return MemorialWalk::None;
    // The seven days before Easter, Palm Sunday included; Easter itself falls to the octave test.
    if (d >= easter.addDays(-7) && d < easter)
        return MemorialWalk::None;
    if (!sameDay(d, ashWednesday) && !sunday && !o.pOptMemories.isEmpty()) {
        for (const Memorial &m : keys.memorials) {
            if (o.pOptMemories.contains(m.identity) && keyIsDay(m.dateKey, d))
                return MemorialWalk::UsersChoice;
        }
    }
    if (d >= ashWednesday && d < easter)
        return MemorialWalk::None;
    if (d.month() == 12 && d.day() >= 17)
        return MemorialWalk::None;
    // The Easter octave ends on the Second Sunday of Easter.
    if (d >= easter && d <= easter.addDays(7))
        return MemorialWalk::None;
    // Ascension Thursday, and its First Vespers the evening before.
    const QDate ascension = easter.addDays(39);
    if (!o.pAscension && (d == ascension || (d == ascension.addDays(-1) && ref.time().hour() >= 16)))
        return MemorialWalk::None;
    // The little Hours take the weekday's Office; the Office of Readings forced
    // at such an hour is not a little Hour.
    if (officeHour == LittleHours)
        return MemorialWalk::None;
    if (sunday)
        return MemorialWalk::None;
    // An optional memorial never matches here; it counts only through the user's list above.
    for (const Memorial &m : keys.memorials) {
        if (m.obligatory && keyIsDay(m.dateKey, d))
            return MemorialWalk::Obligatory;
    }
    return MemorialWalk::None;
}

// Each bound keeps the moment's minute and second with hour 16, so the test reduces to the hour.
// For example, 15:59:30 lies before the bound 16:59:30, while 16:05:10 equals its own bound. In
// January the moment stays in Christmas through the Baptism anchor. Easter runs through Pentecost
// day, and every other date is Ordinary.
int seasonOf(const QDateTime &s, const Module1::AnchorsOfYear &a)
{
    const int year = s.date().year();
    const QDate first = anchorDate(a, Module1::AdventAnchor, year);
    const QDateTime adventBound(first.addDays(-1), QTime(16, s.time().minute(), s.time().second()));
    const QDateTime christmasBound(QDate(year, 12, 24), QTime(16, s.time().minute(), s.time().second()));
    const QDate d = s.date();
    if (adventBound <= s && s < christmasBound)
        return AdventList;
    if (christmasBound <= s || d <= anchorDate(a, Module1::BaptismAnchor, year))
        return ChristmasList;
    const QDate ash = anchorDate(a, Module1::AshWednesdayAnchor, year);
    if (d < ash)
        return OrdinaryList;
    if (d < anchorDate(a, Module1::EasterAnchor, year))
        return LentList;
    if (d <= anchorDate(a, Module1::PentecostAnchor, year))
        return EasterList;
    return OrdinaryList;
}

} // namespace

// A forced Hour keeps today's date and the clock's minute and second with a fixed hour. For
// example, None forced at 08:42:10 gives 15:42:10. The Office of Readings moves to 19 only with
// readingTime set. From the clock (-1), 20:00 or later becomes 19 with complineFlag set. Any other
// value, the Invitatory's included, keeps now.
QDateTime referenceMoment(const QDateTime &now, int forcingHour, bool readingTime, bool *complineFlag)
{
    if (complineFlag)
        *complineFlag = false;
    const QTime t = now.time();
    auto atHour = [&](int h, int minute) { return QDateTime(now.date(), QTime(h, minute, t.second())); };
    switch (forcingHour) {
    case HoursLauds:
        return atHour(6, t.minute());
    case HoursTerce:
        return atHour(9, t.minute());
    case HoursSext:
        return atHour(12, t.minute());
    case HoursNone:
        return atHour(15, t.minute());
    case HoursVespers:
        return atHour(18, t.minute());
    case HoursReadings:
        return readingTime ? atHour(19, 0) : now;
    case HoursCompline:
        return atHour(19, t.minute());
    case -1:
        if (t.hour() >= 20) {
            if (complineFlag)
                *complineFlag = true;
            return atHour(19, t.minute());
        }
        return now;
    default:
        return now;
    }
}

// Terce, Sext and None map to little-Hour rows 0 to 2 because their values are consecutive. From
// the clock the bands are: 19 to 20 for the Office of Readings with readingTime, up to 8 Lauds, 9
// to 10 Terce, 11 to 13 Sext, 14 to 15 None, 16 to 19 Vespers, later Compline. A reference clamped
// to 19 lands on Vespers or Readings, and Decision::compline carries the switch.
HourChoice hourFromClock(const QDateTime &reference, int forcingHour, bool readingTime)
{
    switch (forcingHour) {
    case HoursInvitatory:
        return { Invitatory, -1 };
    case HoursLauds:
        return { Lauds, 0 };
    case HoursTerce:
    case HoursSext:
    case HoursNone:
        return { LittleHours, forcingHour - HoursTerce };
    case HoursVespers:
        return { Vespers, -1 };
    case HoursReadings:
        return { Readings, -1 };
    case HoursCompline:
        return { Compline, -1 };
    default:
        break;
    }
    const int h = reference.time().hour();
    if (readingTime && h >= 19 && h <= 20)
        return { Readings, -1 };
    if (h <= 8)
        return { Lauds, -1 };
    if (h <= 10)
        return { LittleHours, 0 };
    if (h <= 13)
        return { LittleHours, 1 };
    if (h <= 15)
        return { LittleHours, 2 };
    if (h <= 19)
        return { Vespers, -1 };
    return { Compline, -1 };
}

// The little-Hour row is clamped to 0 to 2; the Invitatory and any unknown Hour give the
// Invitatory row.
int hoursLitOf(int officeHour, int littleHour)
{
    switch (officeHour) {
    case Lauds:
        return HoursLauds;
    case LittleHours:
        return HoursTerce + qBound(0, littleHour, 2);
    case Vespers:
        return HoursVespers;
    case Readings:
        return HoursReadings;
    case Compline:
        return HoursCompline;
    default:
        return HoursInvitatory;
    }
}

Decision decide(const QDateTime &now, int forcingHour, const Module1::AnchorsOfYear &anchors,
    const Module1::Options &options, const TableKeys &keys, int previousLittleHour)
{
    Decision r;
    r.reference = referenceMoment(now, forcingHour, options.pReadingTime, &r.compline);
    r.hour = hourFromClock(r.reference, forcingHour, options.pReadingTime);
    r.resetEnabled = forcingHour != -1;
    // The two-year cycle follows the liturgical year, which begins with First
    // Vespers of the First Sunday of Advent.
    const int year = r.reference.date().year();
    // The cycle turns at 16:00 on the Saturday before the First Sunday of Advent, and an invalid
    // anchor leaves the civil year. For example, 17:00 on that Saturday of an even year counts as
    // the next, odd year, so evenOdd is 0.
    const QDateTime adventEve(anchorDate(anchors, Module1::AdventAnchor, year).addDays(-1), QTime(16, 0));
    const int liturgicalYear = adventEve.isValid() && r.reference >= adventEve ? year + 1 : year;
    r.evenOdd = liturgicalYear % 2 == 0 ? 1 : 0;
    // When the clock set no little-Hour row (-1), the menu's previous row decides which little
    // Hour hoursLit names; other Hours ignore it.
    r.hoursLit = hoursLitOf(r.hour.officeHour, r.hour.littleHour >= 0 ? r.hour.littleHour : previousLittleHour);

    const RowContext ctx { now, r.hoursLit, r.hour.officeHour, anchors, options, keys };
    const FeastWalk feast = feastWalk(r.reference, anchors, options, keys);
    if (feast == FeastWalk::Today || feast == FeastWalk::Tomorrow) {
        r.list = OfficeFeastsList;
        r.today = feastRow(ctx, feast == FeastWalk::Tomorrow);
        return r;
    }
    if (feast == FeastWalk::None) {
        const MemorialWalk memorial = memorialWalk(r.reference, r.hour.officeHour, anchors, options, keys);
        if (memorial != MemorialWalk::None) {
            r.list = OfficeMemorialsList;
            r.isFeast = memorial == MemorialWalk::UsersChoice;
            r.today = memorialRow(ctx);
            return r;
        }
    }
    // seasonRow may switch the list, for example to the feasts for a moved solemnity, so the list
    // is taken back from its result.
    r.list = seasonOf(r.reference, anchors);
    const SeasonRow season = seasonRow(ctx, r.list);
    r.list = season.list;
    r.today = season.today;
    return r;
}

} // namespace OfficeAuto
