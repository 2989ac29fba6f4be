// CPoint: a small mutable 2D point of 32-bit floats with chaining changers and the conversions
// between layout (top-left, y down) and centred (y up) coordinates.
#pragma once

#include "toolkit/CRect.h"
#include "toolkit/CVec.h"

namespace velandra {

class CPoint {
public:
    // Halves of the 640 x 960 reference: the centred frame's origin in layout coordinates.
    static constexpr float HALF_W = 320.0f;
    static constexpr float HALF_H = 480.0f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr CPoint() = default;
    constexpr CPoint(float x_, float y_) : x(x_), y(y_) {}
    constexpr CPoint(const CPoint&) = default;
    constexpr CPoint& operator=(const CPoint&) = default;
    // From a 2D or 3D vector; z is dropped.
    template <XYVector V>
    constexpr explicit CPoint(const V& vec) : x(float(vec.x)), y(float(vec.y)) {}
    constexpr explicit CPoint(const CRect& other) : x(other.x), y(other.y) {}

    CPoint cpy() const { return *this; }
    CPoint& set(float x_, float y_);
    CPoint& set(const CPoint& other);
    CPoint& add(float dx, float dy);
    CPoint& add(const CPoint& other);
    CPoint& sub(float dx, float dy);
    CPoint& sub(const CPoint& other);
    CPoint& mul(float scalar);

    static CPoint vec2(const CVec2& vec);
    static CPoint vec3(const CVec3& vec);
    // The 3D vector (other.x, other.y, 0).
    static CVec3 vec3(const CPoint& other);
    // Centred -> layout: (x + 320, 480 - y).
    static CPoint changer(float x, float y);
    static CPoint changer(const CVec3& vec);
    // Layout -> centred: (x - 320, 480 - y).
    static CPoint center(float x, float y);
    static CPoint center(const CPoint& other);
    // Layout -> centred as a 3D vector (x - 320, 480 - y, 0).
    static CVec3 vcenter(float x, float y);
    static CVec3 vcenter(const CPoint& other);

    constexpr bool operator==(const CPoint&) const = default;
};

}  // namespace velandra
