// AnimatorSystem: the frame hook, the list of live animators and the "animator" content key.
#include "platform/anim/AnimatorSystem.h"

#include <algorithm>
#include <utility>

#include "platform/anim/Animator.h"
#include "platform/core/Content.h"
#include "platform/core/WorldSystems.h"

namespace velandra {

namespace {

// Connects animators to the engine: content nodes are checked and turned into Animator components,
// and a frame hook advances the registered ones. Registration is two-sided, with the list holding
// raw pointers and each animator pointing back through system_; add, remove and the destructor
// keep both sides in step. Removal during a pass only blanks a slot, and the list is compacted
// when the pass ends.
bool loadAnimator(AnimControllerLibrary& library, Object& target, const ContentNode& node) {
    if (!node.onlyKeys({"type", "controller", "speed"})) return false;
    std::string name;
    float speed = 1;
    if (!node.require("controller", name) || !node.read("speed", speed)) return false;
    // Written as a negated comparison so that NaN is refused along with negative numbers.
    if (!(speed >= 0)) return node["speed"].fail("the speed must not be negative");
    ContentError err;
    auto controller = library.get(name, err);
    if (!controller)
        return node["controller"].fail("controller \"" + name + "\": " + err.describe());
    target.add<Animator>(std::move(controller))->setSpeed(speed);
    return true;
}

}  // namespace

AnimatorSystem::AnimatorSystem(Engine& engine)
    : engine_(engine), library_(std::make_shared<AnimControllerLibrary>(engine.content().root())) {
    WorldSystems<AnimatorSystem>::enter(&engine.world(), this);
    // The callback captures the shared library rather than this, so it does not depend on the
    // system's lifetime.
    engine.content().registry().registerComponent(
        "animator", [library = library_](Object& target, const ContentNode& node) {
            return loadAnimator(*library, target, node);
        });
    hook_ = engine.addHook(FramePhase::Animation, [this](const FrameTime& t) { advance(t.dt); });
    // Animators that went live before the system existed.
    for (const auto& root : engine.world().roots())
        root->walk([this](Object& o) {
            // Comparing type keys makes the static_cast valid. An animator that is already
            // registered is ignored by add.
            for (const auto& c : o.components())
                if (c->typeKey() == typeKeyOf<Animator>() && !c->removed())
                    add(static_cast<Animator&>(*c));
        });
}

AnimatorSystem::~AnimatorSystem() {
    engine_.removeHook(hook_);
    // Clearing the back pointer keeps an animator that outlives the system from calling remove on
    // it.
    for (Animator* a : animators_)
        if (a) a->system_ = nullptr;
    WorldSystems<AnimatorSystem>::leave(this);
}

AnimatorSystem* AnimatorSystem::of(const World* world) {
    return WorldSystems<AnimatorSystem>::of(world);
}

void AnimatorSystem::advance(float seconds) {
    // A receiver may call back into advance during the pass; a nested pass would play animators
    // twice and compact the list under the outer loop.
    if (advancing_) return;
    advancing_ = true;
    // Animators that go live during the pass (made by an event receiver) first play next frame.
    const size_t n = animators_.size();
    // Access is by index because add may grow the vector during the pass.
    for (size_t i = 0; i < n; ++i)
        if (Animator* a = animators_[i]) a->frame(seconds);
    advancing_ = false;
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
}

void AnimatorSystem::add(Animator& a) {
    if (a.system_ == this) return;
    a.system_ = this;
    animators_.push_back(&a);
    ++live_;
}

void AnimatorSystem::remove(Animator& a) {
    if (a.system_ != this) return;
    a.system_ = nullptr;
    auto it = std::find(animators_.begin(), animators_.end(), &a);
    if (it == animators_.end()) return;
    --live_;
    // Erasing during a pass would shift later animators down and make the loop skip one. An
    // animator removed and added again in the same pass gets a new slot at the end.
    if (advancing_)
        *it = nullptr;
    else
        animators_.erase(it);
}

}  // namespace velandra
