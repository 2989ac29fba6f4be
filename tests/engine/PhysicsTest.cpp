// Colliders answering touch points, and bodies falling in the 2D world.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"

namespace velandra {
namespace {

TEST(Colliders, PointOverlapFollowsTheWorldTransform) {
    Engine engine;
    PhysicsSystem system(engine);
    World& world = engine.world();
    Object* parent = world.create("parent");
    parent->setLocalPosition({100, 0, 0});
    parent->setLocalRotation({0, 0, 90});
    Object* box = world.create("box", parent);
    box->setLocalScale({2, 1, 1});
    // The scale makes it 20 by 4 and the parent's quarter turn stands it upright, so it covers x
    // 98 to 102 and y -10 to 10. That is why (102, 5) hits and (103, 0) misses.
    box->add<BoxCollider2D>()->setSize({10, 4});  // world: 20 wide along parent's x, i.e. world y
    Object* tri = world.create("tri");
    tri->setLocalPosition({0, 0, 50});  // depth does not matter
    // The slanted side is x + y = 10: (5, 5) lies on it and counts as inside, (6, 6) is beyond it.
    tri->add<PolygonCollider2D>()->setPoints({{0, 0}, {10, 0}, {0, 10}});

    struct Case {
        Vec2 p;
        bool inBox, inTri;
    };
    const Case cases[] = {
        {{100, 0}, true, false},      {{100, 10}, true, false},  // edge counts as inside
        {{100, 10.5f}, false, false}, {{102, 5}, true, false},    {{103, 0}, false, false},
        {{1, 1}, false, true},        {{5, 5}, false, true},  // on the hypotenuse
        {{6, 6}, false, false},       {{-0.1f, 1}, false, false},
    };
    const ColliderIndex& physics = system.colliders();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(physics.overlapsObject(c.p, *box), c.inBox);
        EXPECT_EQ(physics.overlapsObject(c.p, *tri), c.inTri);
        // The world-wide query must agree with the two object queries, so the hits are as many as
        // the flags that are true.
        std::vector<Collider2D*> hits;
        physics.overlapPoint(c.p, hits);
        EXPECT_EQ(hits.size(), size_t(c.inBox) + size_t(c.inTri));
    }
}

TEST(Colliders, OnlyLiveEnabledCollidersOnActiveObjectsAnswer) {
    Engine engine;
    PhysicsSystem system(engine);
    World& world = engine.world();
    Object* button = world.create("button");
    button->setSize({100, 40});
    // Adds a box of the object's layout size, which is why setSize() comes first.
    BoxCollider2D* own = BoxCollider2D::fitToLayout(*button);
    EXPECT_EQ(own->size(), (Vec2{100, 40}));
    Object* child = world.create("child", button);
    child->add<BoxCollider2D>()->setSize({300, 300});
    // x = 120 is past the button's half width of 50 but within the child's 150.
    const Vec2 inChildOnly{120, 0};

    const ColliderIndex& physics = system.colliders();
    EXPECT_TRUE(physics.overlapsObject({0, 0}, *button));
    EXPECT_FALSE(physics.overlapsObject(inChildOnly, *button))
        << "a child's collider is not the parent's";
    EXPECT_TRUE(physics.overlapsObject(inChildOnly, *child));

    own->enabled = false;
    EXPECT_FALSE(physics.overlapsObject({0, 0}, *button));
    own->enabled = true;
    button->setActive(false);
    EXPECT_FALSE(physics.overlapsObject({0, 0}, *button));
    // The child's own flag is still set; it falls silent because its parent is inactive.
    EXPECT_FALSE(physics.overlapsObject({0, 0}, *child));
    button->setActive(true);
    // A zero scale leaves no area to hit, and the transform cannot be inverted to bring the point
    // into local space.
    button->setLocalScale({0, 0, 1});
    EXPECT_FALSE(physics.overlapsObject({0, 0}, *button)) << "scaled to nothing";
    button->setLocalScale({1, 1, 1});
    // The collider stops answering as soon as its object is marked. The child pointer may still be
    // used here because the object is freed at endFrame().
    child->destroy();
    EXPECT_FALSE(physics.overlapsObject(inChildOnly, *child)) << "being destroyed";
    world.endFrame();
    button->remove<BoxCollider2D>();
    // One collider went with the child at the end of the frame, the other by remove(), so the
    // index has dropped both.
    EXPECT_EQ(physics.count(), 0u);

    // A detached template's colliders are not in the world.
    auto loose = Object::create("loose");
    loose->add<BoxCollider2D>();
    EXPECT_EQ(physics.count(), 0u);
    // Ownership moves into the world, and with it the collider enters the index without being
    // added again.
    Object* live = world.adopt(std::move(loose));
    EXPECT_EQ(physics.count(), 1u);
    EXPECT_TRUE(physics.overlapsObject({0, 0}, *live));
}

TEST(Camera, ScreenPointsMapThroughAnOrthographicCamera) {
    World world;
    Object* camObj = world.create("camera");
    camObj->setLocalPosition({1, 2, 10});
    Camera* cam = camObj->add<Camera>();
    // This is half the height of the view: 960 pixels show 10 units, from y = -3 to 7 around the
    // camera's 2.
    cam->orthographicSize = 5;
    const Vec2 screen{640, 960};
    const Vec3 centre = cam->screenToWorld({320, 480}, screen);
    EXPECT_NEAR(centre.x, 1, 1e-4f);
    EXPECT_NEAR(centre.y, 2, 1e-4f);
    const Vec3 top = cam->screenToWorld({640, 960}, screen);
    // The half width follows from the screen's shape: 5 * 640 / 960 is about 3.33, so the right
    // edge is near 4.33.
    EXPECT_NEAR(top.x, 1 + 5 * 640.0f / 960.0f, 1e-4f);
    EXPECT_NEAR(top.y, 7, 1e-4f);
    // The way back must give the pixel the point came from; the tolerance here is in pixels, not
    // in units.
    const Vec2 back = cam->worldToScreen({top.x, top.y, 0}, screen);
    EXPECT_NEAR(back.x, 640, 1e-2f);
    EXPECT_NEAR(back.y, 960, 1e-2f);
}

struct BodyFixture : testing::Test {
    // The engine must be declared before the physics system, which is built on it, and so is also
    // destroyed after it.
    Engine engine{VELANDRA_TEST_DATA "/engine/content"};
    PhysicsSystem physics{engine};
    World& world = engine.world();

