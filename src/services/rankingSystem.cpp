// rankingSystem: the instance in service, kept in the context, and the gated reports.
#include "services/rankingSystem.h"

#include <utility>

#include "platform/core/Context.h"
#include "platform/services/GameService.h"
#include "state/gmDat.h"

namespace velandra {

// Puts sign-in in front of the game service's leaderboards. start registers the instance in the
// context, and Auth writes the answer into a shared state that the gate reads. ShowLeaderboardUI
// and ReportScore both pass the gate first; a request made while signed out is dropped, not
// queued, even if it starts a sign-in.
rankingSystem::rankingSystem() : state_(std::make_shared<State>()) {}

rankingSystem::~rankingSystem() {
    // An instance that start refused is destroyed too, and it must not unregister the one in
    // service.
    if (context().ranking == this) context().ranking = nullptr;
}

rankingSystem* rankingSystem::Instance() {
    return context().ranking;
}

bool rankingSystem::start() {
    rankingSystem*& instance = context().ranking;
    if (instance && instance != this) return false;
    instance = this;
    if (gmDat::otherdGet(gmDat::OTHERD_OPT_GAMECENTER) > 0) Auth();
    return true;
}

void rankingSystem::Auth(Callback my_cb) {
    // The answer holds only a weak reference: once the instance is gone the flag is skipped, but
    // my_cb still runs.
    std::weak_ptr<State> weak = state_;
    gameService().signIn([weak, cb = std::move(my_cb)](bool success) {
        if (auto state = weak.lock()) state->isLogin = success;
        if (cb) cb(success);
    });
}

void rankingSystem::actChg(Callback my_cb) {
    gmDat::otherdSet(gmDat::OTHERD_OPT_GAMECENTER, 1);
    Auth(std::move(my_cb));
}

bool rankingSystem::AuthIfNeeded() {
    if (state_->isLogin) return false;
    Auth();
    return true;
}

bool rankingSystem::checkLogin() const {
    return state_->isLogin;
}

bool rankingSystem::gate() {
    if (state_->isLogin) return true;
    if (gmDat::otherdGet(gmDat::OTHERD_OPT_GAMECENTER) > 0) Auth();
    return false;
}

void rankingSystem::ShowLeaderboardUI() {
    if (!gate()) return;
    // The scores go out before the board screen is opened.
    gmDat::leaderboardSend(-1, -1);
    gameService().showLeaderboards();
}

void rankingSystem::ReportScore(rankData::RankingType rankingType, int64_t score) {
    if (!gate()) return;
    gameService().reportScore(rankData::RANKING_KEY_DICT(rankingType), score);
}

}  // namespace velandra
