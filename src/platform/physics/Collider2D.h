// Collider2D: 2D shapes in an object's local XY plane, answering point-overlap queries (touch
// tests) and, on objects with a Body2D, taking part in the physics simulation. A live collider
// registers with its world's PhysicsSystem; the shape is set through setters so that the
// system's broad phase hears of every change.
#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace velandra {

class ColliderIndex;
class ContentRegistry;

class Collider2D : public Component {
public:
    bool enabled = true;

    // Local centre of the shape.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);

    // Whether world point p (x, y of world space) lies in the shape as the object's world
    // matrix places it. Edges count as inside.
    bool containsWorldPoint(Vec2 p) const;
    // Enabled, on an object active in the hierarchy and not being destroyed.
    bool queryable() const;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& o) : Component(o), enabled(o.enabled), offset_(o.offset_) {}
    virtual bool containsLocal(Vec2 p) const = 0;
    // The shape's local bounding box, before the offset.
    virtual void localBounds(Vec2& lo, Vec2& hi) const = 0;
    // Tells the broad phase that the shape changed.
    void shapeChanged();
    void onEnterWorld() override;
    void onLeaveWorld() override;

private:
    friend class ColliderIndex;
    Vec2 offset_;
    // Run-time state owned by the ColliderIndex while live; never copied.
    ColliderIndex* index_ = nullptr;
    int listIndex_ = -1;      // slot in the index's list, in go-live order
    int proxy_ = -1;          // node of the broad-phase tree, -1 when not in it
    bool pending_ = false;    // waiting for its bounds to be (re)computed
    bool unbounded_ = false;  // seen edge-on: its region has no finite bounds
};

// An axis-aligned box in local space.
class BoxCollider2D final : public ComponentOf<BoxCollider2D, Collider2D> {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);
    // A box the size of the object's layout rectangle (buttons, touch areas).
    static BoxCollider2D* fitToLayout(Object& o);

protected:
    bool containsLocal(Vec2 p) const override;
    void localBounds(Vec2& lo, Vec2& hi) const override;

private:
    Vec2 size_{1, 1};
};

// A simple polygon in local space (points in order, either winding).
class PolygonCollider2D final : public ComponentOf<PolygonCollider2D, Collider2D> {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    bool containsLocal(Vec2 p) const override;
    void localBounds(Vec2& lo, Vec2& hi) const override;

private:
    std::vector<Vec2> points_;
};

// Registers "box_collider" and "polygon_collider".
void registerColliderComponents(ContentRegistry& registry);

}  // namespace velandra
