/*
 * Decides what the Mass page shows in Auto mode for one moment. decideMassAuto computes the year's
 * anchors, wraps the moment in Today and tries the rules in a fixed order: Corpus Christi or the
 * Sacred Heart (or their evening before) take the Sunday list of Ordinary Time; 23 June with the
 * Sacred Heart on 24 June, or a hit in the feasts-table scan, take the Feasts list; a chosen
 * optional memorial takes the Memorials list; anything else takes the Sunday or weekday list of
 * the season from seasonOf. The rules read the moved dates and anchors that ensureAnchors leaves
 * in Module1, so it must run first.
 */
#include "calendar/mainwincalendar.h"
#include "calendar/sundaycycle.h"
#include "core/module1options.h"
#include "mass/mainwinmassauto.h"
#include "mass/massdays.h"
#include "mass/massfeasttables.h"
#include "text/readingtable.h"
#include "text/textutil.h"

using namespace Module1;
using namespace MassDays;

namespace {

// One moment and the questions every rule asks about it.
struct Today
{
    QDateTime now;
    QDate date;
    bool evening;
    bool sunday;
    bool saturdayEvening;
    const Options &options;

    // Evening, Sunday and Saturday-evening are computed once here for every rule to read.
    Today(const QDateTime &moment, const Options &opts)
        : now(moment)
        , date(moment.date())
        , evening(isEvening(moment))
        , sunday(weekday(date) == Sunday)
        , saturdayEvening(weekday(date) == Saturday && isEvening(moment))
        , options(opts)
    { }

