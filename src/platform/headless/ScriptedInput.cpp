// ScriptedInput: the simulated surface and its layout map.
#include "platform/headless/ScriptedInput.h"

namespace velandra {

ScriptedInput::ScriptedInput(bool touchMode, Vec2 surfacePx) : InputQueue(touchMode, surfacePx) {
    map_.heightPx = surfacePx.y;
}

}  // namespace velandra
