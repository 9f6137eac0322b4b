#pragma once

#include <QRgb>
#include <QString>
#include <optional>

class Clock;

// The selected row of the Mass list and what the window knows about it.
struct MassRowInput
{
    int lectKind = 0; // 0 Sundays, 1 Weekdays, 2 Feasts and Solemnities, 3 Memorials
    int season = 0; // 0 Advent ... 4 Ordinary Time
    int row = -1; // -1: no row selected
    int rowCount = 0;
    QString title; // column 0 as the list shows it
    QString dateKey; // column 0 cell tag of the feasts list: "2.2."
    int rowTag = 0; // 1: skipped or moved this year
    bool isViewSundayWeek = false;
    bool bangla = false;
};

// Where the Creed label stands, measured from the Gloria label.
enum class CreedPlace
{
    BesideGloria, // the gap of the interface language
    BesideGloriaWide, // the Sunday lists of the seasons with a Gloria
    InGloriasPlace,
};

// What the Mass page shows for the selected row: notice, rubric labels and chip.
struct MassRowDetail
{
    enum class NoRowChip
    {
        Keep,
        SeasonColour,
        Clear,
    };

    QString notice;
    bool rowSelected = false;
    // Only when no row is selected.
    NoRowChip noRowChip = NoRowChip::Keep;

    // Only when a row is selected.
    std::optional<QString> gloriaCaption; // empty: the label keeps its caption
    bool gloriaShown = false;
    QString creedCaption;
    bool creedShown = false;
    CreedPlace creedPlace = CreedPlace::BesideGloria;
    std::optional<qint64> chipIdx; // empty: the chip keeps its style
    std::optional<QRgb> chipColour; // empty: the chip keeps its colour
};

// The rubrics, colour chip and notices of a selected Mass row. The main
// window inherits it.
class MainWinMassDetail
{
public:
    static MassRowDetail massRowDetail(const MassRowInput &input, const Clock &clock);

    // The left edge of the Creed label.
    static int creedLeft(CreedPlace place, int gloriaLeft, int gloriaWidth, bool bangla);
};
