// PhysicsSystem: the frame hook, the content keys of colliders and bodies, and the lookup by world.
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/core/Content.h"
#include "platform/core/WorldSystems.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"

namespace velandra {

PhysicsSystem::PhysicsSystem(Engine& engine) : engine_(engine), colliders_(engine.world()) {
    WorldSystems<PhysicsSystem>::enter(&engine.world(), this);
    registerColliderComponents(engine.content().registry());
    registerBodyComponent(engine.content().registry());
    // First in the phase: the phase's hooks see the world as this step left it.
    hook_ = engine.addHook(
        FramePhase::Physics, [this](const FrameTime& t) { simulation_.step(t.dt); },
        std::numeric_limits<int>::min());
    // Colliders and bodies that went live before the system existed.
    for (const auto& root : engine.world().roots())
        root->walk([this](Object& o) {
            for (const auto& c : o.components()) {
                if (c->removed()) continue;
                if (auto* collider = dynamic_cast<Collider2D*>(c.get())) colliders_.add(*collider);
                if (auto* body = dynamic_cast<Body2D*>(c.get())) simulation_.add(*body);
            }
        });
}

PhysicsSystem::~PhysicsSystem() {
    engine_.removeHook(hook_);
    WorldSystems<PhysicsSystem>::leave(this);
}

PhysicsSystem* PhysicsSystem::of(const World* world) {
    return WorldSystems<PhysicsSystem>::of(world);
}

}  // namespace velandra
