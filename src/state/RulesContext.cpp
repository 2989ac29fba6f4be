// RulesContext: the installed context and the process defaults behind its null pointers.
#include "state/RulesContext.h"

#include <optional>

#include "platform/core/Rng.h"
#include "platform/store/MemoryStore.h"
#include "toolkit/libGame.h"

namespace velandra {

namespace {

struct Defaults {
    RulesContext context;
    MemoryStore store;
    SeededRng rng{1};
};

// Built on first use, so that nothing depends on the order of static initialisation.
std::optional<Defaults>& defaults() {
    static std::optional<Defaults> d(std::in_place);
    return d;
}

RulesContext*& current() {
    static RulesContext* c = nullptr;
    return c;
}

}  // namespace

RulesContext& rulesContext() {
    RulesContext* c = current();
    return c ? *c : defaults()->context;
}

RulesContext* installRulesContext(RulesContext* c) {
    RulesContext* before = &rulesContext();
    current() = c;
    return before;
}

void resetRulesContext() {
    defaults().emplace();
    current() = nullptr;
    libGame::resetGmdisp();
}

PrefStore& defaultStore() {
    return defaults()->store;
}

Rng& defaultRng() {
    return defaults()->rng;
}

}  // namespace velandra
