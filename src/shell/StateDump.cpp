// StateDump: JSON lines for scripts, bots and tests.
#include "shell/StateDump.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "services/LeaderboardView.h"
#include "shell/Game.h"
#include "shell/GameDialogs.h"
#include "shell/ccAllManager.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "state/libSave.h"

namespace velandra {

namespace {

using Json = nlohmann::json;

// Walks the object depth first and calls itself for each child, so the result nests as the tree
// does. Positions are local, relative to the parent, and inactive objects are listed too. "anim"
// and "children" are left out when there is nothing to put in them, so a reader must treat both as
// optional.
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

// The results of the last purchase, as the opening and result screens read them.
Json purchaseJson() {
    // Three cards to a pack, with the pack count held to 0..10: 2 packs give 6 entries, 12 are cut
    // to 30, and a negative count gives none.
    const size_t cards = size_t(std::clamp(gmDat::get_pack_num, 0, 10)) * 3;
    auto first = [cards](const auto& a) {
        // The smaller of the two lengths keeps the end iterator inside an array shorter than the
        // card count.
        return Json(std::vector<int>(a.begin(), a.begin() + long(std::min(cards, a.size()))));
    };
    return {{"pack_no", gmDat::get_pack_no},
            {"pack_num", gmDat::get_pack_num},
            {"card_num", first(gmDat::get_card_num)},
            {"card_rare", first(gmDat::get_card_rare)},
            {"card_sortnum", first(gmDat::get_card_sortnum)},
            {"card_havenum", first(gmDat::get_card_havenum)},
            {"amari_card", gmDat::get_amari_card},
            {"amari_stone", gmDat::get_amari_stone}};
}

}  // namespace

std::string dumpState(const Game& game) {
    // Null when the game has no field; the "before" key is then left out further down.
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
    const libSave::SaveStatus& save = libSave::saveStatus();
    j["save"] = {{"ok", save.ok}, {"error", save.error}, {"failures", save.failures}};
    // stateName gives null for a state without a row in its table, and the key is dropped then
    // too.
    if (const char* before = f ? canvasField::stateName(f->bef_state) : nullptr)
        j["before"] = before;
    if (const auto* cc = dynamic_cast<const ccAllManager*>(game.engine().sceneController())) {
        Json fields = Json::object();
        cc->dumpFields(fields);
        j["fields"] = std::move(fields);
    }
    // A pack count of 0 means no purchase to report, so the key itself tells a reader whether
    // there is one.
    if (gmDat::get_pack_num > 0) j["purchase"] = purchaseJson();
    if (const GameDialogs* d = libSingle<GameDialogs>::Find();
        d && d->shownKind() != GameDialogs::Kind::none)
        j["dialog"] = {{"kind", GameDialogs::kindName(d->shownKind())}, {"text", d->shownText()}};
    if (const LeaderboardView* v = libSingle<LeaderboardView>::Find(); v && v->shown()) {
        Json rows = Json::array();
        // A board without a score gets a null "best", which keeps it apart from a real score of 0.
        for (const LeaderboardView::Row& r : v->rows())
            rows.push_back(
                {{"board", r.id}, {"best", r.scored ? Json(r.best) : Json()}, {"rank", r.rank}});
        j["leaderboards"] = std::move(rows);
    }
    // Indent -1 keeps everything on one line, as RunRecorder needs for its "expect state" lines.
    // The replace handler puts U+FFFD where a string is not valid UTF-8; the default handler would
    // throw.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The position in the array is the slot number, so no slot may be skipped, not even a zero one.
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
        // Set here and not in objectJson, so only roots carry it.
        j["kept"] = r->keptAcrossScenes();
        roots.push_back(std::move(j));
    }
    const Engine* e = world.engine();
    return Json{{"scene", e ? e->sceneName() : ""}, {"roots", std::move(roots)}}.dump();
}

}  // namespace velandra
