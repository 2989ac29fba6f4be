// CoreBot: what the bot sees and what it presses.
#include "shell/CoreBot.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "cards/cardInfo.h"
#include "shell/BotEyes.h"
#include "shell/Game.h"
#include "shell/HeadlessDriver.h"
#include "state/gmDat.h"

namespace velandra {

namespace {

using Json = nlohmann::json;
using GCPACK = cardInfo::GCPACK;

// A player's reaction between two presses, in frames.
constexpr int kReactMin = 12, kReactMax = 45;

using bot::firstReady;
using bot::ready;
using bot::screenFields;
using bot::tap;

}  // namespace

std::string CoreBot::next(Game& game) {
    if (wait_ > 0) {
        --wait_;
        return {};
    }
    if (game.changing()) return {};
    const std::string screen = game.screenName();
    if (screen != screen_) {
        // A new screen: the player looks at it before pressing anything.
        screen_ = screen;
        looks_ = 0;
        wait_ = rng_.rangeInt(kReactMin, kReactMax);
        skip_ = rng_.rangeInt(0, 3) == 0;
        return {};
    }
    std::string cmd = decide(game, screen);
    wait_ = cmd.empty() ? 1 : rng_.rangeInt(kReactMin, kReactMax);
    return cmd;
}

std::string CoreBot::decide(Game& game, const std::string& screen) {
    if (screen == "MAINMENU") return mainMenu(game);
    if (screen == "GET_PACKSELE") return purchase(game);
    if (screen == "GET_NEWPACK") return firstReady(game, {"btn_ok"});
    if (screen == "GET_EXCHANGE") return firstReady(game, {"btn_exchg_ok", "btn_ok"});
    if (screen == "GET_MOVPACK") return video(game);
    // The opening plays by itself; the bot skips one in three.
    if (screen == "GET_CARDPIC") return skip_ ? firstReady(game, {"btn_skip"}) : std::string();
    if (screen == "GET_RESULT") return firstReady(game, {"btn_ok", "btn_back"});
    if (screen == Game::SPLASH_NAME) return {};
    // Any other screen is left the way a player leaves it.
    return "back";
}

std::string CoreBot::mainMenu(Game& game) {
    const Json f = screenFields(game);
    if (f.value("storm_act_now", false)) return {};  // the glass drains into the money
    if (!poor_ && ready(game, "btn_cardbuy")) return tap("btn_cardbuy");
    if (f.value("point_now", 0) >= BANK_AT && ready(game, "btn_storm_grass")) {
        poor_ = false;
        return tap("btn_storm_grass");
    }
    return {};
}

std::string CoreBot::purchase(Game& game) {
    // Ten free packs are worth fifteen seconds of a video.
    if (ready(game, "btn_reward")) return tap("btn_reward");
    const std::string buy = firstReady(game, {"btn_pack10", "btn_pack1"});
    if (!buy.empty()) return buy;
    // Both prices are "off" (or not pressable yet): back to the glass when the back button
    // waits for a press.
    if (!ready(game, "btn_back")) return {};
    poor_ = true;
    return tap("btn_back");
}

std::string CoreBot::video(Game& game) {
    return bot::rewardVideo(game, looks_);
}

std::string CoreBot::summary(const Game& game, int frames) {
    int unlocked = 0, bought = 0;
    for (int p = 0; p < int(GCPACK::MAX); ++p) {
        unlocked += gmDat::otherdGet(gmDat::OTHERD_OPEN_PACK + p) > 0;
        bought += gmDat::otherdGet(gmDat::OTHERD_GET_PACK + p);
    }
    const Json j = {{"frames", frames},
                    {"seed", game.options().seed},
                    {"money", gmDat::moneyGet()},
                    {"packs_unlocked", unlocked},
                    {"kinds", cardInfo::cdataGet(GCPACK::MAX, cardInfo::KINDINFO::GET_KIND)},
                    {"packs_bought", bought},
                    {"screen", game.screenName()}};
    return j.dump();
}

int runCoreBot(HeadlessDriver& driver, uint64_t seed, int frames, std::ostream& out,
               std::ostream& err) {
    CoreBot bot(seed);
    for (int i = 0; i < frames; ++i) {
        if (const std::string cmd = bot.next(driver.game()); !cmd.empty()) {
            std::string why;
            if (!driver.exec(cmd, why)) {
                err << "velandra: bot frame " << driver.game().engine().frameCount() << ": " << cmd
                    << ": " << why << '\n';
                return 1;
            }
        }
        driver.frames(1);
    }
    out << CoreBot::summary(driver.game(), frames) << '\n';
    return 0;
}

}  // namespace velandra