    bool is(int day, int month) const { return isDay(date, day, month); }
    bool is(const QDate &day) const { return sameDay(date, day); }
    // True on the day before day, at any time of that day.
    bool isEveOf(const QDate &day) const { return sameDay(date, day.addDays(-1)); }
    // Day and month given as text are read as numbers, so placeholder texts give 0.
    bool is(const QString &day, const QString &month) const
    {
        return is(TextUtil::valInt(day), TextUtil::valInt(month));
    }
    bool isAnyOf(std::initializer_list<std::pair<int, int>> days) const
    {
        for (const auto &[day, month] : days) {
            if (is(day, month))
                return true;
        }
        return false;
    }
};

// The entry's date read from its key: the numbers before the first and the
// second point. Placeholders give day 0 and never match.
bool entryIsToday(const QString &key, const Today &today)
{
    // For "25.1." this reads fields 1 and 2, "25" and "1", i.e. 25 January.
    return today.is(TextUtil::nthField(key, QStringLiteral("."), 1), TextUtil::nthField(key, QStringLiteral("."), 2));
}

bool isCorpusOrSacredHeart(const Today &today)
{
    const QDate corpus = corpusDate.date();
    const QDate sacred = sacredDate.date();
    if (today.is(corpus) || today.is(sacred))
        return true;
    // The evening before either day counts too.
    return today.evening && (today.isEveOf(corpus) || today.isEveOf(sacred));
}

// The eves whose vigil entry is keyed on the eve itself.
bool isVigilEve(const Today &today)
{
    return today.isEveOf(johnBaptist.date()) || today.is(28, 6) || today.is(14, 8);
}

// The days of the Easter octave, and the Ascension with its evening before,
// outrank every feast of the table.
bool outranksFeasts(const Today &today)
{
    // The octave is Easter + 1 to Easter + 7; with Easter on 20 April that is 21 to 27 April.
    const QDate easter = anchorDate(EasterAnchor, today.date.year());
    if (today.date > easter && today.date <= easter.addDays(7))
        return true;
    // Ascension is Easter + 42 (a Sunday) when pAscension is set, else Easter + 39 (a Thursday).
    const QDate ascension = easter.addDays(today.options.pAscension ? 42 : 39);
    return today.is(ascension) || (today.evening && today.isEveOf(ascension));
}

// The scan of the feasts table with the day's precedence rules: true when
// today (or this evening) belongs to the Feasts and Solemnities list.
bool feastsScan(const Today &today, const QStringList &feastKeys)
{
    const int year = today.date.year();
    const QDate sacred = sacredDate.date();
    const bool sacredOn24June = isDay(sacred, 24, 6);
    const QDate tomorrow = today.date.addDays(1);
    const QDateTime tomorrowMoment(tomorrow, today.now.time());

    // flag carries over from one entry to the next and is recomputed only on a Sunday, so a rule
    // that clears it holds for the rest of the scan. Only entryToday depends on the entry, so the
    // other returns fire on the first entry, and an empty key list returns false.
    bool flag = true;
    for (const QString &key : feastKeys) {
        const bool entryToday = entryIsToday(key, today);
        if (today.sunday) {
            // On a Sunday, flag starts from ReturnFeasts; 2 November always counts, a vigil entry
            // keyed on today counts only in the evening, and 8 December never does.
            flag = ReturnFeasts(today.now);
            if (today.is(2, 11))
                flag = true;
            if (entryToday && isVigilEve(today))
                flag = today.evening;
            if (today.is(8, 12))
                flag = false;
        }
        if (flag && today.evening) {
            // On a Saturday evening these four dates return at once, and the four days after them
            // clear flag.
            if (today.saturdayEvening && today.isAnyOf({ { 1, 2 }, { 5, 8 }, { 13, 9 }, { 8, 11 } }))
                return true;
            if (today.saturdayEvening && today.isAnyOf({ { 2, 2 }, { 6, 8 }, { 14, 9 }, { 9, 11 } }))
                flag = false;
        }
        // The evening of 31 October and the eve of the Immaculate Conception belong to the list
        // while flag holds.
        if (flag && today.evening && (today.is(31, 10) || today.isEveOf(conceptionDate.date())))
            return true;
        // A Saturday evening belongs to the Sunday, unless today or tomorrow
        // is a celebration that takes the Sunday's place; a Sunday of Advent
        // outranks the Immaculate Conception on the Saturday before it.
        if (flag && today.saturdayEvening
            && (today.is(8, 12) || (!ReturnFeasts(today.now) && !ReturnFeasts(tomorrowMoment))))
            flag = false;
        // 22 February gives way when Ash Wednesday falls on it.
        if (flag && today.is(22, 2) && isDay(anchorDate(AshWednesdayAnchor, year), 22, 2))
            flag = false;
        if (flag && outranksFeasts(today))
            flag = false;
        if (flag && today.is(22, 6) && today.evening && sacredOn24June)
            return true;
        // St Joseph and the Annunciation on their own dates give way in a year they are moved.
        if (flag && today.is(19, 3) && josephDate.date().day() != 19)
            flag = false;
        if (flag && today.is(25, 3) && !isDay(annunciationDate.date(), 25, 3))
            flag = false;
        // A vigil eve belongs to the list only in the evening.
        if (!today.evening && isVigilEve(today))
            flag = false;
        // A Sunday of Lent keeps its own evening before St Joseph or the Annunciation.
        if (today.evening && !today.sunday && josephDate.date().day() == 19 && today.is(18, 3))
            return true;
        if (today.evening && !today.sunday && annunciationDate.date().day() == 25 && today.is(24, 3))
            return true;
        // The Mother of the Church's day, and the Immaculate Heart's before evening, return
        // whatever flag holds.
        if (today.is(motherChurchDay, motherChurchMonth)
            || (today.is(immaculateDay, immaculateMonth) && !today.evening))
            return true;
        if (today.options.pPriest && today.is(ChristPriestDay, ChristPriestMonth))
            return true;
        if (flag && entryToday)
            return true;
    }
    return false;
}

bool isOptionalMemorialToday(const Today &today, const MemorialIndex &memorials)
{
    const int year = today.date.year();
    // Holy Week here runs from Palm Sunday to the day before Holy Saturday: with Easter on 20
    // April, 13 to 18 April.
    const QDate holySaturday = anchorDate(EasterAnchor, year).addDays(-1);
    const QDate palmSunday = holySaturday.addDays(-6);
    const bool holyWeek = today.date >= palmSunday && today.date < holySaturday;
    const bool annunciationMoved = !isDay(annunciationDate.date(), 25, 3) && today.is(annunciationDate.date());
    if (holyWeek || annunciationMoved || today.date == anchorDate(AshWednesdayAnchor, year) || today.sunday
        || today.saturdayEvening || today.options.pOptMemories.isEmpty())
        return false;
    // Identity lines and date keys pair up by index; entries past the shorter list are ignored.
    const qsizetype entries = qMin(memorials.identityLines.size(), memorials.dateKeys.size());
    for (qsizetype j = 0; j < entries; ++j) {
        for (const QString &chosen : today.options.pOptMemories) {
            if (TextUtil::equals(memorials.identityLines.at(j), chosen)
                && entryIsToday(memorials.dateKeys.at(j), today))
                return true;
        }
    }
    return false;
}

int seasonOf(const Today &today)
{
    const int year = today.date.year();
    // A day counts from the evening of eve onward.
    const auto fromEveningOf
        = [&](const QDate &eve) { return today.date > eve || (today.date == eve && today.evening); };
    const QDate adventEve = anchorDate(AdventAnchor, year).addDays(-1);
    const QDate christmasEve(year, 12, 24);
    // Advent runs from the evening before the Advent anchor until the evening of 24 December.
    if (fromEveningOf(adventEve) && !fromEveningOf(christmasEve))
        return AdventTide;
    // Christmas Time runs from that evening to the year's end and, early in the year, up to and
    // including the Baptism anchor.
    if (fromEveningOf(christmasEve) || today.date <= anchorDate(BaptismAnchor, year))
        return ChristmasTide;
    if (today.date < anchorDate(AshWednesdayAnchor, year))
        return OrdinaryTide;
    // Lent ends before Holy Saturday, so Holy Saturday already takes Easter Time.
    if (today.date < anchorDate(EasterAnchor, year).addDays(-1))
        return LentTide;
    if (today.date <= anchorDate(PentecostAnchor, year))
        return EasterTide;
    return OrdinaryTide;
}

MassAutoDecision decided(const Today &today, int listKind, int season)
{
    // The Sunday list of Advent belongs to the liturgical year that begins
    // with it, that of Christmas Time to the one that holds the day.
    const int year = today.date.year();
    // For example, an Advent Sunday list in 2024 takes the letter returned for 2025.
    QString cycle = returnLetterYear(listKind == SundayList && season == AdventTide ? year + 1 : year);
    if (listKind == SundayList && season == ChristmasTide)
        cycle = liturgicalYearLetter(today.date);
    // The weekday cycle follows the civil year: even for an even year.
    return { listKind, season, year % 2 == 0, cycle };
}

} // namespace

