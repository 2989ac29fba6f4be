// CVec2 / CVec3: plain 2D and 3D float vectors, the toolkit's hand-over form for positions that
// go to the engine's transforms.
#pragma once

namespace velandra {

struct CVec2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct CVec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Any vector type with float-convertible x and y members (ours or the engine's).
template <class V>
concept XYVector = requires(const V& v) {
    float(v.x);
    float(v.y);
};

}  // namespace velandra
