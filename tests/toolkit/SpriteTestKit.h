// Shared pieces of the sprite and card picture tests: a log catcher, and a live scene with a
// sprite manager over the small fixture atlas and the card picture content types registered.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/BakedDir.h"
#include "platform/tween/EngineTweens.h"
#include "toolkit/libSprite.h"
#include "toolkit/picData.h"

namespace velandra::test {

inline const std::string kToolkitData = std::string(VELANDRA_TEST_DATA) + "/toolkit";

// A material as text, "texture (r, g, b, a)", so that tests compare and print it.
inline std::string seen(const Material& m) {
    char c[96];
    std::snprintf(c, sizeof c, " (%g, %g, %g, %g)", double(m.color.r), double(m.color.g),
                  double(m.color.b), double(m.color.a));
    return m.texture + c;
}

// Catches the log while alive.
struct LogCatcher final : LogSink {
    std::vector<std::string> lines;
    LogCatcher() { setLogSink(this); }
    ~LogCatcher() override { setLogSink(nullptr); }
    void write(LogLevel, const std::string& message) override { lines.push_back(message); }
};

// A path no test has used before, so that once-per-file warnings show again.
inline std::string freshPath(const std::string& stem) {
    static int n = 0;
    return ::testing::TempDir() + "velandra_" + stem + "_" + std::to_string(++n) + ".json";
}

// An engine on the source content, the fixture atlas as the baked folder, and a screen's
// manager: 8 slots under "canvas", touch positions taken as canvas positions.
class SpriteScene : public ::testing::Test {
protected:
    SpriteScene() {
        setBakedDir(kToolkitData);
        registerCardPictureContent(engine.content().registry());
        canvas = world().create("canvas");
        sprites = std::make_unique<libSprite>("img/gameparts", 8, canvas, true);
    }
    ~SpriteScene() override { setBakedDir(""); }

    World& world() { return engine.world(); }
    static Picture* pic(Object* o) { return o ? o->get<Picture>() : nullptr; }
    // Advances the engine's tweens by seconds of game time.
    void play(float seconds) { tweenSet.manager().update(seconds, seconds); }

    Engine engine{VELANDRA_CONTENT_DIR};
    EngineTweens tweenSet{engine};
    PhysicsSystem physics{engine};
    Object* canvas = nullptr;
    std::unique_ptr<libSprite> sprites;
};

}  // namespace velandra::test
