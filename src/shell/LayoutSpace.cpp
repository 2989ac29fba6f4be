// LayoutSpace: canvas-relative positions to layout rectangles.
#include "shell/LayoutSpace.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Visuals.h"
#include "toolkit/CPoint.h"
#include "toolkit/libGame.h"

namespace velandra {

namespace {
// The centred position of o (y up) relative to its canvas and the size it covers there.
void canvasPlacement(const Object& o, Vec3& centre, Vec2& size) {
    const Object* canvas = o.get<Canvas>() ? &o : nullptr;
    for (const Object* p = o.parent(); p && !canvas; p = p->parent())
        if (p->get<Canvas>()) canvas = p;
    Mat4 toCanvas;
    if (canvas && canvas->worldMatrix().inverse(toCanvas)) {
        const Mat4 rel = toCanvas * o.worldMatrix();
        centre = rel.translationPart();
        const Vec3 sx = rel.transformVector({1, 0, 0}), sy = rel.transformVector({0, 1, 0});
        size = {o.size().x * sx.length(), o.size().y * sy.length()};
        return;
    }
    centre = o.worldPosition();
    size = o.size();
}
}  // namespace

CRect layoutRectOf(const Object& o) {
    Vec3 c;
    Vec2 s;
    canvasPlacement(o, c, s);
    const float half = libGame::mst_width / 2.0f, halfH = libGame::mst_height / 2.0f;
    return {c.x + half - s.x / 2, halfH - c.y - s.y / 2, s.x, s.y};
}

CPoint layoutCentreOf(const Object& o) {
    const CRect r = layoutRectOf(o);
    return CPoint(r.x + r.w / 2, r.y + r.h / 2);
}

}  // namespace velandra
