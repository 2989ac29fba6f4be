// The engine's tween manager: advanced once per frame in its Tween phase, on scaled and on
// real time, and reachable through tweens() while it lives.
#include "platform/tween/EngineTweens.h"

#include <gtest/gtest.h>

#include "platform/tween/ObjectTweens.h"

namespace velandra {
namespace {

// The tests put an EngineTweens on an Engine, let runFrame() move time on, and read the outcome
// from values that the tween callbacks write. They start tweens through tweens(), so each
// EngineTweens must be built before that call.
TEST(EngineTweens, FramesAdvanceTweensOnScaledAndRealTime) {
    Engine engine;
    EngineTweens engineTweens(engine);
    ASSERT_EQ(&tweens(), &engineTweens.manager());
    float game = 0.0f, real = 0.0f;
    tweens()
        .to([&] { return game; }, [&](const float& x) { game = x; }, 1.0f, 1.0f)
        .setEase(Ease::Linear);
    tweens()
        .to([&] { return real; }, [&](const float& x) { real = x; }, 1.0f, 1.0f)
        .setEase(Ease::Linear)
        .setRealTime();
    engine.setTimeScale(0.5f);
    for (int frame = 0; frame < 30; ++frame)
        engine.runFrame();
    // Thirty frames bring the real-time tween to 0.5, so one frame counts as 1/60 s. The 0.5 time
    // scale halves that for the other tween: 30 / 60 * 0.5 = 0.25.
    EXPECT_NEAR(game, 0.25f, 1e-4f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
}

TEST(EngineTweens, AnObjectDestroyedThisFrameStopsItsTweens) {
    Engine engine;
    EngineTweens engineTweens(engine);
    Object* o = engine.world().create("stone");
    int completions = 0;
    tweens().delayedCall(0.1f, [&] { ++completions; }).bindTo(tweenTarget(o->id()));
    engine.runFrame();
    o->destroy();
    for (int frame = 0; frame < 20; ++frame)
        engine.runFrame();
    EXPECT_EQ(completions, 0);
}

TEST(EngineTweens, TheLatestLiveOneIsCurrent) {
    TweenManager* inner = nullptr;
    {
        Engine engine;
        EngineTweens outer(engine);
        {
            EngineTweens second(engine);
            inner = &second.manager();
            EXPECT_EQ(&tweens(), inner);
        }
        EXPECT_EQ(&tweens(), &outer.manager());
    }
    // Both managers are gone by now, so inner is only compared as an address and must not be
    // dereferenced.
    EXPECT_NE(&tweens(), inner);
}

}  // namespace
}  // namespace velandra
