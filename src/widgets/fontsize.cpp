/*
 * Sets a widget's font size against the first font it had, which is kept in a dynamic property,
 * and records the size asked for so fontSize can return it.
 */
#include "fontsize.h"

#include <QWidget>

namespace {
constexpr const char *defaultFontProperty = "kelvadDefaultFont";
constexpr const char *sizeProperty = "kelvadFontSize";
} // namespace

QFont sizedFont(QFont f, int points)
{
    if (points > 0)
        f.setPixelSize(points);
    return f;
}

void setFontSize(QWidget *control, int points)
{
    QVariant base = control->property(defaultFontProperty);
    if (!base.isValid()) {
        base = control->font();
        // Stored only once, so repeated calls size from the original font and 0 restores its size.
        control->setProperty(defaultFontProperty, base);
    }
    QFont f = sizedFont(base.value<QFont>(), points);
    // Keep what was set since (italic, family) apart from the size.
    const QFont current = control->font();
    f.setItalic(current.italic());
    f.setBold(current.bold());
    f.setFamily(current.family());
    control->setFont(f);
    control->setProperty(sizeProperty, points);
}

int fontSize(const QWidget *control)
{
    return control->property(sizeProperty).toInt();
}
