// ColliderIndex: registration, the lazily refreshed bounding-box tree and the point queries.
#include "platform/physics/ColliderIndex.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"

namespace velandra {

namespace {

enum class Extent { Empty, Bounded, Unbounded };

// The world region a collider accepts, as containsWorldPoint tests it: with the world matrix
// w = A l + t and the point taken on the object's own plane, the local point is
// l.xy = B (p - t.xy), B the top-left 2x2 of A's inverse. The region is t.xy + B^-1 (shape), so
// the images of the local box's corners bound it. Seen edge-on (B singular) it is a strip
// without finite bounds; scaled to nothing it is empty.
Extent worldExtent(const Object& o, Vec2 lo, Vec2 hi, b2AABB& out) {
    const Mat4& m = o.worldMatrix();
    Mat4 inv;
    if (!m.inverse(inv)) return Extent::Empty;
    const float b00 = inv.at(0, 0), b01 = inv.at(0, 1), b10 = inv.at(1, 0), b11 = inv.at(1, 1);
    const float det = b00 * b11 - b01 * b10;
    if (det == 0 || !std::isfinite(det)) return Extent::Unbounded;
    const Vec2 t = m.translationPart().xy();
    const Vec2 corners[] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (Vec2 q : corners) {
        const float x = t.x + (b11 * q.x - b01 * q.y) / det;
        const float y = t.y + (-b10 * q.x + b00 * q.y) / det;
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) ||
        !std::isfinite(maxY))
        return Extent::Unbounded;
    // Rounding of the two routes differs by a few ulps of the coordinates; the tree adds its
    // own margin on top.
    const float pad =
        1e-4f *
        (1 + std::max({std::fabs(minX), std::fabs(minY), std::fabs(maxX), std::fabs(maxY)}));
    out.lowerBound.Set(minX - pad, minY - pad);
    out.upperBound.Set(maxX + pad, maxY + pad);
    return Extent::Bounded;
}

// Collects the colliders of the tree's leaves that really contain the point.
struct PointVisitor {
    const b2DynamicTree& tree;
    Vec2 p;
    std::vector<Collider2D*>& out;
    bool QueryCallback(int32 proxy) {
        auto* c = static_cast<Collider2D*>(tree.GetUserData(proxy));
        if (c->queryable() && c->containsWorldPoint(p)) out.push_back(c);
        return true;
    }
};

}  // namespace

ColliderIndex::ColliderIndex(const World& world)
    : world_(world), tree_(std::make_unique<b2DynamicTree>()), epoch_(world.transformEpoch()) {}

ColliderIndex::~ColliderIndex() {
    for (Collider2D* c : colliders_) {
        if (!c) continue;
        c->index_ = nullptr;
        c->listIndex_ = c->proxy_ = -1;
        c->pending_ = c->unbounded_ = false;
    }
}

// --- registration --------------------------------------------------------------------------

void ColliderIndex::add(Collider2D& c) {
    if (c.index_) return;
    c.index_ = this;
    colliders_.add(c);
    shapeChanged(c);
}

void ColliderIndex::shapeChanged(Collider2D& c) {
    if (c.pending_) return;
    c.pending_ = true;
    pending_.push_back(&c);
}

void ColliderIndex::remove(Collider2D& c) {
    if (c.index_ != this) return;
    colliders_.remove(c);
    c.index_ = nullptr;
    dropProxy(c);
    setUnbounded(c, false);
    if (c.pending_) {
        std::erase(pending_, &c);
        c.pending_ = false;
    }
}

// --- the broad phase -----------------------------------------------------------------------

void ColliderIndex::dropProxy(Collider2D& c) const {
    if (c.proxy_ < 0) return;
    tree_->DestroyProxy(c.proxy_);
    c.proxy_ = -1;
}

void ColliderIndex::setUnbounded(Collider2D& c, bool on) const {
    if (c.unbounded_ == on) return;
    c.unbounded_ = on;
    if (on)
        unbounded_.push_back(&c);
    else
        std::erase(unbounded_, &c);
}

void ColliderIndex::place(Collider2D& c) const {
    c.pending_ = false;
    Vec2 lo, hi;
    c.localBounds(lo, hi);
    b2AABB box;
    const Extent extent = worldExtent(*c.object(), lo + c.offset_, hi + c.offset_, box);
    setUnbounded(c, extent == Extent::Unbounded);
    if (extent != Extent::Bounded)
        dropProxy(c);
    else if (c.proxy_ < 0)
        c.proxy_ = tree_->CreateProxy(box, &c);
    else
        tree_->MoveProxy(c.proxy_, box, b2Vec2_zero);
}

void ColliderIndex::refresh() const {
    // Any move may have carried any collider (a parent moved, a body stepped): all are placed
    // again, which is cheap for those still inside their tree box. Otherwise only the new ones.
    colliders_.compact();
    const uint64_t now = world_.transformEpoch();
    if (now != epoch_) {
        for (Collider2D* c : colliders_)
            if (c) place(*c);
        epoch_ = now;
    } else {
        for (Collider2D* c : pending_)
            place(*c);
    }
    pending_.clear();
}

// --- queries -------------------------------------------------------------------------------

void ColliderIndex::overlapPoint(Vec2 p, std::vector<Collider2D*>& out) const {
    refresh();
    const size_t first = out.size();
    PointVisitor visitor{*tree_, p, out};
    b2AABB at;
    at.lowerBound = at.upperBound = {p.x, p.y};
    tree_->Query(&visitor, at);
    for (Collider2D* c : unbounded_)
        if (c->queryable() && c->containsWorldPoint(p)) out.push_back(c);
    std::sort(out.begin() + long(first), out.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->listIndex_ < b->listIndex_;
    });
}

bool ColliderIndex::overlapsObject(Vec2 p, const Object& o) const {
    for (const auto& component : o.components()) {
        const auto* c = dynamic_cast<const Collider2D*>(component.get());
        if (c && c->index_ == this && c->queryable() && c->containsWorldPoint(p)) return true;
    }
    return false;
}

}  // namespace velandra
