// A scripted input installed as the game's input for one test, with the touch reader's display
// metrics set and restored.
#pragma once

#include "platform/headless/ScriptedInput.h"
#include "toolkit/libGame.h"
#include "toolkit/libTouch.h"

namespace velandra::test {

// A device screen in pixels with an equal unsafe band top and bottom; {} keeps the metrics
// from before boot (the 640 x 960 reference).
struct Screen {
    int w = 0, h = 0, inset = 0;
};

class ScriptedTouch {
public:
    explicit ScriptedTouch(bool touchMode = true, Screen screen = {}, Vec2 surfacePx = {640, 960})
        : in(touchMode, surfacePx) {
        setInput(&in);
        libGame::resetGmdisp();
        if (screen.w > 0) {
            // Boot's steps: fit the reference, then remove the unsafe bands.
            const libGame::DispFit fit = libGame::dispFit(float(screen.w), float(screen.h));
            libGame::setSafeArea(0, float(screen.inset), float(screen.w),
                                 float(screen.h - 2 * screen.inset));
            libGame::setGmdisp(screen.w, screen.h, fit.w, fit.h, fit.asp);
        }
        in.setLayoutMap(libTouch::layoutMap());
    }
    ~ScriptedTouch() {
        setInput(nullptr);
        libGame::clearSafeArea();
        libGame::resetGmdisp();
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
