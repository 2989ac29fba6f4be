// AnimatorSystem: runs the animators of one engine. It advances every live animator with the
// frame's scaled time in the Animation phase, and lets scenes and templates attach animators:
//   { "type": "animator", "controller": "button", "speed": 1 }
// Create it right after the engine (before the first scene that names an animator) and drop it
// before the engine; animators already live when it is made are picked up. Without a system,
// animators only move when advanced by hand.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/anim/AnimControllerLibrary.h"
#include "platform/core/Engine.h"

namespace velandra {

class Animator;
class World;

class AnimatorSystem {
public:
    explicit AnimatorSystem(Engine& engine);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    // The system running the animators of world, or nullptr.
    static AnimatorSystem* of(const World* world);

    AnimControllerLibrary& controllers() { return *library_; }
    // Advances every animator registered before the call, in the order they went live.
    void advance(float seconds);
    size_t count() const { return live_; }

private:
    friend class Animator;
    void add(Animator& a);
    void remove(Animator& a);

    Engine& engine_;
    std::shared_ptr<AnimControllerLibrary> library_;  // shared with the content loader
    std::vector<Animator*> animators_;                // null = removed during a pass
    size_t live_ = 0;
    bool advancing_ = false;
    HookId hook_;
};

}  // namespace velandra
