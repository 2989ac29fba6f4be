// PhysicsWorld: the 2D simulation of one World behind our own interface (Box2D inside): the live
// Body2Ds, each made a Box2D body at its first simulated step. Units are world units; y is up.
// Owned by the PhysicsSystem, which steps it in the frame.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SlotList.h"
#include "platform/physics/Body2D.h"

class b2World;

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
    size_t bodyCount() const { return bodies_.live(); }

    // Called by the bodies themselves as they go live and leave.
    void add(Body2D& b);
    void remove(Body2D& b);

private:
    void createB2Body(Body2D& b);
    void syncIn(Body2D& b);
    // The parent of the last body written back in a step and what its pose needs of it.
    struct ParentCache {
        bool valid = false;
        const Object* object = nullptr;
        Mat4 inverse;
        float angle = 0;
        bool ok = true;
    };
    void syncOut(Body2D& b, ParentCache& parent);

    std::unique_ptr<b2World> world_;
    Vec2 gravity_{0, -9.81f};
    SlotList<Body2D, &Body2D::listIndex_> bodies_;
};

}  // namespace velandra
