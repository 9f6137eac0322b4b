#pragma once

#include <QRgb>
#include <QString>

// The names assistive technology reads for controls whose caption is a
// picture. Getters take a language code ("" = the interface language, "bn",
// "it") as the other localised constants do.
namespace ControlNames {

QString kBookPicture(const QString &lang);
QString kAppsPicture(const QString &lang);
// "%1" stands for the colour's name.
QString kColourChip(const QString &lang);
// Violet, rose, black, white, red and green, joined by "*".
QString kColours(const QString &lang);
// "%1" and "%2" stand for the two colours of a two-colour chip.
QString kColourPair(const QString &lang);

// The colour chip's name: its style (0 one colour, 1 violet and rose, 2 violet
// and black) and, for one colour, the colour drawn. A colour that is none of
// the liturgical ones leaves the colour unnamed.
QString colourChip(qint64 style, QRgb colour, const QString &lang);

} // namespace ControlNames
