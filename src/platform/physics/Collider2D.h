// Collider2D: 2D shapes in an object's local XY plane, answering point-overlap queries (touch
// tests) and, on objects with a Body2D, taking part in the physics simulation.
#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace velandra {

class ContentRegistry;

class Collider2D : public Component {
public:
    bool enabled = true;
    Vec2 offset;  // local centre of the shape

    // Whether world point p (x, y of world space) lies in the shape as the object's world
    // matrix places it. Edges count as inside.
    bool containsWorldPoint(Vec2 p) const;
    // Enabled, on an object active in the hierarchy and not being destroyed.
    bool queryable() const;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& o) : Component(o), enabled(o.enabled), offset(o.offset) {}
    virtual bool containsLocal(Vec2 p) const = 0;
    void onEnterWorld() override;
    void onLeaveWorld() override;

private:
    friend class PhysicsWorld;
    int listIndex_ = -1;  // slot in the physics world's collider list while live
};

// An axis-aligned box in local space.
class BoxCollider2D final : public ComponentOf<BoxCollider2D, Collider2D> {
public:
    Vec2 size{1, 1};
    // A box the size of the object's layout rectangle (buttons, touch areas).
    static BoxCollider2D* fitToLayout(Object& o);

protected:
    bool containsLocal(Vec2 p) const override;
};

// A simple polygon in local space (points in order, either winding).
class PolygonCollider2D final : public ComponentOf<PolygonCollider2D, Collider2D> {
public:
    std::vector<Vec2> points;

protected:
    bool containsLocal(Vec2 p) const override;
};

// Registers "box_collider" and "polygon_collider".
void registerColliderComponents(ContentRegistry& registry);

}  // namespace velandra
