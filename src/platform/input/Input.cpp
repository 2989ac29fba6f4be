// Input: the idle default (a queue nothing is pushed to) and the pixel/layout mapping.
#include "platform/input/Input.h"

#include <cmath>

#include "platform/core/Context.h"
#include "platform/input/InputQueue.h"

namespace velandra {

namespace {

// Division rounds, so step to the neighbouring floats until the forward map lands exactly;
// scripted layout positions then read back as written.
template <class Forward>
float exactInverse(float guess, float target, Forward forward) {
    const bool increasing = forward(1.0f) > forward(0.0f);
    float v = guess;
    for (int i = 0; i < 8 && forward(v) != target; ++i) {
        const bool up = (forward(v) < target) == increasing;
        v = std::nextafter(v, up ? INFINITY : -INFINITY);
    }
    return forward(v) == target ? v : guess;
}

// Reports nothing: no events are ever pushed to it.
InputQueue g_none;

}  // namespace

Vec2 LayoutMap::toPixels(Vec2 layout) const {
    if (scale == 0) return {};
    const float x = exactInverse((layout.x - left) / scale, layout.x, [this](float px) {
        return toLayout({px, 0}).x;
    });
    const float y = exactInverse(heightPx - (layout.y - top) / scale, layout.y, [this](float py) {
        return toLayout({0, py}).y;
    });
    return {x, y};
}

Input& input() {
    Input* found = context().input;
    return found ? *found : g_none;
}
void setInput(Input* in) {
    context().input = in;
}

}  // namespace velandra
