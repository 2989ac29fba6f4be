// adMovieReward: network B's rewarded video, a component of the shared content. It prepares a
// video by itself when it starts, after each play and, when a load fails, again a while later.
#pragma once

#include "services/AdStandIn.h"
#include "shell/AdVideos.h"

namespace velandra {

class adMovieReward final : public ComponentOf<adMovieReward, RewardVideoB> {
public:
    // A failed load is tried again after this many seconds.
    static constexpr float RETRY_SECONDS = 10.0f;

    RewardDone movcomp_act;
    bool movplay_now = false;
    bool movcomp_ret = false;
    bool movsetup_ok = false;

    void start() override { movRewardInit(); }
    void update() override;

    void movRewardInit();
    bool playMovieR(RewardDone comp_act) override;
    bool getMovRSetup() const override { return movsetup_ok; }
    bool getMovRPlayNow() const override { return movplay_now; }

private:
    void onClosed();
    AdStandIn utility_;
    float retry_in_ = -1;  // seconds to the next load after a failure; < 0: none pending
};

}  // namespace velandra
