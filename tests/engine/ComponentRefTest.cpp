// ComponentRef: the one liveness check of a kept component - removal, destruction, scene change.
#include <gtest/gtest.h>

#include "TestBehaviours.h"
#include "platform/core/ComponentRef.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Visuals.h"
#include "platform/physics/PhysicsSystem.h"

namespace velandra {
namespace {

// Follows refs through removal, destruction, slot reuse and a scene change, and checks what get()
// gives at each stage. The first test uses a bare World and calls endFrame itself, so it can look
// between the moment a component goes and the moment it is freed. The second does the same through
// an Engine, where loadScene drops the old scene and runFrame frees it.
TEST(ComponentRef, GoesNullWhenTheComponentIsRemovedOrItsObjectDestroyed) {
    World world;
    Object* o = world.create("o");
    Picture* first = o->add<Picture>();
    Picture* second = o->add<Picture>();
    const ComponentRef<Picture> a(first), b(second);
    EXPECT_EQ(a.get(), first);
    EXPECT_EQ(b.get(), second);

    o->remove(first);
    EXPECT_EQ(a.get(), nullptr) << "removed, though not yet freed";
    EXPECT_EQ(b.get(), second) << "its sibling stays";
    world.endFrame();
    EXPECT_EQ(a.get(), nullptr) << "freed";

    o->destroy();
    EXPECT_EQ(b.get(), nullptr) << "its object is being destroyed";
    world.endFrame();
    EXPECT_EQ(b.get(), nullptr) << "its object is freed";
    // The freed object's slot is taken by a new object: the old ref does not see it.
    Object* next = world.create("next");
    next->add<Picture>();
    EXPECT_EQ(b.get(), nullptr);
    EXPECT_FALSE(b);

    // This object belongs to no world, so its ref is null even though the component exists.
    auto detached = Object::create("template");
    EXPECT_EQ(ComponentRef<Picture>(detached->add<Picture>()).get(), nullptr)
        << "a template's component is not live";
    EXPECT_EQ(ComponentRef<Picture>(nullptr).get(), nullptr);
}

TEST(ComponentRef, ASceneChangeDropsTheSceneButNotWhatIsKeptAcrossScenes) {
    Engine engine{VELANDRA_TEST_DATA "/engine/content"};
    PhysicsSystem physics(engine);  // the scene has colliders
    engine.content().registry().registerBehaviour<test::TestController>("TestController");
    engine.content().registry().registerBehaviour<test::Spinner>("Spinner");
    ASSERT_TRUE(engine.loadScene("menu"));
    Behaviour* controller = engine.sceneController();
    ASSERT_NE(controller, nullptr);
    const ComponentRef<Behaviour> sceneRef(controller);
    Object* keeper = engine.world().create("keeper");
    // The keeper is created while "menu" is loaded; without this call it would be unloaded with
    // the other roots.
    keeper->keepAcrossScenes();
    const ComponentRef<Picture> keptRef(keeper->add<Picture>());
    engine.runFrame();
    EXPECT_EQ(sceneRef.get(), controller);

    ASSERT_TRUE(engine.loadScene("plain"));
    EXPECT_EQ(sceneRef.get(), nullptr) << "unloaded at once";
    EXPECT_EQ(engine.sceneController(), nullptr);
    engine.runFrame();
    EXPECT_EQ(sceneRef.get(), nullptr) << "and freed";
    // The keeper survived the change, so its raw pointer may still be used here to fetch the
    // expected component.
    EXPECT_EQ(keptRef.get(), keeper->get<Picture>());
}

}  // namespace
}  // namespace velandra
