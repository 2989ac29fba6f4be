// AdStandIn: the desktop's and the headless driver's stand-in for an ad network's video kit.
// A load is answered after a short delay - loaded when the network is reachable, failed when
// it is not - and a video plays as an in-game overlay counting down; the reward is earned only
// when the countdown ends, and closing it early earns nothing. --ads fail makes every load
// fail and --ads never leaves every load unanswered.
#pragma once

#include <functional>

#include "services/AdVideoOverlay.h"

namespace velandra {

class Object;

enum class AdFill { ok, fail, never };

// How the stand-in networks answer loads for this process (set from --ads).
void setAdFill(AdFill fill);
AdFill adFill();

class AdStandIn {
public:
    static constexpr float LOAD_SECONDS = 1.5f;
    static constexpr float VIDEO_SECONDS = 15.0f;
    // A native video is a short clip.
    static constexpr float NATIVE_VIDEO_SECONDS = 10.0f;

    // The kit's reports, in the order they come: loaded or failed for a load; opened, then
    // completed when the countdown ends, then closed when the video leaves the screen (by the
    // countdown or by the close button).
    struct Events {
        std::function<void()> loaded;
        std::function<void()> failed;
        std::function<void()> opened;
        std::function<void()> completed;
        std::function<void()> closed;
    };

    void setEvents(Events ev) { events_ = std::move(ev); }
    // A native video may be played again once loaded; a rewarded video is used up by playing.
    // A native video's view also stays on its last picture after the end, until it is hidden,
    // loaded anew or played again.
    void setReplayable(bool on) { replayable_ = on; }
    void setVideoSeconds(float s) { videoSeconds_ = s; }

    // Starts a load; a video loaded before is dropped.
    void load();
    bool ready() const { return phase_ == Phase::ready; }
    bool playing() const { return phase_ == Phase::playing; }
    // Shows the loaded video under host, over the whole screen or in frame; false without one.
    bool show(Object& host, const CRect* frame = nullptr);
    // Takes a playing video (or a native video's last picture) off the screen without any
    // report.
    void hide();
    // Advances the load and the countdown by the frame's real step (nothing while the game is
    // paused) and reads the close button.
    void tick(Object& host);

private:
    enum class Phase { idle, loading, ready, playing };
    void finish(bool completed);
    static void report(const std::function<void()>& fn) {
        if (fn) fn();
    }

    Phase phase_ = Phase::idle;
    double elapsed_ = 0;
    bool replayable_ = false;
    float videoSeconds_ = VIDEO_SECONDS;
    Events events_;
    AdVideoOverlay overlay_;
};

}  // namespace velandra
