// PhysicsWorld: Box2D bodies made on demand from Body2D and colliders, and two-way pose sync.
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "platform/core/Object.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"

namespace velandra {

namespace {
// Object rotations are in degrees and Box2D angles in radians: multiply by this on the way out of
// Box2D, divide on the way in.
constexpr float kRadToDeg = float(180.0 / std::numbers::pi);
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Rotation about the screen axis of a world matrix, in degrees.
float worldAngle(const Mat4& m) {
    // Direction of the matrix's first column, the image of the local x axis: a column (0, 1) reads
    // as 90 degrees. The result lies in -180 to 180.
    return std::atan2(m.at(1, 0), m.at(0, 0)) * kRadToDeg;
}

// Lengths of the images of the local x and y axes, so a rotated object still reports its own
// scale; the lengths are never negative, even for a mirrored object.
Vec2 worldScale(const Mat4& m) {
    return {std::hypot(m.at(0, 0), m.at(1, 0)), std::hypot(m.at(0, 1), m.at(1, 1))};
}

// Box2D wants convex polygons of 3-8 points with some area.
bool usablePolygon(const std::vector<b2Vec2>& pts) {
    if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices) return false;
    float area = 0;
    int sign = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const b2Vec2 a = pts[i], b = pts[(i + 1) % pts.size()], c = pts[(i + 2) % pts.size()];
        // Shoelace sum, twice the area and signed by the winding: a unit square gives 2 or -2,
        // hence the fabs and the half at the end.
        area += a.x * b.y - b.x * a.y;
        // The turn from edge a-b to edge b-c. Turns both to the left and to the right mean a
        // concave outline; points in a straight line give 0 and do not decide.
        const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (s && sign && s != sign) return false;
        if (s) sign = s;
    }
    return std::fabs(area) * 0.5f > 1e-4f;
}
}  // namespace

PhysicsWorld::PhysicsWorld() {
    // Made in the body and not in an initialiser list, because world_ is declared before gravity_
    // and would be built from a gravity not yet set.
    world_ = std::make_unique<b2World>(b2Vec2(gravity_.x, gravity_.y));
}

PhysicsWorld::~PhysicsWorld() {
    // The components can outlive the simulation, so their links into it are cut; with physics_
    // null, add() of another world accepts them again.
    for (Body2D* b : bodies_) {
        if (!b) continue;
        b->body_ = nullptr;  // the b2World frees its bodies itself
        b->physics_ = nullptr;
        b->listIndex_ = -1;
    }
}

void PhysicsWorld::setGravity(Vec2 g) {
    gravity_ = g;
    world_->SetGravity({g.x, g.y});
}

// --- registration --------------------------------------------------------------------------

void PhysicsWorld::add(Body2D& b) {
    // A body already registered here or elsewhere stays where it is, so adding it twice gives it
    // no second slot.
    if (b.physics_) return;
    b.physics_ = this;
    bodies_.add(b);
}

void PhysicsWorld::remove(Body2D& b) {
    if (b.physics_ != this) return;
    bodies_.remove(b);
    b.physics_ = nullptr;
    if (b.body_) world_->DestroyBody(b.body_);
    b.body_ = nullptr;
}

// --- simulation ----------------------------------------------------------------------------

