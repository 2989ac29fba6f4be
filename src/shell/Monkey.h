// Monkey: a careless player for soak runs. It taps and drags anywhere (mostly on buttons that
// wait for a press), presses the back key, leaves the game and comes back, moves the clock both
// ways, loses and regains the network, makes the ads fail, answers dialogs at random, and now
// and then kills the game and starts it again on the same data folder. After every screen change
// and every restart it checks the invariants (MonkeyChecks) and stops at the first broken one,
// with the seed and the frame, so the run can be repeated.
#pragma once

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "platform/core/Rng.h"
#include "shell/GameOptions.h"
#include "shell/HeadlessDriver.h"

namespace velandra {

class Monkey {
public:
    static constexpr long MAX_FRAMES = 100'000'000;
    // A screen that takes no input for this long while nothing covers it is stuck (30 s).
    static constexpr int STUCK_FRAMES = 30 * 60;

    // One kill in about this many frames.
    static constexpr int KILL_EVERY = 20000;

    // options.dataDir must be set: the monkey kills the game on it.
    Monkey(const GameOptions& options, std::ostream& out, std::ostream& err,
           int killEvery = KILL_EVERY);
    ~Monkey();

    // Plays frames frames; 0 when every check held (one JSON summary line on out), 1 when one
    // broke or the game could not start (the reason, the seed and the frame on err).
    int run(long frames);

private:
    struct Step {
        int delay;  // frames to wait before the command
        std::string cmd;
    };

    bool boot(UtcTicks start);
    // The next thing the careless player does, queued as steps.
    void plan();
    // A tap on something that takes a press now (a tap anywhere when nothing does).
    std::string tapButton();
    std::string tapAnywhere();
    void planDrag();
    void planPause();
    // A tap on one of the open dialog's answers; "" with no dialog open.
    std::string dialogAnswer();
    // Checks after a screen change or a restart; false (told on err) when one broke.
    bool check(const char* when);
    bool fail(const std::string& why);
    float randomX();
    float randomY();

    GameOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::ostream quiet_{nullptr};  // the driver's script output, dropped
    SeededRng rng_;
    std::unique_ptr<HeadlessDriver> driver_;
    std::deque<Step> steps_;
    std::deque<std::string> recent_;  // the last commands, for the report of a broken check
    std::map<std::string, long> screens_;
    std::string screen_;
    long frame_ = 0;
    int stuck_ = 0;
    int restarts_ = 0;
    int killEvery_;
    bool paused_ = false;
};

// Runs the monkey from the command line: a data folder of its own when none is given.
int runMonkey(GameOptions options, long frames, std::ostream& out, std::ostream& err);

}  // namespace velandra
