// FillGeometry: strips and radial sectors of a rectangle, computed in a unit square and scaled.
#include "platform/render/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velandra {

namespace {

// Point of the square [-1, 1]^2 in unit coordinates -> the rectangle's local point and uv.
FillVertex at(float sx, float sy, Vec2 size, UvRect uv) {
    const float fx = (sx + 1) * 0.5f, fy = (sy + 1) * 0.5f;  // 0-1, fy up
    return {{sx * size.x * 0.5f, sy * size.y * 0.5f},
            {uv.u0 + (uv.u1 - uv.u0) * fx, uv.v1 + (uv.v0 - uv.v1) * fy}};
}

// Where the ray at angle a (radians) from the centre leaves the unit square.
void squareEdge(float a, float& sx, float& sy) {
    const float c = std::cos(a), s = std::sin(a);
    const float t = 1.0f / std::max(std::fabs(c), std::fabs(s));
    sx = std::clamp(c * t, -1.0f, 1.0f);
    sy = std::clamp(s * t, -1.0f, 1.0f);
}

FillShape strip(Vec2 size, UvRect uv, bool horizontal, bool fromHigh, float f) {
    // The filled band of the unit square along one axis, from the low or the high edge.
    const float lo = fromHigh ? 1 - 2 * f : -1, hi = fromHigh ? 1 : -1 + 2 * f;
    FillShape out;
    if (horizontal) {
        out.push(at(lo, -1, size, uv));
        out.push(at(hi, -1, size, uv));
        out.push(at(hi, 1, size, uv));
        out.push(at(lo, 1, size, uv));
    } else {
        out.push(at(-1, lo, size, uv));
        out.push(at(1, lo, size, uv));
        out.push(at(1, hi, size, uv));
        out.push(at(-1, hi, size, uv));
    }
    return out;
}

FillShape radial(Vec2 size, UvRect uv, int origin, bool clockwise, float f) {
    constexpr float kPi = std::numbers::pi_v<float>;
    // Origin edges: bottom, right, top, left.
    static constexpr float kStartDeg[4] = {-90, 0, 90, 180};
    const float start = kStartDeg[std::clamp(origin, 0, 3)] * kPi / 180;
    const float dir = clockwise ? -1.0f : 1.0f;
    const float sweep = f * 2 * kPi;

    FillShape fan;
    fan.push(at(0, 0, size, uv));
    float sx, sy;
    squareEdge(start, sx, sy);
    fan.push(at(sx, sy, size, uv));
    // Corners passed on the way, in sweep order.
    float passed[4];
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        const float corner = (45 + 90 * k) * kPi / 180;
        float s = std::fmod((corner - start) * dir, 2 * kPi);
        if (s < 0) s += 2 * kPi;
        if (s > 1e-5f && s < sweep - 1e-5f) passed[n++] = s;
    }
    for (int i = 1; i < n; ++i)  // at most four: an insertion sort
        for (int j = i; j > 0 && passed[j] < passed[j - 1]; --j)
            std::swap(passed[j], passed[j - 1]);
    for (int i = 0; i < n; ++i) {
        squareEdge(start + dir * passed[i], sx, sy);
        fan.push(at(sx, sy, size, uv));
    }
    squareEdge(start + dir * sweep, sx, sy);
    fan.push(at(sx, sy, size, uv));
    return fan;
}

}  // namespace

FillShape fillPolygon(Vec2 size, UvRect uv, FillMethod method, int origin, bool clockwise,
                      float amount) {
    const float f = std::clamp(amount, 0.0f, 1.0f);
    if (method == FillMethod::None || f >= 1) return strip(size, uv, true, false, 1);
    if (f <= 0) return {};
    switch (method) {
        case FillMethod::Horizontal:
            return strip(size, uv, true, origin == 1, f);
        case FillMethod::Vertical:
            return strip(size, uv, false, origin == 1, f);
        default:
            return radial(size, uv, origin, clockwise, f);
    }
}

}  // namespace velandra
