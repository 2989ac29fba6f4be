// ScriptedInput: input from a script instead of a device. The script's presses, moves and
// releases go into the shared input queue and are taken in from the next frame on, folded as
// a device's would be, so a script that says "down, up" produces a press frame followed by a
// release frame.
#pragma once

#include "platform/input/InputQueue.h"

namespace velandra {

class ScriptedInput final : public InputQueue {
public:
    // touchMode: report fingers (a phone); otherwise the mouse carries finger 0 (the desktop).
    // surfacePx: the pixel size of the simulated surface.
    explicit ScriptedInput(bool touchMode = true, Vec2 surfacePx = {640, 960});

    // Positions are pixels (origin bottom-left, y up); fromLayout gives the pixel position that
    // the game reads back as a layout point, with the map the game converts through.
    void setLayoutMap(const LayoutMap& map) { map_ = map; }
    Vec2 fromLayout(Vec2 layout) const { return map_.toPixels(layout); }

private:
    LayoutMap map_;
};

}  // namespace velandra
