#pragma once

#include "core/module1options.h"

#include <QDateTime>
#include <QString>

class ListModel;

// The builders of the Office lists of the Office of Readings (the seasons, the
// feasts and solemnities, the memorials), of the Invitatory and of Compline.
// They fill a ListModel for one moment; the main window only sets its flags
// and selection around them. Cells show the display form of a reference, cell
// tags keep it as stored; row tag 1 marks a celebration impeded this year.
namespace MatinsLists {

inline constexpr int SkippedRowTag = 1;

// What every build reads besides its table.
struct BuildContext
{
    QDateTime now; // read once from the clock
    Module1::Options options;
    bool evenYear = false; // the year picker on year II
    bool isFeast = false; // today's memorial taken as the day's celebration

    // The Bangla interface.
    bool bangla() const { return options.banglaMode(); }
};

// ---- Season lists ----

// The Office of Readings list of a season: titles, the reading of the chosen
// year, the psalms, the week tags, and in Ordinary Time the three solemnities
// of the Lord moved to the end. Leaves the list as it was and returns false
// when the table or the titles do not have the season's rows.
bool populateMatins(ListModel &list, int season, const QString &table, const QString &titles, const BuildContext &ctx);

// The fillers of a season list as laid out in table order (before Ordinary
// Time loses its first Sunday and moves its solemnities).
void addPsalmsMatins(ListModel &list, int season, const BuildContext &ctx);
// Line r of a one-line-per-row psalm table into row r; row 0 of the Easter
// list takes four texts.
void AddMiscellMatins(ListModel &list, const QString &table, bool easterList, bool bangla);
// The psalms of 17 to 24 December from the strong seasons' psalter, and the
// reading of the Fourth Sunday from the dated row it falls on.
void AddAdventMatins(ListModel &list, const QString &psalter, const QDateTime &now, bool bangla);
// The psalms of 2 to 7 January (afterEpiphany false) or of the six weekdays
// after the Epiphany (true) from one psalter week, then Epiphany and Baptism.
void add2To5matins(ListModel &list, const QString &week, bool afterEpiphany, const QDateTime &now, bool bangla);
// The reading of the Second Sunday after Christmas from the dated row it falls on.
void AddSecondWeekreading(ListModel &list, const QDateTime &now);
void AddOrdinaryFeastsMatins(ListModel &list, const QString &table, bool bangla);
void addKingMatins(ListModel &list, const QString &line, bool bangla);
void addEpiphanyBaptismMatins(ListModel &list, const QString &table, bool first, bool bangla);
// The psalter week (0 or 1) that 2 to 12 January of now's year take.
int christmasPsalterWeek(const QDateTime &now);

// ---- Feasts, commons and memorials ----

// The solemnities and feasts; rows without proper texts take their weekday's.
bool populateMatinsSolemn(ListModel &list, const QString &table, const QString &titles, const BuildContext &ctx);

// A memorial entry (key and title, common tag, last line) expanded into its
// first line, three psalms and the reading of its common; today's memorial,
// unless taken as the day's celebration, gets three "^^^" lines instead.
QString returnmemoryMatinsLit(const QString &entry, const QDateTime &d, bool isFeast);

// The memorials of the year with their commons' texts.
bool populateMatinsCommonLit(ListModel &list, const QString &table, const QString &titles, const BuildContext &ctx);

// ---- Invitatory and Compline ----

// The one Invitatory row: label and the four psalms.
void populateInvitatory(ListModel &list, const QString &label, bool bangla);
// The seven Compline rows, Sunday first; a row without a label line gets an
// empty label.
void populateCompline(ListModel &list, const QString &table, const QString &weekdayLabels, bool bangla);
// Tonight's Compline row for moment now: 0 Sunday … 6 Saturday.
int complineTodayRow(const QDateTime &now, const Module1::Options &options);

} // namespace MatinsLists
