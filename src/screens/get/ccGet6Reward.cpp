// ccGet6Reward: the language group, the show button's availability and the video's report.
#include "screens/get/ccGet6Reward.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "cards/cardInfo.h"
#include "platform/core/ComponentRef.h"
#include "platform/core/FieldBinder.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/ListAnimParam.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/ListObjccGet6_Reward.h"
#include "toolkit/libAnim.h"
#include "toolkit/libSprite.h"
#include "toolkit/picData.h"

namespace velandra {

using GSTATE = canvasField::GSTATE;

void ccGet6Reward::declareFields(FieldBinder& binder) {
    binder.field("obj_lang_set", obj_lang_set);
}

// Looks b up in the list that startCC fills. Before that, or for none, whose -1 casts to a huge
// index, the bounds test gives null.
Object* ccGet6Reward::button(G_REWARD_BTN b) const {
    const auto i = size_t(b);
    return i < btn_obj_set_.size() ? btn_obj_set_[i] : nullptr;
}

// Shows one language group and takes both buttons from it, so that later lookups through button()
// reach the visible set. Without that group the buttons stay null and act_btnSele ignores them.
void ccGet6Reward::startCC() {
    const size_t shown = gmDat::langJp() ? 0 : 1;
    Object* group = nullptr;
    for (size_t i = 0; i < obj_lang_set.size(); ++i) {
        if (Object* o = obj_lang_set[i]) o->setActive(i == shown);
        if (i == shown) group = obj_lang_set[i];
    }
    btn_obj_set_.assign(BTN_NUM, nullptr);
    if (!group) return;
    btn_obj_set_[size_t(G_REWARD_BTN::back)] =
        group->findChild(ListObjccGet6_Reward::OBJ_BTN_REWARD_BACK);
    btn_obj_set_[size_t(G_REWARD_BTN::showad)] =
        group->findChild(ListObjccGet6_Reward::OBJ_BTN_REWARD_SHOW);
    for (Object* btn : btn_obj_set_) {
        libSprite::setCollider(btn);
        picData::setObjPos_down(btn);
    }
    // The same clamp as in movieDone, so the title shown and the pack given agree. Pack 3 gives
    // sprite 301 in Japanese and 300 in English.
    const int p = std::clamp(gmDat::get_pack_no, 0, int(cardInfo::GCPACK::MAX) - 1);
    if (spr)
        spr->chgImg(group->findChild(ListObjccGet6_Reward::OBJ_PACKTITLE_NAME),
                    packTitleSprite(p, gmDat::langJp()));
    // The flag and the look must start out equal: updateCC touches the animator only when
    // availability changes.
    mov_btn_check = true;
    libAnim::setBool(button(G_REWARD_BTN::showad), ListAnimParam::BTN_OFF, true);
}

void ccGet6Reward::updateCC() {
    if (btnActNow()) return;
    canvasField* field = libSingle<canvasField>::Find();
    if (!field || field->rewardGetPlaynow()) return;
    const bool ready = field->rewardGetSetup();
    // The flag is the opposite of ready, so equality means the look is out of date: true with a
    // ready video becomes false and clears BTN_OFF.
    if (mov_btn_check == ready) {
        mov_btn_check = !ready;
        libAnim::setBool(button(G_REWARD_BTN::showad), ListAnimParam::BTN_OFF, !ready);
    }
    // Indexed in G_REWARD_BTN order: back can be used at any time, the show button only with a
    // video ready.
    const bool usable[BTN_NUM] = {true, ready};
    if (const int bno = btnTouched(btn_obj_set_, usable); bno >= 0) act_btnSele(bno);
}

void ccGet6Reward::backAct() {
    if (btnActNow() || !libAnim::chkTag(button(G_REWARD_BTN::back), ListAnimTag::BTN_WAIT)) return;
    act_btnSele(int(G_REWARD_BTN::back));
}

// Both updateCC and backAct end here. The work itself runs in the callback given to btnAct, which
// looks the field up again at that moment.
void ccGet6Reward::act_btnSele(int bno) {
    Object* btn = bno >= 0 && bno < BTN_NUM ? button(G_REWARD_BTN(bno)) : nullptr;
    if (!btn) return;
    btnPush(bno);
    if (G_REWARD_BTN(bno) == G_REWARD_BTN::back) {
        btnAct(btn, BTN_TYPE::ok, [] {
            if (canvasField* field = libSingle<canvasField>::Find())
                field->chgState(GSTATE::GET_PACKSELE);
        });
        return;
    }
    // The report may come after this screen is gone (a video kit outlives scenes).
    btnAct(btn, BTN_TYPE::ok, [self = ComponentRef<ccGet6Reward>(this)] {
        canvasField* field = libSingle<canvasField>::Find();
        if (!field) return;
        field->rewardPlayMovie([self](bool rewarded) {
            if (ccGet6Reward* screen = self.get()) screen->movieDone(rewarded);
        });
    });
}

// Called with the video's result while the show button's action is still open. Without a reward
// the action is ended and the player stays on this screen.
void ccGet6Reward::movieDone(bool rewarded) {
    if (!rewarded) {
        btnEnd();
        return;
    }
    gmDat::rewardPush();
    const int p = std::clamp(gmDat::get_pack_no, 0, int(cardInfo::GCPACK::MAX) - 1);
    // The packs are granted before the state changes, so the card screen opens with them already
    // bought.
    cardInfo::buyPack(cardInfo::GCPACK(p), FREE_PACKS, true, true);
    if (canvasField* field = libSingle<canvasField>::Find()) field->chgState(GSTATE::GET_CARDPIC);
}

void ccGet6Reward::dumpFields(nlohmann::json& out) const {
    out["mov_btn_check"] = mov_btn_check;
    out["btn_now"] = btn_now;
}

}  // namespace velandra
