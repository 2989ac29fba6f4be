// CRect: coordinate-space conversions and the centred touch rectangle.
#include "toolkit/CRect.h"

#include "toolkit/CPoint.h"

namespace velandra {

// Converts rectangles between the two frames by moving only the corner, so w and h pass through
// unchanged and the corner stays the top one: in centred coordinates the rectangle reaches down to
// y - h.
CRect CRect::changer(const CVec3& vec, float w, float h) {
    return CRect(vec.x + CPoint::HALF_W, CPoint::HALF_H - vec.y, w, h);
}

CRect CRect::center(float x, float y, float w, float h) {
    return CRect(x - CPoint::HALF_W, CPoint::HALF_H - y, w, h);
}

CRect CRect::center(const CRect& other) {
    return center(other.x, other.y, other.w, other.h);
}

CRect CRect::touchrect(const CPoint& pos, float w, float h) {
    // Steps back half the size from the middle: pos (100, 200) with 40 x 20 gives the corner (80,
    // 190).
    return CRect(pos.x - w / 2, pos.y - h / 2, w, h);
}

}  // namespace velandra
