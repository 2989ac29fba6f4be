// HeadlessDriver: the real game without a window - a virtual UTC clock, the seeded rng,
// scripted input and the headless mixer - driven by a script of one command per line:
//   frames N | tap X Y | tap @NAME | down X Y | move X Y | up | back | clock +S | clock -S
//   until STATE [N] | dump state | dump slots | dump tree | shot FILE | pause | resume | quit
//   network on|off (the device's connection from then on)
// '#' starts a comment line; blank lines are ignored. Positions are layout coordinates.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/core/UtcClock.h"
#include "platform/headless/HeadlessMixer.h"
#include "platform/headless/ScriptedInput.h"
#include "platform/services/ShareSheet.h"
#include "shell/Game.h"

namespace velandra {

class HeadlessDriver {
public:
    // 2027-01-01 00:00:00 UTC: a fixed start, so that a run repeats exactly.
    static constexpr UtcTicks START_TICKS = kUnixEpochTicks + 1798761600LL * kTicksPerSecond;
    static constexpr int UNTIL_DEFAULT_FRAMES = 600;

    // Takes a screenshot of the current frame; false with why when it cannot.
    using ShotFn = std::function<bool(Game& game, const std::string& file, std::string& why)>;

    // store: null opens the file store of the data folder. start: the virtual clock's start.
    HeadlessDriver(const GameOptions& options, std::ostream& out, std::ostream& err,
                   PrefStore* store = nullptr, UtcTicks start = START_TICKS);
    ~HeadlessDriver();

    // Boots the game into its splash scene; false (with a message on err) when that fails.
    bool start();
    // Runs a whole script; the exit status: 0 done (or quit), 1 a command failed. Each failed
    // save is told on err as it happens, and again at the end when the last one failed.
    int runScript(const std::string& text);
    int runFile(const std::string& path);
    // One command line; false with why when it failed. Sets quit() on "quit".
    bool exec(const std::string& line, std::string& why);
    bool quit() const { return quit_; }

    // Frames, one at a time, as the script's "frames" runs them.
    void frames(int n);
    // Runs frames until the screen is `screen` ("MAINMENU", "SPLASH") and no change runs;
    // false when maxFrames pass first.
    bool until(const std::string& screen, int maxFrames);
    // Queues a press and a release at a layout point (a press frame, then a release frame).
    void tap(float x, float y);

    Game& game() { return *game_; }
    VirtualClock& clock() { return clock_; }
    ScriptedInput& input() { return input_; }
    HeadlessMixer& mixer() { return mixer_; }
    void setShot(ShotFn fn) { shot_ = std::move(fn); }

private:
    Vec2 pixels(float x, float y) const;
    // Tells err of a save failure not told yet.
    void reportSave();
    // The end of a script: says so when progress is left unsaved; returns status.
    int finish(int status);

    std::ostream& out_;
    std::ostream& err_;
    VirtualClock clock_;
    ScriptedInput input_;
    HeadlessMixer mixer_;
    JsonLineShareSheet share_;  // each share as a line of the output
    std::unique_ptr<Game> game_;
    ShotFn shot_;
    Vec2 lastPx_;
    bool quit_ = false;
    uint32_t failuresSeen_ = 0;
};

}  // namespace velandra
