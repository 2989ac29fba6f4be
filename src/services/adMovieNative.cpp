// adMovieNative: network B's native video and its handlers.
#include "services/adMovieNative.h"

namespace velandra {

// Plays a native video inside a rectangle and reports how it ended, by turning the events of
// utility_ into flags and a callback. nativeInit() attaches the handlers and starts the first
// load; playMovieN() stores the callback, which the completed or closed handler then calls.
void adMovieNative::nativeInit() {
    nativecomp_act = nullptr;
    nativeplay_now = false;
    nativecomp_ret = false;
    nativesetup_ok = false;
    utility_.setReplayable(true);
    utility_.setVideoSeconds(AdStandIn::NATIVE_VIDEO_SECONDS);
    utility_.setEvents({
        .loaded =
            [this] {
                nativecomp_ret = false;
                nativesetup_ok = true;
            },
        .failed = [this] { nativesetup_ok = false; },
        .opened =
            [this] {
                nativeplay_now = true;
                nativecomp_ret = false;
            },
        .completed =
            [this] {
                nativeplay_now = false;
                nativecomp_ret = true;
                if (nativecomp_act) nativecomp_act(true, true);
            },
        .closed = [this] { onClosed(); },
    });
    utility_.load();
}

// Completion clears nativeplay_now first, so the close that follows a full play reports nothing
// more.
void adMovieNative::onClosed() {
    // Closed before its end: the player is told, as for a rewarded video, that it did not
    // play through.
    if (!nativeplay_now) return;
    nativeplay_now = false;
    nativecomp_ret = false;
    if (nativecomp_act) nativecomp_act(false, true);
}

bool adMovieNative::playMovieN(const CRect& rect, NativeDone comp_act) {
    if (!nativesetup_ok || !utility_.ready()) {
        if (comp_act) comp_act(false, false);
        return false;
    }
    nativeplay_now = false;
    nativecomp_ret = false;
    nativecomp_act = std::move(comp_act);
    return utility_.show(*object(), &rect);
}

void adMovieNative::reloadNative() {
    // playMovieN() refuses from here until the loaded handler sets this flag again.
    nativesetup_ok = false;
    nativeplay_now = false;
    utility_.load();
}

void adMovieNative::delNative() {
    utility_.hide();
    // With the flag cleared, a close event arriving later does not reach the callback.
    nativeplay_now = false;
}

}  // namespace velandra
