// AdStandIn: the load delay, the countdown and the two ways a video ends.
#include "services/AdStandIn.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "toolkit/libGame.h"

namespace velandra {

namespace {
// Plays out an advert's life as a state machine that tick advances: load starts the wait, a
// successful answer makes the video ready, show starts the countdown, and finish ends it. The
// setting here is shared by all instances and is read when a load is due, so changing it also
// affects loads already waiting.
AdFill g_fill = AdFill::ok;
}  // namespace

void setAdFill(AdFill fill) {
    g_fill = fill;
}

AdFill adFill() {
    return g_fill;
}

void AdStandIn::load() {
    // Must come before the phase is set: for a playing video hide writes the phase itself.
    hide();
    phase_ = Phase::loading;
    elapsed_ = 0;
}

bool AdStandIn::show(Object& host, const CRect* frame) {
    if (phase_ != Phase::ready) return false;
    phase_ = Phase::playing;
    elapsed_ = 0;
    overlay_.open(host, frame, int(std::ceil(videoSeconds_)));
    report(events_.opened);
    return true;
}

// The overlay closes in every phase, since a replayable video's last picture remains while the
// phase is already ready.
void AdStandIn::hide() {
    overlay_.close();
    if (phase_ != Phase::playing) return;
    phase_ = replayable_ ? Phase::ready : Phase::idle;
}

void AdStandIn::finish(bool completed) {
    if (replayable_ && completed)
        overlay_.showEnd();
    else
        overlay_.close();
    // Set before the reports: a handler that calls load would otherwise have its loading phase
    // overwritten.
    phase_ = replayable_ ? Phase::ready : Phase::idle;
    // The reports may start the next load at once.
    if (completed) report(events_.completed);
    report(events_.closed);
}

void AdStandIn::tick(Object& host) {
    World* w = host.world();
    Engine* engine = w ? w->engine() : nullptr;
    if (!engine || engine->paused()) return;
    const float dt = engine->time().unscaledDt;
    switch (phase_) {
        case Phase::loading:
            elapsed_ += dt;
            // With never, the phase stays loading and no report is sent.
            if (g_fill == AdFill::never || elapsed_ < LOAD_SECONDS) return;
            if (g_fill == AdFill::ok && libGame::networkOk()) {
                phase_ = Phase::ready;
                report(events_.loaded);
            } else {
                phase_ = Phase::idle;
                report(events_.failed);
            }
            return;
        case Phase::playing:
            elapsed_ += dt;
            if (elapsed_ >= videoSeconds_) {
                finish(true);
            } else if (overlay_.closeTouched()) {
                finish(false);
            } else {
                overlay_.setProgress(float(elapsed_ / videoSeconds_),
                                     int(std::ceil(videoSeconds_ - elapsed_)));
            }
            return;
        case Phase::idle:
        case Phase::ready:
            return;
    }
}

}  // namespace velandra
