// UiParts: the flat panels and labels of what the game draws in code rather than from content
// (the save notice, the video overlay), in the colours of the art direction.
#pragma once

#include <string>

#include "platform/core/Math.h"

namespace velandra {

class Object;
class World;

namespace ui {

inline constexpr Color PANEL{0x1B / 255.0f, 0x27 / 255.0f, 0x48 / 255.0f, 1};
inline constexpr Color INK{0xF2 / 255.0f, 0xF5 / 255.0f, 0xFF / 255.0f, 1};
inline constexpr Color GOLD{0xF4 / 255.0f, 0xC5 / 255.0f, 0x42 / 255.0f, 1};

// A box of one colour at pos (centred canvas units) under parent.
Object* box(World& w, const char* name, Object* parent, Vec3 pos, Vec2 size, Color color);
// A line or block of text at pos under parent.
Object* label(World& w, const char* name, Object* parent, Vec3 pos, Vec2 size, float fontSize,
              Color color, const std::string& text = "", bool bold = false);

}  // namespace ui
}  // namespace velandra
