#pragma once

#include <QColor>

// The system's appearance as the application palette shows it. Dark when the
// window colour is darker than the text colour; a palette change
// (QEvent::ApplicationPaletteChange) is how a switch of appearance arrives.
namespace Appearance {

bool isDark();
QColor textColor();
QColor disabledTextColor();

} // namespace Appearance
