// EngineTweens: the tween manager of an engine, advanced in the engine's Tween phase with the
// frame's scaled and real step; objects are its targets. tweens() reaches it from code that
// has no engine at hand (the toolkit's tween helpers, delayed calls).
#pragma once

#include "platform/core/Engine.h"
#include "platform/tween/TweenManager.h"

namespace velandra {

struct Context;

class EngineTweens {
public:
    // Hooks into the engine and becomes the current one of the installed context; the engine
    // and the context must outlive it.
    explicit EngineTweens(Engine& engine);
    ~EngineTweens();
    EngineTweens(const EngineTweens&) = delete;
    EngineTweens& operator=(const EngineTweens&) = delete;

    TweenManager& manager() { return manager_; }

private:
    Engine& engine_;
    TweenManager manager_;
    HookId hook_;
    Context& context_;        // the one this is current in
    EngineTweens* previous_;  // the current one before this, restored when this one goes
};

// The current engine's tween manager; with none, an idle manager that nothing advances.
TweenManager& tweens();

}  // namespace velandra
