// libAdg: network A's rewarded video and its handlers.
#include "services/libAdg.h"

#include "platform/audio/SoundSink.h"
#include "shell/canvasField.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"

namespace velandra {

// Keeps a single instance alive and runs its rewarded video in a cycle: load, play, report, load
// again. The first request attaches the handlers, and they record loading, opening and completion
// in flags. adRewardPlay stores the caller's callback, and onClosed passes it the reward flag
// before requesting the next video.
void libAdg::start() {
    if (!libSingle<RewardVideoA>::claim(*this)) {
        object()->remove(this);
        return;
    }
    object()->setName(OBJ_NAME);
    adInit();
}

void libAdg::update() {
    reward_video.tick(*object());
}

void libAdg::adInit() {
    // With the switch already set nothing is requested, so movsetup_ok stays false and
    // adRewardPlay answers false at once.
    if (!gmDat::reward_alt_flg) RequestReward(true);
}

void libAdg::RequestReward(bool first) {
    movsetup_ok = false;
    movplay_now = false;
    movcomp_ret = false;
    movcomp_act = nullptr;
    // The handlers stay attached across loads, so the request made after each close only resets
    // the flags and loads.
    if (first) {
        reward_video.setEvents({
            .loaded = [this] { movsetup_ok = true; },
            .failed =
                [this] {
                    movsetup_ok = false;
                    // No new load is requested here; the field, if there is one, is told to change
                    // over instead.
                    if (canvasField* field = libSingle<canvasField>::Find()) field->rewardAltChg();
                },
            .opened = [this] { movplay_now = true; },
            .completed = [this] { movcomp_ret = true; },
            .closed = [this] { onClosed(); },
        });
    }
    reward_video.load();
}

void libAdg::onClosed() {
    movplay_now = false;
    // The callback may change the screen; it is taken first so the next load starts clean.
    RewardDone act = std::move(movcomp_act);
    const bool rewarded = movcomp_ret;
    if (act) act(rewarded);
    RequestReward(false);
}

void libAdg::adRewardPlay(RewardDone comp_act) {
    if (!movsetup_ok || !reward_video.ready()) {
        if (comp_act) comp_act(false);
        return;
    }
    soundSink().StopBGM();
    movplay_now = false;
    // Cleared for each play, so a reward earned earlier cannot count for this one.
    movcomp_ret = false;
    movcomp_act = std::move(comp_act);
    reward_video.show(*object());
}

}  // namespace velandra
