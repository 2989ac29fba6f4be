// Collider2D: point tests in local space and the content loaders of the two shapes.
#include "platform/physics/Collider2D.h"

#include <cmath>

#include "platform/core/ContentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace velandra {

bool Collider2D::queryable() const {
    const Object* o = object();
    return enabled && !removed() && o && o->activeInHierarchy() && !o->destroying();
}

bool Collider2D::containsWorldPoint(Vec2 p) const {
    const Object* o = object();
    if (!o) return false;
    const Mat4& m = o->worldMatrix();
    Mat4 inv;
    // An object scaled to nothing covers nothing.
    if (!m.inverse(inv)) return false;
    // Query on the object's own plane, so its depth does not matter.
    const Vec3 local = inv.transformPoint({p.x, p.y, m.translationPart().z});
    return containsLocal(local.xy() - offset);
}

void Collider2D::onEnterWorld() {
    world()->physics().colliders_.add(*this);
}
void Collider2D::onLeaveWorld() {
    world()->physics().colliders_.remove(*this);
}

bool BoxCollider2D::containsLocal(Vec2 p) const {
    return std::fabs(p.x) <= size.x * 0.5f && std::fabs(p.y) <= size.y * 0.5f;
}

BoxCollider2D* BoxCollider2D::fitToLayout(Object& o) {
    auto* box = o.add<BoxCollider2D>();
    box->size = o.size();
    return box;
}

bool PolygonCollider2D::containsLocal(Vec2 p) const {
    // Crossing count; points on an edge count as inside.
    bool inside = false;
    const size_t n = points.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = points[i], b = points[j];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const bool within = std::fmin(a.x, b.x) <= p.x && p.x <= std::fmax(a.x, b.x) &&
                            std::fmin(a.y, b.y) <= p.y && p.y <= std::fmax(a.y, b.y);
        if (std::fabs(cross) < 1e-6f && within) return true;
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

namespace {
bool loadBox(Object& o, const ContentNode& n) {
    if (!n.onlyKeys({"type", "size", "offset", "enabled"})) return false;
    // Without a size the box covers the layout rectangle: the usual button or touch area.
    auto* box = BoxCollider2D::fitToLayout(o);
    if (!n.read("size", box->size) || !n.read("offset", box->offset) ||
        !n.read("enabled", box->enabled))
        return false;
    if (box->size.x < 0 || box->size.y < 0) return n["size"].fail("\"size\" must not be negative");
    return true;
}

bool loadPolygon(Object& o, const ContentNode& n) {
    if (!n.onlyKeys({"type", "points", "offset", "enabled"})) return false;
    auto* poly = o.add<PolygonCollider2D>();
    if (!n.read("offset", poly->offset) || !n.read("enabled", poly->enabled)) return false;
    const ContentNode pts = n["points"];
    if (!pts.isArray() || pts.size() < 3) return pts.fail("\"points\" needs 3 or more [x, y]");
    for (size_t i = 0; i < pts.size(); ++i) {
        const Json& p = pts[i].json();
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            return pts[i].fail("a point must be [x, y]");
        poly->points.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    return true;
}
}  // namespace

void registerColliderComponents(ContentRegistry& registry) {
    registry.registerComponent("box_collider", loadBox);
    registry.registerComponent("polygon_collider", loadPolygon);
}

}  // namespace velandra
