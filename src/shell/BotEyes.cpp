// BotEyes: reading the screen for the bots.
#include "shell/BotEyes.h"

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "shell/Game.h"
#include "shell/ccAllManager.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/libAnim.h"

namespace velandra::bot {

const Object* shown(Game& game, const char* name) {
    const Object* o = game.engine().world().find(name);
    return o && o->activeInHierarchy() ? o : nullptr;
}

bool ready(Game& game, const char* name) {
    const Object* o = shown(game, name);
    if (!o) return false;
    const auto* a = o->get<Animator>();
    return !a || (libAnim::chkTag(o, ListAnimTag::BTN_WAIT) && !a->getBool("off"));
}

std::string tap(const char* name) {
    return std::string("tap @") + name;
}

std::string firstReady(Game& game, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (ready(game, n)) return tap(n);
    return {};
}

nlohmann::json screenFields(const Game& game) {
    nlohmann::json f = nlohmann::json::object();
    if (const auto* cc = dynamic_cast<const ccAllManager*>(game.engine().sceneController()))
        cc->dumpFields(f);
    return f;
}

}  // namespace velandra::bot
