// libGame::waitAction: the game's delayed call, run by the current engine's tweens on real time.
#include "platform/tween/EngineTweens.h"
#include "toolkit/libGame.h"

namespace velandra {

Tween libGame::waitAction(float delay, std::function<void()> cb) {
    return tweens().delayedCall(delay, std::move(cb), true);
}

}  // namespace velandra
