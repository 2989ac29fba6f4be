// libGame::waitAction: delayed calls through the current engine's tweens, on real time.
#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/EngineTweens.h"
#include "toolkit/libGame.h"

namespace velandra {
namespace {

void runFrames(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i)
        engine.runFrame();
}

TEST(LibGameWait, CallsRunOnceInOrderOnRealTimeAndCanBeCancelled) {
    Engine engine;
    EngineTweens engineTweens(engine);
    engine.setTimeScale(0.0f);  // a paused game still gets its delayed calls
    std::vector<int> ran;
    libGame::waitAction(0.5f, [&] { ran.push_back(2); });
    libGame::waitAction(0.2f, [&] {
        ran.push_back(1);
        libGame::waitAction(0.0f, [&] { ran.push_back(10); });  // scheduled from inside a call
    });
    Tween dropped = libGame::waitAction(0.3f, [&] { ran.push_back(99); });
    libGame::waitAction(0.5f, [&] { ran.push_back(3); });
    EXPECT_TRUE(dropped.active());
    dropped.kill();
    EXPECT_FALSE(dropped.active());

    runFrames(engine, 6);  // 0.1 s
    EXPECT_TRUE(ran.empty());
    runFrames(engine, 12);  // 0.3 s
    EXPECT_EQ(ran, (std::vector<int>{1, 10}));
    runFrames(engine, 18);  // 0.6 s
    EXPECT_EQ(ran, (std::vector<int>{1, 10, 2, 3}));
    runFrames(engine, 120);
    EXPECT_EQ(ran.size(), 4u);
}

}  // namespace
}  // namespace velandra
