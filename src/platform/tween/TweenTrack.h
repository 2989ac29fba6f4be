// TweenTrack: what a tween drives. A track captures its start value when the tween starts
// (after its delay) and is then fed eased progress; ValueTrack drives a float, a Vec3 or a
// colour through a getter and a setter.
#pragma once

#include <functional>
#include <utility>

#include "platform/core/Math.h"

namespace velandra {

// The value a fraction k of the way from a to b, for the types a ValueTrack takes.
inline float tweenMix(float a, float b, float k) {
    return a + (b - a) * k;
}
inline Vec3 tweenMix(Vec3 a, Vec3 b, float k) {
    return lerp(a, b, k);
}
inline Color tweenMix(Color a, Color b, float k) {
    return lerp(a, b, k);
}

class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    // The tween starts now: read the start value.
    virtual void begin() = 0;
    // k is the eased progress, 0 at the start and 1 at the end; at 1 the end value must be set
    // exactly, not a rounding away from it.
    virtual void apply(float k) = 0;
};

template <class T>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(std::function<T()> get, std::function<void(const T&)> set, const T& end)
        : get_(std::move(get)), set_(std::move(set)), from_(end), to_(end) {}

    void begin() override { from_ = get_(); }
    void apply(float k) override { set_(k >= 1.0f ? to_ : tweenMix(from_, to_, k)); }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T from_;
    T to_;
};

}  // namespace velandra
