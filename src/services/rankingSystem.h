// rankingSystem: sign-in to the game service and the gate in front of every leaderboard report.
// Sign-in is opt-in (slot OTHERD_OPT_GAMECENTER); once chosen, the game signs in at every start.
// One instance serves the installed context: the first one started. A sign-in answer may arrive
// after an instance is gone, so it reaches the instance's state only while that still exists.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "services/rankData.h"

namespace velandra {

class rankingSystem {
public:
    using Callback = std::function<void(bool success)>;

    rankingSystem();
    ~rankingSystem();
    rankingSystem(const rankingSystem&) = delete;
    rankingSystem& operator=(const rankingSystem&) = delete;

    // The instance in service, or nullptr before one was started.
    static rankingSystem* Instance();

    // What the component does when it is created. False when another instance already serves
    // (the caller then removes this one); otherwise it becomes the instance and signs in when
    // the player chose the game service before.
    bool start();
    // Starts a sign-in; the answer sets the signed-in flag, then reaches my_cb.
    void Auth(Callback my_cb = {});
    // The player turned the game service on: remember the choice and sign in.
    void actChg(Callback my_cb);
    // Starts a sign-in and returns true when not signed in; false when already signed in.
    bool AuthIfNeeded();
    bool checkLogin() const;
    // Sends the three collection scores, then opens the service's board screen.
    void ShowLeaderboardUI();
    void ReportScore(rankData::RankingType rankingType, int64_t score);

private:
    struct State {
        bool isLogin = false;
    };
    // Signed in: go ahead. Signed out with the option on: start a sign-in and drop the request.
    bool gate();

    std::shared_ptr<State> state_;
};

}  // namespace velandra
