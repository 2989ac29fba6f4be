// adMovieReward: network B's rewarded video and its handlers.
#include "services/adMovieReward.h"

#include "platform/audio/SoundSink.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"

namespace velandra {

// Attaches the handlers and starts the first load; from then on the component keeps itself
// supplied. A loaded video sets movsetup_ok, playMovieR shows it, and the completed event only
// notes the reward, which reaches the caller when onClosed runs. Closing also requests the next
// video, while a failed load starts a countdown that update turns into another load.
void adMovieReward::movRewardInit() {
    movsetup_ok = false;
    movplay_now = false;
    movcomp_ret = false;
    movcomp_act = nullptr;
    utility_.setEvents({
        .loaded = [this] { movsetup_ok = true; },
        .failed =
            [this] {
                movsetup_ok = false;
                retry_in_ = RETRY_SECONDS;
            },
        .opened = [this] { movplay_now = true; },
        .completed = [this] { movcomp_ret = true; },
        .closed = [this] { onClosed(); },
    });
    utility_.load();
}

void adMovieReward::update() {
    if (retry_in_ >= 0) {
        const Engine* engine = world() ? world()->engine() : nullptr;
        // Unscaled time makes the delay independent of the game's time scale, and a paused engine
        // holds the countdown.
        if (engine && !engine->paused()) retry_in_ -= engine->time().unscaledDt;
        // The countdown is now negative and so no longer pending; another failure sets it to
        // RETRY_SECONDS again.
        if (retry_in_ < 0) utility_.load();
    }
    utility_.tick(*object());
}

void adMovieReward::onClosed() {
    movplay_now = false;
    // Cleared before the load below, so that a loaded event from it is not overwritten.
    movsetup_ok = false;
    RewardDone act = std::move(movcomp_act);
    const bool rewarded = movcomp_ret;
    utility_.load();
    if (act) act(rewarded);
}

bool adMovieReward::playMovieR(RewardDone comp_act) {
    if (!movsetup_ok || !utility_.ready()) {
        if (comp_act) comp_act(false);
        return false;
    }
    // Reached only once a video is ready, so a refused request leaves the music playing.
    soundSink().StopBGM();
    movplay_now = false;
    movcomp_ret = false;
    movcomp_act = std::move(comp_act);
    return utility_.show(*object());
}

}  // namespace velandra
