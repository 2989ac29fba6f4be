// CoreBot: a player of the core loop for soak runs and benchmarks. Once a frame it looks at the
// screen as a player would - which screen shows, which buttons wait for a press, which are
// "off", what the glass holds - and answers with the driver command a player's finger would
// give (a tap on a named button, the back key) or nothing. It banks the glass, buys ten packs
// when it can and one when it cannot (and watches the offered video for ten free ones),
// watches or skips the opening, leaves the result and the
// exchange and goes back for more; its reaction times and skips come from its seed, so a run
// repeats.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "platform/core/Rng.h"

namespace velandra {

class Game;
class HeadlessDriver;

class CoreBot {
public:
    // Points the glass must hold before the bot banks it (about a minute of waiting).
    static constexpr int BANK_AT = 240;

    explicit CoreBot(uint64_t seed) : rng_(seed) {}

    // The command for the frame about to run ("tap @btn_ok", "back"), or "".
    std::string next(Game& game);

    // One JSON line: frames played, seed, money, packs unlocked, kinds held, packs bought and
    // the screen the run ended on.
    static std::string summary(const Game& game, int frames);

private:
    std::string decide(Game& game, const std::string& screen);
    std::string mainMenu(Game& game);
    std::string purchase(Game& game);
    std::string video(Game& game);

    SeededRng rng_;
    std::string screen_;  // the screen of the last look
    int wait_ = 0;        // frames until the next look
    bool poor_ = false;   // the last purchase screen had no pack the money pays for
    bool skip_ = false;   // this screen's opening is skipped
    int looks_ = 0;       // looks at a video button that is not on yet
};

// Plays frames frames headless through the driver's commands and prints the summary line on
// out; the exit status (1 when a command of the bot failed, which is told on err).
int runCoreBot(HeadlessDriver& driver, uint64_t seed, int frames, std::ostream& out,
               std::ostream& err);

}  // namespace velandra
