// libScroll: drag, release (inertia or page goal) and motion, one frame per loop call.
#include "toolkit/libScroll.h"

#include <cmath>
#include <cstdlib>

#include "toolkit/libTouch.h"

namespace velandra {

namespace {

CRect cornerFromCentre(const CRect& r) {
    return {r.x - r.w / 2, r.y - r.h / 2, r.w, r.h};
}

// Offsets run from 0 (the start of the content) down to -size (its end).
float clampOffset(float pos, float size) {
    if (pos >= 0) return 0;
    if (pos < -size) return -size;
    return pos;
}

// Release speed of one axis: the larger of the last frame's movement and the drag speed,
// capped at the top speed.
int releaseSpeed(int d, int mvp) {
    if (std::abs(d) > std::abs(mvp)) mvp = d;
    if (std::abs(mvp) >= libScroll::BOUNDS_MOV)
        mvp = mvp < 0 ? -libScroll::BOUNDS_MOV : libScroll::BOUNDS_MOV;
    return mvp;
}

// Paged release of one axis: a flick goes one page on in the finger's direction, a slow
// release settles on the nearer page; a goal past the end becomes the end and nothing moves.
void pageRelease(int d, float pos, float size, float pageSize, int& mvp, float& goal) {
    const int page = int(pageSize);
    if (page <= 0) return;
    int f;
    if (std::abs(d) > libScroll::FLICK_MIN) {
        f = d < 0 ? libScroll::BOUNDS_MOV : -libScroll::BOUNDS_MOV;
    } else {
        const int r = int(std::fabs(pos)) % page;
        f = r < page / 2 ? -libScroll::PAGE_MOVN : libScroll::PAGE_MOVN;
    }
    mvp = f;
    goal = float(page * (int(pos) / page - (f > 0 ? 1 : 0)));
    if (goal < -size) {
        goal = -size;
        mvp = 0;
    }
}

}  // namespace

libScroll::libScroll(const CRect& area, CPoint size, CPoint def_p, std::optional<CPoint> page)
    : act_area(cornerFromCentre(area)), act_pos(def_p), act_size(size), act_page(page) {}

void libScroll::setArea(const CRect& area) {
    act_area = cornerFromCentre(area);
}

void libScroll::setSize(CPoint size) {
    act_size = size;
    if (act_pos.x < -size.x) act_pos.x = -size.x;
    if (act_pos.y < -size.y) act_pos.y = -size.y;
}

bool libScroll::areaTouch() const {
    return libTouch::touchCheck(act_area, 0);
}

void libScroll::moveAxis(float& pos, int& mvp, float size, float step, float goal) const {
    if (mvp == 0) return;
    if (act_page) {
        const float next = pos + step;
        if ((goal < pos) == (goal < next)) {
            pos = next;
        } else {
            pos = goal;
            mvp = 0;
        }
        return;
    }
    mvp = mvp < 0 ? mvp + 1 : mvp - 1;  // decays towards zero by one unit a frame
    pos += float(mvp);
    if (pos >= 0 || pos < -size) {
        pos = clampOffset(pos, size);
        mvp = 0;
    }
}

bool libScroll::loop(bool touchchk) {
    if (act_auto) return false;
    const Vec3 p = libTouch::GetPositionEx(0);

    if (act_tap) {
        const int dx = int(p.x - act_tp.x);
        if (touchchk && libTouch::touchOn(0)) {
            // Whole units only: a frame's fraction of movement is dropped.
            act_mvp_x = dx;
            act_mvp_y = int(p.y - act_tp.y);
            act_pos.x = clampOffset(act_pos.x + float(act_mvp_x), act_size.x);
            act_pos.y = clampOffset(act_pos.y + float(act_mvp_y), act_size.y);
            act_tp.x = p.x;
            act_tp.y = p.y;
            return false;
        }
        // Released, or the touch went to something else: the drag ends here.
        const int dy = int(p.y - act_tp.y);
        act_mvp_x = releaseSpeed(dx, act_mvp_x);
        act_mvp_y = releaseSpeed(dy, act_mvp_y);
        if (act_page) {
            act_mvp_x = act_mvp_y = 0;
            pageRelease(dx, act_pos.x, act_size.x, act_page->x, act_mvp_x, act_pgoal.x);
            pageRelease(dy, act_pos.y, act_size.y, act_page->y, act_mvp_y, act_pgoal.y);
            act_pmov.x = float(-act_mvp_x);
            act_pmov.y = float(-act_mvp_y);
        }
        act_tap = false;
    } else if (libTouch::touchDown(0) && touchchk && areaTouch()) {
        // A new drag also stops any motion still running.
        act_tp.x = p.x;
        act_tp.y = p.y;
        act_mvp_x = act_mvp_y = 0;
        act_tap = true;
        return false;
    }

    if (act_mvp_x == 0 && act_mvp_y == 0) return false;
    moveAxis(act_pos.x, act_mvp_x, act_size.x, act_pmov.x, act_pgoal.x);
    moveAxis(act_pos.y, act_mvp_y, act_size.y, act_pmov.y, act_pgoal.y);
    return act_mvp_x == 0 && act_mvp_y == 0;
}

}  // namespace velandra
