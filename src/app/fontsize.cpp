/*
 * Keeps a control's requested size in a dynamic property, and stores the font's own size on the
 * first call so that 0 can bring it back.
 */
#include "fontsize.h"

#include <QWidget>

namespace {
constexpr const char *defaultSizeProperty = "kelvadDefaultFontSize";
constexpr const char *sizeProperty = "kelvadFontSize";
} // namespace

void setFontSize(QWidget *control, int points)
{
    QVariant base = control->property(defaultSizeProperty);
    if (!base.isValid()) {
        base = control->font().pointSizeF();
        control->setProperty(defaultSizeProperty, base);
    }
    QFont f = control->font();
    // Example: a 13-point control set to 16 and then to 0 returns to 13, read from the base stored
    // on the first call.
    f.setPointSizeF(points > 0 ? points : base.toReal());
    control->setFont(f);
    control->setProperty(sizeProperty, points);
}

int fontSize(const QWidget *control)
{
    return control->property(sizeProperty).toInt();
}
