// Game: one run of the game over the platform pieces it is given - the engine with its
// animators, tweens and physics, the save store, clock, rng, input and mixer wired into the
// game's own context (installed while the game lives), boot, and the first scene. One runFrame()
// call is one frame; the desktop calls it from its loop, the headless driver from its script.
#pragma once

#include <memory>
#include <string>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Rng.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/tween/EngineTweens.h"
#include "shell/GameOptions.h"
#include "shell/canvasField.h"
#include "toolkit/ListSceneName.h"

namespace velandra {

class Input;
class Mixer;
class PrefStore;
class UtcClock;
class FileStore;
class JsonLinesAnalytics;
class LocalGameService;

// What the backend supplies; each must outlive the game. A null store opens the file store
// of the options' data folder, and with it the settings, analytics and game service kept there.
struct GamePlatform {
    UtcClock* clock = nullptr;
    Input* input = nullptr;
    Mixer* mixer = nullptr;
    PrefStore* store = nullptr;
};

class Game {
public:
    static constexpr const char* SPLASH_SCENE = ListSceneName::ccSplash;
    // The screen name while the splash scene is up, before the first state is reached.
    static constexpr const char* SPLASH_NAME = "SPLASH";

    Game(const GameOptions& options, const GamePlatform& platform);
    // The context before the game is back once everything of the game is gone.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Boot, then the splash scene. False, with startError() saying why, when the save is in use
    // by another copy or cannot be read (nothing is written then), or the splash scene cannot
    // be loaded.
    bool start();
    const std::string& startError() const { return startError_; }
    // What to say when the game ends while its last save failed; empty when it did not.
    std::string quitNotice() const;
    void runFrame();
    void setPaused(bool paused) { engine_.setPaused(paused); }
    // The options the game runs with; seed is the one in use, however it was chosen.
    const GameOptions& options() const { return options_; }

    Engine& engine() { return engine_; }
    const Engine& engine() const { return engine_; }
    PrefStore& store() { return *store_; }
    // The file store when the game opened one itself, else nullptr.
    FileStore* fileStore() { return fileStore_.get(); }
    const BootDisplay& display() const { return display_; }
    canvasField* field() const;
    // "SPLASH" on the splash screen, else the state machine's current state ("MAINMENU" ...).
    std::string screenName() const;
    // A screen change covers the display.
    bool changing() const;

private:
    // First, so that it is installed before anything of the game is made and outlives it all.
    ContextScope context_;
    GameOptions options_;
    GamePlatform platform_;
    std::unique_ptr<FileStore> fileStore_;
    // The desktop stand-ins of the platform services, kept in the data folder beside the save.
    std::unique_ptr<JsonLinesAnalytics> analytics_;
    std::unique_ptr<LocalGameService> gameService_;
    PrefStore* store_ = nullptr;
    SeededRng rng_;
    Engine engine_;
    AnimatorSystem animators_;
    EngineTweens tweens_;
    PhysicsSystem physics_;
    BootDisplay display_;
    std::string startError_;
};

}  // namespace velandra