void PhysicsWorld::createB2Body(Body2D& b) {
    // step() calls this once the body is first active. Type, density, damping and the collider's
    // shape are read here, and step() does not copy them again.
    Object& o = *b.object();
    const Mat4& m = o.worldMatrix();
    const Vec3 pos = m.translationPart();
    const float angle = worldAngle(m);

    b2BodyDef def;
    def.type = b.type == Body2D::Type::Static      ? b2_staticBody
               : b.type == Body2D::Type::Kinematic ? b2_kinematicBody
                                                   : b2_dynamicBody;
    def.position.Set(pos.x, pos.y);
    def.angle = angle / kRadToDeg;
    def.gravityScale = b.gravityScale;
    def.linearDamping = b.linearDamping;
    def.angularDamping = b.angularDamping;
    def.fixedRotation = b.fixedRotation;
    if (b.hasPendingVelocity_) def.linearVelocity.Set(b.pendingVelocity_.x, b.pendingVelocity_.y);
    b2Body* body = world_->CreateBody(&def);
    b.body_ = body;
    // With the starting pose recorded, the syncIn() that follows in the same step sees no move and
    // does not teleport the new body.
    b.lastPosition_ = pos;
    b.lastAngle_ = angle;

    const Vec2 s = worldScale(m);
    b2FixtureDef fix;
    fix.density = b.density;
    fix.friction = b.friction;
    fix.restitution = b.restitution;
    b2PolygonShape shape;
    bool haveShape = false;
    if (const auto* box = o.get<BoxCollider2D>()) {
        // SetAsBox takes half extents: a size of 2 at scale 3 gives 3. A Box2D body has no scale
        // of its own, so size and offset are both scaled here.
        const float hx = box->size().x * s.x * 0.5f, hy = box->size().y * s.y * 0.5f;
        if (hx > 0 && hy > 0) {
            shape.SetAsBox(hx, hy, {box->offset().x * s.x, box->offset().y * s.y}, 0);
            haveShape = true;
        }
    } else if (const auto* poly = o.get<PolygonCollider2D>()) {
        std::vector<b2Vec2> pts;
        // Turned inside out so that the first point sets both corners; with no points hi stays
        // below lo and the bounding-box fallback is refused too.
        b2Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (Vec2 p : poly->points()) {
            const b2Vec2 q{(p.x + poly->offset().x) * s.x, (p.y + poly->offset().y) * s.y};
            pts.push_back(q);
            lo = b2Min(lo, q);
            hi = b2Max(hi, q);
        }
        if (usablePolygon(pts)) {
            shape.Set(pts.data(), int32(pts.size()));
            haveShape = true;
        } else if (hi.x > lo.x && hi.y > lo.y) {
            // Concave or too many points: its bounding box is close enough for a falling piece.
            shape.SetAsBox((hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f, 0.5f * (lo + hi), 0);
            haveShape = true;
        }
    }
    // Without a usable shape the body still exists and moves, but has no fixture to collide with.
    // CreateFixture clones the shape, so a local one will do.
    if (haveShape) {
        fix.shape = &shape;
        body->CreateFixture(&fix);
    }
}

void PhysicsWorld::syncIn(Body2D& b) {
    const Mat4& m = b.object()->worldMatrix();
    const Vec3 pos = m.translationPart();
    const float angle = worldAngle(m);
    // Exact comparison works because the last pose was computed from the object's matrix by the
    // same functions. It also catches a moved parent; z plays no part.
    if (pos.x != b.lastPosition_.x || pos.y != b.lastPosition_.y || angle != b.lastAngle_) {
        b.body_->SetTransform({pos.x, pos.y}, angle / kRadToDeg);
        // SetTransform does not wake a body: one moved while asleep would hang where it was put.
        b.body_->SetAwake(true);
        b.lastPosition_ = pos;
        b.lastAngle_ = angle;
    }
}

void PhysicsWorld::syncOut(Body2D& b, ParentCache& parent) {
    Object& o = *b.object();
    const Object* p = o.parent();
    // Siblings share their parent's inverse: a cup full of stones under one area would
    // otherwise invert the same matrix once per stone and step.
    if (!parent.valid || p != parent.object) {
        parent.valid = true;
        parent.object = p;
        parent.ok = !p || p->worldMatrix().inverse(parent.inverse);
        parent.angle = p ? worldAngle(p->worldMatrix()) : 0;
    }
    if (!parent.ok) return;  // a parent scaled to nothing: the pose cannot be written back
    const b2Vec2 at = b.body_->GetPosition();
    // Box2D knows only x and y, so the object keeps its own depth.
    const Vec3 world{at.x, at.y, o.worldPosition().z};
    o.setLocalPosition(p ? parent.inverse.transformPoint(world) : world);
    if (!b.fixedRotation) {
        Vec3 r = o.localRotation();
        // World angle less the parent's: a body at 50 degrees under a parent at 20 gets a local
        // 30.
        r.z = b.body_->GetAngle() * kRadToDeg - parent.angle;
        o.setLocalRotation(r);
    }
    // Record what the object now says, so the next step sees no move made by code.
    b.lastPosition_ = o.worldPosition();
    b.lastAngle_ = worldAngle(o.worldMatrix());
    // A body that carries others has just moved their parent.
    if (o.childCount() > 0) parent.valid = false;
}

void PhysicsWorld::step(float dt) {
    // Holes left by removed bodies are closed before the loops, and also on frames where no time
    // passes.
    bodies_.compact();
    if (dt <= 0) return;
    for (Body2D* b : bodies_) {
        if (!b) continue;
        const Object& o = *b->object();
        const bool active =
            b->simulated_ && !b->removed() && o.activeInHierarchy() && !o.destroying();
        if (!b->body_) {
            if (!active) continue;
            createB2Body(*b);
        }
        // An inactive body is disabled, not destroyed, so it keeps its velocity. Its recorded pose
        // stays too, so a move made meanwhile is picked up by syncIn() once it is active again.
        if (b->body_->IsEnabled() != active) b->body_->SetEnabled(active);
        if (active) syncIn(*b);
    }
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    // The cache lives for one step only, as parents may move before the next one. Static and
    // kinematic bodies are not written back.
    ParentCache parent;
    for (Body2D* b : bodies_) {
        if (b && b->body_ && b->type == Body2D::Type::Dynamic && b->body_->IsEnabled() &&
            b->body_->IsAwake())
            syncOut(*b, parent);
    }
}

}  // namespace velandra
