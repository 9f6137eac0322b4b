#pragma once

#include <QRgb>
#include <QString>
#include <optional>

class Clock;

// What the selected celebration shows beside the colour chip.
struct RubricFlags
{
    QString gloriaCaption;
    bool gloriaShown = false;
    // The feasts list sets the Creed label; the memorials list leaves it as it was.
    std::optional<QString> creedCaption;
    bool creedShown = false;
    qint64 chipIdx = 0;
    // Empty: the chip keeps its colour (the violet-and-black style ignores it).
    std::optional<QRgb> chipColour;
};

// The colour chip and rubric flags of the Mass page, as plain results that
// the main window shows. The main window inherits it.
class MainWinFlags
{
public:
    // The chip colour of a season's lists; the feasts and memorials lists
    // (list kinds 2 and 3) are white in every season.
    static QRgb seasonColour(int season, int lectKind);

    // Rank and colour of row `row` of the feasts and solemnities list, the
    // captions in lang. Outside
    // the browse view the list holds one Mass of each cycle group only.
    static RubricFlags saintsFlags(int row, bool isViewSundayWeek, const Clock &clock, const QString &lang);

    // Colour of row `row` of the memorials list: violet from Ash Wednesday
    // through Holy Saturday, else its own red or white. The Gloria is hidden.
    static RubricFlags memoriesFlags(int row, const Clock &clock, const QString &lang);
};
