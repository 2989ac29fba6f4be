// FullBot: what the patient player presses on each screen.
#include <iterator>

#include <nlohmann/json.hpp>

#include "cards/achieveDat.h"
#include "cards/cardInfo.h"
#include "cards/mngHighlow.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "shell/BotEyes.h"
#include "shell/FullBot.h"
#include "shell/Game.h"
#include "shell/LayoutSpace.h"
#include "state/gmDat.h"

namespace velandra {

namespace {

using Json = nlohmann::json;
using GCPACK = cardInfo::GCPACK;
using bot::firstReady;
using bot::ready;
using bot::tap;

// A player's reaction between two presses, in frames.
constexpr int kReactMin = 8, kReactMax = 30;
// The middle of the card numbers: a face-up card below it is more likely beaten than not.
constexpr int kMidCard = 5000;
// The larger High-Low stake.
constexpr int kStake = 1000;

std::string tapAt(CPoint p) {
    return "tap " + std::to_string(p.x) + " " + std::to_string(p.y);
}

}  // namespace

std::string FullBot::mainMenu(Game& game) {
    const Json f = bot::screenFields(game);
    if (f.value("storm_act_now", false)) return {};
    if (f.value("point_now", 0) > 0 && ready(game, "btn_storm_grass")) {
        bankedBefore_ = gmDat::moneyGet();
        return tap("btn_storm_grass");
    }
    if (!collected_ && f.value("ac_excla", false) && ready(game, "btn_achieve"))
        return tap("btn_achieve");
    if (!spent_ && ready(game, "btn_cardbuy")) return tap("btn_cardbuy");
    if (!spent_) return {};
    if (playLeft_ > 0) {
        const std::string play = betterPlay(game);
        if (play == "highlow") return tap("btn_minig_menu");
        if (play == "stones") return tap("btn_stone");
    }
    return LEAVE;
}

std::string FullBot::betterPlay(Game& game) const {
    const bool hl = ready(game, "btn_minig_menu") && gmDat::moneyGet() >= 100;
    const bool st = ready(game, "btn_stone");
    if (!hl || !st) return hl ? "highlow" : st ? "stones" : "";
    // The one that has paid more for the time it took; the other keeps a fifth of the time of
    // the better one, so that one unlucky start does not rule it out for good.
    auto frames = [&](const char* k) {
        const auto it = playFrames_.find(k);
        return it == playFrames_.end() ? 0LL : it->second;
    };
    auto rate = [&](const char* k) {
        const auto m = playMoney_.find(k);
        return frames(k) <= 0 ? 1e9 : double(m->second) / double(frames(k));
    };
    const bool hlBetter = rate("highlow") >= rate("stones");
    const char* better = hlBetter ? "highlow" : "stones";
    const char* other = hlBetter ? "stones" : "highlow";
    return frames(other) * 5 < frames(better) ? other : better;
}

std::string FullBot::purchase(Game& game) {
    const Json f = bot::screenFields(game);
    const int page = f.value("page_now", 0), pages = f.value("page_max", 1);
    if (f.value("now_pack_move", false)) return {};
    if (page != target_ && target_ < pages) {
        // Two packs do not wrap; more turn the short way round.
        const bool right =
            pages <= 2 ? target_ > page : (target_ - page + pages) % pages <= pages / 2;
        return firstReady(game, {right ? "btn_right" : "btn_left"});
    }
    if (ready(game, "btn_reward")) return tap("btn_reward");
    const int price = cardInfo::packBuyMoney(GCPACK(target_));
    // Once the mini-games are open a stake for High-Low stays in hand.
    const int money = gmDat::moneyGet() - (cardInfo::packOpen_Now(GCPACK::P7) ? kStake : 0);
    if (money >= 10 * price) return firstReady(game, {"btn_pack10"});
    if (money >= price) return firstReady(game, {"btn_pack1"});
    spent_ = true;
    return firstReady(game, {"btn_back"});
}

std::string FullBot::video(Game& game) {
    return bot::rewardVideo(game, looks_);
}

std::string FullBot::achievements(Game& game) {
    const Json f = bot::screenFields(game);
    if (f.value("scroll_moving", false)) return {};
    int waiting = 0;
    for (const auto& s : f.value("aclist_flg", Json::array()))
        waiting += s.get<int>() == achieveDat::AC_CLEAR_F_GET;
    const Object* window = bot::shown(game, "list_area_mask");
    if (waiting == 0 || !window || ++looks_ > 40) {
        collected_ = true;
        return firstReady(game, {"btn_back"});
    }
    // Collectable banners come first: the topmost collect button inside the list's window.
    const CRect w = layoutRectOf(*window);
    const Object* best = nullptr;
    CPoint at;
    for (const auto& root : game.engine().world().roots())
        root->walk(
            [&](Object& o) {
                if (best || o.name() != "btn" || !o.get<Collider2D>()) return;
                const CPoint c = layoutCentreOf(o);
                if (c.y > w.y && c.y < w.y + w.h) best = &o, at = c;
            },
            false);
    if (best) return tapAt(at);
    collected_ = true;
    return firstReady(game, {"btn_back"});
}

std::string FullBot::miniMenu(Game& game) {
    if (playLeft_ > 0 && gmDat::moneyGet() >= 100) return firstReady(game, {"btn_highlow"});
    return firstReady(game, {"btn_back"});
}

std::string FullBot::highLow(Game& game) {
    const Json f = bot::screenFields(game);
    if (f.value("state_actnow", false)) return {};
    const int win = f.value("win_count", 0);
    const Json nums = f.value("ans_num", Json::array());
    // Only the face-up card: the sealed one is not looked at.
    const int face = nums.empty() ? kMidCard : nums[0].get<int>();
    if (ready(game, "btn_p6_ok")) return tap("btn_p6_ok");
    if (ready(game, "btn_p4_menu"))
        return playLeft_ > 0 && gmDat::moneyGet() >= 100 ? firstReady(game, {"btn_p4_retry"})
                                                         : tap("btn_p4_menu");
    if (ready(game, "btn_p5_next") && ready(game, "btn_p5_end")) {
        // Play on while the next guess is worth more than the winnings in hand.
        const double p = double(std::max(face, cardInfo::ALLCARD_MAX - face)) / cardInfo::ALLCARD_MAX;
        const bool on = p * mngHighlow::SOSUU[size_t(win + 1)] > mngHighlow::SOSUU[size_t(win)];
        return tap(on ? "btn_p5_next" : "btn_p5_end");
    }
    if (ready(game, "btn_p3_ok")) return tap("btn_p3_ok");
    if (ready(game, "btn_p2_high")) return tap(face < kMidCard ? "btn_p2_high" : "btn_p2_low");
    if (ready(game, "btn_p1_coin1")) {
        if (playLeft_ <= 0) return firstReady(game, {"btn_p1_back"});
        return firstReady(game, {gmDat::moneyGet() >= kStake ? "btn_p1_coin2" : "btn_p1_coin1"});
    }
    return {};
}

std::string FullBot::stones(Game& game) {
    // The finger's path across the cup (on the 640 x 960 layout), row by row from the bottom.
    static constexpr CPoint kSweep[] = {{80, 820},  {560, 820}, {560, 760}, {80, 760},
                                        {80, 700},  {560, 700}, {560, 640}, {80, 640},
                                        {80, 580},  {560, 580}};
    static constexpr int kSteps = int(std::size(kSweep));
    auto at = [](const char* word, CPoint p) {
        return std::string(word) + " " + std::to_string(p.x) + " " + std::to_string(p.y);
    };
    if (sweep_ >= 0) {
        // A sweep runs to its end: the finger stays down between its moves.
        if (sweep_ == kSteps) {
            sweep_ = -1;
            return "up";
        }
        const int step = sweep_++;
        return at(step == 0 ? "down" : "move", kSweep[step]);
    }
    if (playLeft_ <= 0) return firstReady(game, {"btn_back"});
    // Sweep once a good few stones wait in the cup.
    if (bot::screenFields(game).value("stones", 0) >= 25) sweep_ = 0;
    return {};
}

std::string FullBot::next(Game& game) {
    if (wait_ > 0) {
        --wait_;
        return {};
    }
    if (game.changing()) return {};
    const std::string screen = game.screenName();
    std::string cmd;
    if (screen == "MAINMENU") cmd = mainMenu(game);
    else if (screen == "GET_PACKSELE") cmd = purchase(game);
    else if (screen == "GET_NEWPACK") cmd = firstReady(game, {"btn_ok"});
    else if (screen == "GET_EXCHANGE") cmd = firstReady(game, {"btn_exchg_ok", "btn_ok"});
    else if (screen == "GET_MOVPACK") cmd = video(game);
    else if (screen == "GET_CARDPIC") cmd = firstReady(game, {"btn_skip"});
    else if (screen == "GET_RESULT") cmd = firstReady(game, {"btn_ok", "btn_back"});
    else if (screen == "ACHIEVE") cmd = achievements(game);
    else if (screen == "MNG_MENU") cmd = miniMenu(game);
    else if (screen == "MNG_HIGHLOW") cmd = highLow(game);
    else if (screen == "IMAGELITE") cmd = stones(game);
    else if (screen != Game::SPLASH_NAME) cmd = "back";
    wait_ = cmd.empty() ? 1 : rng_.rangeInt(kReactMin, kReactMax);
    return cmd;
}

}  // namespace velandra
