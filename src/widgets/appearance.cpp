/*
 * Reads the appearance from the application palette on each call, so the answers follow palette
 * changes without any stored state.
 */
#include "appearance.h"

#include <QGuiApplication>
#include <QPalette>

namespace Appearance {

bool isDark()
{
    const QPalette palette = QGuiApplication::palette();
    // Light text on a darker window, e.g. white on black, counts as dark.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QColor textColor()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

QColor disabledTextColor()
{
    return QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
}

} // namespace Appearance
