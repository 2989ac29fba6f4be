// Recorded runs in-process: a stand-in for the window (the real game on a mouse, a wall clock
// the test moves, the recorder stepped as the frame loop steps it) and the replay of what it
// wrote, as `--headless --replay` plays it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/headless/ScriptedInput.h"
#include "shell/Game.h"
#include "shell/HeadlessDriver.h"
#include "shell/LayoutSpace.h"
#include "shell/Replay.h"
#include "shell/RunRecorder.h"
#include "toolkit/libGame.h"
#include "toolkit/libTouch.h"

namespace velandra::recordtest {

// Keeps the stand-in window's log out of the test output: it has no sound clips to name.
class QuietLog final : public LogSink {
public:
    QuietLog() { setLogSink(this); }
    ~QuietLog() override { setLogSink(nullptr); }
    void write(LogLevel, const std::string&) override {}
};

class DeskRun {
public:
    // touch: a touch screen's fingers (at the rendering resolution) instead of the mouse.
    DeskRun(const GameOptions& options, const std::string& file, int checkEvery = 0,
            bool touch = false)
        : wall_(HeadlessDriver::START_TICKS),
          input_(touch, surface(options.device, touch)),
          recorder_(file, wall_, checkEvery) {
        game_ = std::make_unique<Game>(options, GamePlatform{&recorder_.clock(), &input_});
        std::string why;
        EXPECT_TRUE(recorder_.begin(options, touch, game_->store(), why)) << why;
        EXPECT_TRUE(game_->start());
        recorder_.attach(*game_, input_);
        input_.setLayoutMap(libTouch::layoutMap());
        libGame::setScreenSize(options.device.screenWidth, options.device.screenHeight);
        recorder_.windowSize(options.device.screenWidth, options.device.screenHeight);
    }

    // Frames as the window runs them: real time passes, the recorder looks, the game steps.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            wall_.stepFrame();
            recorder_.beforeFrame();
            game_->runFrame();
        }
    }
    void until(const std::string& screen, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (game_->screenName() == screen && !game_->changing()) return;
            frames(1);
        }
        ADD_FAILURE() << screen << " not reached; the screen is " << game_->screenName();
    }
    Vec2 at(const std::string& name) {
        const Object* o = game_->engine().world().find(name);
        EXPECT_NE(o, nullptr) << name;
        const CPoint c = o ? layoutCentreOf(*o) : CPoint{};
        return input_.fromLayout({c.x, c.y});
    }
    // A finger (or the mouse, id 0) at a layout point, taken in by the next frame.
    void down(Vec2 layout, int64_t id = 0) { input_.down(input_.fromLayout(layout), id); }
    void up(Vec2 layout, int64_t id = 0) { input_.up(input_.fromLayout(layout), id); }
    void cancel(int64_t id) { input_.cancel(id); }
    // A click: pressed and released between two frames, as a quick mouse does.
    void click(const std::string& name) {
        const Vec2 px = at(name);
        input_.down(px);
        input_.up(px);
        frames(1);
    }
    void drag(Vec2 fromLayout, Vec2 toLayout, int steps) {
        input_.down(input_.fromLayout(fromLayout));
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            input_.move(
                input_.fromLayout(fromLayout + (toLayout - fromLayout) * (float(i) / steps)));
            frames(1);
        }
        input_.up(input_.fromLayout(toLayout));
        frames(1);
    }
    void back() {
        input_.back();
        frames(1);
    }
    // The window minimised for a while and brought back.
    void away(int seconds) {
        recorder_.setPaused(true);
        game_->setPaused(true);
        wall_.advance(seconds * kTicksPerSecond);
        recorder_.setPaused(false);
        game_->setPaused(false);
    }
    // The machine stalled: real time passed that the frames did not.
    void stall(int seconds) { wall_.advance(seconds * kTicksPerSecond); }
    void finish() { recorder_.finish(); }
    Game& game() { return *game_; }
    const std::string& error() const { return recorder_.error(); }

private:
    static Vec2 surface(const BootDevice& d, bool touch) {
        if (!touch) return {float(d.screenWidth), float(d.screenHeight)};
        const libGame::DispFit fit = libGame::dispFit(float(d.screenWidth), float(d.screenHeight));
        return {float(fit.w), float(fit.h)};
    }

    QuietLog log_;
    VirtualClock wall_;
    ScriptedInput input_;
    RunRecorder recorder_;
    std::unique_ptr<Game> game_;
};

struct Replayed {
    int status = -1;
    std::string out, err;
};

// `velandra --headless --replay file` in-process.
inline Replayed replay(const std::string& file) {
    std::ostringstream out, err;
    Replayed r;
    Replay rp(out, err);
    if (rp.load(file)) {
        HeadlessDriver driver(rp.options(), out, err, nullptr, rp.header().started,
                              rp.header().touch);
        r.status = driver.start() ? rp.play(driver) : 1;
    } else {
        r.status = 1;
    }
    r.out = out.str();
    r.err = err.str();
    return r;
}

}  // namespace velandra::recordtest
