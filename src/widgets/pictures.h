#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

// The program's pictures: each a set of "<name>.png", "<name>@2x.png" and
// "<name>@3x.png" for display scales 1, 2 and 3, opened once and kept.
namespace Pictures {

QIcon picture(const QString &name);
// The picture's size at display scale 1 (empty when its files are missing).
QSize pictureSize(const QString &name);
// The scale-1 representation.
QImage scaleOne(const QString &name);
// The picture at every scale drawn as a template in colour c.
QIcon tinted(const QString &name, const QColor &c);

} // namespace Pictures

namespace Module1 {

// A picture of the template's size showing the template's shape in colour c:
// every pixel is c, with the opacity 255 minus the grey level of the template
// composited over white. Only the template's darkness counts.
QImage NSIconTemplateSetColor(const QImage &pic, const QColor &c);

} // namespace Module1
