// A scripted input installed as the game's input for one test, with the touch reader's display
// metrics set and restored.
#pragma once

#include "platform/headless/ScriptedInput.h"
#include "toolkit/libTouch.h"

namespace velandra::test {

class ScriptedTouch {
public:
    explicit ScriptedTouch(bool touchMode = true, TouchDisplay display = {},
                           Vec2 surfacePx = {640, 960})
        : in(touchMode, surfacePx) {
        setInput(&in);
        libTouch::setDisplay(display);
        in.setLayoutMap(libTouch::layoutMap());
    }
    ~ScriptedTouch() {
        setInput(nullptr);
        libTouch::setDisplay({});
    }
    ScriptedTouch(const ScriptedTouch&) = delete;
    ScriptedTouch& operator=(const ScriptedTouch&) = delete;

    // Finger 0 (or the mouse) at layout positions.
    void down(Vec2 layout) { in.down(in.fromLayout(layout)); }
    void move(Vec2 layout) { in.move(in.fromLayout(layout)); }
    void up(Vec2 layout) { in.up(in.fromLayout(layout)); }
    void frame() { in.beginFrame(); }

    ScriptedInput in;
};

}  // namespace velandra::test
