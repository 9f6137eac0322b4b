#pragma once

#include "calendar/yearanchors.h"
#include "core/module1options.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The Office page's automatic selection as pure logic: one moment of the clock,
// the Hour forced from the Hours menu, the anchors of the moment's year, the
// options and the keys of the tables give the Hour, the Office list and today's
// row. The main window applies the result to its pickers and its list.
namespace OfficeAuto {

// Rows of the Office list menu (LitListIndex).
enum ListIndex
{
    AdventList = 0,
    ChristmasList = 1,
    LentList = 2,
    EasterList = 3,
    OrdinaryList = 4,
    SeparatorRow = 5,
    OfficeFeastsList = 6,
    OfficeMemorialsList = 7,
};

// The Hour buttons (OfficeHour).
enum OfficeHour
{
    Lauds = 0,
    LittleHours = 1,
    Vespers = 2,
    Readings = 3,
    Compline = 4,
    Invitatory = 5,
};

// Rows of the Hours menu (HoursLitIndex).
enum HoursLit
{
    HoursInvitatory = 0,
    HoursLauds = 1,
    HoursTerce = 2,
    HoursSext = 3,
    HoursNone = 4,
    HoursVespers = 5,
    HoursReadings = 6,
    HoursCompline = 7,
};

// Rows of the Feasts and Solemnities list that the rules select themselves.
inline constexpr int kJosephRow = 4;
inline constexpr int kAnnunciationRow = 5;
inline constexpr int kConceptionRow = 38;

// The notice written under the list once today's row is selected.
enum class Notice
{
    None,
    FirstVespers, // Module1::k1stVsp
    FollowingReadings, // Module1::kfollowingReadings
    SolemnityMoved, // MainWin::kSolemnityMoved
};

// Today's row in the list the decision shows; part 1 or 2 keeps that part of
// the row's two-part cells (First or Second Vespers), 0 keeps both.
struct TodayRow
{
    int row = -1; // -1: nothing is selected
    int part = 0;
    Notice notice = Notice::None;

    friend bool operator==(const TodayRow &, const TodayRow &) = default;
};

// One memorial of the Mass memorial table, whose keys and ranks decide the
// Office's memorials.
struct Memorial
{
    QString dateKey; // "23.11."
    QString identity; // its "it" title line, the key of a user's choice
    bool obligatory = false;
};

// What the decision reads of the tables.
struct TableKeys
{
    QStringList feastKeys; // the day-Hours feasts table's keys in order ("21.1.", "!!!" …)
    QList<bool> feastTwoVespers; // the entry has First and Second Vespers readings
    QList<Memorial> memorials; // the Mass memorial table in order
    QStringList officeMemorialKeys; // the Office Memorials list's date keys in row order

    // Read from the program's tables and title lists.
    static TableKeys fromTables();
};

// The Hour that the clock mapping presses for a reference moment, and the
// little-Hour menu row it sets (-1: untouched).
struct HourChoice
{
    int officeHour = Lauds;
    int littleHour = -1;

    friend bool operator==(const HourChoice &, const HourChoice &) = default;
};

struct Decision
{
    QDateTime reference; // the moment the sections decide for
    HourChoice hour;
    int hoursLit = HoursLauds; // the Hours menu row of the Hour
    int evenOdd = 0; // 1 for an even civil year
    int list = AdventList;
    bool isFeast = false; // today's memorial has the rank of a feast
    bool compline = false; // switch the page to Compline after the exit
    bool resetEnabled = false; // a forced Hour: the Reset button leads back to the clock
    TodayRow today;

    friend bool operator==(const Decision &, const Decision &) = default;
};

// The reference moment of a run: the forced Hour's hour, or the night hours
// clamped to 19 (complineFlag set) in a run from the clock.
QDateTime referenceMoment(const QDateTime &now, int forcingHour, bool readingTime, bool *complineFlag = nullptr);

// The Hour button and little Hour for a reference moment or a forced Hour.
HourChoice hourFromClock(const QDateTime &reference, int forcingHour, bool readingTime);

// The Hours menu row of an Hour button; littleHour is the little-Hour menu's row.
int hoursLitOf(int officeHour, int littleHour);

// The whole decision for the clock's moment now. anchors are those of now's
// year; previousLittleHour is the little-Hour menu's row before the run.
Decision decide(const QDateTime &now, int forcingHour, const Module1::AnchorsOfYear &anchors,
    const Module1::Options &options, const TableKeys &keys, int previousLittleHour = 0);

// The same with the program's tables and the anchors of now's year for the options.
Decision decide(const QDateTime &now, int forcingHour, const Module1::Options &options, int previousLittleHour = 0);

} // namespace OfficeAuto
