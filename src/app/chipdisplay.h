#pragma once

#include <QRgb>

class ClrCanvas;
class Label;
struct RubricFlags;

// Puts the chip and rubric results on the Mass page's widgets, so that each
// of the window's methods is a single call. Captions go through the labels'
// own caption, which the window compares when it changes language.
namespace ChipDisplay {

// The Gloria label, the Creed label (unless the flags leave it) and the chip.
void showFlags(const RubricFlags &flags, Label *gloria, Label *creed, ClrCanvas *chip);

// The season's colour in one-colour style. A hidden chip comes back only
// while the Mass page is shown.
void showSeasonColour(ClrCanvas *chip, int season, int lectKind, bool massPageShown);

// White and hidden, with both labels hidden; the chip keeps its style until
// the next writer sets it.
void clearCanvasRubrics(ClrCanvas *chip, Label *gloria, Label *creed);

} // namespace ChipDisplay
