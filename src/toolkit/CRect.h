// CRect: a small mutable rectangle (x, y, w, h) of 32-bit floats, used for touch and scroll
// areas, with the conversions between layout (top-left, y down) and centred (y up) coordinates.
#pragma once

#include "toolkit/CVec.h"

namespace velandra {

class CPoint;

class CRect {
public:
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr CRect() = default;
    constexpr CRect(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
    constexpr CRect(const CRect&) = default;
    constexpr CRect& operator=(const CRect&) = default;

    // Centred -> layout: (vec.x + 320, 480 - vec.y, w, h).
    static CRect changer(const CVec3& vec, float w, float h);
    // Layout -> centred: (x - 320, 480 - y, w, h).
    static CRect center(float x, float y, float w, float h);
    static CRect center(const CRect& other);
    // A w x h rectangle centred on pos.
    static CRect touchrect(const CPoint& pos, float w, float h);

    constexpr bool operator==(const CRect&) const = default;
};

}  // namespace velandra
