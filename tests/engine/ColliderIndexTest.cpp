// The broad phase of point queries: it answers what a scan of every live collider answers, right
// after objects move, shapes change, colliders go and parents turn inactive, within one frame.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/ComponentRef.h"
#include "platform/core/Engine.h"
#include "platform/core/Rng.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"

namespace velandra {
namespace {

// Checks the point queries of ColliderIndex, first at hand-picked positions and then against an
// exhaustive search over random colliders. The fixture ties an engine, a physics system built on
// it and a reference to that system's index, so the members must stay declared in this order.
// Tests change objects through the world and ask at once through `at`, often without running a
// frame. The random test compares `at` with `scan`, which walks refs kept in the order the
// colliders went live. Lists are compared with ==, so the order of the hits counts as much as
// which colliders are in them.
struct Physics : testing::Test {
    Engine engine;
    PhysicsSystem system{engine};
    World& world = engine.world();
    const ColliderIndex& index = system.colliders();

    std::vector<Collider2D*> at(Vec2 p) const {
        std::vector<Collider2D*> hits;
        index.overlapPoint(p, hits);
        return hits;
    }
};

// No frame runs in this test, so every setter has to show in the very next query.
TEST_F(Physics, QueriesFollowMovesAndShapeChangesAtOnce) {
    Object* group = world.create("group");
    Object* o = world.create("o", group);
    BoxCollider2D* box = o->add<BoxCollider2D>();
    box->setSize({10, 10});
    const std::vector<Collider2D*> hit{box}, none;
    EXPECT_EQ(at({0, 0}), hit);

    o->setLocalPosition({100, 0, 0});
    EXPECT_EQ(at({0, 0}), none) << "left behind";
    EXPECT_EQ(at({100, 0}), hit);
    group->setLocalPosition({0, 50, 0});
    EXPECT_EQ(at({100, 0}), none) << "carried by its parent";
    EXPECT_EQ(at({100, 50}), hit);
    // The child sits at (100, 0) in the group; a quarter turn takes that to (0, 100), and the
    // group's own (0, 50) makes it (0, 150).
    group->setLocalRotation({0, 0, 90});
    EXPECT_EQ(at({0, 150}), hit) << "swung round by its parent";

    // The half height of 150 now reaches along world x from -150 to 150, so (-40, 150) is inside;
    // the old box reached only 5 units to either side.
    box->setSize({10, 300});  // along the parent's y, which is world -x
    EXPECT_EQ(at({-40, 150}), hit) << "grown";
    // The offset turns with the parent too: local (0, 1000) becomes world (-1000, 0), which puts
    // the centre at (-1000, 150).
    box->setOffset({0, 1000});
    EXPECT_EQ(at({0, 150}), none) << "moved off by its offset";
    EXPECT_EQ(at({-1000, 150}), hit);

    auto* tri = world.create("tri")->add<PolygonCollider2D>();
    tri->setPoints({{0, 0}, {10, 0}, {0, 10}});
    EXPECT_EQ(at({2, 2}), std::vector<Collider2D*>{tri});
    // The point (2, 2) lies inside the first triangle because 2 + 2 is less than 10; (102, 102)
    // lies at the same place in the shifted one.
    tri->setPoints({{100, 100}, {110, 100}, {100, 110}});
    EXPECT_EQ(at({2, 2}), none);
    EXPECT_EQ(at({102, 102}), std::vector<Collider2D*>{tri});
}

TEST_F(Physics, AFallingBodyIsFoundWhereTheStepPutIt) {
    Object* stone = world.create("stone");
    stone->setLocalPosition({0, 10, 0});
    stone->add<BoxCollider2D>()->setSize({1, 1});
    stone->add<Body2D>();
    EXPECT_TRUE(index.overlapsObject({0, 10}, *stone));
    EXPECT_EQ(at({0, 10}).size(), 1u);
    // Sixty fixed steps make one second of simulated time.
    for (int i = 0; i < 60; ++i)
        engine.runFrame();
    const Vec2 now = stone->worldPosition().xy();
    // Below 7 the top of the unit box is under 7.5, so the old point (0, 10) must miss. Without
    // enough fall the checks below would prove nothing.
    ASSERT_LT(now.y, 7.0f);
    EXPECT_EQ(at({0, 10}).size(), 0u);
    EXPECT_EQ(at(now).size(), 1u);
    EXPECT_TRUE(index.overlapsObject(now, *stone));
}

TEST(PhysicsSystem, PicksUpCollidersThatWentLiveBeforeItAndLetsThemGoWhenGone) {
    Engine engine;
    Object* early = engine.world().create("early");
    early->add<BoxCollider2D>();
    {
        // The inner scope ends the system before the engine and the object, so the lookup by world
        // can be checked both while it lives and after.
        PhysicsSystem system(engine);
        EXPECT_EQ(PhysicsSystem::of(&engine.world()), &system);
        EXPECT_EQ(system.colliders().count(), 1u);
        std::vector<Collider2D*> hits;
        system.colliders().overlapPoint({0, 0}, hits);
        EXPECT_EQ(hits.size(), 1u);
        EXPECT_TRUE(system.colliders().overlapsObject({0, 0}, *early));
    }
    EXPECT_EQ(PhysicsSystem::of(&engine.world()), nullptr);
    // The objects outlive the system and still go cleanly.
    early->destroy();
    engine.runFrame();
}

// What the broad phase must match: every live collider, in the order they went live.
std::vector<Collider2D*> scan(const std::vector<ComponentRef<Collider2D>>& all, Vec2 p) {
    std::vector<Collider2D*> hits;
    // A ref gives null once its collider is removed or destroyed, so the list is never pruned and
    // the survivors keep their order.
    for (const auto& ref : all)
        if (Collider2D* c = ref.get(); c && c->queryable() && c->containsWorldPoint(p))
            hits.push_back(c);
    return hits;
}

// Random transforms, rotated, tilted, mirrored and flattened objects, some under parents.
void placeRandomly(Object& o, Rng& rng) {
    // Braced lists evaluate from left to right, so the random draws come in a fixed order and a
    // seed gives the same layout.
    o.setLocalPosition(
        {rng.rangeFloat(-300, 300), rng.rangeFloat(-300, 300), rng.rangeFloat(-5, 5)});
    const bool tilted = rng.value() < 0.2f;
    o.setLocalRotation({tilted ? rng.rangeFloat(-60, 60) : 0, tilted ? rng.rangeFloat(-60, 60) : 0,
                        rng.rangeFloat(0, 360)});
    // One draw picks the kind of axis: below 0.05 is flattened to 0, from there to 0.2 is
    // mirrored, the rest is plain. A draw of 0.1, for example, gives a scale between -2 and -0.5.
    auto axis = [&] {
        const float r = rng.value();
        return r < 0.05f ? 0.0f : r < 0.2f ? -rng.rangeFloat(0.5f, 2) : rng.rangeFloat(0.5f, 2);
    };
    o.setLocalScale({axis(), axis(), 1});
}

void shapeRandomly(Collider2D& c, Rng& rng) {
    c.setOffset({rng.rangeFloat(-10, 10), rng.rangeFloat(-10, 10)});
    if (auto* box = dynamic_cast<BoxCollider2D*>(&c)) {
        box->setSize({rng.rangeFloat(0, 60), rng.rangeFloat(0, 60)});
        return;
    }
    std::vector<Vec2> points(size_t(rng.rangeInt(3, 7)));  // convex or not
    for (Vec2& p : points)
        p = {rng.rangeFloat(-40, 40), rng.rangeFloat(-40, 40)};
    // The cast is unchecked: anything that is not a box must be a polygon, which holds for the two
    // types this file adds.
    static_cast<PolygonCollider2D&>(c).setPoints(std::move(points));
}

TEST_F(Physics, TheBroadPhaseAnswersAsTheScanOfEveryCollider) {
    // The fixed seed makes a failing point come up again on the next run.
    SeededRng rng(8);
    std::vector<Object*> groups, objects;
    std::vector<ComponentRef<Collider2D>> all;
    for (int i = 0; i < 12; ++i) {
        // Groups 3, 6 and 9 go under groups 2, 5 and 8, which are roots themselves, so a piece can
        // have up to two ancestors.
        Object* g = world.create("group", groups.empty() || i % 3 ? nullptr : groups.back());
        placeRandomly(*g, rng);
        groups.push_back(g);
    }
    for (int i = 0; i < 300; ++i) {
        Object* parent = rng.value() < 0.6f ? groups[size_t(rng.rangeInt(0, 12))] : nullptr;
        Object* o = world.create("piece", parent);
        placeRandomly(*o, rng);
        Collider2D* c = rng.value() < 0.5f ? static_cast<Collider2D*>(o->add<BoxCollider2D>())
                                           : o->add<PolygonCollider2D>();
        shapeRandomly(*c, rng);
        if (rng.value() < 0.3f) shapeRandomly(*o->add<BoxCollider2D>(), rng);  // a second one
        objects.push_back(o);
    }
    // Each object got its colliders before the next object was made, so walking objects and then
    // components gives the order of going live. Pieces hold nothing but colliders, which the cast
    // relies on.
    for (Object* o : objects)
        for (const auto& c : o->components())
            all.emplace_back(static_cast<Collider2D*>(c.get()));

    size_t hits = 0;
    auto compare = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int q = 0; q < 1500; ++q) {
            Vec2 p{rng.rangeFloat(-400, 400), rng.rangeFloat(-400, 400)};
            // Uniform points over an 800 by 800 area can easily miss, so every second one is drawn
            // within 40 units of an object's origin on each axis.
            if (q % 2) {  // near an object, where the hits are
                const Object* o = objects[size_t(rng.rangeInt(0, int(objects.size())))];
                p = o->worldPosition().xy() +
                    Vec2{rng.rangeFloat(-40, 40), rng.rangeFloat(-40, 40)};
            }
            const std::vector<Collider2D*> expected = scan(all, p);
            ASSERT_EQ(at(p), expected) << p.x << ", " << p.y;
            hits += expected.size();
            // The per-object query must agree with the same expected list: it is true exactly when
            // one of the hits belongs to that object.
            for (int k = 0; k < 3; ++k) {
                Object* o = objects[size_t(rng.rangeInt(0, int(objects.size())))];
                bool mine = false;
                for (Collider2D* c : expected)
                    mine = mine || c->object() == o;
                ASSERT_EQ(index.overlapsObject(p, *o), mine);
            }
        }
    };
    compare("as built");

