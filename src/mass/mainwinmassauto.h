#pragma once

#include "calendar/yearanchors.h"
#include "core/module1options.h"
#include "mass/massmemorialindex.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// List kind of the Mass page: the index of its list-kind buttons.
enum LectKind
{
    SundayList = 0,
    WeekdayList = 1,
    FeastsList = 2,
    MemorialsList = 3,
};

// What the Mass page shows in Auto mode at one moment: list kind, the season
// picker's value (0 for the Feasts and Memorials lists, whose builders ignore
// it), the weekday cycle and the Sunday cycle letter the list builders use.
struct MassAutoDecision
{
    int listKind = SundayList;
    int season = 0;
    bool evenYear = false;
    QString cycle;

    friend bool operator==(const MassAutoDecision &, const MassAutoDecision &) = default;
};

// The notice written under the list after today's row is selected.
enum class MassNotice
{
    None,
    Vigil, // Module1::kVespertine
    PaschalVigil, // MainWin::kPaschalVigilTime
    SolemnityMoved, // MainWin::kSolemnityMoved
};

// Today's row in a list just built. When inFeastsList is set the page switches
// to the Feasts and Solemnities list and row is a row of that list.
struct MassTodayRow
{
    int row = -1; // -1: nothing selected
    bool inFeastsList = false;
    MassNotice notice = MassNotice::None;

    friend bool operator==(const MassTodayRow &, const MassTodayRow &) = default;
};

// Rows of the Feasts and Solemnities list (one Sunday cycle shown) that the
// Sunday and weekday rules select when a solemnity takes a weekday's place.
inline constexpr int kJosephFeastRow = 4;
inline constexpr int kAnnunciationFeastRow = 5;
inline constexpr int kConceptionFeastRow = 42;

// The Mass page's automatic selection as pure logic on one moment, the year's
// anchors and moved dates (computed for the moment's year when empty) and the
// options passed in. The main window inherits it; its ResetAuto,
// returnDateSunday and returnDateWeek apply these results to the pickers and
// the list.
class MainWinMassAuto
{
public:
    // The date keys of the feasts table entries in table order ("25.1.",
    // "6.8.A", "!!!" …), from the variant the options choose.
    static QStringList feastsTableKeys(const Module1::Options &options);

    // The list kind, season and cycles for moment now, with the keys of the
    // feasts table the options choose.
    static MassAutoDecision decideMassAuto(const QDateTime &now, const Module1::Options &options);
    static MassAutoDecision decideMassAuto(const QDateTime &now, const Module1::Options &options,
        const QStringList &feastKeys, const Module1::MemorialIndex &memorials = Module1::massMemorialIndex());

    // The number n in start..count whose Saturday, anchor + 7·(n - start) days
    // in d's year, has d's day and month; 0 when none has.
    static int returnSaturdayVespertin(const QDate &d, const Module1::AnchorPair &anchor, int start, int count);

    // Today's row in the one-cycle Sunday list of a season with listCount rows.
    static MassTodayRow todaysSundayRow(
        int season, const QDateTime &now, int listCount, const Module1::Options &options);

    // The row of moment d in the weekday list of a season whose column-0 cell
    // tags are weekTags, one per row: a week number on the Monday rows, a text
    // that reads as no number on the others.
    static MassTodayRow todaysWeekRow(
        int season, const QDateTime &d, const QStringList &weekTags, const Module1::Options &options);

    // The caption of a notice, in Bangla while the options show the Bangla
    // interface; empty for none.
    static QString noticeText(MassNotice notice, const Module1::Options &options);
};
