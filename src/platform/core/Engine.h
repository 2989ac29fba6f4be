// Engine: one frame of the game per runFrame() call, a fixed 1/60 s step on one thread.
//
// A frame runs its phases in order: Input (the input layer samples touches and keys), Update
// (behaviours start and update, then the phase's hooks), Animation, Tween, Physics (the 2D
// world steps in its system's hook), Audio (sound fades), Late; then objects destroyed during the
// frame are freed and the frame is ready to draw - the backend draws after runFrame returns.
// Systems attach to phases through hooks, so the engine depends on none of them. Nothing may
// block inside a frame.
//
// Typical use:
//   Engine engine;                                     // content from VELANDRA_CONTENT_DIR
//   engine.content().registry().registerBehaviour<ccManagerMain>("ccManagerMain");
//   engine.addHook(FramePhase::Input, [&](const FrameTime&) { input.sample(); });
//   engine.loadScene("ccSplash");
//   for (;;) { engine.runFrame(); draw(engine.world()); }
// A renderer walks world().roots() (Object::walk with includeInactive = false) and reads the
// components of Visuals.h and Camera.h; Object::worldMatrix() places each object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentRef.h"
#include "platform/core/World.h"

namespace velandra {

class Content;
struct Context;
class Behaviour;
struct ContentError;

enum class FramePhase : uint8_t { Input, Update, Animation, Tween, Physics, Audio, Late, Count };

// Times of the frame being run (or of the last one, between frames).
struct FrameTime {
    uint64_t frame = 0;       // 1 for the first frame; 0 before any frame
    float dt = 0;             // scaled step: kStep * timeScale
    float unscaledDt = 0;     // kStep
    double time = 0;          // scaled seconds since the engine started
    double unscaledTime = 0;  // unscaled seconds since the engine started
    float timeScale = 1;
};

struct HookId {
    uint32_t value = 0;  // 0 is null
    explicit operator bool() const { return value != 0; }
};

class Engine {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    using Hook = std::function<void(const FrameTime&)>;

    // contentRoot: the folder with scenes/ and prefabs/ (defaults to the source content).
    explicit Engine(std::string contentRoot = VELANDRA_CONTENT_DIR);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The most recently constructed engine of the installed context still alive; nullptr when
    // there is none. For code without an object at hand (global finds, single instances).
    static Engine* current();

    World& world() { return *world_; }
    Content& content() { return *content_; }

    // --- the frame ---------------------------------------------------------------------------
    void runFrame();
    bool inFrame() const { return inFrame_; }
    // Hooks of one phase run in ascending order, then in the order added. A hook added during a
    // frame first runs in the next frame; a removed one never runs again.
    HookId addHook(FramePhase phase, Hook hook, int order = 0);
    void removeHook(HookId id);

    // --- time --------------------------------------------------------------------------------
    const FrameTime& time() const { return time_; }
    uint64_t frameCount() const { return time_.frame; }
    // Scales dt for tweens, animators and physics; unscaled time is unaffected. Clamped >= 0.
    void setTimeScale(float scale);
    float timeScale() const { return timeScale_; }

    // --- application pause -------------------------------------------------------------------
    // Reports a pause change to every behaviour (onPause) when it differs from the current one.
    // Frames keep running if the backend keeps calling runFrame.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // --- scenes ------------------------------------------------------------------------------
    // Loads content/scenes/<name>.json: the current scene's roots are destroyed (trees kept
    // across scenes stay), the new tree goes live and its controller, if any, is created with
    // its layout fields bound. On any content error nothing changes: the error is logged once
    // and returned through err when given. The new behaviours start in the next behaviour pass.
    bool loadScene(std::string_view name, ContentError* err = nullptr);
    const std::string& sceneName() const { return sceneName_; }
    // The current scene's controller, or nullptr (none named, or destroyed or being destroyed).
    Behaviour* sceneController() const;

private:
    struct HookEntry {
        uint32_t id;
        int order;
        Hook fn;
    };
    void runPhase(FramePhase phase);
    void mergePendingHooks();

    std::unique_ptr<World> world_;
    std::unique_ptr<Content> content_;
    std::vector<HookEntry> hooks_[size_t(FramePhase::Count)];
    std::vector<std::pair<FramePhase, HookEntry>> pendingHooks_;
    uint32_t nextHook_ = 1;
    FrameTime time_;
    float timeScale_ = 1;
    bool inFrame_ = false;
    bool paused_ = false;
    std::string sceneName_;
    ComponentRef<Behaviour> controller_;
    Context* context_ = nullptr;  // the one this engine is listed in
};

}  // namespace velandra
