// ccGet2CardGet: the fly-in, the opening of each pack as one tween sequence at a time, and the
// card animation's hand-over at its "exit" state.
#include "screens/get/ccGet2CardGet.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRef.h"
#include "platform/core/FieldBinder.h"
#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "platform/tween/EngineTweens.h"
#include "platform/tween/ObjectTweens.h"
#include "shell/AnimEvent.h"
#include "shell/Obj_endact.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/Data_card_material.h"
#include "toolkit/ListAnimParam.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/ListObjccGet2_CardGet.h"
#include "toolkit/libAnim.h"
#include "toolkit/libSprite.h"
#include "toolkit/libTouch.h"
#include "toolkit/picData.h"

namespace velandra {

using GSTATE = canvasField::GSTATE;

namespace {

using Obj = ListObjccGet2_CardGet;
// The index in this table is the card's place in its pack. kRarityParams, pic_rare and kLeave in
// cardsLeave use the same index, so their orders must stay in step.
constexpr const char* kCardHolders[ccGet2CardGet::CARDS_PER_PACK] = {Obj::OBJ_1ST, Obj::OBJ_2ND,
                                                                     Obj::OBJ_3RD};
constexpr const char* kCardSet = Obj::OBJ_3D_PACKOPEN_CARDSET;
constexpr const char* kRarityParams[ccGet2CardGet::CARDS_PER_PACK] = {
    ListAnimParam::PACKOPEN_GROUP_RARITY_1ST, ListAnimParam::PACKOPEN_GROUP_RARITY_2ND,
    ListAnimParam::PACKOPEN_GROUP_RARITY_3RD};
constexpr Color kGrey{0.6f, 0.6f, 0.6f, 1};

// The camera looks down +Z, so the world's x runs right to left on screen: the fan, laid out
// as the player sees it, is mirrored into the world, its tilts with it.
Vec3 slotPosition(const ccGet2CardGet::FanSlot& s) {
    // Slot 0, laid out at x -2.5 with tilt -20, stands at world x 2.5 with z rotation 20.
    return {-s.x, s.y, s.z};
}
Vec3 slotRotation(const ccGet2CardGet::FanSlot& s) {
    return {0, 180, -s.tilt};
}

canvasField* field() {
    return libSingle<canvasField>::Find();
}

}  // namespace

// A single pack sits in slot 0. Otherwise k is clamped into the table before the lookup, so k = 0
// gives slot 7 and k = 9 gives slot 4.
int ccGet2CardGet::slotOf(int k, int pnum) {
    if (pnum <= 1) return 0;
    return OPEN_ORDER[size_t(std::clamp(k, 0, PACK_MAX - 1))];
}

void ccGet2CardGet::declareFields(FieldBinder& binder) {
    binder.field("bg_obj", bg_obj);
    binder.field("tmpl_pack", tmpl_pack);
    binder.field("tmpl_cardopen", tmpl_cardopen);
    binder.field("pic_pack_trans", pic_pack_trans);
    binder.field("pic_card_trans", pic_card_trans);
    binder.field("urawaza_obj_speed", urawaza_obj_speed);
    binder.field("btn_obj_set", btn_obj_set);
}

Object* ccGet2CardGet::skipButton() const {
    return btn_obj_set.empty() ? nullptr : btn_obj_set[0];
}

// flyIn fills obj_pack in slot order, so the slot is also the index. A slot beyond the packs that
// flew in gives null, which openPack takes as nothing to show.
Object* ccGet2CardGet::packModel(int slot) const {
    return slot >= 0 && size_t(slot) < obj_pack.size() ? obj_pack[size_t(slot)].get() : nullptr;
}

void ccGet2CardGet::startCC() {
    libAnim::setInt(bg_obj, ListAnimParam::SCENE_COMMON_BG_ANIM, 1);
    picData::setObjPos_down(skipButton());
    picData::setObjPos_up(urawaza_obj_speed);

    // From here on the screen works from its own copies. The clamp on the pack count also bounds
    // the loop below to 30 entries, the size of get_rare and get_cnum.
    get_pack = gmDat::get_pack_no;
    // The saved purchase may be damaged: never more packs than the screen has slots.
    get_pnum = std::clamp(gmDat::get_pack_num, 0, PACK_MAX);
    for (int i = 0; i < get_pnum * CARDS_PER_PACK; ++i) {
        get_rare[size_t(i)] = gmDat::get_card_rare[size_t(i)];
        get_cnum[size_t(i)] = gmDat::get_card_num[size_t(i)];
    }
    // The templates are switched off, so their copies need switching on: flyIn does it for the
    // packs, the burst callback in openPack for the card set.
    if (Object* t = tmpl_pack) t->setActive(false);
    if (Object* t = tmpl_cardopen) t->setActive(false);
    pic_state = PIC_CGET::init;
}

// Polls pic_state: init starts the fly-in, next moves on to the following pack. In the other
// states the tweens and the card animation drive the show, and this method handles touches alone.
void ccGet2CardGet::updateCC() {
    if (pic_state == PIC_CGET::init) {
        flyIn();
    } else if (pic_state == PIC_CGET::next) {
        // Pack 0 is opened by the fly-in's completion, so the count goes up before the test. With
        // ten packs, numbers 1 to 9 are opened here and 10 leads to the result; with one pack the
        // first step already does.
        ++pic_pack_num;
        if (pic_pack_num >= get_pnum) {
            btnPush(int(G_CARDGET_BTN::picend));
            if (canvasField* f = field()) f->chgState(GSTATE::GET_RESULT);
            return;
        }
        openPack();
    }

    if (!libTouch::touchDown(0)) return;
    // Buttons come first, and a hit returns, so one touch can't both skip and change the speed.
    if (const int bno = btnTouched(btn_obj_set); bno >= 0) {
        act_btnSele(bno);
        return;
    }
    if (urawaza_obj_speed && spr) {
        libSprite::setCollider(urawaza_obj_speed);
        if (spr->chkTouchObject(urawaza_obj_speed, 0)) toggleSpeed();
    }
}

// The back key stands in for the skip button, and is ignored while a button action runs or the
// button is not in its waiting state.
void ccGet2CardGet::backAct() {
    if (btnActNow() || !libAnim::chkTag(skipButton(), ListAnimTag::BTN_WAIT)) return;
    act_btnSele(int(G_CARDGET_BTN::skip));
}

void ccGet2CardGet::act_btnSele(int bno) {
    if (bno != int(G_CARDGET_BTN::skip)) return;
    btnPush(bno);
    // The screen changes in the button action's callback. It captures nothing and looks the canvas
    // up again, so it doesn't depend on this component still existing.
    btnAct(skipButton(), BTN_TYPE::ok, [] {
        if (canvasField* f = field()) f->chgState(GSTATE::GET_RESULT);
    });
}

void ccGet2CardGet::toggleSpeed() {
    gmDat::sePush(GMSE::m_okn);
    // Flips between 1 and 2; comparing with 1.5 avoids testing floats for equality. The running
    // sequence and the card animation are changed at once, while later ones pick up open_speed
    // when they start.
    open_speed = open_speed < 1.5f ? 2.0f : 1.0f;
    now_seq.setTimeScale(open_speed);
    libAnim::setFloat(cset_obj.get(), ListAnimParam::PACKOPEN_GROUP_SPEED, open_speed);
    if (urawaza_obj_speed)
        if (Object* on = urawaza_obj_speed->findChild(Obj::OBJ_SPEED_ON))
            on->setActive(open_speed > 1.5f);
}

void ccGet2CardGet::runSeq(Tween seq, void (ccGet2CardGet::*next)()) {
    // The completion may come after the component is gone, so the reference is checked before the
    // member function is called through this. A null next means that something other than the
    // sequence's end carries the show on.
    if (next)
        seq.onComplete([this, self = ComponentRef<ccGet2CardGet>(this), next] {
            if (self.get()) (this->*next)();
        });
    seq.setTimeScale(open_speed);
    // Its steps reach this screen; they stop with it.
    seq.bindTo(tweenTarget(object()->id()));
    now_seq = seq;
}

// --- the fly-in ---------------------------------------------------------------------------------

void ccGet2CardGet::flyIn() {
    // Leaving init first keeps updateCC from starting a second fly-in on the next frame.
    pic_state = PIC_CGET::pack_ten;
    World* w = world();
    canvasField* f = field();
    if (!w || !tmpl_pack || !pic_pack_trans) return;
    TweenManager& m = tweens();
    const bool ten = get_pnum > 1;
    Tween seq = m.sequence();
    seq.appendInterval(1.0f);
    seq.appendInterval(0.1f);
    seq.appendCallback([ten] { gmDat::sePush(ten ? GMSE::pack_open0 : GMSE::pack_open1); });
    // Every pack's tweens are inserted at this one time, so the packs set off together, once the
    // opening pause is over.
    const float fanStart = seq.duration();
    for (int j = 0; j < get_pnum; ++j) {
        Object* pack = w->instantiate(*tmpl_pack, pic_pack_trans);
        pack->setName("pack_get" + std::to_string(j));
        pack->setActive(true);
        // Packs start below their slots, each 0.1 further back than the one before: z runs from 81
        // to 81.9 for ten.
        pack->setLocalPosition({0, -10, 81 + 0.1f * float(j)});
        pack->setLocalRotation({0, 180, 0});
        pack->setLocalScale({4.5f, 4.5f, 4.5f});
        if (auto* model = pack->get<Model>(); model && f)
            model->material.texture = f->packTex(get_pack);
        // The id is kept rather than the pointer, so a pack that no longer exists can be noticed
        // when it is looked up.
        obj_pack.push_back(pack->id());
        const FanSlot& slot = ten ? FAN_SLOTS[size_t(j)] : SINGLE_SLOT;
        // Later packs take longer, so they land one after another: 0.5 for the first, 1.4 for the
        // tenth.
        const float t = 0.5f + 0.1f * float(j);
        seq.insert(fanStart, tweenLocalMove(m, *pack, slotPosition(slot), t));
        seq.insert(fanStart, tweenLocalRotate(m, *pack, slotRotation(slot), t));
        seq.insert(fanStart, tweenLocalScale(m, *pack, {3, 3, 3}, t));
    }
    seq.append(tweenLocalMoveAxis(m, *pic_pack_trans, Axis::Z, 20, 0.1f));
    // Several packs are greyed while they wait, and openPack brings each back to white as its turn
    // comes. A lone pack keeps its colour and gets a short pause instead.
    if (ten) {
        for (const ObjectId& id : obj_pack)
            if (Object* pack = id.get()) seq.join(tweenModelColor(m, *pack, kGrey, 0.1f));
    } else {
        seq.appendInterval(0.3f);
    }
    // Completion opens pack 0 directly, without passing through the next state. With no packs at
    // all, openPack finds no model and sets next, and updateCC then goes to the result.
    runSeq(seq, &ccGet2CardGet::openPack);
}

// --- one pack -----------------------------------------------------------------------------------

void ccGet2CardGet::openPack() {
    pic_state = PIC_CGET::packpush;
    // k counts packs in opening order, and slotOf turns it into the place in the fan. The card
    // arrays are indexed by k, not by the slot.
    const int k = get_pnum > 1 ? pic_pack_num : 0;
    Object* pack = packModel(slotOf(k, get_pnum));
    World* w = world();
    if (!w || !pack || !tmpl_cardopen || !pic_card_trans) {
        pic_state = PIC_CGET::next;  // nothing to show: go on rather than hang
        return;
    }

    Object* cset = w->instantiate(*tmpl_cardopen, pic_card_trans);
    cset->setName("card_et" + std::to_string(k));
    cset->setLocalPosition({0, 0, 70});
    cset->setLocalScale({1, 1, 1});
    cset->add<AnimEvent>();
    const Data_card_material* materials = field() ? field()->material_scp() : nullptr;
    for (int i = 0; i < CARDS_PER_PACK; ++i) {
        // Three entries per pack: k = 2, i = 1 gives 7, and the last card of the tenth pack gives
        // 29, the end of the arrays.
        const size_t place = size_t(k * CARDS_PER_PACK + i);
        // Cards waiting to be turned over show the pack's picture on their backs.
        Object* holder = cset->findChild(kCardHolders[i]);
        if (materials) picData::picBigCard(*materials, holder, get_cnum[place], get_pack);
        if (Object* base = libSprite::searchObj(Obj::OBJ_CARD_BASE, holder, true))
            if (auto* model = base->get<Model>(); model && field())
                model->backMaterial = {field()->packTex(get_pack), Color::white()};
        // Kept for the burst callback, which runs later and hands the rarities to the animation.
        pic_rare[size_t(i)] = get_rare[place];
    }
    // Stored before the sequence is built, because the burst callback and toggleSpeed both reach
    // the card set through this id.
    cset_obj = cset->id();

    TweenManager& m = tweens();
    const bool ten = get_pnum > 1;
    // Whatever sequence is still held is ended first, so that now_seq stays the one running.
    now_seq.kill(true);
    Tween seq = m.sequence();
    seq.appendInterval(0.1f);
    seq.appendCallback([] { gmDat::sePush(GMSE::pack_open2); });
    seq.append(tweenLocalMove(m, *pack, {0, -0.3f, 59}, 0.3f));
    seq.join(tweenLocalRotate(m, *pack, {0, 180, 0}, 0.3f));
    seq.join(tweenLocalScale(m, *pack, {9.5f, 9.5f, 9.5f}, 0.3f));
    if (ten) seq.join(tweenModelColor(m, *pack, Color::white(), 0.3f));
    // The pack overshoots to 9.5 and settles back to 9 before it bursts.
    seq.append(tweenLocalScale(m, *pack, {9, 9, 9}, 0.1f));
    seq.appendInterval(0.15f);
    seq.append(tweenLocalMoveAxis(m, *pack, Axis::Y, 0.3f, 0.05f));
    // The burst, 0.7 into the sequence at normal speed (0.1 + 0.3 + 0.1 + 0.15 + 0.05) and 0.35 at
    // double. Both the component and the card set are looked up again, since either may have gone
    // by then.
    seq.appendCallback([this, self = ComponentRef<ccGet2CardGet>(this)] {
        if (!self.get()) return;
        gmDat::sePush(GMSE::pack_open3);
        Object* c = cset_obj.get();
        if (!c) return;
        c->setActive(true);
        libAnim::setFloat(c, ListAnimParam::PACKOPEN_GROUP_SPEED, open_speed);
        // Rarities are stored from 0 but passed to the animation from 1, so a stored 0 is sent as
        // 1.
        for (int i = 0; i < CARDS_PER_PACK; ++i)
            libAnim::setInt(c, kRarityParams[i], pic_rare[size_t(i)] + 1);
        c->add<Obj_endact>()->pushAct(
            [this, self] {
                if (self.get()) cardsLeave();
            },
            false, ListAnimTag::PACKOPEN_GROUP_EXIT);
    });
    // The empty pack drops away while the cards are already being revealed.
    seq.append(tweenLocalMoveAxis(m, *pack, Axis::Y, -15, 1.5f));
    // No next step: the card animation's exit state calls cardsLeave, however long the reveal
    // takes.
    runSeq(seq, nullptr);
}

void ccGet2CardGet::cardsLeave() {
    Object* cset = cset_obj.get();
    // With no card set left to move, the pack still counts as done, so the show goes on.
    if (!cset) {
        packDone();
        return;
    }
    TweenManager& m = tweens();
    // The pack's long drop may still be running when the cards leave.
    now_seq.kill(true);
    Tween seq = m.sequence();
    seq.appendInterval(0.3f);
    seq.appendCallback([] { gmDat::sePush(GMSE::pack_open3); });
    // Left, right and down: in a holder turned to face the camera, local x runs to the right.
    constexpr struct {
        Axis axis;
        float to;
    } kLeave[CARDS_PER_PACK] = {{Axis::X, -10}, {Axis::X, 10}, {Axis::Y, -10}};
    // The first card set found is appended after the pause and the others join it, so all leave
    // together even if one holder is missing. If none is found, the pause alone leads to packDone.
    bool first = true;
    for (int i = 0; i < CARDS_PER_PACK; ++i) {
        // Cards waiting to be turned over show the pack's picture on their backs.
        Object* holder = cset->findChild(kCardHolders[i]);
        Object* set = holder ? holder->findChild(kCardSet) : nullptr;
        if (!set) continue;
        Tween t = tweenLocalMoveAxis(m, *set, kLeave[i].axis, kLeave[i].to, 0.2f);
        if (first)
            seq.append(t);
        else
            seq.join(t);
        first = false;
    }
    runSeq(seq, &ccGet2CardGet::packDone);
}

// Clears away this pack's card set and hands control back to updateCC, which counts up and opens
// the following pack or leaves.
void ccGet2CardGet::packDone() {
    if (Object* c = cset_obj.get()) c->destroy();
    cset_obj = {};
    pic_state = PIC_CGET::next;
}

void ccGet2CardGet::dumpFields(nlohmann::json& out) const {
    out["pic_state"] = int(pic_state);
    out["pic_pack_num"] = pic_pack_num;
    out["get_pnum"] = get_pnum;
    out["open_speed"] = open_speed;
    out["pic_rare"] = pic_rare;
    const Object* c = cset_obj.get();
    out["cset_obj"] = c ? c->name() : "";
}

}  // namespace velandra
