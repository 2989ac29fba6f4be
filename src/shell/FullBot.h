// FullBot: a patient player from a new save to the whole collection. It comes back every few
// hours of game time for a short visit: it banks the glass, buys the pack that brings the most
// new cards for the money (ten at a time when it can), skips the openings, exchanges the
// surplus, watches the offered video for ten free packs, and leaves. Each visit is a fresh start
// of the game on the same save; the clock moves on by the time away. What it earned, bought and
// reached is kept as figures for the balance report.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Rng.h"
#include "platform/core/UtcClock.h"
#include "platform/store/MemoryStore.h"
#include "shell/GameOptions.h"

namespace velandra {

class Game;

struct FullRunFigures {
    struct Milestone {
        std::string what;
        double hours = 0;  // game time from the first start
        int sessions = 0;  // visits until then, the first start included
    };
    struct Sample {
        double hours;
        int kinds;
    };
    uint64_t seed = 0;
    bool complete = false;  // all 9999 kinds held
    int sessions = 0;
    double hours = 0;
    long frames = 0;
    double wallSeconds = 0;
    std::vector<Milestone> milestones;
    std::map<std::string, long long> moneyBySource;  // glass, stones, highlow, exchange, migration
    std::array<long long, 19> packsBought{};          // by pack code, the free ones included
    long long freePacks = 0;                          // of those, paid by a video
    std::array<long long, 6> exchangedByRarity{};     // surplus copies turned into money
    long long moneySpent = 0;
    long long moneyLeft = 0;
    std::vector<Sample> curve;  // kinds held after each visit
};

class FullBot {
public:
    static constexpr int ALL_KINDS = 9999;
    // A visit ends when the money is spent, or after this many frames (two hours of play).
    static constexpr int VISIT_FRAMES = 2 * 3600 * 60;
    // What a visit gives the mini-games (the stone screen, High-Low) once the money is spent:
    // three minutes of play.
    static constexpr int PLAY_FRAMES = 3 * 60 * 60;
    // The command that ends a visit.
    static constexpr const char* LEAVE = "leave";

    // playFrames: what each visit gives the mini-games (tests make it short).
    FullBot(const GameOptions& options, uint64_t seed, int playFrames = PLAY_FRAMES);

    // The pack's code as the game's tables write it ("P83", "PRIME"), for the report.
    static const char* packCode(int pack);

    // Plays visits until every kind is held or maxHours of game time have passed; a visit
    // that fails is told on err and ends the run.
    FullRunFigures run(double maxHours, std::ostream& err);

private:
    // One visit; false when the game did not start or a command failed (said on err).
    bool visit(FullRunFigures& f, UtcTicks at, std::ostream& err);
    // The command for this frame of a visit; "leave" ends the visit.
    std::string next(Game& game);
    std::string mainMenu(Game& game);
    std::string purchase(Game& game);
    std::string video(Game& game);
    std::string achievements(Game& game);
    std::string miniMenu(Game& game);
    std::string highLow(Game& game);
    std::string stones(Game& game);
    // The mini-game that has paid more money a frame so far ("" when neither may be played).
    std::string betterPlay(Game& game) const;
    // The unlocked pack with the most missing cards for its price.
    int bestPack() const;
    void noteScreen(const std::string& screen, FullRunFigures& f);
    void noteMilestones(FullRunFigures& f, double hours);

    GameOptions options_;
    SeededRng rng_;
    MemoryStore store_;  // the save, kept across visits
    std::string screen_;
    int wait_ = 0;
    int target_ = 0;       // the pack this purchase visit is for
    bool spent_ = false;   // nothing more to buy on this visit
    int looks_ = 0;        // looks at a video button that is not on yet
    int bankedBefore_ = -1;  // money before a banking, while it drains
    double visitHours_ = 0;  // game time at the start of this visit
    long visitFrames_ = 0;
    int sessions_ = 0;
    int kinds_ = 0;  // kinds held at the end of the last visit
    bool collected_ = false;  // the achievements were looked at on this visit
    int playBudget_;          // what each visit gives the mini-games
    long playLeft_ = 0;       // frames this visit still gives the mini-games
    // Money and frames each mini-game has brought over the run, for choosing between them.
    std::map<std::string, long long> playMoney_, playFrames_;
    int sweep_ = -1;      // the step of the finger's sweep across the cup, -1 while none runs
    int moneyIn_ = 0;     // money when the running mini-game's screen was entered
    long framesIn_ = 0;   // the visit's frame then
    std::map<std::string, bool> reached_;
};

// Runs seeds seed, seed + 1, seed + 2 to the full collection, prints one JSON line per run and,
// with a report file, writes the balance report (Markdown) and its curve (an SVG beside it).
int runFullBot(const GameOptions& options, uint64_t seed, const std::string& report,
               std::ostream& out, std::ostream& err);

}  // namespace velandra
