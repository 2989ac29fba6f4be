// CPoint: chaining changers and coordinate-space conversions.
#include "toolkit/CPoint.h"

namespace velandra {

// Moves points between the layout and centred frames and does in-place arithmetic on them. The
// changers alter the point and return it, so calls chain left to right: starting from (1, 2),
// add(3, 4).mul(2) gives (8, 12). The static conversions leave their argument alone and return a
// new value.
CPoint& CPoint::set(float x_, float y_) {
    x = x_;
    y = y_;
    return *this;
}

CPoint& CPoint::set(const CPoint& other) {
    return set(other.x, other.y);
}

CPoint& CPoint::add(float dx, float dy) {
    x += dx;
    y += dy;
    return *this;
}

CPoint& CPoint::add(const CPoint& other) {
    // Both coordinates are passed by value before either is changed, so p.add(p) doubles p.
    return add(other.x, other.y);
}

CPoint& CPoint::sub(float dx, float dy) {
    x -= dx;
    y -= dy;
    return *this;
}

CPoint& CPoint::sub(const CPoint& other) {
    return sub(other.x, other.y);
}

CPoint& CPoint::mul(float scalar) {
    x *= scalar;
    y *= scalar;
    return *this;
}

CPoint CPoint::vec2(const CVec2& vec) {
    return CPoint(vec.x, vec.y);
}

CPoint CPoint::vec3(const CVec3& vec) {
    return CPoint(vec.x, vec.y);
}

CVec3 CPoint::vec3(const CPoint& other) {
    return CVec3{other.x, other.y, 0.0f};
}

CPoint CPoint::changer(float x, float y) {
    // Undoes center(): layout (100, 200) is centred (-220, 280), and that comes back as (100,
    // 200).
    return CPoint(x + HALF_W, HALF_H - y);
}

CPoint CPoint::changer(const CVec3& vec) {
    return changer(vec.x, vec.y);
}

CPoint CPoint::center(float x, float y) {
    return CPoint(x - HALF_W, HALF_H - y);
}

CPoint CPoint::center(const CPoint& other) {
    return center(other.x, other.y);
}

CVec3 CPoint::vcenter(float x, float y) {
    return CVec3{x - HALF_W, HALF_H - y, 0.0f};
}

CVec3 CPoint::vcenter(const CPoint& other) {
    return vcenter(other.x, other.y);
}

}  // namespace velandra