    // A falling square 0.5 wide. The position is local to the parent when one is given.
    Object* stone(Vec3 at, Object* parent = nullptr) {
        Object* o = world.create("stone", parent);
        o->setLocalPosition(at);
        o->add<BoxCollider2D>()->setSize({0.5f, 0.5f});
        o->add<Body2D>();
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.runFrame();
    }
};

TEST_F(BodyFixture, ABodyFallsUnderGravityAndStopsOnAFloor) {
    Object* area = world.create("area");
    area->setLocalPosition({0, -1, 0});
    Object* s = stone({0.3f, 3, 5}, area);
    Object* floor = world.create("floor");
    floor->setLocalPosition({0, -3, 0});
    floor->add<BoxCollider2D>()->setSize({20, 1});
    floor->add<Body2D>()->type = Body2D::Type::Static;

    frames(30);  // half a second: about g t^2 / 2 = 1.2 units
    // The stone starts at world y = 3 - 1 = 2, since its area is one unit down.
    const float fell = 2.0f - s->worldPosition().y;
    EXPECT_GT(fell, 1.0f);
    EXPECT_LT(fell, 1.4f);
    EXPECT_NEAR(s->worldPosition().x, 0.3f, 1e-3f);
    EXPECT_EQ(s->localPosition().z, 5.0f) << "depth is left alone";
    // The simulation works in world space, so the result has to be taken through the parent: the
    // local y is one more than the world y.
    EXPECT_NEAR(s->localPosition().y, s->worldPosition().y + 1, 1e-4f) << "written in parent space";

    frames(120);
    // The floor's centre, plus half its height, plus half the stone's: -3 + 0.5 + 0.25 = -2.25.
    EXPECT_NEAR(s->worldPosition().y, -3 + 0.5f + 0.25f, 0.05f) << "resting on the floor's top";
    // The static floor counts as a body too.
    EXPECT_EQ(physics.simulation().bodyCount(), 2u);
}

TEST_F(BodyFixture, AnUnsimulatedBodyStopsAtOnceAndCodeMovesTeleport) {
    Object* a = stone({0, 0, 0});
    Object* b = stone({5, 0, 0});
    frames(10);
    Body2D* body = a->get<Body2D>();
    // Ten frames are a sixth of a second, which gives a speed of about -1.6.
    EXPECT_LT(body->velocity().y, -1.0f);
    body->setSimulated(false);
    // Taken straight after the switch with no frame between, so even one more step of falling
    // would show.
    const Vec3 held = a->worldPosition();
    frames(10);
    EXPECT_EQ(a->worldPosition(), held);

    b->setLocalPosition({5, 10, 0});
    // b has been falling for 20 frames, at about 3.3 units a second, so one more frame moves it
    // about 0.055. The window of 0.1 holds even if it keeps that speed, and shows that the
    // simulation took up the new place.
    frames(1);
    EXPECT_GT(b->worldPosition().y, 9.9f);
    EXPECT_LT(b->worldPosition().y, 10.0f);

    // Time scale 0 freezes the world.
    engine.setTimeScale(0);
    const Vec3 frozen = b->worldPosition();
    frames(5);
    EXPECT_EQ(b->worldPosition(), frozen);
}

TEST_F(BodyFixture, CopiedBodiesSimulateOnTheirOwnAndDestroyedOnesLeave) {
    Object* proto = stone({0, 0, 0});
    frames(5);
    Object* copy = world.instantiate(*proto);
    // Moved before its first frame, so the copy starts from here and not on top of the original.
    copy->setLocalPosition({3, 0, 0});
    // No frame has run since the copy was made, so its body is entered at once and not at the next
    // step.
    EXPECT_EQ(physics.simulation().bodyCount(), 2u);
    frames(5);
    EXPECT_NEAR(copy->worldPosition().x, 3, 1e-4f);
    EXPECT_LT(copy->worldPosition().y, 0);
    EXPECT_GT(copy->worldPosition().y, proto->worldPosition().y) << "started later";
    // The body leaves with its object at the end of the frame, so one frame has to run before the
    // count.
    proto->destroy();
    frames(1);
    EXPECT_EQ(physics.simulation().bodyCount(), 1u);
}

}  // namespace
}  // namespace velandra
