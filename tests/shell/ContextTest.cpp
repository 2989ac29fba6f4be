// Context: every "current one" is found through the installed context - a scope or a Game brings
// its own and puts the one before back; the reset before each test empties the caches.
#include <gtest/gtest.h>

#include <memory>

#include "ShellTestKit.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Visuals.h"
#include "platform/input/Input.h"
#include "platform/input/InputQueue.h"
#include "platform/render/BakedDir.h"
#include "platform/services/Settings.h"
#include "platform/store/MemoryStore.h"
#include "platform/tween/EngineTweens.h"
#include "shell/Game.h"
#include "shell/libSingle.h"
#include "state/libSave.h"
#include "toolkit/libGame.h"

namespace velandra {
namespace {

// Checks that the current input, store, engine, tweens and settings are looked up through
// whichever context is installed. The tests install something outside, open a ContextScope or a
// Game, change the services inside, and then compare addresses after it ends. Comparing addresses
// shows which instance is in use, where comparing contents could not tell two alike objects apart.
// Queues and stores are declared outside the inner block so that they outlive the scope that
// points to them.
TEST(Context, AScopeStartsWithTheServicesBeforeItAndLeavesThemAsTheyWere) {
    InputQueue outer, inner;
    setInput(&outer);
    MemoryStore store;
    {
        ContextScope scope;
        EXPECT_EQ(&input(), &outer) << "what the backend installed stays visible";
        setInput(&inner);
        libSave::setStore(&store);
        libGame::setNetworkOk(false);
        EXPECT_EQ(&input(), &inner);
        EXPECT_EQ(&libSave::store(), &store);
    }
    EXPECT_EQ(&input(), &outer);
    // The store was set only inside the scope, so once the scope ends the lookup falls back to the
    // default one.
    EXPECT_EQ(&libSave::store(), &defaultStore());
    EXPECT_TRUE(libGame::networkOk());
}

TEST(Context, EachScopeHasItsOwnEnginesTweensAndSingleInstances) {
    Engine outerEngine;
    Picture* outerPicture = outerEngine.world().create("pic")->add<Picture>();
    EngineTweens outerTweens(outerEngine);
    // Also looks the picture up once before the scope opens, so a remembered instance exists that
    // the inner lookup could wrongly return.
    ASSERT_EQ(libSingle<Picture>::Find(), outerPicture);
    {
        ContextScope scope;
        EXPECT_EQ(Engine::current(), nullptr);
        EXPECT_EQ(libSingle<Picture>::Find(), nullptr) << "not the other scope's remembered one";
        // Asked before the inner EngineTweens exists: even then the scope must not reach the outer
        // manager.
        EXPECT_NE(&tweens(), &outerTweens.manager());
        Engine engine;
        EngineTweens engineTweens(engine);
        Picture* picture = engine.world().create("pic")->add<Picture>();
        EXPECT_EQ(Engine::current(), &engine);
        EXPECT_EQ(&tweens(), &engineTweens.manager());
        EXPECT_EQ(libSingle<Picture>::Find(), picture);
    }
    EXPECT_EQ(Engine::current(), &outerEngine);
    EXPECT_EQ(&tweens(), &outerTweens.manager());
    EXPECT_EQ(libSingle<Picture>::Find(), outerPicture);
}

// Ends the older scope first. Restoring blindly what was there before would uninstall b while it
// is still alive, and b would later bring back the destroyed a.
TEST(Context, ScopesEndingOutOfTurnLeaveALiveOneInstalled) {
    InputQueue outer, first, second;
    setInput(&outer);
    auto a = std::make_unique<ContextScope>();
    setInput(&first);
    auto b = std::make_unique<ContextScope>();
    setInput(&second);
    a.reset();
    EXPECT_EQ(&context(), &b->get());
    // The rules context is reached through its own accessor, so it must follow the same switch.
    EXPECT_EQ(&rulesContext(), &b->get().rules);
    EXPECT_EQ(&input(), &second);
    b.reset();
    // b was opened on top of a, but a is gone, so b's end has to lead back to the outer queue.
    EXPECT_EQ(&input(), &outer);
}

// The game gets its own input and store but no settings, so those two must be replaced while the
// settings come through from outside.
TEST(Context, AGameInstallsItsOwnAndPutsTheOneBeforeBack) {
    InputQueue outerInput, gameInput;
    setInput(&outerInput);
    MemoryStore outerStore, gameStore;
    libSave::setStore(&outerStore);
    Settings custom;
    custom.web_host = "https://velandra.test/";
    setSettings(custom);
    {
        GameOptions options;
        options.network = false;
        Game game(options, GamePlatform{nullptr, &gameInput, nullptr, &gameStore});
        EXPECT_EQ(Engine::current(), &game.engine());
        EXPECT_EQ(&input(), &gameInput);
        EXPECT_EQ(&libSave::store(), &gameStore);
        EXPECT_FALSE(libGame::networkOk());
        EXPECT_EQ(settings().web_host, custom.web_host) << "the backend's settings reach the game";
    }
    EXPECT_EQ(Engine::current(), nullptr);
    EXPECT_EQ(&input(), &outerInput);
    EXPECT_EQ(&libSave::store(), &outerStore);
    EXPECT_EQ(&libGame::rng(), &defaultRng());
    EXPECT_TRUE(libGame::networkOk());
}

TEST(Context, TheResetPutsTheDefaultsBackAndEmptiesTheCaches) {
    {
        // Lives in its own block so that it has ended before the second catcher below starts to
        // count.
        shelltest::LogCatcher log;
        warnBakedOnce("atlas.json", "atlas.json is damaged");
        // The same key and text again: only the first call may reach the log.
        warnBakedOnce("atlas.json", "atlas.json is damaged");
        EXPECT_EQ(log.lines.size(), 1u);
    }
    InputQueue in;
    setInput(&in);
    setBakedDir("/elsewhere");
    resetContext();
    EXPECT_NE(&input(), &in);
    EXPECT_EQ(bakedDir(), VELANDRA_BAKED_DIR);
    shelltest::LogCatcher log;
    warnBakedOnce("atlas.json", "atlas.json is damaged");
    EXPECT_EQ(log.lines.size(), 1u) << "told again after the reset";
}

}  // namespace
}  // namespace velandra
