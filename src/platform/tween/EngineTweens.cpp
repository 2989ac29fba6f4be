// EngineTweens: the hook into the frame and the current-manager accessor.
#include "platform/tween/EngineTweens.h"

#include "platform/tween/ObjectTweens.h"

namespace velandra {

namespace {
EngineTweens* gCurrent = nullptr;
}  // namespace

EngineTweens::EngineTweens(Engine& engine) : engine_(engine), previous_(gCurrent) {
    manager_.setTargetCheck(tweenTargetAlive);
    hook_ = engine_.addHook(FramePhase::Tween,
                            [this](const FrameTime& t) { manager_.update(t.dt, t.unscaledDt); });
    gCurrent = this;
}

EngineTweens::~EngineTweens() {
    engine_.removeHook(hook_);
    if (gCurrent == this) gCurrent = previous_;
}

TweenManager& tweens() {
    static TweenManager idle;
    return gCurrent ? gCurrent->manager() : idle;
}

}  // namespace velandra
