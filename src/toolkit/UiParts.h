// UiParts: the flat panels, labels and buttons of what the game draws in code rather than from
// content (the save notice, the video overlay, the dialogs, the leaderboards), in the colours of
// the art direction.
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
inline constexpr Color PANEL_LIGHT{0x2E / 255.0f, 0x3E / 255.0f, 0x6B / 255.0f, 1};
inline constexpr Color OUTLINE{0x0A / 255.0f, 0x10 / 255.0f, 0x24 / 255.0f, 1};
inline constexpr Color GLASS{0x43 / 255.0f, 0xD9 / 255.0f, 0xE8 / 255.0f, 1};
inline constexpr Color QUIET{0xA9 / 255.0f, 0xB6 / 255.0f, 0xD9 / 255.0f, 1};

// A box of one colour at pos (centred canvas units) under parent.
Object* box(World& w, const char* name, Object* parent, Vec3 pos, Vec2 size, Color color);
// A line or block of text at pos under parent.
Object* label(World& w, const char* name, Object* parent, Vec3 pos, Vec2 size, float fontSize,
              Color color, const std::string& text = "", bool bold = false);

// A button of size at pos: an outline, a face lit a little from the top, and its caption.
// The object under the name is the outline, so a hit test covers the whole button.
Object* button(World& w, const char* name, Object* parent, Vec3 pos, Vec2 size, Color face,
               Color ink, const std::string& caption, float fontSize = 32);

}  // namespace ui
}  // namespace velandra
