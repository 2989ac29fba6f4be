// BotEyes: reading the screen for the bots.
#include "shell/BotEyes.h"

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "services/AdVideoOverlay.h"
#include "shell/Game.h"
#include "shell/ccAllManager.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/libAnim.h"

namespace velandra::bot {

const Object* shown(Game& game, const char* name) {
    const Object* o = game.engine().world().find(name);
    return o && o->activeInHierarchy() ? o : nullptr;
}

namespace {

// Not an animated button, or one that waits for a press and is not "off".
bool waitsForPress(const Object& o) {
    const auto* a = o.get<Animator>();
    return !a || (libAnim::chkTag(&o, ListAnimTag::BTN_WAIT) && !a->getBool("off"));
}

}  // namespace

bool takesPress(const Object& o) {
    return o.get<Collider2D>() && waitsForPress(o);
}

bool ready(Game& game, const char* name) {
    // A named button is tapped at its place, whatever touch area its screen gives it.
    const Object* o = shown(game, name);
    return o && waitsForPress(*o);
}

std::vector<const Object*> pressable(Game& game) {
    std::vector<const Object*> out;
    for (const auto& root : game.engine().world().roots())
        root->walk(
            [&](Object& o) {
                if (takesPress(o)) out.push_back(&o);
            },
            false);
    return out;
}

std::string tap(const char* name) {
    return std::string("tap @") + name;
}

std::string firstReady(Game& game, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (ready(game, n)) return tap(n);
    return {};
}

std::string rewardVideo(Game& game, int& looks) {
    if (shown(game, AdVideoOverlay::OBJ_CLOSE)) {
        looks = 0;  // the video plays: it is watched to its end
        return {};
    }
    if (ready(game, "btn_reward_show")) return tap("btn_reward_show");
    // No video comes (offline, or none to show): the player gives up after a while.
    return ++looks < VIDEO_PATIENCE ? std::string() : firstReady(game, {"btn_reward_back"});
}

nlohmann::json screenFields(const Game& game) {
    nlohmann::json f = nlohmann::json::object();
    if (const auto* cc = dynamic_cast<const ccAllManager*>(game.engine().sceneController()))
        cc->dumpFields(f);
    return f;
}

}  // namespace velandra::bot
