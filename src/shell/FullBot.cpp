// FullBot: the visits, what the bot presses, and the figures it keeps.
#include "shell/FullBot.h"

#include <chrono>
#include <iterator>
#include <ostream>

#include <nlohmann/json.hpp>

#include "cards/cardDat.h"
#include "cards/cardInfo.h"
#include "services/AdVideoOverlay.h"
#include "shell/BotEyes.h"
#include "shell/Game.h"
#include "shell/HeadlessDriver.h"
#include "state/gmDat.h"

namespace velandra {

namespace {

using Json = nlohmann::json;
using GCPACK = cardInfo::GCPACK;
using bot::firstReady;
using bot::ready;
using bot::tap;

// Plays towards a whole collection in repeated headless visits and keeps the figures of the run.
// run starts a visit, moves the clock on by the time played plus a random absence, and repeats
// until the kinds are complete, the hours are used up or a visit fails. Inside a visit each frame
// books a change of screen through noteScreen, then asks next for a command. store_, sessions_ and
// reached_ carry over from visit to visit, while the screen and the play budget start afresh.
constexpr int kPacks = int(GCPACK::MAX);
// Time away between two visits, in seconds.
constexpr int kAwayMin = 2 * 3600, kAwayMax = 6 * 3600;

int kinds() {
    return cardInfo::cdataGet(GCPACK::MAX, cardInfo::KINDINFO::GET_KIND);
}

// The scan over all card numbers, which start at 1, runs on the first call; later calls return the
// same list.
const std::vector<int>& secretCards() {
    static const std::vector<int> cards = [] {
        std::vector<int> v;
        for (int n = 1; n <= FullBot::ALL_KINDS; ++n)
            if (cardDat::cnumRare(n) == cardInfo::GCRARE_SECRET) v.push_back(n);
        return v;
    }();
    return cards;
}

}  // namespace

const char* FullBot::packCode(int pack) {
    static constexpr const char* kCodes[] = {"P83", "P59", "P7",  "P73", "P37", "P6",  "P31",
                                             "P8",  "P9",  "P43", "P4",  "P19", "P5",  "P11",
                                             "P13", "P97", "P2",  "PRIME", "P1"};
    // The codes follow the order of GCPACK. This catches a wrong count when a pack is added, but
    // not a wrong order.
    static_assert(std::size(kCodes) == size_t(GCPACK::MAX));
    return pack >= 0 && pack < kPacks ? kCodes[pack] : "?";
}

FullBot::FullBot(const GameOptions& options, uint64_t seed, int playFrames)
    : options_(options), rng_(seed), playBudget_(playFrames) {
    // visit derives its seeds from this copy and run reports it, so the seed argument replaces
    // whatever the options held.
    options_.seed = seed;
}

int FullBot::bestPack() const {
    // Missing cards of a pack are the ones a purchase of it can still bring: the pack whose
    // missing share is largest for its price fills the collection fastest.
    int best = 0;
    // Below any real score, so an open pack with nothing missing (score 0) can still be chosen.
    // With no pack open the answer is pack 0.
    double bestScore = -1;
    for (int p = 0; p < kPacks; ++p) {
        if (!cardInfo::packOpen_Now(GCPACK(p))) continue;
        const int missing = 100 - cardInfo::cdataGet(GCPACK(p), cardInfo::KINDINFO::PACK_PERCENT);
        // 40 % missing at a price of 200 scores 0.2 and beats 60 % missing at 400, which scores
        // 0.15. On a tie the lower pack number stays.
        const double score = double(missing) / cardInfo::packBuyMoney(GCPACK(p));
        if (score > bestScore) best = p, bestScore = score;
    }
    return best;
}

void FullBot::noteMilestones(FullRunFigures& f, double hours) {
    auto reach = [&](const std::string& what, bool now) {
        // Each milestone is recorded once per run, at the first check that finds it true, so its
        // time is that of the check.
        if (!now || reached_[what]) return;
        reached_[what] = true;
        f.milestones.push_back({what, hours, sessions_});
    };
    for (int p = 0; p < kPacks; ++p)
        reach(std::string("pack ") + packCode(p) + " unlocked",
              cardInfo::packOpen_Now(GCPACK(p)));
    // Whole-number arithmetic keeps the limit exact: with 9999 kinds, 25 % needs 2500, as 2499 *
    // 100 is short of 249,975.
    const int k = kinds();
    for (int q : {25, 50, 75, 100})
        reach(std::to_string(q) + " % of the kinds", k * 100 >= q * ALL_KINDS);
    int secrets = 0;
    for (int n : secretCards())
        secrets += cardInfo::mycnumGet(n) > 0;
    reach("every secret card (" + std::to_string(secretCards().size()) + ")",
          secrets == int(secretCards().size()));
}

// Called once per change of screen. The screen being left is settled before the new one is noted,
// so going straight from one mini-game to another books both.
void FullBot::noteScreen(const std::string& screen, FullRunFigures& f) {
    const std::string before = screen_;
    screen_ = screen;
    looks_ = 0;
    // What a mini-game's screen brought, from its entry to its exit: stakes and pay together.
    static const std::map<std::string, std::string> kPlays = {{"MNG_HIGHLOW", "highlow"},
                                                              {"IMAGELITE", "stones"}};
    if (const auto it = kPlays.find(before); it != kPlays.end()) {
        // The difference is negative when the stakes were more than the pay.
        const int got = gmDat::moneyGet() - moneyIn_;
        f.moneyBySource[it->second] += got;
        playMoney_[it->second] += got;
        playFrames_[it->second] += visitFrames_ - framesIn_;
    }
    if (kPlays.count(screen)) {
        moneyIn_ = gmDat::moneyGet();
        framesIn_ = visitFrames_;
    }
    if (screen == "GET_PACKSELE") target_ = bestPack();
    if (screen == "GET_CARDPIC") {
        // A purchase was just made: its surplus is already money.
        f.moneyBySource["exchange"] += gmDat::get_amari_stone;
        // Coming from the video screen is what tells free packs from bought ones.
        if (before == "GET_MOVPACK") f.freePacks += gmDat::get_pack_num;
        // 216000 is the frames in an hour at 60 a second, so 108000 frames add half an hour.
        noteMilestones(f, visitHours_ + visitFrames_ / 216000.0);
    }
}

// Plays one start of the game. False means that the driver did not start or a command failed; the
// visit then adds no point to the curve, though money already booked stays in f.
bool FullBot::visit(FullRunFigures& f, UtcTicks at, std::ostream& err) {
    // A stream without a buffer drops what is written to it, so the driver's output does not mix
    // with the report's.
    std::ostream quiet(nullptr);
    // Each start of the game draws on from a seed of its own, as a phone's would; the same
    // seed every visit would deal the same cards again.
    GameOptions o = options_;
    // sessions_ has not been raised yet, so with seed 1 the visits get 1000003, 1000004 and so on.
    // The large factor keeps the visits of neighbouring seeds apart.
    o.seed = options_.seed * 1000003u + uint64_t(sessions_);
    HeadlessDriver driver(o, quiet, err, &store_, at);
    if (!driver.start()) return false;
    ++sessions_;
    spent_ = false;
    collected_ = false;
    sweep_ = -1;
    playLeft_ = playBudget_;
    // With no screen remembered, the first one that settles counts as new and goes through
    // noteScreen.
    screen_.clear();
    Game& game = driver.game();
    for (visitFrames_ = 0; visitFrames_ < VISIT_FRAMES; ++visitFrames_) {
        // A negative bankedBefore_ means that no banking is pending; it is set back at once so
        // that one drain is booked once.
        if (bankedBefore_ >= 0 && bot::screenFields(game).value("storm_act_now", false)) {
            f.moneyBySource["glass"] += gmDat::moneyGet() - bankedBefore_;
            bankedBefore_ = -1;
        }
        if (!game.changing() && game.screenName() != screen_)
            noteScreen(game.screenName(), f);
        if (screen_ == "MNG_MENU" || screen_ == "MNG_HIGHLOW" || screen_ == "IMAGELITE")
            --playLeft_;
        const std::string cmd = next(game);
        // Leaving comes before the frame is run, so visitFrames_ counts just the frames played.
        if (cmd == LEAVE) break;
        std::string why;
        if (!cmd.empty() && !driver.exec(cmd, why)) {
            err << "velandra: bot full, visit " << sessions_ << ": " << cmd << ": " << why << '\n';
            return false;
        }
        driver.frames(1);
    }
    // The player puts the phone away: the menu keeps what the glass holds.
    std::string why;
    driver.exec("pause", why);
    f.frames += visitFrames_;
    // The save is read while the game that holds it runs.
    const double hours = visitHours_ + visitFrames_ / 216000.0;
    kinds_ = kinds();
    f.curve.push_back({hours, kinds_});
    noteMilestones(f, hours);
    // These are assigned, not added like the frames: the counters are read as running totals, so
    // the latest visit replaces the earlier values.
    for (int p = 0; p < kPacks; ++p)
        f.packsBought[size_t(p)] = gmDat::otherdGet(gmDat::OTHERD_GET_PACK + p);
    for (int r = 0; r < cardInfo::GCRARE_MAX; ++r)
        f.exchangedByRarity[size_t(r)] = cardInfo::exchangeGet(r);
    f.moneySpent = gmDat::otherdGet(gmDat::OTHERD_USE_MONEY);
    f.moneyLeft = gmDat::moneyGet();
    return true;
}

FullRunFigures FullBot::run(double maxHours, std::ostream& err) {
    FullRunFigures f;
    f.seed = options_.seed;
    // Every source is entered at zero, so the JSON line names it even when it brought nothing.
    f.moneyBySource = {{"glass", 0}, {"stones", 0}, {"highlow", 0}, {"exchange", 0}, {"migration", 0}};
    const auto wall = std::chrono::steady_clock::now();
    UtcTicks at = HeadlessDriver::START_TICKS;
    while (visitHours_ < maxHours && kinds_ < ALL_KINDS) {
        if (!visit(f, at, err)) break;
        const int away = rng_.rangeInt(kAwayMin, kAwayMax);
        // 36000 frames are 600 s; with an absence of 7200 s the next visit starts 7800 s later.
        // The division drops a part second.
        at += (int64_t(visitFrames_ / 60) + away) * kTicksPerSecond;
        visitHours_ = double(at - HeadlessDriver::START_TICKS) / double(kTicksPerSecond) / 3600.0;
    }
    f.complete = kinds_ >= ALL_KINDS;
    f.sessions = sessions_;
    // The end of the last finished visit, so the absence added after it does not count.
    f.hours = f.curve.empty() ? 0 : f.curve.back().hours;
    f.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    return f;
}

}  // namespace velandra
