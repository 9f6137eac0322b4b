#pragma once

#include "core/module1options.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class Clock;

// The movable anchors of the current civil year and the celebrations whose day
// moves from year to year, kept for the whole run.
namespace Module1 {

// One anchor: (day, month), or (w, w) for the week resumed after Pentecost.
struct AnchorPair
{
    int left = 0;
    int right = 0;
};

// Positions in pPonjika. The First Sunday of Advent is read as the last entry.
enum Anchor
{
    BaptismAnchor = 0,
    AshWednesdayAnchor = 1,
    EasterAnchor = 2,
    PentecostAnchor = 3,
    ResumedWeekAnchor = 4,
    AdventAnchor = 5,
};

// The six anchors of the current civil year; empty until computed.
inline QList<AnchorPair> pPonjika;

// Moved dates of the same computation. The dates carry the time of day at
// which they were computed.
inline int epiphanyDay = 0; // day in January
inline QDateTime josephDate;
inline QDateTime annunciationDate;
inline QDateTime conceptionDate;
inline QDateTime corpusDate;
inline QDateTime sacredDate;
inline QDateTime johnBaptist;
inline int adventStart = 0; // day of the month of the First Sunday of Advent
inline QString motherChurchDay;
inline QString motherChurchMonth;
inline QString ChristPriestDay;
inline QString ChristPriestMonth;
inline QString immaculateDay;
inline QString immaculateMonth;

// Easter Sunday of a year of the Gregorian calendar.
QDate easterSunday(int year);

// The anchors and moved dates of one civil year, as the globals above hold them.
struct AnchorsOfYear
{
    QList<AnchorPair> ponjika;
    int epiphanyDay = 0;
    QDateTime josephDate;
    QDateTime annunciationDate;
    QDateTime conceptionDate;
    QDateTime corpusDate;
    QDateTime sacredDate;
    QDateTime johnBaptist;
    int adventStart = 0;
    QString motherChurchDay;
    QString motherChurchMonth;
    QString ChristPriestDay;
    QString ChristPriestMonth;
    QString immaculateDay;
    QString immaculateMonth;
};

// The anchors and moved dates of any year; the dates carry the given time of
// day; they depend on the Epiphany and Corpus Christi options. Touches nothing
// the main window shows.
AnchorsOfYear yearAnchors(int year, const Options &options, const QTime &time = QTime());

// Computes the anchors and the moved dates for the civil year of the clock,
// replacing the previous ones.
void createPonjika(const Clock &clock);

// Computes the anchors when they are empty.
void ensurePonjika(const Clock &clock);

// The day and month of an anchor placed in the given year; an invalid date
// while the anchors are not computed. The resumed week is not a date.
QDate anchorDate(Anchor anchor, int year);

} // namespace Module1
