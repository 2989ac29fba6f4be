// libTouch: phases and positions from the input layer, in touch or mouse mode.
#include "toolkit/libTouch.h"

#include "platform/core/Camera.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"
#include "toolkit/libGame.h"

namespace velandra {

LayoutMap libTouch::layoutMap() {
    // The picture fills the whole surface, unsafe bands included, centred on the reference, so
    // its top edge lies one band above the usable area's (pHU). Mapping the top pixel to pHU
    // itself would put every touch one band (75 units on a notched phone) below what it hits.
    const float left = float(libGame::pHL()), top = float(libGame::pHU() - libGame::safe_height);
    // On a phone the surface runs at layout resolution; the desktop window keeps its own pixels.
    if (!isEditor()) return {1.0f, left, top, float(libGame::gm_height + 2 * libGame::safe_height)};
    return {libGame::gm_aspect, left, top, float(libGame::sc_height)};
}

tpPhase libTouch::GetPhase(int tno) {
    const Input& in = input();
    if (!in.touchMode()) {
        if (in.mouseDown()) {
            bef_pos = Vec3(in.mousePosition());
            return tpPhase::Began;
        }
        if (in.mouseHeld()) return tpPhase::Moved;  // held counts as moving, never stationary
        if (in.mouseUp()) return tpPhase::Ended;
        return tpPhase::None;
    }
    if (tno < 0 || tno >= in.touchCount()) return tpPhase::None;
    return tpPhase(int(in.touch(tno).phase));
}

Vec3 libTouch::GetPosition(int tno) {
    const Input& in = input();
    if (!in.touchMode()) return GetPhase(tno) == tpPhase::None ? Vec3() : Vec3(in.mousePosition());
    if (tno < 0 || tno >= in.touchCount()) return {};
    return Vec3(in.touch(tno).position);
}

Vec3 libTouch::GetPositionEx(int tno) {
    return Vec3(layoutMap().toLayout(GetPosition(tno).xy()));
}

Vec3 libTouch::GetDeltaPosition(int tno) {
    const Input& in = input();
    if (!in.touchMode()) {
        if (GetPhase(0) == tpPhase::None) return {};
        const Vec3 now(in.mousePosition());
        const Vec3 d = now - bef_pos;
        bef_pos = now;
        return d;
    }
    if (tno < 0 || tno >= in.touchCount()) return {};
    return Vec3(in.touch(tno).delta);
}

bool libTouch::touchOn(int tno) {
    const tpPhase p = GetPhase(tno);
    return p == tpPhase::Moved || p == tpPhase::Stationary;
}

int libTouch::touchCount() {
    return isEditor() ? 1 : input().touchCount();
}

bool libTouch::touchCheck(const CRect& r, int tno) {
    const Vec3 p = GetPositionEx(tno);
    return r.x <= p.x && p.x < r.x + r.w && r.y <= p.y && p.y < r.y + r.h;
}

bool libTouch::chkTouchObj(const Object* gobj, Vec3 tpos, bool coverlay_flg) {
    if (!gobj || !gobj->world()) return false;
    World& w = *gobj->world();
    Vec2 at = tpos.xy();
    if (!coverlay_flg) {
        const Camera* cam = w.mainCamera();
        if (!cam) return false;  // nothing is on screen to be touched
        at = cam->screenToWorld(at, input().surfaceSize()).xy();
    }
    const PhysicsSystem* physics = PhysicsSystem::of(&w);
    return physics && physics->colliders().overlapsObject(at, *gobj);
}

}  // namespace velandra
