// AdVideoOverlay: what the desktop's stand-in ad networks draw while a video plays - a panel
// over the whole screen (or in a given frame, for a native video) with the seconds left and a
// close button, on a canvas of its own above the game and its fades.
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
    // Above the screen change's cover (1000), so a change never hides a video.
    static constexpr int SORTING_ORDER = 2000;

    // Builds the overlay under host: full screen, or in frame (layout coordinates, origin
    // top-left, y down) when one is given. An overlay already shown is replaced.
    void open(Object& host, const CRect* frame, int seconds);
    void close();
    bool shown() const;
    // played: 0 at the start, 1 at the end.
    void setProgress(float played, int secondsLeft);
    // Touch 0 went down on the close button this frame.
    bool closeTouched() const;

private:
    ObjectId root_;
    ObjectId seconds_;
    ObjectId progress_;
    ObjectId close_;
};

}  // namespace velandra
