// EngineTweens: the hook into the frame and the current-manager accessor.
#include "platform/tween/EngineTweens.h"

#include "platform/core/Context.h"
#include "platform/tween/ObjectTweens.h"

namespace velandra {

// Registers a Tween-phase hook that advances the manager, and makes this instance the context's
// current one until its destruction puts the previous one back.
EngineTweens::EngineTweens(Engine& engine)
    : engine_(engine), context_(context()), previous_(context_.tweens) {
    manager_.setTargetCheck(tweenTargetAlive);
    hook_ = engine_.addHook(FramePhase::Tween,
                            [this](const FrameTime& t) { manager_.update(t.dt, t.unscaledDt); });
    context_.tweens = this;
}

EngineTweens::~EngineTweens() {
    engine_.removeHook(hook_);
    // Skipped when another instance has since become current, so destruction out of order does not
    // displace it.
    if (context_.tweens == this) context_.tweens = previous_;
}

TweenManager& tweens() {
    static TweenManager idle;
    EngineTweens* current = context().tweens;
    return current ? current->manager() : idle;
}

}  // namespace velandra
