/*
 * Writes rubric and season results onto the Mass page's Gloria label, Creed label and colour chip;
 * each function sets only what its inputs give, so anything else on those widgets stays as it was.
 */
#include "chipdisplay.h"

#include "detail/liturgicalcolours.h"
#include "detail/mainwinflags.h"
#include "widgets/clrcanvas.h"
#include "widgets/label.h"

namespace ChipDisplay {

void showFlags(const RubricFlags &flags, Label *gloria, Label *creed, ClrCanvas *chip)
{
    gloria->setCaption(flags.gloriaCaption);
    gloria->setVisible(flags.gloriaShown);
    // No Creed caption leaves the Creed label untouched, visibility included, just as a missing
    // chip colour keeps the chip's last colour.
    if (flags.creedCaption) {
        creed->setCaption(*flags.creedCaption);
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

void clearCanvasRubrics(ClrCanvas *chip, Label *gloria, Label *creed)
{
    chip->setMColor(LiturgicalColours::white);
    gloria->hide();
    creed->hide();
    chip->hide();
}

} // namespace ChipDisplay
