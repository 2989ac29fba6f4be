// ccMinigHighlow: the states of a game, each one tween sequence on the screen's object, the
// two cards made from the pack-and-card template, the displays and where each button leads.
#include "screens/minigame/ccMinigHighlow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Camera.h"
#include "platform/core/ComponentRef.h"
#include "platform/core/FieldBinder.h"
#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "platform/tween/EngineTweens.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenManager.h"
#include "services/libSNS.h"
#include "shell/Obj_endact.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/Data_card_material.h"
#include "toolkit/ListAnimParam.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/ListObjccMinigHighlow.h"
#include "toolkit/ListSA.h"
#include "toolkit/libAnim.h"
#include "toolkit/libGame.h"
#include "toolkit/libSprite.h"
#include "toolkit/picData.h"

namespace velandra {

using GSTATE = canvasField::GSTATE;
using ST = ccMinigHighlow::ST_HIGHLOW;
using SET = ccMinigHighlow::SCENE_BTNSET;
using BTN = ccMinigHighlow::HIGHLOW_BTN;

namespace {

using Obj = ListObjccMinigHighlow;

// The five places of a display, units first.
constexpr const char* kPlaces[ccMinigHighlow::DIGITS] = {
    Obj::OBJ_FONT1, Obj::OBJ_FONT2, Obj::OBJ_FONT3, Obj::OBJ_FONT4, Obj::OBJ_FONT5};

// Looked up on each use and may be null; paintCard then leaves the card as it is.
canvasField* field() {
    return libSingle<canvasField>::Find();
}

// Indexed by the enum's value, so the names must keep the enum's order. A value past the end reads
// as "?" in the dump.
const char* stateName(ST st) {
    static constexpr const char* kNames[] = {"first_bet", "highlow",  "cardcheck", "result",
                                             "nextchk",   "gameover", "congra",    "wait"};
    const auto i = size_t(st);
    return i < std::size(kNames) ? kNames[i] : "?";
}

// Lets the state code switch layout objects without checking that each one is bound.
void setActive(Object* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

// Declares just the layout objects. The two cards, the bonus text group and the game's counters
// are set by the code while it runs.
void ccMinigHighlow::declareFields(FieldBinder& binder) {
    binder.field("btn_obj_set", btn_obj_set);
    binder.field("scene_obj_set", scene_obj_set);
    binder.field("trans_card_pic1", trans_card_pic1);
    binder.field("trans_card_pic2", trans_card_pic2);
    binder.field("tmpl_packandcard", tmpl_packandcard);
    binder.field("obj_now_wincount", obj_now_wincount);
    binder.field("obj_now_coin", obj_now_coin);
    binder.field("obj_next_coin", obj_next_coin);
    binder.field("obj_high_pic", obj_high_pic);
    binder.field("obj_low_pic", obj_low_pic);
    binder.field("obj_success_pic", obj_success_pic);
    binder.field("obj_nowsele_pic", obj_nowsele_pic);
    binder.field("obj_congra_text", obj_congra_text);
    binder.field("obj_next_textgrp", obj_next_textgrp);
    binder.field("card_camera", card_camera);
    binder.field("status", status);
    binder.field("lang_obj_set", lang_obj_set);
}

// Null when the layout binds fewer buttons than the enum names, which updateCC treats as not
// usable and act_btnSele as nothing to press.
Object* ccMinigHighlow::button(BTN b) const {
    const auto i = size_t(b);
    return i < btn_obj_set.size() ? btn_obj_set[i] : nullptr;
}

Object* ccMinigHighlow::group(SET g) const {
    const auto i = size_t(g);
    return i < scene_obj_set.size() ? scene_obj_set[i] : nullptr;
}

void ccMinigHighlow::showGroup(SET g, bool on) const {
    setActive(group(g), on);
}

// Slot 0 is the open card on the left, slot 1 the card to be guessed. A slot keeps an object id,
// not a pointer, so it is resolved afresh at each call.
Object* ccMinigHighlow::card(int i) const {
    return i >= 0 && i < 2 ? obj_card_pic[size_t(i)].get() : nullptr;
}

// The wrapper around a card. It is destroyed once opened, so null is normal here, and callers that
// animate it wait the same time instead.
Object* ccMinigHighlow::packOf(int i) const {
    Object* c = card(i);
    return c ? c->findChild(Obj::OBJ_3D_PACK_BASE) : nullptr;
}

// --- start and frame ----------------------------------------------------------------------------

void ccMinigHighlow::startCC() {
    const bool jp = gmDat::langJp();
    // The set alternates Japanese and English objects: even places are shown in Japanese, odd ones
    // in English.
    for (size_t i = 0; i < lang_obj_set.size(); ++i)
        setActive(lang_obj_set[i], (i % 2 == 0) == jp);
    if (obj_next_textgrp) {
        Object* jpGrp = obj_next_textgrp->findChild(Obj::OBJ_JP);
        Object* enGrp = obj_next_textgrp->findChild(Obj::OBJ_EN);
        setActive(jpGrp, jp);
        setActive(enGrp, !jp);
        // Remembers the group of the current language, so picupdStone updates the digits the
        // player can see.
        obj_bonusadd_coin = jp ? jpGrp : enGrp;
    }
    // Start with every group hidden; the states below switch on what they need.
    for (int g = 0; g < SCENE_NUM; ++g)
        showGroup(SET(g), false);
    setActive(tmpl_packandcard, false);
    setActive(status, false);
    picData::setObjPos_down(button(BTN::p1_back));
    fitCardCamera();

    // Must be reset before the first state, whose card draw is passed the count.
    win_count = 0;
    stateChg(ST::first_bet);
}

// The card camera keeps the cards at the size they have on the reference, whatever the
// display's height: a taller display sees more above and below, as the layout does.
void ccMinigHighlow::fitCardCamera() {
    Camera* cam = card_camera ? card_camera->get<Camera>() : nullptr;
    if (!cam || !trans_card_pic1) return;
    // Both positions are local, so the camera and the card holder have to share a parent space for
    // this to be their distance.
    const float depth =
        std::abs(card_camera->localPosition().z - trans_card_pic1->localPosition().z);
    // The whole display in reference units, unsafe bands included: the camera draws on all of it.
    const float shown =
        std::max(float(libGame::mst_height), libGame::mst_width * libGame::screenRate());
    // Half the height to be visible at the cards' distance. It grows in step with the display: 1.2
    // times the reference height shows 1.2 times as much, and the cards keep their size.
    const float half = CARD_VIEW_HEIGHT / 2 * shown / float(libGame::mst_height);
    // Half the view angle is the arctangent of half the height over the distance; where the two
    // are equal that is 45 degrees, so the angle is 90. The floor of 0.01 avoids dividing by zero.
    cam->fovDegrees =
        2 * std::atan(half / std::max(depth, 0.01f)) * 180 / std::numbers::pi_v<float>;
}

void ccMinigHighlow::updateCC() {
    // The one gate for input: no button is polled while a state is being entered or a wait is
    // running.
    if (state_actnow) return;
    // All groups share one button list, so a button counts only while it and its parents are
    // active. This keeps hidden groups from taking touches.
    std::array<bool, BTN_NUM> usable{};
    for (int i = 0; i < BTN_NUM; ++i) {
        const Object* b = button(BTN(i));
        usable[size_t(i)] = b && b->activeInHierarchy();
    }
    if (const int bno = btnTouched(btn_obj_set, usable); bno >= 0) act_btnSele(bno);
}

void ccMinigHighlow::dumpFields(nlohmann::json& out) const {
    out["now_state"] = stateName(now_state);
    out["next_state"] = stateName(next_state);
    out["state_actnow"] = state_actnow;
    out["win_count"] = win_count;
    out["coin_bet"] = coin_bet;
    out["high_bet"] = high_bet;
    out["ans_num"] = ans_num;
    out["ans_pack"] = {int(ans_pack[0]), int(ans_pack[1])};
    // One entry per group in enum order; a group that is not bound is reported as not shown.
    auto shown = nlohmann::json::array();
    for (int g = 0; g < SCENE_NUM; ++g) {
        const Object* o = group(SET(g));
        shown.push_back(o && o->activeSelf());
    }
    out["scene_shown"] = std::move(shown);
}

// --- buttons ------------------------------------------------------------------------------------

void ccMinigHighlow::act_btnSele(int bno) {
    // A number outside the enum or an unbound button is ignored before any press begins.
    Object* btn = bno >= 0 && bno < BTN_NUM ? button(BTN(bno)) : nullptr;
    if (!btn) return;
    btnPush(bno);
    // The press animation outlives this call and the screen may be destroyed meanwhile, so the
    // callbacks that touch the screen go through this reference.
    auto self = ComponentRef<ccMinigHighlow>(this);
    // Runs fn on this screen when the press ends, unless the screen has gone.
    auto then = [this, self](auto fn) {
        return [this, self, fn] {
            if (self.get()) fn(this);
        };
    };
    switch (BTN(bno)) {
        case BTN::p1_back:
            // Leads to another screen without touching this one, so it needs no guard.
            btnAct(btn, BTN_TYPE::back, [] { requestState(GSTATE::MNG_MENU); });
            break;
        case BTN::p1_coin1:
        case BTN::p1_coin2: {
            const int bet =
                BTN(bno) == BTN::p1_coin1 ? mngHighlow::STAKE_LOW : mngHighlow::STAKE_HIGH;
            btnAct(btn, BTN_TYPE::tap, then([bet](ccMinigHighlow* s) {
                       // The stake is stored before the state change because enterHighlow draws
                       // the coin displays from it. The money is taken when the press ends, not
                       // when it starts.
                       s->coin_bet = bet;
                       gmDat::moneyPush(-bet, true);
                       s->stateChg(ST::highlow);
                   }));
            break;
        }
        case BTN::p2_high:
        case BTN::p2_low: {
            const bool high = BTN(bno) == BTN::p2_high;
            btnAct(btn, BTN_TYPE::tap, then([high](ccMinigHighlow* s) {
                       // Stored first: enterCardcheck places the marker by it and judgeCard
                       // compares it with the cards.
                       s->high_bet = high;
                       s->stateChg(ST::cardcheck);
                   }));
            break;
        }
        case BTN::p3_ok:
            btnAct(btn, BTN_TYPE::tap, then([](ccMinigHighlow* s) { s->stateChg(ST::nextchk); }));
            break;
        case BTN::p3_share:
        case BTN::p6_share:
            // Shares at once without waiting for the press to end, and leaves the state as it is.
            share();
            btnAct(btn, BTN_TYPE::tap);
            break;
        case BTN::p4_menu:
        case BTN::p6_ok:
            btnAct(btn, BTN_TYPE::tap, [] { requestState(GSTATE::MNG_MENU); });
            break;
        case BTN::p4_retry:
            // A retry requests this game's state again instead of resetting the fields here.
            btnAct(btn, BTN_TYPE::tap, [] { requestState(GSTATE::MNG_HIGHLOW); });
            break;
        case BTN::p4_movie:
            // Sounds and presses like the others; what it would offer is not decided yet.
            btnAct(btn, BTN_TYPE::tap);
            break;
        case BTN::p5_next:
            btnAct(btn, BTN_TYPE::tap, then([self](ccMinigHighlow* s) {
                       Object* offer =
                           s->obj_next_textgrp ? s->obj_next_textgrp->parent() : nullptr;
                       // Without the offer object there is no closing animation to wait for, so
                       // the next round starts directly.
                       if (!offer) {
                           s->stateChg(ST::highlow);
                           return;
                       }
                       // The offer's closing animation takes its buttons out of "wait", so a
                       // second press cannot land while it plays; until the animator has
                       // started it, the change it leads to already holds input off.
                       s->state_actnow = true;
                       libAnim::setTrigger(offer, ListAnimParam::MINI_HL_CONTINUE_T_END);
                       offer->add<Obj_endact>()->pushAct(
                           [s, self] {
                               // The animation ends later than the press, so the screen is checked
                               // a second time.
                               if (self.get()) s->stateChg(ST::highlow);
                           },
                           false, ListAnimTag::MINI_HL_CONTINUE_EXIT);
                   }));
            break;
        case BTN::p5_end:
            btnAct(btn, BTN_TYPE::tap, then([](ccMinigHighlow* s) {
                       // Stopping early pays the wins so far. A full run pays in enterCongra
                       // instead, and its score is recorded in judgeCard, so each game pays and
                       // records once.
                       s->payWinnings();
                       gmDat::mng_highlow_leaderboad(s->win_count, false);
                       gmDat::next_save_flg = true;
                       requestState(GSTATE::MNG_MENU);
                   }));
            break;
        case BTN::none:
        case BTN::max:
            btnEnd();
            break;
    }
}

void ccMinigHighlow::share() {
    // The amount is what the current wins are worth, the same sum payWinnings would pay.
    libSNS::shareMngHighlow(*this, coin_bet, mngHighlow::bonusCoin(coin_bet, win_count), win_count);
}

// Called when the player stops and when the run is complete; a lost game never gets here, so its
// stake stays lost.
void ccMinigHighlow::payWinnings() {
    gmDat::moneyPush(mngHighlow::bonusCoin(coin_bet, win_count), true);
}

// --- states -------------------------------------------------------------------------------------

void ccMinigHighlow::stateChg(ST st) {
    // Input goes off here and comes back in stateEnd. In between, now_state still names the state
    // being left, which enterHighlow relies on to tell the first round from later ones.
    state_actnow = true;
    next_state = st;
    switch (st) {
        case ST::first_bet:
            enterFirstBet();
            break;
        case ST::highlow:
            enterHighlow();
            break;
        case ST::cardcheck:
            enterCardcheck();
            break;
        case ST::result:
            showGroup(SET::bset_judge, false);
            showGroup(SET::bset_success, true);
            stateEnd();
            break;
        case ST::nextchk:
            enterNextchk();
            break;
        case ST::gameover:
            showGroup(SET::scene4_gameover, true);
            stateEnd();
            break;
        case ST::congra:
            enterCongra();
            break;
        case ST::wait:
            // No stateEnd here, so input stays off until another state is entered.
            break;
    }
}

void ccMinigHighlow::stateEnd() {
    // Completes a change: next_state becomes current and input opens. Callers that still have
    // something to play set state_actnow again straight afterwards.
    now_state = next_state;
    state_actnow = false;
}

// Runs a sequence tied to this screen's object. The completion callback is guarded here, so
// callers may capture plain this in it; callbacks appended as steps are not covered and must check
// for themselves.
void ccMinigHighlow::runSeq(Tween seq, std::function<void()> done) {
    if (done)
        seq.onComplete([self = ComponentRef<ccMinigHighlow>(this), fn = std::move(done)] {
            if (self.get()) fn();
        });
    // Its steps reach this screen; they stop with it.
    seq.bindTo(tweenTarget(object()->id()));
    now_seq_ = seq;
}

// The left card stands in place while the second waits out of view. The numbers must be drawn
// before painting, since paintCard reads them.
void ccMinigHighlow::enterFirstBet() {
    makeCard(0, CARD_LEFT_X, CARD_Y);
    makeCard(1, CARD_RIGHT_X, CARD_OUT_Y);
    nextnumSet(true);
    paintCard(0);
    paintCard(1);
    showGroup(SET::scene1_bet, true);
    const int money = gmDat::moneyGet();
    // Gives a stake button its off look when the money is below the stake; having exactly the
    // stake keeps it on.
    libAnim::setBool(button(BTN::p1_coin1), ListAnimParam::BTN_OFF, money < mngHighlow::STAKE_LOW);
    libAnim::setBool(button(BTN::p1_coin2), ListAnimParam::BTN_OFF, money < mngHighlow::STAKE_HIGH);
    stateEnd();
}

// Entered from the bet, it opens the left pack and slides in the second card. Entered from the
// offer, the left card is already open and the second already in place, so that slide moves
// nothing but still takes its time.
void ccMinigHighlow::enterHighlow() {
    TweenManager& m = tweens();
    Tween seq = m.sequence();
    if (now_state == ST::first_bet) {
        // The top prize depends on the stake alone, so drawing it once per game is enough.
        picCongraStone();
        picupdStone(false, false);
        setActive(status, true);
        gmDat::sePush(GMSE::pack_open1);
        if (Object* pack = packOf(0))
            seq.append(tweenLocalMoveAxis(m, *pack, Axis::Y, PACK_OUT_Y, MOVE_TIME));
        else
            seq.appendInterval(MOVE_TIME);
        seq.appendCallback([this, self = ComponentRef<ccMinigHighlow>(this)] {
            if (!self.get()) return;
            // The pack goes only after it has slid off the card; from then on packOf(0) finds
            // nothing.
            if (Object* pack = packOf(0)) pack->destroy();
            gmDat::sePush(GMSE::pack_open2);
        });
    } else {
        showGroup(SET::scene3_res_next, false);
    }
    if (Object* next = card(1))
        seq.append(tweenLocalMoveAxis(m, *next, Axis::Y, CARD_Y, MOVE_TIME));
    // The groups change once the cards have settled, and last round's marks are cleared before
    // input opens.
    runSeq(seq, [this] {
        picupdStone(false, false);
        showGroup(SET::scene1_bet, false);
        showGroup(SET::bset_success, false);
        showGroup(SET::scene2_judge, true);
        showGroup(SET::bset_judge, true);
        for (Object* o : {obj_high_pic, obj_low_pic, obj_success_pic, obj_nowsele_pic})
            setActive(o, false);
        stateEnd();
    });
}

void ccMinigHighlow::enterCardcheck() {
    if (Object* marker = obj_nowsele_pic) {
        Vec3 p = marker->localPosition();
        // The marker's two places mirror each other across the centre, high at positive x and low
        // at negative; y and z stay as laid out.
        p.x = high_bet ? MARKER_X : -MARKER_X;
        marker->setLocalPosition(p);
        marker->setActive(true);
    }
    TweenManager& m = tweens();
    Tween seq = m.sequence();
    // A pause that leaves the chosen side visible before the pack opens.
    seq.appendInterval(MOVE_TIME);
    seq.appendCallback([] { gmDat::sePush(GMSE::pack_open1); });
    if (Object* pack = packOf(1))
        seq.append(tweenLocalMoveAxis(m, *pack, Axis::Y, PACK_OUT_Y, MOVE_TIME));
    else
        seq.appendInterval(MOVE_TIME);
    runSeq(seq, [this] {
        if (Object* pack = packOf(1)) pack->destroy();
        // The mark follows the two numbers, not the guess: 3 then 8 shows high even if the player
        // chose low. Whether the guess was right is settled in judgeCard.
        setActive(ans_num[0] < ans_num[1] ? obj_high_pic : obj_low_pic, true);
        judgeCard();
    });
}

// Ends the card check, then holds input off while the outcome is shown. A right guess leads to the
// result, or to the congratulation after the last win; a wrong one ends the game.
void ccMinigHighlow::judgeCard() {
    const bool right = mngHighlow::judge(high_bet, ans_num[0], ans_num[1]);
    stateEnd();
    // The guess is in: its buttons stay on screen until the next state, but must not take a
    // second guess, so input stays off through the wait.
    state_actnow = true;
    Tween seq = tweens().sequence();
    if (right) {
        // Must come before the count goes up, because picupdStone adds the new win itself. With
        // two wins so far it shows the coins for three; called after the increment it would show
        // those for four.
        picupdStone(true, false);
        gmDat::sePush(GMSE::pack_3sr);
        ++win_count;
        // Recorded as soon as the last win is judged, ahead of the congratulation, so it does not
        // depend on a later button press.
        if (win_count == WIN_COUNT_MAX) {
            gmDat::mng_highlow_leaderboad(WIN_COUNT_MAX, true);
            gmDat::next_save_flg = true;
        }
        setActive(obj_success_pic, true);
        const bool clear = win_count > WIN_COUNT_MAX - 1;
        seq.appendInterval(clear ? CLEAR_WAIT : JUDGE_WAIT);
        runSeq(seq, [this, clear] { stateChg(clear ? ST::congra : ST::result); });
    } else {
        // Sets the coins in hand to zero, while the next-win display keeps its value.
        picupdStone(false, true);
        gmDat::sePush(GMSE::pack_1normal);
        seq.appendInterval(JUDGE_WAIT);
        runSeq(seq, [this] {
            showGroup(SET::bset_judge, false);
            stateChg(ST::gameover);
        });
    }
}

void ccMinigHighlow::enterNextchk() {
    // Only the mark that was shown this round gets its closing animation.
    for (Object* o : {obj_high_pic, obj_low_pic})
        if (o && o->activeSelf()) libAnim::setTrigger(o, ListAnimParam::MINI_HL_JUDGE_T_END);
    libAnim::setTrigger(obj_success_pic, ListAnimParam::MINI_HL_SUCCESS_T_END);
    gmDat::sePush(GMSE::pack_open1);
    TweenManager& m = tweens();
    Tween seq = m.sequence();
    // The steps run one after another: the old card leaves upwards, then the guessed card moves
    // left into its place.
    if (Object* up = card(0))
        seq.append(tweenLocalMoveAxis(m, *up, Axis::Y, CARD_OUT_Y, MOVE_TIME));
    seq.appendCallback([] { gmDat::sePush(GMSE::pack_open1); });
    if (Object* next = card(1))
        seq.append(tweenLocalMoveAxis(m, *next, Axis::X, CARD_LEFT_X, MOVE_TIME));
    runSeq(seq, [this] {
        // The old card is destroyed while slot 0 still refers to it; then the guessed card takes
        // that slot and slot 1 is emptied for the new one.
        if (Object* up = card(0)) up->destroy();
        obj_card_pic[0] = obj_card_pic[1];
        obj_card_pic[1] = {};
        nextnumSet(false);
        gmDat::sePush(GMSE::pack_open2);
        makeCard(1, CARD_RIGHT_X, CARD_OUT_Y);
        // Just the new card is painted. The card now in slot 0 keeps its picture, so nextnumSet
        // has to leave that slot's number and pack matching it.
        paintCard(1);
        stateEnd();
        // The offer is not up yet and the success buttons still show: no press until it is.
        state_actnow = true;
        offerNext();
    });
}

// Brings in the next card, still packed, and only then swaps the judge group for the offer and
// opens input. The state remains nextchk, so a later enterHighlow takes its second-round path.
void ccMinigHighlow::offerNext() {
    TweenManager& m = tweens();
    Tween seq = m.sequence();
    if (Object* next = card(1))
        seq.append(tweenLocalMoveAxis(m, *next, Axis::Y, CARD_Y, MOVE_TIME));
    else
        seq.appendInterval(MOVE_TIME);
    runSeq(seq, [this] {
        showGroup(SET::scene2_judge, false);
        showGroup(SET::scene3_res_next, true);
        state_actnow = false;
    });
}

// Pays on entry, when win_count has reached its maximum; the buttons of this group only share or
// leave, so nothing is paid twice.
void ccMinigHighlow::enterCongra() {
    payWinnings();
    gmDat::sePush(GMSE::mng_congra);
    showGroup(SET::scene2_judge, false);
    showGroup(SET::scene5_clear, true);
    stateEnd();
}

// --- cards and displays -------------------------------------------------------------------------

void ccMinigHighlow::nextnumSet(bool first) {
    mngHighlow::nextnumSet(ans_pack, ans_num, win_count, first);
}

// Both cards hang under the same holder and differ only in position, so x and y are in its space.
// Returns null when the template, holder or world is missing or i is not 0 or 1.
Object* ccMinigHighlow::makeCard(int i, float x, float y) {
    World* w = world();
    if (!w || !tmpl_packandcard || !trans_card_pic1 || i < 0 || i > 1) return nullptr;
    Object* c = w->instantiate(*tmpl_packandcard, trans_card_pic1);
    c->setName(i == 0 ? "card_pic0" : "card_pic1");
    // The template is hidden in startCC, so its copy has to be switched on.
    c->setActive(true);
    c->setLocalPosition({x, y, 0});
    obj_card_pic[size_t(i)] = c->id();
    return c;
}

// Puts the pack's texture on the wrapper and the number's picture on the card. Both come from the
// slot's current values, so call it after nextnumSet. An opened card has no wrapper left and that
// part is skipped.
void ccMinigHighlow::paintCard(int i) {
    Object* c = card(i);
    canvasField* f = field();
    if (!c || !f) return;
    const int pack = int(ans_pack[size_t(i)]);
    if (Object* base = c->findChild(Obj::OBJ_3D_PACK_BASE))
        if (auto* model = base->get<Model>()) model->material.texture = f->packTex(pack);
    if (const Data_card_material* materials = f->material_scp())
        picData::picBigCard(*materials, c->findChild(Obj::OBJ_3D_CARD_SET), ans_num[size_t(i)],
                            pack);
}

// Fills the five places from the units up and never blanks leading ones: 120 writes 0, 2, 1, 0, 0
// and reads 00120. Negative values show as zero, and digits beyond the fifth are dropped. The ten
// digit sprites must follow sprite_0 in order.
void ccMinigHighlow::showDigits(Object* display, int value, int sprite_0) const {
    if (!display || !spr) return;
    int rest = std::max(value, 0);
    for (const char* place : kPlaces) {
        spr->chgImg(display->findChild(place), sprite_0 + rest % 10);
        rest /= 10;
    }
}

// Draws the coins in hand, those after one more win and those for the win after that. With two
// wins they are the sums for 2, 3 and 4. The win flag counts a win not yet added to win_count, so
// the first becomes 3; gover makes it zero.
void ccMinigHighlow::picupdStone(bool win, bool gover) {
    const int now = win     ? mngHighlow::bonusCoin(coin_bet, win_count + 1)
                    : gover ? 0
                            : mngHighlow::bonusCoin(coin_bet, win_count);
    showDigits(obj_now_coin, now, ListSA::GAMEPARTS_FONT_2_26PX_0);
    showDigits(obj_next_coin, mngHighlow::bonusCoin(coin_bet, win_count + 1),
               ListSA::GAMEPARTS_FONT_2_26PX_0);
    if (obj_bonusadd_coin)
        showDigits(obj_bonusadd_coin->findChild(Obj::OBJ_FONT),
                   mngHighlow::bonusCoin(coin_bet, win_count + 2), ListSA::GAMEPARTS_FONT_2_26PX_0);
    // Shows the round, not the wins: no wins yet reads 1. It is a single digit, so it stops at 9.
    if (spr && obj_now_wincount)
        spr->chgImg(obj_now_wincount, ListSA::GAMEPARTS_FONT_1_40PX_0 + std::min(win_count + 1, 9));
}

void ccMinigHighlow::picCongraStone() {
    showDigits(obj_congra_text, mngHighlow::bonusCoin(coin_bet, WIN_COUNT_MAX),
               ListSA::GAMEPARTS_FONT_1_40PX_0);
}

}  // namespace velandra
