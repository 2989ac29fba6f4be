// TrackWriter: the bridge between track values (four floats) and the object's components.
#include "platform/anim/TrackWriter.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Visuals.h"

namespace velandra {

namespace {

// Moves animated values between an object's components and plain arrays of four floats, with
// sprite names carried separately as strings. A value can go from sampleTrack, which picks or
// blends keys, through combineRelative, which joins it to a value obtained earlier with
// readProperty, and on to writeProperty. Masks choose the vector and colour components to write,
// so the others keep what the object has. No state is kept between calls.
void toArray(Vec3 a, float v[4]) {
    v[0] = a.x;
    v[1] = a.y;
    v[2] = a.z;
    v[3] = 0;
}

void toArray(Color c, float v[4]) {
    v[0] = c.r;
    v[1] = c.g;
    v[2] = c.b;
    v[3] = c.a;
}

// Overwrites the masked components of a vector; true when anything changed.
bool masked(Vec3& a, const float v[4], uint8_t mask) {
    const Vec3 before = a;
    if (mask & 1) a.x = v[0];
    if (mask & 2) a.y = v[1];
    if (mask & 4) a.z = v[2];
    return !(a == before);
}

bool masked(Color& c, const float v[4], uint8_t mask) {
    const Color before = c;
    if (mask & 1) c.r = v[0];
    if (mask & 2) c.g = v[1];
    if (mask & 4) c.b = v[2];
    if (mask & 8) c.a = v[3];
    return !(c == before);
}

// Prefers the Picture when an object has both, the same order as readProperty, so the colour read
// and the colour written belong to the same component.
Color* tintOf(Object& o) {
    if (auto* p = o.get<Picture>()) return &p->color;
    if (auto* t = o.get<Text>()) return &t->color;
    return nullptr;
}

}  // namespace

// Fills v, or only sprite for the Sprite property. A missing component gives a neutral value, such
// as alpha 1, white or an empty name, instead of failing.
void readProperty(const Object& o, AnimProperty p, float v[4], std::string& sprite) {
    switch (p) {
        case AnimProperty::Position:
            toArray(o.localPosition(), v);
            break;
        case AnimProperty::Scale:
            toArray(o.localScale(), v);
            break;
        case AnimProperty::Rotation:
            toArray(o.localRotation(), v);
            break;
        case AnimProperty::Alpha: {
            const auto* g = o.get<OpacityGroup>();
            v[0] = g ? g->alpha() : 1.0f;
            break;
        }
        case AnimProperty::Colour:
            if (const auto* pic = o.get<Picture>())
                toArray(pic->color, v);
            else if (const auto* text = o.get<Text>())
                toArray(text->color, v);
            else
                toArray(Color::white(), v);
            break;
        case AnimProperty::Sprite: {
            const auto* pic = o.get<Picture>();
            sprite = pic ? pic->sprite : std::string();
            break;
        }
        case AnimProperty::Active:
            v[0] = o.activeSelf() ? 1.0f : 0.0f;
            break;
        case AnimProperty::Muted: {
            const auto* pic = o.get<Picture>();
            v[0] = pic && pic->muted ? 1.0f : 0.0f;
            break;
        }
    }
}

// Writes only what the object can take: a colour or sprite for an object without the matching
// component is dropped. Transform setters are called only when a masked component really differs.
void writeProperty(Object& o, AnimProperty p, const float v[4], uint8_t mask,
                   const std::string& sprite) {
    switch (p) {
        case AnimProperty::Position: {
            Vec3 a = o.localPosition();
            if (masked(a, v, mask)) o.setLocalPosition(a);
            break;
        }
        case AnimProperty::Scale: {
            Vec3 a = o.localScale();
            if (masked(a, v, mask)) o.setLocalScale(a);
            break;
        }
        case AnimProperty::Rotation: {
            Vec3 a = o.localRotation();
            if (masked(a, v, mask)) o.setLocalRotation(a);
            break;
        }
        case AnimProperty::Alpha: {
            auto* g = o.get<OpacityGroup>();
            // A missing group already reads as alpha 1, so writing 1 adds nothing, while writing
            // 0.5 creates the component.
            if (!g && v[0] != 1.0f) g = o.add<OpacityGroup>();
            if (g && g->alpha() != v[0]) g->setAlpha(v[0]);
            break;
        }
        case AnimProperty::Colour:
            if (Color* c = tintOf(o)) masked(*c, v, mask);
            break;
        case AnimProperty::Sprite:
            if (auto* pic = o.get<Picture>(); pic && pic->sprite != sprite) pic->sprite = sprite;
            break;
        case AnimProperty::Active:
            // Switches travel as 0 or 1, and 0.5 is the dividing line. setActive is called only on
            // a real change.
            if (o.activeSelf() != (v[0] > 0.5f)) o.setActive(v[0] > 0.5f);
            break;
        case AnimProperty::Muted:
            if (auto* pic = o.get<Picture>()) pic->muted = v[0] > 0.5f;
            break;
    }
}

// Needs at least one key, in time order; the loader refuses tracks that break either rule.
void sampleTrack(const AnimTrack& t, float seconds, float v[4]) {
    const std::vector<AnimKey>& k = t.keys;
    // The first key later than seconds; equal times make a jump, the later key winning.
    const auto next = std::upper_bound(k.begin(), k.end(), seconds,
                                       [](float s, const AnimKey& key) { return s < key.time; });
    // Outside the keys the nearest one is held, so a track with one key is constant.
    if (next == k.begin() || next == k.end()) {
        const AnimKey& held = next == k.begin() ? k.front() : k.back();
        std::copy(held.v, held.v + 4, v);
        return;
    }
    const AnimKey& a = *(next - 1);
    const AnimKey& b = *next;
    if (t.interp == AnimInterp::Step) {
        std::copy(a.v, a.v + 4, v);
        return;
    }
    // Here a.time <= seconds < b.time, so the divisor is above zero and f stays below 1. With keys
    // [0, 1] and [0.04, 0.94], 0.01 s gives f = 0.25 and the value 0.985.
    const float f = (seconds - a.time) / (b.time - a.time);
    for (int i = 0; i < 4; ++i)
        v[i] = a.v[i] + (b.v[i] - a.v[i]) * f;
}

// Positions and rotations are offsets, the rest are factors: a rest x of 100 with a sample of 5
// gives 105, and a rest scale of 2 with 0.94 gives 1.88. All four components are combined; the
// mask applies only when writing.
void combineRelative(AnimProperty p, const float rest[4], float v[4]) {
    const bool additive = p == AnimProperty::Position || p == AnimProperty::Rotation;
    for (int i = 0; i < 4; ++i)
        v[i] = additive ? rest[i] + v[i] : rest[i] * v[i];
}

}  // namespace velandra
