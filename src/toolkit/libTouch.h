// libTouch: the touch reader. Numbers touches from 0 with their phase and position, lets the
// mouse stand in for touch 0 on the desktop (mouse mode), converts positions to layout
// coordinates and tests them against rectangles and colliders.
#pragma once

#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "toolkit/CPoint.h"
#include "toolkit/CRect.h"

namespace velandra {

class Object;

enum class tpPhase : int {
    None = -1,
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4
};

class libTouch {
public:
    // Mouse mode: the input layer reports no fingers and the mouse is touch 0.
    static bool isEditor() { return !input().touchMode(); }
    // How this mode's pixel positions become layout coordinates (from boot's display metrics).
    static LayoutMap layoutMap();

    static tpPhase GetPhase(int tno);
    // Pixel position (z 0); zero when there is no such touch.
    static Vec3 GetPosition(int tno);
    // The same in layout coordinates.
    static Vec3 GetPositionEx(int tno);
    static Vec3 GetDeltaPosition(int tno);
    static bool touchDown(int tno) { return GetPhase(tno) == tpPhase::Began; }
    static bool touchOn(int tno);
    static int touchCount();
    // The device's tilt: acceleration along its x (right) and y (up) axes, in g.
    static Vec2 GetAcceleration() { return input().acceleration(); }
    // Left and top edges inside, right and bottom edges outside.
    static bool touchCheck(const CRect& r, int tno);

    // Whether a collider of gobj itself (not of a child) contains the pixel position tpos,
    // seen through the main camera unless coverlay_flg says tpos is a world position already.
    static bool chkTouchObj(const Object* gobj, Vec3 tpos, bool coverlay_flg);
    static bool chkTouchObj(const Object* gobj, int tno, bool coverlay_flg) {
        return chkTouchObj(gobj, GetPosition(tno), coverlay_flg);
    }

private:
    // Mouse mode: the mouse at the last press or the last delta query.
    static inline Vec3 bef_pos;
};

}  // namespace velandra
