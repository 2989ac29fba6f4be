// libAdg: the ad manager of network A - one component made at boot and kept across scenes. It
// keeps one rewarded video loaded; when a load fails, network B serves rewarded videos for the
// rest of the run and network A does not try again.
#pragma once

#include "services/AdStandIn.h"
#include "shell/AdVideos.h"

namespace velandra {

class libAdg final : public ComponentOf<libAdg, RewardVideoA> {
public:
    static constexpr const char* OBJ_NAME = "libAdg";

    RewardDone movcomp_act;
    bool movplay_now = false;
    bool movcomp_ret = false;
    bool movsetup_ok = false;

    // A second instance removes itself; the first names its object and initialises.
    void start() override;
    void update() override;

    void adInit();
    // Clears the video's state and loads the next one; the first call attaches the handlers.
    void RequestReward(bool first);
    void adRewardPlay(RewardDone comp_act) override;
    bool getAdRewardSetup() const override { return movsetup_ok; }
    bool getAdRewardPlayNow() const override { return movplay_now; }

private:
    void onClosed();
    AdStandIn reward_video;
};

}  // namespace velandra
