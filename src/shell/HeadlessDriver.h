// HeadlessDriver: the real game without a window - a virtual UTC clock, the seeded rng,
// scripted input and the headless mixer - driven by a script of one command per line:
//   frames N | tap X Y | tap @NAME | down X Y | move X Y | up | back | clock +S | clock -S
//   until STATE [N] | dump state | dump slots | dump tree | shot FILE | pause | resume | quit
//   expect state JSON | expect slots JSON | window W H | cancel [F] | tilt X Y
//   network on|off (the device's connection from then on)
// '#' starts a comment line; blank lines are ignored. Positions are layout coordinates; down,
// move and up take a finger number after the point (0 when left out), and up without a point
// lifts finger 0 where it last was; cancel ends a touch where it is. expect fails, saying where
// they part, when the dump differs from the JSON given (a recording's check of what its run
// showed). window gives the size of the window a recorded run was drawn in, which the camera of
// the next screen fits. tilt is the device's acceleration along its x (right) and y (up) axes,
// in units of gravity.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/core/UtcClock.h"
#include "platform/headless/HeadlessMixer.h"
#include "platform/headless/ScriptedInput.h"
#include "platform/services/Browser.h"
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
    // touch: fingers, as a phone reports them; otherwise the mouse of a desktop window, on a
    // surface the size of the device screen.
    HeadlessDriver(const GameOptions& options, std::ostream& out, std::ostream& err,
                   PrefStore* store = nullptr, UtcTicks start = START_TICKS, bool touch = true);
    ~HeadlessDriver();

    // Boots the game into its splash scene; false (with a message on err) when that fails.
    bool start();
    // Runs a whole script; the exit status: 0 done (or quit), 1 a command failed. Each failed
    // save is told on err as it happens, and again at the end when the last one failed.
    // source: named in failures as "source:LINE: why"; empty gives "script line LINE: why".
    int runScript(const std::string& text, const std::string& source = "");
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
    // Called after every frame the driver runs (screenshots of a replay).
    void setAfterFrame(std::function<void()> fn) { afterFrame_ = std::move(fn); }

private:
    Vec2 pixels(float x, float y) const;
    void runOneFrame();
    // expect state|slots JSON: the dump as the line gives it.
    bool expect(const std::string& line, std::string& why);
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
    JsonLineBrowser browser_;   // each opened page as a line of the output
    bool ownBrowser_ = false;   // installed by this driver (a test may have its own)
    std::unique_ptr<Game> game_;
    ShotFn shot_;
    std::function<void()> afterFrame_;
    Vec2 lastPx_;
    bool quit_ = false;
    uint32_t failuresSeen_ = 0;
};

}  // namespace velandra
