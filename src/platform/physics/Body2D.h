// Body2D: makes its object a rigid body of the 2D physics world. The shape comes from the
// object's BoxCollider2D (or convex PolygonCollider2D, 3-8 points), scaled by the object's
// world scale when the body is first simulated. Dynamic bodies write their position and z
// rotation back to the object after every step; moving the object by code teleports the body.
#pragma once

#include "platform/core/Object.h"

// Declared only: the game's headers stay free of Box2D, which only the physics sources include.
class b2Body;

namespace velandra {

class ContentRegistry;
class PhysicsWorld;

class Body2D final : public ComponentOf<Body2D> {
public:
    enum class Type { Static, Kinematic, Dynamic };

    Body2D() = default;
    Body2D(const Body2D& o);
    ~Body2D() override;

    Type type = Type::Dynamic;
    float density = 1;  // mass per unit area
    float friction = 0.4f;
    float restitution = 0;  // bounciness 0-1
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0;
    bool fixedRotation = false;

    // A body that is not simulated neither moves nor collides; it keeps its pose.
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);
    Vec2 velocity() const;  // world units per second
    void setVelocity(Vec2 v);

protected:
    void onEnterWorld() override;
    void onLeaveWorld() override;

private:
    friend class PhysicsWorld;
    bool simulated_ = true;
    Vec2 pendingVelocity_;
    bool hasPendingVelocity_ = false;
    // Run-time state owned by PhysicsWorld; never copied.
    PhysicsWorld* physics_ = nullptr;  // the simulation it is registered with while live
    b2Body* body_ = nullptr;           // made at its first simulated step
    Vec3 lastPosition_;                // world pose written back after the last step
    float lastAngle_ = 0;
    int listIndex_ = -1;
};

// Registers "body".
void registerBodyComponent(ContentRegistry& registry);

}  // namespace velandra
