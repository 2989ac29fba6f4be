// canvasField: the change sequence, the overlay and shared content, and the video routing.
#include "shell/canvasField.h"

#include "cards/cardInfo.h"
#include "platform/audio/SoundSink.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Visuals.h"
#include "platform/tween/EngineTweens.h"
#include "platform/tween/ObjectTweens.h"
#include "shell/ccAllManager.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/Data_card_material.h"
#include "toolkit/ListAudio.h"
#include "toolkit/ListResFile.h"
#include "toolkit/ListSceneName.h"

namespace velandra {

namespace {

using GSTATE = canvasField::GSTATE;

// Ties a state to the name used in dumps and logs and to the scene that shows it; the lookups
// below all read this one table.
struct StateRow {
    GSTATE state;
    const char* name;
    const char* scene;
};

// The first row doubles as the fallback of sceneOf, so MAINMENU has to stay at the top. The order
// of the others does not matter, since rows are found by comparing and not by index.
constexpr StateRow kStates[] = {
    {GSTATE::MAINMENU, "MAINMENU", ListSceneName::ccMainMenu},
    {GSTATE::GET_PACKSELE, "GET_PACKSELE", ListSceneName::ccGet1_BuySele},
    {GSTATE::GET_CARDPIC, "GET_CARDPIC", ListSceneName::ccGet2_CardGet},
    {GSTATE::GET_RESULT, "GET_RESULT", ListSceneName::ccGet3_BuyResult},
    {GSTATE::GET_MOVPACK, "GET_MOVPACK", ListSceneName::ccGet6_Reward},
    {GSTATE::GET_EXCHANGE, "GET_EXCHANGE", ListSceneName::ccGet4_Exchange},
    {GSTATE::GET_NEWPACK, "GET_NEWPACK", ListSceneName::ccGet5_Newpack},
    {GSTATE::LIST_PACKSELE, "LIST_PACKSELE", ListSceneName::ccList1_PackSele},
    {GSTATE::LIST_PACKCARD, "LIST_PACKCARD", ListSceneName::ccList2_PackCard},
    {GSTATE::LIST_CARDONLY, "LIST_CARDONLY", ListSceneName::ccList3_CardOnly},
    {GSTATE::ACHIEVE, "ACHIEVE", ListSceneName::ccAchieve},
    {GSTATE::IMAGELITE, "IMAGELITE", ListSceneName::ccStone},
    {GSTATE::OPTION, "OPTION", ListSceneName::ccOption},
    {GSTATE::MNG_MENU, "MNG_MENU", ListSceneName::ccMinigMenu},
    {GSTATE::MNG_HIGHLOW, "MNG_HIGHLOW", ListSceneName::ccMinigHighlow},
};

const StateRow* rowOf(GSTATE st) {
    for (const StateRow& r : kStates)
        if (r.state == st) return &r;
    return nullptr;
}

}  // namespace

// A state without a row gets the first row's scene, so the result is never null; stateName, by
// contrast, returns null for the same state.
const char* canvasField::sceneOf(GSTATE st) {
    const StateRow* r = rowOf(st);
    return r ? r->scene : kStates[0].scene;
}

const char* canvasField::stateName(GSTATE st) {
    const StateRow* r = rowOf(st);
    return r ? r->name : nullptr;
}

// The whole name must match, case included. On false, out keeps the value it had.
bool canvasField::stateFromName(std::string_view name, GSTATE& out) {
    for (const StateRow& r : kStates) {
        if (name == r.name) {
            out = r.state;
            return true;
        }
    }
    return false;
}

// Every state not singled out here plays the menu music, a newly added one included.
const char* canvasField::bgmOf(GSTATE st) {
    if (st == GSTATE::GET_CARDPIC) return ListAudio::BGM_BGM_PACKOPEN;
    if (st == GSTATE::MNG_HIGHLOW) return ListAudio::BGM_BGM_MINIGAME;
    return ListAudio::BGM_BGM_MENU;
}

// When the claim is refused, only this component is taken off; its object stays.
void canvasField::start() {
    if (!libSingle<canvasField>::claim(*this)) object()->remove(this);
}

// --- overlay and shared content ----------------------------------------------------------------

Object* canvasField::loadScriptSet() {
    World* w = world();
    Engine* engine = w ? w->engine() : nullptr;
    if (!engine) return nullptr;
    // Each call builds another set under this object. PushStart needs one, and rewardAltChg may
    // ask for one more, so callers keep the ids of the children they want and don't search by the
    // set's name.
    Object* set = engine->content().instantiate(*w, ListResFile::TEMPLATE_APP_SCRIPT_SET, object());
    if (set) set->setName(OBJ_APP_SCP_SET);
    return set;
}

// Builds the overlay that chgState depends on: the canvas first, then the cover under it, then the
// script set. A call without an engine, or after pushStarted() has become true, does nothing.
void canvasField::PushStart() {
    World* w = world();
    Engine* engine = w ? w->engine() : nullptr;
    if (!engine || pushStarted()) return;
    object()->setName(OBJ_SELF);

    Object* display = w->create(OBJ_DISPLAY_CANVAS, object());
    display->setSize({640, 960});
    auto* canvas = display->add<Canvas>();
    canvas->referenceSize = {640, 960};
    canvas->sortingOrder = DISPLAY_SORTING_ORDER;
    canvas->receivesTouches = true;
    nowCanvas_ = display->id();

    // If the cover cannot be built, fadeBg_ stays unset: setCover then does nothing, and chgState
    // waits for as long as the fades would have taken.
    if (Object* cover =
            engine->content().instantiate(*w, ListResFile::TEMPLATE_DISPLAYFADE_SIMPLE, display)) {
        cover->setName(OBJ_FADE_BG);
        // setCover sets its opacity through this group, so a template that lacks one is given it
        // here.
        if (!cover->get<OpacityGroup>()) cover->add<OpacityGroup>();
        cover->setActive(false);
        fadeBg_ = cover->id();
    }

    if (Object* set = loadScriptSet()) {
        if (Object* m = set->findChild(OBJ_CARD_MATERIAL)) material_ = m->id();
        Object* reward = set->findChild(OBJ_MOVIE_REWARD);
        // The B reward object is noted only if the flag is already on; otherwise movr_ stays unset
        // until rewardAltChg fills it.
        if (gmDat::reward_alt_flg && reward) movr_ = reward->id();
        if (Object* native = set->findChild(OBJ_MOVIE_NATIVE)) movn_ = native->id();
    }
}

// The opacity is set before the cover is activated, so it does not appear for a moment with the
// value left from last time.
void canvasField::setCover(bool shown, float alpha) {
    Object* cover = fadeBg_.get();
    if (!cover) return;
    if (auto* g = cover->get<OpacityGroup>()) g->setAlpha(alpha);
    cover->setActive(shown);
}

// --- the change ---------------------------------------------------------------------------------

void canvasField::chgState(GSTATE n_st, std::function<void()> dark_cb) {
    // Nothing has been changed yet at this point or at the next check, so a refused request leaves
    // the states as they were, and its dark_cb is not run.
    if (!pushStarted()) {
        logError("canvasField: a screen change was requested before the overlay was built");
        return;
    }
    // There is one set of state fields and one sequence, so a second change would overwrite what
    // the running one still needs. finishStep opens the way again.
    if (now_fade_inout) {
        logError("canvasField: a screen change was requested while another one runs");
        return;
    }
    // A request for the pack selection goes to the new-pack screen instead when the check reports
    // a pack. This comes before next_state is set, so the scene, sprites and music all follow the
    // diverted state.
    if (n_st == GSTATE::GET_PACKSELE && cardInfo::packOpen_AllChk() != cardInfo::GCPACK::NO)
        n_st = GSTATE::GET_NEWPACK;
    // Kept so that darkStep can undo the change. With bef A and now B, a request for C gives
    // fallback A, bef B, next C; if C cannot load, bef goes back to A and now is still B.
    fallback_bef_ = bef_state;
    bef_state = now_state;
    next_state = n_st;
    now_fade_inout = true;
    setCover(true, 0);
    expectNextScreen();

    TweenManager& m = tweens();
    Object* cover = fadeBg_.get();
    Tween seq = m.sequence();
    // Wait, darken, then load, save and music with a short wait around each, then uncover and
    // finish. Without a cover, plain intervals of the same length keep the timing.
    seq.appendInterval(FADE_WAIT_BEFORE);
    if (cover)
        seq.append(tweenOpacity(m, *cover, 1, FADE_COVER));
    else
        seq.appendInterval(FADE_COVER);
    seq.appendInterval(FADE_STEP_WAIT);
    // The callback is moved into the closure because it runs long after chgState has returned.
    // This step must come before the other two: saveStep then stores what the callback changed,
    // and musicStep reads the now_state settled here.
    seq.appendCallback([this, cb = std::move(dark_cb)] { darkStep(cb); });
    seq.appendInterval(FADE_STEP_WAIT);
    seq.appendCallback([this] { saveStep(); });
    seq.appendInterval(FADE_STEP_WAIT);
    seq.appendCallback([this] { musicStep(); });
    if (cover)
        seq.append(tweenOpacity(m, *cover, 0, FADE_COVER));
    else
        seq.appendInterval(FADE_COVER);
    seq.appendCallback([this] { finishStep(); });
    // The callbacks reach this component; they stop with its object.
    seq.bindTo(tweenTarget(object()->id()));
    sequence_ = seq;
}

// Gathers the sprite names from the next scene's description without loading the scene. A missing
// scene is passed over silently here, since darkStep looks it up again and logs the reason.
void canvasField::expectNextScreen() {
    World* w = world();
    Engine* engine = w ? w->engine() : nullptr;
    ContentError missing;
    const SceneDesc* next = engine ? engine->content().scene(sceneOf(next_state), missing) : nullptr;
    if (!next) return;
    // While the cover darkens, the pictures of the next screen get ready to be drawn.
    std::vector<std::string> sprites;
    for (const auto& root : next->roots)
        root->walk([&](Object& o) {
            if (const Picture* p = o.get<Picture>())
                if (!p->sprite.empty()) sprites.push_back(p->sprite);
        });
    w->expectSprites(std::move(sprites));
}

void canvasField::darkStep(const std::function<void()>& dark_cb) {
    Engine* engine = world() ? world()->engine() : nullptr;
    // The dark step does the work the next screen shows (a purchase charges here), so it runs
    // only when there is a next screen to show it.
    ContentError missing;
    if (engine && engine->content().scene(sceneOf(next_state), missing)) {
        // Runs before the load, so the new scene starts with the results already in place.
        if (dark_cb) dark_cb();
        // now_state moves on only after the load has succeeded; code that runs during the load
        // still sees the old state.
        if (engine->loadScene(sceneOf(next_state))) {
            now_state = next_state;
            return;
        }
    } else if (!missing.message.empty()) {
        logError(missing.describe());
    }
    // No scene for that state: the player stays on the current screen, which takes input
    // again once the display is uncovered (its button press ends here).
    logError(std::string("canvasField: no screen for state ") +
             (stateName(next_state) ? stateName(next_state) : "?") + ", staying on " +
             stateName(now_state));
    // Puts the three states back as they were before the request. The sequence still runs on from
    // here: a pending save is written, the old screen's music is requested and the cover lifts.
    next_state = now_state;
    bef_state = fallback_bef_;
    if (engine)
        if (auto* screen = dynamic_cast<ccAllManager*>(engine->sceneController())) screen->btnEnd();
}

// Runs after a failed change too, so a pending save does not wait for a successful one. The flag
// is cleared before saving, so a request made during the save would stay for the next change.
void canvasField::saveStep() {
    if (!gmDat::next_save_flg) return;
    gmDat::next_save_flg = false;
    gmDat::dataSave();
}

// Uses now_state and not next_state's scene, so the music fits the screen that is really there,
// whether or not the change succeeded.
void canvasField::musicStep() {
    soundSink().PlayBGM(bgmOf(now_state), BGM_FADE_RATE);
}

// Ends the change: new requests are accepted again, the cover is hidden, the sequence handle is
// dropped and the list of expected sprites is emptied.
void canvasField::finishStep() {
    now_fade_inout = false;
    setCover(false, 0);
    sequence_ = {};
    if (World* w = world()) w->expectSprites({});
}

// --- rewarded videos ----------------------------------------------------------------------------

Data_card_material* canvasField::material_scp() const {
    // Looked up by id at each call, and null as long as PushStart has found no such object;
    // callers must check.
    Object* o = material_.get();
    return o ? o->get<Data_card_material>() : nullptr;
}

const std::string& canvasField::packTex(int no) const {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    const Data_card_material* m = material_scp();
    return m ? m->packTex(no, gmDat::langJp()) : none;
}

RewardVideoB* canvasField::movr_scp() const {
    Object* o = movr_.get();
    return o ? o->get<RewardVideoB>() : nullptr;
}

NativeVideoB* canvasField::movn_scp() const {
    Object* o = movn_.get();
    return o ? o->get<NativeVideoB>() : nullptr;
}

// The flag alone picks the source, B through the object found in the script set and A through its
// single instance. If the chosen one is absent the answer is false; the other is not tried.
bool canvasField::rewardGetSetup() {
    if (gmDat::reward_alt_flg) {
        RewardVideoB* b = movr_scp();
        return b && b->getMovRSetup();
    }
    RewardVideoA* a = libSingle<RewardVideoA>::Find();
    return a && a->getAdRewardSetup();
}

bool canvasField::rewardGetPlaynow() {
    if (gmDat::reward_alt_flg) {
        RewardVideoB* b = movr_scp();
        return b && b->getMovRPlayNow();
    }
    RewardVideoA* a = libSingle<RewardVideoA>::Find();
    return a && a->getAdRewardPlayNow();
}

// With no player for the chosen source, the callback is still called, with false, so a caller
// waiting for it gets its answer. An empty callback is allowed.
void canvasField::rewardPlayMovie(RewardDone comp_act) {
    if (gmDat::reward_alt_flg) {
        if (RewardVideoB* b = movr_scp())
            b->playMovieR(std::move(comp_act));
        else if (comp_act)
            comp_act(false);
        return;
    }
    if (RewardVideoA* a = libSingle<RewardVideoA>::Find())
        a->adRewardPlay(std::move(comp_act));
    else if (comp_act)
        comp_act(false);
}

// The flag switches the routing at once. If PushStart ran with it off, movr_ is unset, so another
// script set is built to get the reward object; material_ and movn_ keep pointing into the first
// set. Once movr_ resolves, further calls build nothing.
void canvasField::rewardAltChg() {
    gmDat::reward_alt_flg = true;
    if (movr_.get()) return;
    if (Object* set = loadScriptSet())
        if (Object* reward = set->findChild(OBJ_MOVIE_REWARD)) movr_ = reward->id();
}

}  // namespace velandra
