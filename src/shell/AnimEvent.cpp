// AnimEvent and cameraDat: the small companions of animated scenes.
#include "shell/AnimEvent.h"

#include "platform/core/Camera.h"
#include "platform/core/World.h"
#include "state/gmDat.h"
#include "toolkit/libGame.h"

namespace velandra {

// Turns a named animation event into a pack sound, and fits an orthographic camera to a narrow
// screen at start. An event passes through onAnimationEvent, which hands its integer to animSe;
// start gives the screen's ratio to sizeFactor and scales the camera by the answer.
void AnimEvent::animSe(int value) {
    static constexpr GMSE kReveal[] = {GMSE::pack_1normal, GMSE::pack_2rare, GMSE::pack_3sr,
                                       GMSE::pack_4ss,     GMSE::pack_5sss,  GMSE::pack_6secret};
    if (value == 0)
        gmDat::sePush(GMSE::pack_open1);
    else if (value >= 1 && value <= 6)
        gmDat::sePush(kReveal[value - 1]);
}

bool AnimEvent::onAnimationEvent(std::string_view function, const AnimEventArg& arg) {
    if (function != FUNC_ANIM_SE) return false;
    animSe(arg.intValue);
    return true;
}

float cameraDat::sizeFactor(float ratio) {
    constexpr float kReference = 2.0f / 3.0f;
    // A ratio of 0.5 gives (2/3) / 0.5 = 1.333; a ratio of zero or less, or one above 2:3, gives 1
    // and leaves the size alone.
    return ratio > 0 && ratio <= kReference ? kReference / ratio : 1.0f;
}

void cameraDat::start() {
    const float rate = libGame::screenRate();  // height / width
    Camera* cam = object()->get<Camera>();
    if (!cam) cam = world() ? world()->mainCamera() : nullptr;
    if (!cam || !(rate > 0)) return;
    // The size is multiplied in place, so a second call would widen the view again.
    cam->orthographicSize *= sizeFactor(1.0f / rate);
}

}  // namespace velandra
