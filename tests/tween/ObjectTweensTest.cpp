// Object tweens: every helper reaches its end, axis moves share the position, rotations go
// the asked way, and a destroyed or detached object is left alone.
#include "platform/tween/ObjectTweens.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"

namespace velandra {
namespace {

// The fixture joins a World and a TweenManager through tweenTargetAlive, which lets the manager
// ask whether a tween's object still lives. Tests start a helper on obj, pass time with run() and
// read the object back. No engine frame runs here, so a test that needs the end of a frame calls
// world.endFrame() itself.
struct ObjectTweens : testing::Test {
    World world;
    TweenManager tweens;
    Object* obj = nullptr;

    void SetUp() override {
        tweens.setTargetCheck(tweenTargetAlive);
        obj = world.create("thing");
        // The colour channels all differ, so a helper that mixes up channels or overwrites the
        // wrong one shows in the results.
        obj->add<Picture>()->color = {0.2f, 0.4f, 0.6f, 1.0f};
        obj->add<OpacityGroup>();
        obj->add<Model>();
    }
    void run(float seconds) { tweens.update(seconds, seconds); }
};

TEST_F(ObjectTweens, EveryHelperReachesItsEndAndIsHalfwayAtHalfTime) {
    struct Row {
        const char* name;
        std::function<Tween(TweenManager&, Object&)> start;
        std::function<float(const Object&)> read;  // one number that the tween moves
        // Expected readings at 0, 0.5 and 1 s. With a linear ease, half is the mean of the other
        // two, as in (1 + 3) / 2 = 2 for the scale.
        float before, half, end;
    };
    const Row rows[] = {
        {"local move",
         [](TweenManager& m, Object& o) {
             return tweenLocalMove(m, o, {4, 6, 8}, 1);
         },
         [](const Object& o) { return o.localPosition().y; }, 0, 3, 6},
        {"world move",
         [](TweenManager& m, Object& o) {
             return tweenMove(m, o, {0, -10, 0}, 1);
         },
         [](const Object& o) { return o.worldPosition().y; }, 0, -5, -10},
        {"scale",
         [](TweenManager& m, Object& o) {
             return tweenLocalScale(m, o, {3, 3, 3}, 1);
         },
         [](const Object& o) { return o.localScale().x; }, 1, 2, 3},
        {"rotate",
         [](TweenManager& m, Object& o) {
             return tweenLocalRotate(m, o, {0, 180, 0}, 1);
         },
         [](const Object& o) { return o.localRotation().y; }, 0, 90, 180},
        {"opacity", [](TweenManager& m, Object& o) { return tweenOpacity(m, o, 0, 1); },
         [](const Object& o) { return o.get<OpacityGroup>()->alpha(); }, 1, 0.5f, 0},
        {"picture alpha", [](TweenManager& m, Object& o) { return tweenPictureAlpha(m, o, 0, 1); },
         [](const Object& o) { return o.get<Picture>()->color.a; }, 1, 0.5f, 0},
        {"picture colour",
         [](TweenManager& m, Object& o) {
             return tweenPictureColor(m, o, {1, 1, 1, 1}, 1);
         },
         [](const Object& o) { return o.get<Picture>()->color.r; }, 0.2f, 0.6f, 1},
        {"model colour",
         [](TweenManager& m, Object& o) {
             return tweenModelColor(m, o, {0.6f, 0.6f, 0.6f, 1}, 1);
         },
         [](const Object& o) { return o.get<Model>()->material.color.g; }, 1, 0.8f, 0.6f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Called again by hand so that each row gets a fresh object. Otherwise the alpha of 0 left
        // by the opacity and picture rows, or the moved position, would spoil the before value of
        // a later row.
        SetUp();
        Tween t = r.start(tweens, *obj);
        ASSERT_TRUE(t.active());
        t.setEase(Ease::Linear);
        EXPECT_FLOAT_EQ(r.read(*obj), r.before);
        run(0.5f);
        EXPECT_NEAR(r.read(*obj), r.half, 1e-5f);
        run(0.5f);
        EXPECT_FLOAT_EQ(r.read(*obj), r.end);
        EXPECT_FALSE(t.active());
    }
}

TEST_F(ObjectTweens, PictureAlphaKeepsTheColour) {
    tweenPictureAlpha(tweens, *obj, 0.0f, 1.0f);
    run(1.0f);
    const Color c = obj->get<Picture>()->color;
    EXPECT_EQ(c, (Color{0.2f, 0.4f, 0.6f, 0.0f}));
}

TEST_F(ObjectTweens, AnAxisMoveLeavesTheOtherCoordinatesFree) {
    obj->setLocalPosition({1, 2, 3});
    tweenLocalMoveAxis(tweens, *obj, Axis::Z, 20.0f, 1.0f).setEase(Ease::Linear);
    tweenLocalMoveAxis(tweens, *obj, Axis::Y, -15.0f, 1.0f).setEase(Ease::Linear);
    run(0.5f);
    Vec3 p = obj->localPosition();
    // By now y is 2 - 17 / 2 = -6.5 and z is 3 + 17 / 2 = 11.5. Both are written back unchanged
    // and only x jumps to 7. A tween that wrote the whole position from its own start would pull x
    // back to 1.
    obj->setLocalPosition({7, p.y, p.z});  // something else moves x meanwhile
    run(0.5f);
    EXPECT_EQ(obj->localPosition(), (Vec3{7, -15, 20}));
}

TEST(ShortestAngle, EndAngleTakesTheShorterWay) {
    struct Row {
        float from, to, end;
    };
    // The end angle may leave 0..360, because it is counted from the start angle. From 350 to 10
    // the difference is -340, which is 20 after adding a full turn, so the end is 370. From 720 to
    // 30 the earlier turns are kept and the end is 750. An exact half turn goes downwards: 0 to
    // 180 ends at -180.
    const Row rows[] = {
        {350, 10, 370}, {10, 350, -10}, {0, 270, -90},  {0, 90, 90},
        {90, -90, -90}, {0, 180, -180}, {720, 30, 750}, {-30, 30, 30},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.from << " -> " << r.to);
        EXPECT_FLOAT_EQ(shortestAngleEnd(r.from, r.to), r.end);
    }
}

TEST_F(ObjectTweens, RotationGoesTheAskedWayAndLandsOnTheAskedAngles) {
    struct Row {
        float from, to;
        RotateMode mode;
        float half;
    };
    // Euler mixes the plain numbers, so 350 to 10 sweeps back through 180. Shortest heads for 370
    // instead and is at 360 halfway, while 10 to 350 heads for -10 and passes 0.
    const Row rows[] = {
        {0, 360, RotateMode::Euler, 180},     {350, 10, RotateMode::Euler, 180},
        {350, 10, RotateMode::Shortest, 360}, {10, 350, RotateMode::Shortest, 0},
        {90, -90, RotateMode::Shortest, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.from << " -> " << r.to << " mode " << int(r.mode));
        obj->setLocalRotation({0, 0, r.from});
        tweenLocalRotate(tweens, *obj, {0, 0, r.to}, 1.0f, r.mode).setEase(Ease::Linear);
        run(0.5f);
        EXPECT_NEAR(obj->localRotation().z, r.half, 1e-4f);
        run(0.5f);
        // In the Shortest row from 350 to 10 the tween moves towards 370, yet the object must end
        // with 10. Leaving 370 behind would let angles grow with each further turn.
        EXPECT_EQ(obj->localRotation(), (Vec3{0, 0, r.to}));
    }
}

TEST_F(ObjectTweens, ADestroyedObjectIsNoLongerTouched) {
    int completions = 0;
    tweenLocalMove(tweens, *obj, {10, 0, 0}, 1.0f).setEase(Ease::Linear).onComplete([&] {
        ++completions;
    });
    run(0.5f);
    // The id is taken while obj is still valid. After endFrame() the pointer may no longer be
    // used, and only the id can tell that the object is gone.
    const ObjectId id = obj->id();
    world.destroy(obj);
    run(0.25f);  // still readable until the frame ends, but no longer moved
    EXPECT_FLOAT_EQ(obj->localPosition().x, 5.0f);
    world.endFrame();
    EXPECT_EQ(id.get(), nullptr);
    run(1.0f);
    EXPECT_EQ(completions, 0);
    // The tween has left the manager without its completion callback, so a vanished object does
    // not keep a slot occupied.
    EXPECT_EQ(tweens.liveCount(), 0u);
}

TEST_F(ObjectTweens, MissingPartsAndDetachedObjectsAreHarmless) {
    Object* bare = world.create("bare");
    Tween t = tweenPictureAlpha(tweens, *bare, 0.0f, 0.5f);
    tweenOpacity(tweens, *bare, 0.0f, 0.5f);
    tweenModelColor(tweens, *bare, Color::black(), 0.5f);
    // One second is twice the length of these tweens, so they would have written by now. The
    // helpers must not add the component they look for, which is why Picture is still absent
    // below.
    run(1.0f);
    EXPECT_FALSE(t.active());
    EXPECT_EQ(bare->get<Picture>(), nullptr);

    // This object was made without a World, unlike those from world.create(). For it the helpers
    // return a null handle and start nothing.
    auto detached = Object::create("template");
    EXPECT_TRUE(tweenLocalMove(tweens, *detached, {1, 1, 1}, 1.0f).isNull());
    EXPECT_TRUE(tweenLocalRotate(tweens, *detached, {1, 1, 1}, 1.0f).isNull());
}

}  // namespace
}  // namespace velandra
