// PhysicsSystem: the 2D physics of one engine. It steps the simulation with the frame's scaled
// time at the start of the Physics phase (before that phase's other hooks), keeps the live
// colliders in a broad phase for point queries, and lets scenes and templates attach
//   { "type": "box_collider", "size": [w, h], "offset": [x, y], "enabled": true }
//   { "type": "polygon_collider", "points": [[x, y], ...] }
//   { "type": "body", "body_type": "dynamic", "density": 1, ... }
// Create it right after the engine (before the first scene that names a collider) and drop it
// before the engine; colliders and bodies already live when it is made are picked up. Without
// a system, colliders answer no queries and bodies do not move.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/ColliderIndex.h"
#include "platform/physics/PhysicsWorld.h"

namespace velandra {

class PhysicsSystem {
public:
    explicit PhysicsSystem(Engine& engine);
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The system of world, or nullptr.
    static PhysicsSystem* of(const World* world);

    // Point queries: touches, buttons, stones.
    ColliderIndex& colliders() { return colliders_; }
    const ColliderIndex& colliders() const { return colliders_; }
    // Bodies, gravity and the step.
    PhysicsWorld& simulation() { return simulation_; }

private:
    Engine& engine_;
    ColliderIndex colliders_;
    PhysicsWorld simulation_;
    HookId hook_;
};

}  // namespace velandra
