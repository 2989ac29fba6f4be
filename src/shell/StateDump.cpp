// StateDump: JSON lines for scripts, bots and tests.
#include "shell/StateDump.h"

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "shell/Game.h"
#include "state/gmDat.h"

namespace velandra {

namespace {

using Json = nlohmann::json;

Json objectJson(const Object& o) {
    const Vec3 p = o.localPosition();
    Json j = {{"name", o.name()}, {"active", o.activeSelf()}, {"pos", {p.x, p.y, p.z}}};
    if (const auto* a = o.get<Animator>()) {
        const AnimStateInfo s = a->stateInfo();
        j["anim"] = {{"state", s.name}, {"tag", s.tag}};
    }
    if (o.childCount() > 0) {
        Json children = Json::array();
        for (const auto& c : o.children())
            children.push_back(objectJson(*c));
        j["children"] = std::move(children);
    }
    return j;
}

}  // namespace

std::string dumpState(const Game& game) {
    const canvasField* f = game.field();
    Json j = {
        {"frame", game.engine().frameCount()},
        {"screen", game.screenName()},
        {"scene", game.engine().sceneName()},
        {"changing", game.changing()},
        {"money", gmDat::otherdGet(gmDat::OTHERD_MY_MONEY)},
        {"money_shown", gmDat::pmoneyPtNow()},
        {"gauge", gmDat::otherdGet(gmDat::OTHERD_STORM_NOW)},
        {"gauge_max", gmDat::otherdGet(gmDat::OTHERD_STORM_MAX)},
        {"pending_save", gmDat::next_save_flg},
        {"reward_network", gmDat::reward_alt_flg ? "B" : "A"},
        {"seed", game.options().seed},
    };
    if (const char* before = f ? canvasField::stateName(f->bef_state) : nullptr)
        j["before"] = before;
    return j.dump();
}

std::string dumpSlots() {
    Json slots = Json::array();
    for (int i = 0; i < gmDat::OTHERD_MAX; ++i)
        slots.push_back(gmDat::otherdGet(i));
    return Json{{"slots", std::move(slots)}}.dump();
}

std::string dumpTree(const World& world) {
    Json roots = Json::array();
    for (const auto& r : world.roots()) {
        Json j = objectJson(*r);
        j["kept"] = r->keptAcrossScenes();
        roots.push_back(std::move(j));
    }
    const Engine* e = world.engine();
    return Json{{"scene", e ? e->sceneName() : ""}, {"roots", std::move(roots)}}.dump();
}

}  // namespace velandra
