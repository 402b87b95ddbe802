#pragma once
// Palette and shared layout numbers of the screens, in one place.
#include "platform/DrawList.h"

namespace layout {

inline constexpr engine::Color cream = engine::Color::rgba(255, 248, 231);
inline constexpr engine::Color cocoa = engine::Color::rgba(74, 42, 22);
inline constexpr engine::Color saffron = engine::Color::rgba(255, 196, 61);
inline constexpr engine::Color chili = engine::Color::rgba(214, 64, 45);
inline constexpr engine::Color outline = engine::Color::rgba(92, 46, 16, 230);

inline constexpr float titleSize = 84;
inline constexpr float headingSize = 40;
inline constexpr float bodySize = 26;
inline constexpr float buttonLabelSize = 30;
inline constexpr float roundButton = 88;  // tap targets stay well above 64 units

} // namespace layout
