// Collider2D: point tests in local space, shape setters and the content loaders of the two shapes.
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ContentRegistry.h"
#include "platform/physics/ColliderIndex.h"
#include "platform/physics/PhysicsSystem.h"

namespace velandra {

// Answers whether a world point lies in a collider and reports shape changes to the index that
// speeds up such queries. containsWorldPoint takes the point back through the object's world
// matrix and the offset, then leaves the decision to the shape's containsLocal. The setters store
// first and then call shapeChanged, which reaches an index only while the collider is registered
// with one. The two content loaders apply size, points and offset through these same setters.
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
    // The offset comes off after the inverse transform, so it is in local units and turns and
    // scales with the object: at scale 2, an offset of (1, 0) puts the centre 2 world units away.
    return containsLocal(local.xy() - offset_);
}

void Collider2D::setOffset(Vec2 o) {
    offset_ = o;
    shapeChanged();
}

void Collider2D::shapeChanged() {
    // Without an index nothing is lost: ColliderIndex::add marks the collider as pending itself,
    // and its bounds are computed later from the shape of that moment.
    if (index_) index_->shapeChanged(*this);
}

void Collider2D::onEnterWorld() {
    if (PhysicsSystem* system = PhysicsSystem::of(world())) system->colliders().add(*this);
}
void Collider2D::onLeaveWorld() {
    if (index_) index_->remove(*this);
}

void BoxCollider2D::setSize(Vec2 s) {
    size_ = s;
    shapeChanged();
}

bool BoxCollider2D::containsLocal(Vec2 p) const {
    return std::fabs(p.x) <= size_.x * 0.5f && std::fabs(p.y) <= size_.y * 0.5f;
}

void BoxCollider2D::localBounds(Vec2& lo, Vec2& hi) const {
    hi = {std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    lo = {-hi.x, -hi.y};
}

BoxCollider2D* BoxCollider2D::fitToLayout(Object& o) {
    auto* box = o.add<BoxCollider2D>();
    box->setSize(o.size());
    return box;
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

bool PolygonCollider2D::containsLocal(Vec2 p) const {
    // Crossing count; points on an edge count as inside.
    bool inside = false;
    const size_t n = points_.size();
    // j trails i and starts at the last point, so the closing edge is tested too. With no points n
    // - 1 wraps round, but the loop body never runs and the answer is false.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = points_[i], b = points_[j];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const bool within = std::fmin(a.x, b.x) <= p.x && p.x <= std::fmax(a.x, b.x) &&
                            std::fmin(a.y, b.y) <= p.y && p.y <= std::fmax(a.y, b.y);
        if (std::fabs(cross) < 1e-6f && within) return true;
        // A vertex exactly at p.y counts as not above, so a crossing through a shared vertex is
        // not counted twice, and a.y != b.y holds before the division. For the square (0,0) to
        // (2,2) and p (1,1), only the edge at x = 2 toggles: inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

void PolygonCollider2D::localBounds(Vec2& lo, Vec2& hi) const {
    // Starting from the first point, not from zero, keeps the origin out of the box of a polygon
    // that lies away from it.
    lo = hi = points_.empty() ? Vec2{} : points_[0];
    for (Vec2 p : points_) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
}

namespace {
bool loadBox(Object& o, const ContentNode& n) {
    if (!n.onlyKeys({"type", "size", "offset", "enabled"})) return false;
    // Without a size the box covers the layout rectangle: the usual button or touch area.
    Vec2 size = o.size(), offset;
    auto* box = o.add<BoxCollider2D>();
    if (!n.read("size", size) || !n.read("offset", offset) || !n.read("enabled", box->enabled))
        return false;
    if (size.x < 0 || size.y < 0) return n["size"].fail("\"size\" must not be negative");
    box->setSize(size);
    box->setOffset(offset);
    return true;
}

bool loadPolygon(Object& o, const ContentNode& n) {
    if (!n.onlyKeys({"type", "points", "offset", "enabled"})) return false;
    auto* poly = o.add<PolygonCollider2D>();
    Vec2 offset;
    if (!n.read("offset", offset) || !n.read("enabled", poly->enabled)) return false;
    const ContentNode pts = n["points"];
    if (!pts.isArray() || pts.size() < 3) return pts.fail("\"points\" needs 3 or more [x, y]");
    // Points gather in a local list, so a bad entry returns before setPoints and no partial
    // polygon is set.
    std::vector<Vec2> points;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Json& p = pts[i].json();
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            return pts[i].fail("a point must be [x, y]");
        points.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    poly->setPoints(std::move(points));
    poly->setOffset(offset);
    return true;
}
}  // namespace

void registerColliderComponents(ContentRegistry& registry) {
    registry.registerComponent("box_collider", loadBox);
    registry.registerComponent("polygon_collider", loadPolygon);
}

}  // namespace velandra
