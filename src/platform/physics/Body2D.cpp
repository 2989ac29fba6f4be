// Body2D: settings, the live body's velocity and enable state, and the content loader.
#include "platform/physics/Body2D.h"

#include <box2d/box2d.h>

#include "platform/core/ContentRegistry.h"
#include "platform/physics/PhysicsSystem.h"

namespace velandra {

// Holds a body's settings and passes velocity changes and switching off to the Box2D body once
// there is one. Entering a world registers the component with that world's simulation, and leaving
// removes it. Copying takes the settings and any pending velocity but leaves the run-time pointers
// and list index at their defaults, so a copy never shares its source's body.
Body2D::Body2D(const Body2D& o)
    : ComponentOf<Body2D>(o),
      type(o.type),
      density(o.density),
      friction(o.friction),
      restitution(o.restitution),
      gravityScale(o.gravityScale),
      linearDamping(o.linearDamping),
      angularDamping(o.angularDamping),
      fixedRotation(o.fixedRotation),
      simulated_(o.simulated_),
      pendingVelocity_(o.pendingVelocity_),
      hasPendingVelocity_(o.hasPendingVelocity_) {}

Body2D::~Body2D() = default;

void Body2D::onEnterWorld() {
    // In a world without a physics system the component stays unregistered.
    if (PhysicsSystem* system = PhysicsSystem::of(world())) system->simulation().add(*this);
}
void Body2D::onLeaveWorld() {
    if (physics_) physics_->remove(*this);
}

void Body2D::setSimulated(bool on) {
    // Switching on changes only the flag here.
    simulated_ = on;
    // At once, not at the next step: a collected stone must stop falling this very frame.
    if (body_ && !on) body_->SetEnabled(false);
}

Vec2 Body2D::velocity() const {
    if (body_) return {body_->GetLinearVelocity().x, body_->GetLinearVelocity().y};
    return pendingVelocity_;
}

void Body2D::setVelocity(Vec2 v) {
    if (body_) {
        body_->SetLinearVelocity({v.x, v.y});
        // A sleeping body is not moved by the solver.
        body_->SetAwake(true);
        return;
    }
    pendingVelocity_ = v;
    // The flag tells a velocity set to zero from one never set.
    hasPendingVelocity_ = true;
}

namespace {
bool loadBody(Object& o, const ContentNode& n) {
    if (!n.onlyKeys({"type", "body_type", "density", "friction", "restitution", "gravity_scale",
                     "linear_damping", "angular_damping", "fixed_rotation", "simulated"}))
        return false;
    auto* b = o.add<Body2D>();
    // Type is an enum and the simulated flag sits behind a setter, so both are read into locals
    // first.
    int type = int(b->type);
    bool simulated = true;
    if (!(n.readEnum("body_type", {"static", "kinematic", "dynamic"}, type) &&
          n.read("density", b->density) && n.read("friction", b->friction) &&
          n.read("restitution", b->restitution) && n.read("gravity_scale", b->gravityScale) &&
          n.read("linear_damping", b->linearDamping) &&
          n.read("angular_damping", b->angularDamping) &&
          n.read("fixed_rotation", b->fixedRotation) && n.read("simulated", simulated)))
        return false;
    // The cast relies on the names above being in the order of the enumerators: "dynamic" is 2, as
    // is Type::Dynamic.
    b->type = Body2D::Type(type);
    b->setSimulated(simulated);
    // Zero is accepted for all three.
    if (b->density < 0 || b->friction < 0 || b->restitution < 0)
        return n.fail("density, friction and restitution must not be negative");
    return true;
}
}  // namespace

void registerBodyComponent(ContentRegistry& registry) {
    registry.registerComponent("body", loadBody);
}

}  // namespace velandra
