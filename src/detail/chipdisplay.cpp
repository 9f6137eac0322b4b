/*
 * Shows MainWinFlags' results on the Mass page's widgets: the Gloria and Creed labels and the
 * colour chip. The chip can show a row's flags, a season's colour, or nothing at all.
 */
#include "chipdisplay.h"

#include "detail/clrcanvas.h"
#include "detail/liturgicalcolours.h"
#include "detail/mainwinflags.h"

#include <QLabel>

namespace ChipDisplay {

void showFlags(const RubricFlags &flags, QLabel *gloria, QLabel *creed, ClrCanvas *chip)
{
    gloria->setText(flags.gloriaCaption);
    gloria->setVisible(flags.gloriaShown);
    // Without a Creed caption, the Creed label keeps its text and visibility, as the memorials
    // list needs.
    if (flags.creedCaption) {
        creed->setText(*flags.creedCaption);
        creed->setVisible(flags.creedShown);
    }
    chip->setIdx(flags.chipIdx);
    if (flags.chipColour)
        chip->setMColor(*flags.chipColour);
}

void showSeasonColour(ClrCanvas *chip, int season, int lectKind, bool massPageShown)
{
    chip->setIdx(ClrCanvas::OneColour);
    chip->setMColor(MainWinFlags::seasonColour(season, lectKind));
    if (massPageShown && chip->isHidden())
        chip->show();
}

void clearCanvasRubrics(ClrCanvas *chip, QLabel *gloria, QLabel *creed)
{
    chip->setMColor(LiturgicalColours::white);
    gloria->hide();
    creed->hide();
    chip->hide();
}

} // namespace ChipDisplay
