// Engine: the frame's phases and hooks, time, pause reports and scene loads.
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Content.h"
#include "platform/core/Context.h"
#include "platform/core/JsonFieldBinder.h"
#include "platform/core/Log.h"

namespace velandra {

// Advances the game one fixed step at a time and swaps scenes. Each frame sets the clock, runs the
// phase hooks with the behaviour pass between Input and Update, then lets the world finish and
// applies hook changes. Hook lists keep their length during a frame: additions wait in a pending
// list and removals only empty the entry. A scene load builds the new objects and controller apart
// from the world, and replaces the old scene only after the content checks.
Engine::Engine(std::string contentRoot)
    : world_(std::make_unique<World>(this)),
      content_(std::make_unique<Content>(std::move(contentRoot))) {
    // Kept so the destructor leaves the list this engine joined, even if another context is
    // installed by then. That context must outlive the engine.
    context_ = &context();
    context_->engines.push_back(this);
}

Engine::~Engine() {
    auto& live = context_->engines;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // Members die in reverse declaration order, so without this reset content_ would go first.
    world_.reset();  // before content: nothing live may outlive the registry it came from
}

Engine* Engine::current() {
    const auto& live = context().engines;
    return live.empty() ? nullptr : live.back();
}

// --- the frame -----------------------------------------------------------------------------

void Engine::runFrame() {
    if (inFrame_) return;  // a frame never runs inside another
    inFrame_ = true;
    ++time_.frame;
    // Taken once per frame, so a scale set by a hook takes effect in the next one. At 0.5, dt is
    // 1/120 s while unscaledDt stays 1/60 s.
    time_.timeScale = timeScale_;
    time_.unscaledDt = kStep;
    time_.dt = kStep * timeScale_;
    // In double from the exact step, so that long runs do not drift.
    time_.unscaledTime = double(time_.frame) / 60.0;
    time_.time += timeScale_ / 60.0;

    runPhase(FramePhase::Input);
    world_->runBehaviours();
    runPhase(FramePhase::Update);
    runPhase(FramePhase::Animation);
    runPhase(FramePhase::Tween);
    runPhase(FramePhase::Physics);
    runPhase(FramePhase::Audio);
    runPhase(FramePhase::Late);

    world_->endFrame();
    // inFrame_ is still true here, so hooks added during endFrame were queued too and are merged
    // now.
    mergePendingHooks();
    inFrame_ = false;
}

void Engine::runPhase(FramePhase phase) {
    auto& list = hooks_[size_t(phase)];
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].fn) list[i].fn(time_);
}

HookId Engine::addHook(FramePhase phase, Hook hook, int order) {
    if (!hook || phase >= FramePhase::Count) return {};
    HookEntry e{nextHook_++, order, std::move(hook)};
    const HookId id{e.id};
    // Inserting right away could shift or reallocate the list that runPhase is walking.
    if (inFrame_) {
        pendingHooks_.emplace_back(phase, std::move(e));
    } else {
        auto& list = hooks_[size_t(phase)];
        // upper_bound lands after equal orders: adding order 0 to 0, 0, 5 inserts at index 2,
        // which keeps ties in the order added.
        auto at = std::upper_bound(list.begin(), list.end(), order,
                                   [](int o, const HookEntry& h) { return o < h.order; });
        list.insert(at, std::move(e));
    }
    return id;
}

void Engine::removeHook(HookId id) {
    if (!id) return;
    for (auto& list : hooks_) {
        for (auto& h : list) {
            // Cleared rather than erased: the phase may be iterating this list right now.
            if (h.id == id.value) h.fn = nullptr;
        }
    }
    std::erase_if(pendingHooks_, [&](auto& p) { return p.second.id == id.value; });
    if (!inFrame_) mergePendingHooks();
}

void Engine::mergePendingHooks() {
    for (auto& list : hooks_)
        std::erase_if(list, [](const HookEntry& h) { return !h.fn; });
    auto pending = std::move(pendingHooks_);
    pendingHooks_.clear();
    for (auto& [phase, e] : pending) {
        auto& list = hooks_[size_t(phase)];
        auto at = std::upper_bound(list.begin(), list.end(), e.order,
                                   [](int o, const HookEntry& h) { return o < h.order; });
        list.insert(at, std::move(e));
    }
}

// --- time and pause ------------------------------------------------------------------------

void Engine::setTimeScale(float scale) {
    // The comparison is false for NaN too, so NaN becomes 0 just as a negative scale does.
    timeScale_ = scale > 0 ? scale : 0;
}

void Engine::setPaused(bool paused) {
    if (paused == paused_) return;
    // Set before the broadcast, so a callback that asks paused() sees the new state.
    paused_ = paused;
    world_->broadcastPause(paused);
}

// --- scenes --------------------------------------------------------------------------------

Behaviour* Engine::sceneController() const {
    return controller_.get();
}

bool Engine::loadScene(std::string_view name, ContentError* errOut) {
    ContentError local;
    ContentError& err = errOut ? *errOut : local;
    err = {};
    auto failed = [&] {
        logError(err.describe());
        return false;
    };

    const SceneDesc* desc = content_->scene(name, err);
    if (!desc) return failed();

    // Everything is prepared detached, so a binding error leaves the current scene untouched.
    std::vector<std::unique_ptr<Object>> roots;
    // Cloning leaves the description's own roots in place for another load.
    for (const auto& r : desc->roots)
        roots.push_back(r->clone());
    std::unique_ptr<Behaviour> controller;
    Object* host = nullptr;
    if (!desc->controllerType.empty()) {
        controller = content_->registry().makeBehaviour(desc->controllerType);
        if (desc->controllerObject.empty()) {
            roots.push_back(Object::create(desc->controllerType));
            host = roots.back().get();
        } else {
            host = findPathIn(roots, desc->controllerObject);
        }
        ContentNode root(desc->doc, err);
        // Object paths resolve against the detached roots, not against the scene still running.
        JsonFieldBinder binder(root["controller"]["fields"], &roots);
        controller->declareFields(binder);
        binder.finish();
        if (!err.empty()) return failed();
    }

    world_->unloadScene();
    Behaviour* raw = controller.get();
    // Attached before adoption, so the controller enters the world together with its host. raw
    // still points to it after ownership moves.
    if (controller) host->addComponent(std::move(controller));
    for (auto& r : roots)
        world_->adopt(std::move(r));
    sceneName_ = std::string(name);
    controller_ = ComponentRef<Behaviour>(raw);
    return true;
}

}  // namespace velandra
