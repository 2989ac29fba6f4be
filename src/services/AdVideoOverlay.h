// AdVideoOverlay: what the desktop's stand-in ad networks draw while a video plays - a panel
// over the whole screen with the seconds left and a close button, or, for a native video, a
// short clip in a given frame with no close button (the screen around it decides when it goes)
// - on a canvas of its own above the game and its fades.
#pragma once

#include "platform/core/ObjectId.h"
#include "toolkit/CRect.h"

namespace velandra {

class Object;

class AdVideoOverlay {
public:
    static constexpr const char* OBJ_ROOT = "ad_video";
    static constexpr const char* OBJ_CLOSE = "ad_close";
    static constexpr const char* OBJ_SECONDS = "ad_seconds";
    static constexpr const char* OBJ_CLIP = "ad_clip";
    // Above the screen change's cover (1000), so a change never hides a video.
    static constexpr int SORTING_ORDER = 2000;

    // Builds the overlay under host: full screen, or in frame when one is given. A frame is in
    // display coordinates as a native ad view takes them: reference units from the top-left
    // corner of the whole display, y down (on the 640 x 960 reference the same as layout
    // coordinates). An overlay already shown is replaced.
    void open(Object& host, const CRect* frame, int seconds);
    void close();
    bool shown() const;
    // played: 0 at the start, 1 at the end.
    void setProgress(float played, int secondsLeft);
    // A native video's last picture: the bar full, the clip at rest, no seconds.
    void showEnd();
    // Touch 0 went down on the close button this frame.
    bool closeTouched() const;

private:
    ObjectId root_;
    ObjectId seconds_;
    ObjectId progress_;
    ObjectId close_;
    ObjectId clip_;
    float clipTop_ = 0;
    float clipFall_ = 0;
    float clipSeconds_ = 0;
};

}  // namespace velandra
