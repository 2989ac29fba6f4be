// ObjectTweens: object tweens as value tweens whose getter and setter look the object up by id.
#include "platform/tween/ObjectTweens.h"

#include <cmath>
#include <memory>

#include "platform/core/Object.h"
#include "platform/core/Visuals.h"
#include "platform/tween/TweenManager.h"

namespace velandra {

// Builds tweens that hold an object's id and look the object up again at each read and write, so
// one that has gone is skipped rather than dereferenced. objectTween hands the manager a getter
// and setter, partTween narrows that to a component, and RotationTrack handles angles, whose path
// depends on the start value. The tweens are bound to the key packed by tweenTarget, which
// tweenTargetAlive unpacks to tell whether the object still exists.
uint64_t tweenTarget(ObjectId id) {
    return id ? (uint64_t(id.generation) << 32) | id.index : 0;
}

bool tweenTargetAlive(uint64_t target) {
    // The low half is the index and the high half the generation, matching tweenTarget: generation
    // 2 with index 5 travels as 0x200000005.
    const ObjectId id{uint32_t(target), uint32_t(target >> 32)};
    const Object* o = id.get();
    return o && !o->destroying();
}

float shortestAngleEnd(float from, float to) {
    // fmod keeps the sign of the difference, so d lies strictly between -360 and 360 and one
    // correction brings it into [-180, 180). From 350 to 10, d is -340, becomes 20, and the result
    // is 370, so the returned angle can lie outside 0 to 360.
    float d = std::fmod(to - from, 360.0f);
    if (d >= 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return from + d;
}

namespace {

// get(Object&) -> T reads the value, set(Object&, T) writes it; when the object (or the part
// they read) is missing, get hands back `end` and set does nothing.
template <class T, class Get, class Set>
Tween objectTween(TweenManager& m, Object& o, T end, float seconds, Get get, Set set) {
    const ObjectId id = o.id();
    if (!id) return {};
    return m
        .to<T>(
            [id, end, get] {
                Object* p = id.get();
                return p ? get(*p, end) : end;
            },
            [id, set](const T& v) {
                if (Object* p = id.get()) set(*p, v);
            },
            end, seconds)
        .bindTo(tweenTarget(id));
}

// A value of the object's component C; without the component the tween runs and changes
// nothing.
template <class C, class T, class Read, class Write>
Tween partTween(TweenManager& m, Object& o, T end, float seconds, Read read, Write write) {
    return objectTween(
        m, o, end, seconds,
        [read](Object& p, T fallback) {
            const C* c = p.get<C>();
            return c ? read(*c) : fallback;
        },
        [write](Object& p, const T& v) {
            if (C* c = p.get<C>()) write(*c, v);
        });
}

// Rotation needs its own track: the shorter way is only known once the start angle is read.
class RotationTrack final : public TweenTrack {
public:
    RotationTrack(ObjectId id, Vec3 end, RotateMode mode) : id_(id), end_(end), mode_(mode) {}

    // The start angles are read here rather than in the constructor, so the turn leaves from where
    // the object stands when the track begins. A missing object starts at the end value, which
    // leaves nothing to turn through.
    void begin() override {
        const Object* o = id_.get();
        from_ = o ? o->localRotation() : end_;
        to_ = end_;
        if (mode_ == RotateMode::Shortest) {
            to_ = {shortestAngleEnd(from_.x, end_.x), shortestAngleEnd(from_.y, end_.y),
                   shortestAngleEnd(from_.z, end_.z)};
        }
    }
    // Lands on the angles asked for, not on an equal turn 360 degrees away.
    void apply(float k) override {
        // In Shortest mode a turn from 350 to 10 interpolates towards 370, then stores 10 once k
        // reaches 1.
        if (Object* o = id_.get()) o->setLocalRotation(k >= 1.0f ? end_ : lerp(from_, to_, k));
    }

private:
    ObjectId id_;
    Vec3 end_;
    RotateMode mode_;
    Vec3 from_, to_;
};

}  // namespace

Tween tweenMove(TweenManager& m, Object& o, Vec3 worldPosition, float seconds) {
    return objectTween(
        m, o, worldPosition, seconds, [](Object& p, Vec3) { return p.worldPosition(); },
        [](Object& p, Vec3 v) { p.setWorldPosition(v); });
}

Tween tweenLocalMove(TweenManager& m, Object& o, Vec3 localPosition, float seconds) {
    return objectTween(
        m, o, localPosition, seconds, [](Object& p, Vec3) { return p.localPosition(); },
        [](Object& p, Vec3 v) { p.setLocalPosition(v); });
}

Tween tweenLocalMoveAxis(TweenManager& m, Object& o, Axis axis, float value, float seconds) {
    // Returns a reference into the caller's vector, so one lambda serves both reading and
    // assigning; the reference is valid only while that vector lives.
    auto coord = [axis](Vec3& v) -> float& {
        return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z;
    };
    return objectTween(
        m, o, value, seconds,
        [coord](Object& p, float) {
            Vec3 v = p.localPosition();
            return coord(v);
        },
        [coord](Object& p, float x) {
            // The position is read afresh at each step and one coordinate replaced, so tweens
            // running on the other axes keep their progress.
            Vec3 v = p.localPosition();
            coord(v) = x;
            p.setLocalPosition(v);
        });
}

Tween tweenLocalScale(TweenManager& m, Object& o, Vec3 scale, float seconds) {
    return objectTween(
        m, o, scale, seconds, [](Object& p, Vec3) { return p.localScale(); },
        [](Object& p, Vec3 v) { p.setLocalScale(v); });
}

Tween tweenLocalRotate(TweenManager& m, Object& o, Vec3 eulerDegrees, float seconds,
                       RotateMode mode) {
    const ObjectId id = o.id();
    if (!id) return {};
    return m.track(std::make_unique<RotationTrack>(id, eulerDegrees, mode), seconds)
        .bindTo(tweenTarget(id));
}

Tween tweenOpacity(TweenManager& m, Object& o, float alpha, float seconds) {
    return partTween<OpacityGroup>(
        m, o, alpha, seconds, [](const OpacityGroup& g) { return g.alpha(); },
        [](OpacityGroup& g, float a) { g.setAlpha(a); });
}

Tween tweenPictureAlpha(TweenManager& m, Object& o, float alpha, float seconds) {
    return partTween<Picture>(
        m, o, alpha, seconds, [](const Picture& p) { return p.color.a; },
        [](Picture& p, float a) { p.setAlpha(a); });
}

// Writes the whole colour, alpha included, so running it beside tweenPictureAlpha on the same
// object makes the two overwrite each other's alpha.
Tween tweenPictureColor(TweenManager& m, Object& o, Color color, float seconds) {
    return partTween<Picture>(
        m, o, color, seconds, [](const Picture& p) { return p.color; },
        [](Picture& p, Color c) { p.color = c; });
}

Tween tweenModelColor(TweenManager& m, Object& o, Color color, float seconds) {
    return partTween<Model>(
        m, o, color, seconds, [](const Model& p) { return p.material.color; },
        [](Model& p, Color c) { p.material.color = c; });
}

}  // namespace velandra
