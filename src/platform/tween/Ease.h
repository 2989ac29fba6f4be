// Ease: the easing curves of the tween library. Each maps progress t in [0, 1] to an eased
// progress with f(0) = 0 and f(1) = 1; none of them overshoots, so eased values stay in [0, 1].
#pragma once

#include <cstdint>

namespace velandra {

enum class Ease : uint8_t {
    Linear,
    InQuad,     // t^2: starts slow
    OutQuad,    // 1 - (1 - t)^2: ends slow
    InOutQuad,  // slow at both ends, quadratic
    InCubic,    // t^3
    OutCubic,   // 1 - (1 - t)^3: the page and card slides
    InOutCubic,
};

// Out-quad: the game's fades and carousel turns are authored against this default. It
// settles into place without the harder stop of cubic and never overshoots a fade's 0 or 1.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

constexpr float easeInQuad(float t) {
    return t * t;
}
constexpr float easeOutQuad(float t) {
    return t * (2.0f - t);
}
constexpr float easeInOutQuad(float t) {
    return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}
constexpr float easeInCubic(float t) {
    return t * t * t;
}
constexpr float easeOutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}
constexpr float easeInOutCubic(float t) {
    const float u = 1.0f - t;
    return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
}

// The curve e at progress t; t is clamped to [0, 1] first (NaN counts as 0).
constexpr float applyEase(Ease e, float t) {
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return easeInQuad(t);
        case Ease::OutQuad:
            return easeOutQuad(t);
        case Ease::InOutQuad:
            return easeInOutQuad(t);
        case Ease::InCubic:
            return easeInCubic(t);
        case Ease::OutCubic:
            return easeOutCubic(t);
        case Ease::InOutCubic:
            return easeInOutCubic(t);
    }
    return t;
}

}  // namespace velandra
