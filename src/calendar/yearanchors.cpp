/*
 * Computes the movable anchors and moved celebrations of a civil year and stores them in the
 * module's globals. yearAnchors reads no globals: it derives Easter, then appends the anchors in
 * the order the Anchor positions give them, and fills in the moved dates. createPonjika runs it
 * for the clock's year with the global options and overwrites every global. ensurePonjika does so
 * only while pPonjika is empty, so the stored year stays until pPonjika is emptied. anchorDate
 * places a stored day and month in any year.
 */
#include "yearanchors.h"

#include "calendar/clock.h"
#include "calendar/litdate.h"
#include "core/module1options.h"

#include <cmath>

namespace Module1 {

namespace {

constexpr int Sunday = 1;

// Returns day itself when it is already a Sunday.
LitDate firstSundayFrom(LitDate day)
{
    while (day.dayOfWeek() != Sunday)
        day = day.addDays(1);
    return day;
}

QDateTime at(const LitDate &day, const QTime &time)
{
    return QDateTime(day.toQDate(), time);
}

} // namespace

QDate easterSunday(int year)
{
    // Integer divisions truncate toward zero; the correction of I keeps its
    // floating-point form, which gives the Gregorian Easter for 1583 to 4099.
    const int n = year % 19;
    const int c = static_cast<int>(std::trunc(year / 100.0));
    int i = (c - c / 4 - (8 * c + 13) / 25 + 19 * n + 15) % 30;
    // Guards the division when i is -1.
    const int q = i + 1 == 0 ? 0 : 29 / (i + 1);
    i = static_cast<int>(std::trunc(i - (i / 28) * (1 - q * ((21 - n) / 11.0))));
    const int j = (year + year / 4 + i + 2 - c + c / 4) % 7;
    const int l = i - j;
    const int month = 3 + (l + 40) / 44;
    const int day = l + 28 - 31 * (month / 4);
    // For 2025: n 11, c 20, i 23, q 1, j 0, l 23, month 4, day 20, which gives 20 April.
    return QDate(year, month, day);
}

AnchorsOfYear yearAnchors(int year, const Options &options, const QTime &time)
{
    AnchorsOfYear y;
    const auto appendAnchor = [&y](const LitDate &day) { y.ponjika.append({ day.day(), day.month() }); };

    LitDate baptism;
    // With pEpiphany the Epiphany is the Sunday from 2 to 8 January.
    if (options.pEpiphany) {
        const LitDate epiphany = firstSundayFrom(LitDate(year, 1, 2));
        y.epiphanyDay = epiphany.day();
        // An Epiphany on the 7th or 8th leaves no Sunday for the Baptism before the 14th.
        baptism = y.epiphanyDay >= 7 ? epiphany.addDays(1) : firstSundayFrom(epiphany.addDays(1));
    } else {
        y.epiphanyDay = 6;
        // Without it the Baptism is the first Sunday from 7 January.
        baptism = firstSundayFrom(LitDate(year, 1, 7));
    }
    appendAnchor(baptism);

    const LitDate easter = LitDate::fromQDate(easterSunday(year));
    // Ash Wednesday is 46 days before Easter.
    appendAnchor(easter.addDays(-46));
    appendAnchor(easter);

    LitDate joseph(year, 3, 19);
    if (joseph.dayOfWeek() == Sunday)
        joseph = LitDate(year, 3, 20);
    // Easter on 23 March moves Joseph to 15 March, the Saturday eight days before.
    if (easter.month() == 3 && easter.day() < 27) // 19 March in Holy Week
        joseph = easter.addDays(-8);
    y.josephDate = at(joseph, time);

    LitDate annunciation(year, 3, 25);
    if (annunciation.dayOfWeek() == Sunday)
        annunciation = LitDate(year, 3, 26);
    // Easter on 31 March moves the Annunciation to 8 April, the Monday eight days later.
    if (easter.month() == 3 || (easter.month() == 4 && easter.day() == 1)) // Holy Week or Easter octave
        annunciation = easter.addDays(8);
    y.annunciationDate = at(annunciation, time);

    const LitDate pentecost = easter.addDays(49);
    appendAnchor(pentecost);

    const LitDate mother = pentecost.addDays(1);
    y.motherChurchDay = QString::number(mother.day());
    y.motherChurchMonth = QString::number(mother.month());
    const LitDate priest = pentecost.addDays(4);
    y.ChristPriestDay = QString::number(priest.day());
    y.ChristPriestMonth = QString::number(priest.month());
    const LitDate immaculateHeart = pentecost.addDays(20);
    y.immaculateDay = QString::number(immaculateHeart.day());
    y.immaculateMonth = QString::number(immaculateHeart.month());

    LitDate conception(year, 12, 8);
    if (conception.dayOfWeek() == Sunday)
        conception = LitDate(year, 12, 9);
    y.conceptionDate = at(conception, time);

    const LitDate advent = firstSundayFrom(LitDate(year, 11, 27));
    y.adventStart = advent.day();

    // Counts whole weeks from Pentecost to Advent within one year, truncated. For 2025, Pentecost
    // is day 159 and Advent (30 November) is day 334; 175 / 7 is 25, so week 10 resumes.
    const int resumedWeek = 35 - static_cast<int>((advent.dayOfYear() - pentecost.dayOfYear()) / 7.0);
    // Stored as (w, w) so that the Advent entry still comes last; anchorDate refuses this slot.
    y.ponjika.append({ resumedWeek, resumedWeek });

    y.corpusDate = at(pentecost.addDays(options.pCorpusDom ? 14 : 11), time);
    const LitDate sacred = pentecost.addDays(19);
    y.sacredDate = at(sacred, time);
    // When sacredDate falls on 24 June, johnBaptist takes 23 June instead.
    y.johnBaptist = at(sacred == LitDate(year, 6, 24) ? LitDate(year, 6, 23) : LitDate(year, 6, 24), time);

    // Advent is appended after the resumed week, so it is the last entry, which anchorDate reads
    // with last().
    appendAnchor(advent);
    return y;
}

void createPonjika(const Clock &clock)
{
    const QDateTime now = clock.now();
    // The stored anchors follow the running program's options, read here alone.
    const AnchorsOfYear y = yearAnchors(now.date().year(), Module1::options, now.time());
    pPonjika = y.ponjika;
    epiphanyDay = y.epiphanyDay;
    josephDate = y.josephDate;
    annunciationDate = y.annunciationDate;
    conceptionDate = y.conceptionDate;
    corpusDate = y.corpusDate;
    sacredDate = y.sacredDate;
    johnBaptist = y.johnBaptist;
    adventStart = y.adventStart;
    motherChurchDay = y.motherChurchDay;
    motherChurchMonth = y.motherChurchMonth;
    ChristPriestDay = y.ChristPriestDay;
    ChristPriestMonth = y.ChristPriestMonth;
    immaculateDay = y.immaculateDay;
    immaculateMonth = y.immaculateMonth;
}

void ensurePonjika(const Clock &clock)
{
    if (pPonjika.isEmpty())
        createPonjika(clock);
}

QDate anchorDate(Anchor anchor, int year)
{
    // Fewer than six entries means the anchors are not computed, and the resumed week holds no day
    // and month.
    if (anchor == ResumedWeekAnchor || pPonjika.size() <= AdventAnchor)
        return {};
    const AnchorPair &pair = anchor == AdventAnchor ? pPonjika.last() : pPonjika.at(anchor);
    // right is the month and left the day; LitDate carries an out-of-range day forward, so 29
    // February in 2025 becomes 1 March.
    return LitDate(year, pair.right, pair.left).toQDate();
}

} // namespace Module1