// Each key is read from the first line of its entry, in table order.
QStringList MainWinMassAuto::feastsTableKeys(const Options &options)
{
    const QString table
        = options.pMemoryOpt ? MassFeastTables::feastsTablePartial() : MassFeastTables::feastsTableFull();
    QStringList keys;
    for (const QString &entry : ReadingTable::entries(table))
        keys << ReadingTable::keyOf(ReadingTable::lines(entry).value(0));
    return keys;
}

MassAutoDecision MainWinMassAuto::decideMassAuto(const QDateTime &now, const Options &options)
{
    return decideMassAuto(now, options, feastsTableKeys(options));
}

MassAutoDecision MainWinMassAuto::decideMassAuto(
    const QDateTime &now, const Options &options, const QStringList &feastKeys, const MemorialIndex &memorials)
{
    ensureAnchors(now);
    const Today today(now, options);

    if (isCorpusOrSacredHeart(today))
        return decided(today, SundayList, OrdinaryTide);
    if (today.is(23, 6) && isDay(sacredDate.date(), 24, 6))
        return decided(today, FeastsList, 0);
    if (feastsScan(today, feastKeys))
        return decided(today, FeastsList, 0);
    if (isOptionalMemorialToday(today, memorials))
        return decided(today, MemorialsList, 0);

    // A moment ReturnAshAscens accepts also takes the Sunday list, with its season from seasonOf.
    const bool sundayMass = today.sunday || today.saturdayEvening || MainWinCalendar::ReturnAshAscens(now, options);
    return decided(today, sundayMass ? SundayList : WeekdayList, seasonOf(today));
}
