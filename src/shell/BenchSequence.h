// BenchSequence: what a --bench-frames run plays in the window - the taps and waits of a
// headless script, or the bot - one frame at a time, so that the figures measure the screens
// a player goes through rather than an idle menu. The script is read once at the start; the
// window has the system's clock, so the commands that need the driver's virtual clock, its
// screenshots or its pause are refused there, before the run.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "shell/CoreBot.h"

namespace velandra {

class Game;
class InputQueue;

class BenchSequence {
public:
    // out: where "dump state" prints.
    explicit BenchSequence(std::ostream& out) : out_(out) {}

    // A script's lines; false with why when one cannot run in the window.
    bool loadScript(const std::string& path, std::string& why);
    void useBot(uint64_t seed) { bot_.emplace(seed); }
    bool active() const { return bot_ || !lines_.empty(); }

    // Before each game step: the input of that frame. False when the sequence is over - the
    // script ended or quit, or a command failed (told on stderr; failed() is then true).
    bool beforeFrame(Game& game, InputQueue& input);
    bool failed() const { return failed_; }

private:
    // A tap, a touch going down, moving or up, a back press or a dump; false with why when it
    // cannot be done.
    bool instant(Game& game, InputQueue& input, const std::vector<std::string>& w,
                 std::string& why);
    bool fail(const std::string& why);

    std::ostream& out_;
    std::optional<CoreBot> bot_;
    std::vector<std::string> lines_;
    size_t next_ = 0;     // the line to run
    int waitFrames_ = 0;  // frames left of "frames N" or of the limit of "until"
    std::string until_;   // the screen "until" waits for; empty when none
    bool failed_ = false;
    Vec2 lastPx_;  // where the touch went down or last moved, for "up"
};

}  // namespace velandra
