#pragma once

#include <QRgb>

// The colours of the chip and of the rubric flags.
namespace LiturgicalColours {

inline constexpr QRgb violet = 0x800080;
inline constexpr QRgb rose = 0xFF00FF;
inline constexpr QRgb black = 0x000000;
inline constexpr QRgb white = 0xFFFFFF;
inline constexpr QRgb red = 0xFF0000;
inline constexpr QRgb ordinaryTime = 0x008080;

} // namespace LiturgicalColours
