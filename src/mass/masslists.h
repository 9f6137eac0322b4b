#pragma once

#include "core/module1options.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

class ListModel;

// The builders of the Mass list: they fill a ListModel from the Mass tables
// and title lists for one moment, so that the main window only moves its
// pickers and flags around them. Cells show the display form of a reference,
// cell tags keep it as stored; row tag 1 marks a celebration impeded this year.
namespace MassLists {

inline constexpr int SkippedRowTag = 1;
// The hidden column of the Sunday and feasts lists that marks an online text.
inline constexpr int LinkMarkColumn = 5;

// What every build reads besides its table.
struct BuildContext
{
    QDateTime now; // read once from the clock
    Module1::Options options;
    bool browse = false; // a whole list picked from the View menu or Manual mode
    bool showAll = false; // browse, or a Manual mode window is open
    bool isAuto = false; // today's row is about to be selected

    // The Bangla interface.
    bool bangla() const { return options.banglaMode(); }
};

// The Sunday list of a season from its Sunday table, with its first heading.
// webTitles gets one title per row. Returns the list letter (" A").
QString buildSundayList(
    ListModel &list, int season, const QString &table, const BuildContext &ctx, QStringList &webTitles);

// The weekday list of a season from its weekday table; Ordinary Time shows
// year I when oddYearChosen. Sets the first heading and the week tags.
void buildWeekdayList(ListModel &list, int season, const QString &table, const BuildContext &ctx, bool oddYearChosen);

// The weekday list of the season in which d falls (Easter Time or Ordinary
// Time, the year's cycle of d), with the row of d selected when there is one.
void fillWeekdayListForDate(ListModel &list, const QDateTime &d, const Module1::Options &options);

// The feasts and solemnities of the civil year of ctx.now. Memorials without
// some readings take those of their weekday from the list filled in extra.
// Returns the Sunday cycle letter ("A").
QString buildFeastsList(ListModel &list, ListModel &extra, const BuildContext &ctx);

struct FeastsTodayRow
{
    int row = -1;
    bool movedTo23 = false; // the Nativity of St John the Baptist kept on 23 June
    bool evening = false; // this evening's vigil Mass

    friend bool operator==(const FeastsTodayRow &, const FeastsTodayRow &) = default;
};

// Today's row in a feasts list just built. On 24 and 29 June it marks the
// Immaculate Heart row as skipped.
FeastsTodayRow feastsTodayRow(ListModel &list, const QDateTime &now);

// The 182 memorials of the year, impeded ones marked unless browsing.
void buildMemorialsList(ListModel &list, const BuildContext &ctx);

// The first memorial row of now's day and month; -1 for none.
int memorialsTodayRow(const ListModel &list, const QDateTime &now);

// Column count and headings of a list kind (0 Sundays … 3 Memorials).
void setHeaders(ListModel &list, int kind, bool bangla);

// The column widths of the dated lists of saints and feasts, Mass and Office:
// a wider title column, wider still for the longer Bangla titles.
QString datedListWidths(bool bangla);

// The title above a season list: Holy Week or the Triduum for their rows,
// else the season's name. rowTitle is the selected row's title, or nothing.
QString seasonListTitle(int season, const std::optional<QString> &rowTitle, const QString &seasonName, bool bangla);

// A View-menu pick: the season and the list kind of codes 0 to 11.
struct ViewPick
{
    int season = 0;
    int kind = 0;

    friend bool operator==(const ViewPick &, const ViewPick &) = default;
};
std::optional<ViewPick> viewPick(int code);

} // namespace MassLists