    for (int round = 0; round < 3; ++round) {
        for (Object* o : objects) {
            if (o->destroying()) continue;
            // One draw picks at most one change: 25% move, 5% get a new shape, 5% toggle a
            // collider, 2% each lose a collider, are destroyed or change parent, and the rest
            // stay. None of these reorders `all`, so a collider switched back on must answer in
            // its old place.
            const float r = rng.value();
            if (r < 0.25f)
                placeRandomly(*o, rng);
            else if (r < 0.3f)
                shapeRandomly(*static_cast<Collider2D*>(o->components()[0].get()), rng);
            else if (r < 0.35f)
                o->get<Collider2D>()->enabled = !o->get<Collider2D>()->enabled;
            else if (r < 0.37f)
                o->remove(o->components()[0].get());
            else if (r < 0.39f)
                o->destroy();
            else if (r < 0.41f)
                o->setParent(groups[size_t(rng.rangeInt(0, 12))]);
            if (o->components().empty()) {  // a new one goes live last
                auto* box = o->add<BoxCollider2D>();
                shapeRandomly(*box, rng);
                all.emplace_back(box);
            }
        }
        for (Object* g : groups)
            if (rng.value() < 0.3f) g->setActive(!g->activeSelf());
        // Rounds 0 to 2 move groups 0 to 2, and group 2 carries group 3, so the move has to reach
        // pieces through nested parents.
        placeRandomly(*groups[size_t(round)], rng);
        compare("after changes within the frame");
        // This comes after the comparison, which still draws points near destroyed objects, and
        // before the frame, which would leave these raw pointers dangling.
        std::erase_if(objects, [](Object* o) { return o->destroying(); });  // freed by the frame
        engine.runFrame();
        compare("after a frame");
    }
    EXPECT_GT(hits, 1000u) << "the table must exercise hits, not only misses";
}

}  // namespace
}  // namespace velandra
