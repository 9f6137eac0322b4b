#pragma once

#include "core/module1options.h"

#include <QDateTime>
#include <QString>

class ListModel;

// The builder of the day-Hours Office list (Lauds, the little Hours, Vespers):
// the rows of a season, of the feasts and solemnities or of the memorials,
// with their titles, short readings and psalms, for one moment read from the
// clock. Cells show the display form of a reference, cell tags keep it as
// stored ("#" between First and Second Vespers); row tag 1 marks a
// celebration impeded this year.
namespace OfficeLists {

// The rows of the Office list picker.
enum LitList
{
    AdventList = 0,
    ChristmasList = 1,
    LentList = 2,
    EasterList = 3,
    OrdinaryList = 4,
    FeastsList = 6,
    MemorialsList = 7,
};

// The Hours of the day-Hours list.
enum DayHour
{
    Lauds = 0,
    LittleHours = 1,
    Vespers = 2,
};

inline constexpr int SkippedRowTag = 1;

// What a build reads besides its table and titles.
struct BuildContext
{
    QDateTime now; // read once from the clock
    int list = AdventList; // a LitList
    int hour = Lauds; // a DayHour
    int littleHour = 0; // 0 Terce, 1 Sext, 2 None
    Module1::Options options;
    bool browse = false; // a whole list picked from the View menu or Manual mode
    bool isFeast = false; // today's memorial is kept as a feast

    // The Bangla interface.
    bool bangla() const { return options.banglaMode(); }
};

// Replaces the list's rows with the day-Hours list of table (one entry per
// row: title line, Lauds, Terce#Sext#None, Vespers) titled from titles (one
// line per row, English or Italian). The list is written only once the whole
// build is done. Another Hour or list leaves it empty.
void buildDayHoursList(ListModel &list, const QString &table, const QString &titles, const BuildContext &ctx);

} // namespace OfficeLists
