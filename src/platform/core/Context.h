// Context: every "current one" of a run in one place - the services the platform installed, the
// live engines and their tweens, the single-instance components found so far, the ranking system
// in service, the rules' part, and the process's caches. Every static facade (input(), mixer(),
// tweens(), Engine::current(), libSingle<T>, libSave::..., libGame::...) finds its object here.
// A Game installs its own for its lifetime; tests reset the process default before each test.
#pragma once

#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentRef.h"
#include "platform/services/Settings.h"
#include "state/RulesContext.h"

namespace velandra {

class Analytics;
class Browser;
class Dialogs;
class Engine;
class EngineTweens;
class GameService;
class Input;
class LogSink;
class Mixer;
class ScreenCapture;
class ShareSheet;
class rankingSystem;

struct Context {
    // The rules' part while this context is installed by a scope; with none installed the rules
    // use their own default.
    RulesContext rules;

    // Installed services; null stands for each one's idle default.
    Input* input = nullptr;
    Mixer* mixer = nullptr;
    Analytics* analytics = nullptr;
    GameService* gameService = nullptr;
    Browser* browser = nullptr;
    Dialogs* dialogs = nullptr;
    ScreenCapture* capture = nullptr;
    ShareSheet* share = nullptr;
    LogSink* log = nullptr;
    Settings settings;
    std::string bakedDir;  // empty: the build's baked folder

    // What the run made: its live engines (the last one is current), the tween manager the
    // toolkit's helpers reach, the ranking system in service, and libSingle's finds by type.
    std::vector<Engine*> engines;
    EngineTweens* tweens = nullptr;
    rankingSystem* ranking = nullptr;
    std::unordered_map<std::type_index, ComponentRef<Component>> singles;

    // Caches: the baked files already complained about.
    std::set<std::string> bakedWarned;
};

// The installed context, or the process default.
Context& context();

// Installs a context for its lifetime; when it goes, the one before is back. The new context
// starts with the services and the rules' part of the one before (what the backend installed
// stays visible) and none of its engines, tweens, ranking system or single instances.
class ContextScope {
public:
    ContextScope();
    ~ContextScope();
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

    Context& get() { return context_; }

private:
    Context context_;
};

// Everything process-wide back to its start: the default context and the rules' default to
// their defaults, their caches emptied. Scopes still alive stay installed.
void resetContext();

}  // namespace velandra
