// ColliderIndex: the live colliders of one world and their broad phase - a bounding-box tree
// (Box2D's dynamic tree) over each collider's world extent, so a point query visits about
// log n of them. Bounds are brought up to date lazily by the first query after a change: the
// colliders that went live or changed shape since, and all of them once any object of the world
// has moved. Queries between moves (the usual frame: things move, then touches are tested)
// cost log n each.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SlotList.h"
#include "platform/physics/Collider2D.h"

class b2DynamicTree;

namespace velandra {

class World;

class ColliderIndex {
public:
    explicit ColliderIndex(const World& world);
    ~ColliderIndex();
    ColliderIndex(const ColliderIndex&) = delete;
    ColliderIndex& operator=(const ColliderIndex&) = delete;

    // Every queryable collider containing world point p, in the order they went live.
    void overlapPoint(Vec2 p, std::vector<Collider2D*>& out) const;
    // Whether one of the colliders containing p belongs to that very object (a collider on a
    // child does not count). Looks at that object's own colliders only.
    bool overlapsObject(Vec2 p, const Object& o) const;
    size_t count() const { return colliders_.live(); }

    // Called by the colliders themselves as they go live, change shape and leave.
    void add(Collider2D& c);
    void shapeChanged(Collider2D& c);
    void remove(Collider2D& c);

private:
    void refresh() const;
    void place(Collider2D& c) const;
    void dropProxy(Collider2D& c) const;
    void setUnbounded(Collider2D& c, bool on) const;

    const World& world_;
    // The broad phase is a cache of the colliders' bounds, brought up to date by const queries,
    // which also close the list's holes.
    mutable SlotList<Collider2D, &Collider2D::listIndex_> colliders_;
    mutable std::unique_ptr<b2DynamicTree> tree_;
    mutable std::vector<Collider2D*> pending_;    // bounds to compute at the next query
    mutable std::vector<Collider2D*> unbounded_;  // tested on every query
    mutable uint64_t epoch_ = 0;                  // the world's transform epoch last seen
};

}  // namespace velandra
