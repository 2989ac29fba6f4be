// libScroll: a scroll area. A drag with touch 0 that starts inside the area moves a content
// offset, clamped to -size ... 0 per axis; a release carries on with inertia that decays by one
// unit per frame, or, with a page size, settles on a page.
#pragma once

#include <optional>

#include "toolkit/CPoint.h"
#include "toolkit/CRect.h"

namespace velandra {

class libScroll {
public:
    static constexpr int BOUNDS_MOV = 64;  // top release speed, and the speed of a page flick
    static constexpr int PAGE_MOVN = 8;    // speed at which a slow release settles on a page
    static constexpr int FLICK_MIN = 4;    // a release moving more than this in its last frame

    // area: centre and size in layout coordinates. size: scrollable extent per axis (0 or
    // more). def_p: the starting offset. page: page size per axis, none for free scrolling.
    libScroll(const CRect& area, CPoint size, CPoint def_p,
              std::optional<CPoint> page = std::nullopt);

    CPoint& getPos() { return act_pos; }
    const CPoint& getPos() const { return act_pos; }
    void setArea(const CRect& area);
    void setPos(CPoint pos) { act_pos = pos; }
    // Raises each axis of the offset to -size where it lies below; no other clamping.
    void setSize(CPoint size);
    bool areaTouch() const;
    // A drag or a motion is in progress.
    bool movenow() const { return act_mvp_x != 0 || act_mvp_y != 0 || act_tap; }
    // One frame. touchchk false: the screen used this frame's touch for something else, which
    // neither starts a drag nor continues one. True only in the frame a motion comes to rest.
    bool loop(bool touchchk);

    // While true, loop does nothing.
    bool act_auto = false;

private:
    void moveAxis(float& pos, int& mvp, float size, float step, float goal) const;

    CRect act_area;  // top-left corner in x, y
    CPoint act_pos;
    CPoint act_size;
    CPoint act_tp;
    int act_mvp_x = 0;
    int act_mvp_y = 0;
    bool act_tap = false;
    std::optional<CPoint> act_page;
    CPoint act_pmov;
    CPoint act_pgoal;
};

}  // namespace velandra
