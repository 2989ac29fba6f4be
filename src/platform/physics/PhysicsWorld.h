// PhysicsWorld: the 2D simulation of one World behind our own interface (Box2D inside), plus
// the list of live colliders for point-overlap queries. Units are world units; y is up.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SlotList.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"

class b2World;
class b2Body;

namespace velandra {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 g);

    // Advances the simulation by dt seconds (nothing for dt <= 0). Bodies enter on their first
    // step, follow objects moved by code, and write dynamic poses back to their objects.
    void step(float dt);

    // Every queryable collider containing world point p, in the order they went live.
    void overlapPoint(Vec2 p, std::vector<Collider2D*>& out) const;
    // Whether one of the colliders containing p belongs to that very object (a collider on
    // a child does not count).
    bool overlapsObject(Vec2 p, const class Object& o) const;

    size_t colliderCount() const { return colliders_.live(); }
    size_t bodyCount() const { return bodies_.live(); }

private:
    friend class Collider2D;
    friend class Body2D;
    void removeBody(Body2D& b);
    void destroyB2Body(Body2D& b);
    bool createB2Body(Body2D& b);
    void syncIn(Body2D& b);
    void syncOut(Body2D& b);
    static b2Body* b2(const Body2D& b);

    std::unique_ptr<b2World> world_;
    Vec2 gravity_{0, -9.81f};
    SlotList<Collider2D, &Collider2D::listIndex_> colliders_;
    SlotList<Body2D, &Body2D::listIndex_> bodies_;
};

}  // namespace velandra
