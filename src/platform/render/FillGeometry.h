// FillGeometry: the visible part of a picture's rectangle for its fill amount - a strip from one
// edge (horizontal, vertical) or a sector swept around the centre (radial), with texture
// coordinates that keep the sprite in place as it fills.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Visuals.h"

namespace velandra {

struct FillVertex {
    Vec2 pos;  // local units, centred on the rectangle, y up
    Vec2 uv;
};

// Texture coordinates of the sprite: u0 at the left edge, v0 at the top edge.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// At most the centre, the start, four corners and the end of a sweep.
struct FillShape {
    FillVertex v[8];
    int count = 0;
    void push(FillVertex x) { v[count++] = x; }
};

// A fan around the first vertex covering the filled part of a size.x x size.y rectangle
// centred on the origin; empty when nothing shows. A radial fill starts at the centre of the
// origin edge and sweeps fill x 360 degrees, measured as if the rectangle were square (so a
// corner lies at each eighth).
FillShape fillPolygon(Vec2 size, UvRect uv, FillMethod method, int origin, bool clockwise,
                      float amount);

}  // namespace velandra
