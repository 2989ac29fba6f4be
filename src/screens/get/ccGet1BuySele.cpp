// ccGet1BuySele: prices, what money allows, the saved carousel position, the video button and
// where each press leads.
#include "screens/get/ccGet1BuySele.h"

#include <algorithm>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "cards/cardInfo.h"
#include "platform/core/FieldBinder.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/ListAnimParam.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/ListSA.h"
#include "toolkit/libAnim.h"
#include "toolkit/libGame.h"
#include "toolkit/libSprite.h"
#include "toolkit/libTouch.h"
#include "toolkit/picData.h"

namespace velandra {

using GSTATE = canvasField::GSTATE;
using GCPACK = cardInfo::GCPACK;

void ccGet1BuySele::declareFields(FieldBinder& binder) {
    binder.field("btn_obj_set", btn_obj_set);
    binder.field("p_sele", p_sele);
    binder.field("pack01_price_set", pack01_price_set);
    binder.field("pack10_price_set", pack10_price_set);
    binder.field("pack10_bonus_jp", pack10_bonus_jp);
    binder.field("pack10_bonus_en", pack10_bonus_en);
    binder.field("obj_excla_reward", obj_excla_reward);
    binder.field("lang_obj_set", lang_obj_set);
}

// An unbound slot gives null. BUY_BTN::none is -1, which turns into a huge size_t, so it fails the
// bound test and gives null as well.
Object* ccGet1BuySele::button(BUY_BTN b) const {
    const auto i = size_t(b);
    return i < btn_obj_set.size() ? btn_obj_set[i] : nullptr;
}

packSele* ccGet1BuySele::carousel() const {
    return p_sele ? p_sele->get<packSele>() : nullptr;
}

// The order matters: the carousel gets its saved position before pageChg(0), because that call
// writes page_now back to the same save slot and prices the pack in front.
void ccGet1BuySele::startCC() {
    for (Object* b : btn_obj_set)
        libSprite::setCollider(b);
    for (Object* o : {button(BUY_BTN::back), button(BUY_BTN::pack1), button(BUY_BTN::pack10),
                      pack01_price_set ? pack01_price_set->parent() : nullptr,
                      pack10_price_set ? pack10_price_set->parent() : nullptr})
        picData::setObjPos_down(o);

    const bool jp = gmDat::langJp();
    if (pack10_bonus_jp) pack10_bonus_jp->setActive(jp);
    if (pack10_bonus_en) pack10_bonus_en->setActive(!jp);
    // Japanese captions sit at even indices and English ones at odd. With jp set, 0, 2, 4 are
    // shown and 1, 3, 5 hidden.
    for (size_t i = 0; i < lang_obj_set.size(); ++i)
        if (Object* o = lang_obj_set[i]) o->setActive(i % 2 == (jp ? 0u : 1u));
    if (spr)
        spr->chgImg(button(BUY_BTN::reward), jp ? ListSA::GAMEPARTS_BTN_REWARD_SHOW_JP
                                                : ListSA::GAMEPARTS_BTN_REWARD_SHOW_EN);

    gmDat::pmoneyStart();
    if (packSele* c = carousel()) c->initPackSele(gmDat::otherdGet(gmDat::OTHERD_BUY_PSELE), false);

    gmDat::rewardTimeUpd();
    // The offer is decided once per start and kept in reward_chk_flg, which showadBtn reads. A
    // change of network during the visit does not alter it.
    reward_chk_flg = gmDat::otherdGet(gmDat::OTHERD_REWARDFLG) > 0 && libGame::networkOk();

    pageChg(0);
    // updateCC acts only when readiness changes, so this flag and the button's look have to start
    // out agreeing: true goes with showadBtn(false).
    mov_btn_check = true;
    showadBtn(false);
}

// Digits are filled from the units up, with leading zeros: 1500 sets font1 and font2 to 0, font3
// to 5, font4 to 1, font5 and font6 to 0. A negative value shows as 0, and digits beyond the sixth
// are dropped. The ten digit sprites must have consecutive ids.
void ccGet1BuySele::picPrice(Object* set, int value) {
    if (!set || !spr) return;
    int v = std::max(value, 0);
    for (int i = 1; i <= PRICE_DIGITS; ++i, v /= 10)
        spr->chgImg(set->findChild(OBJ_PRICE_FONT + std::to_string(i)),
                    ListSA::GAMEPARTS_FONT_2_26PX_0 + v % 10);
}

void ccGet1BuySele::pageChg(int pls, bool arrows) {
    packSele* c = carousel();
    if (!c) return;
    c->page_now = packSele::wrapOnce(c->page_now + pls, c->page_max);
    gmDat::otherdSet(gmDat::OTHERD_BUY_PSELE, c->page_now);

    // The unlocked packs are always the codes 0 ... count - 1, so the front pack is the page.
    const int price = cardInfo::packBuyMoney(c->packSelect());
    picPrice(pack01_price_set, price);
    picPrice(pack10_price_set, PACK10_NUM * price);
    const int money = gmDat::moneyGet();
    // Having exactly the price is enough. At a price of 150, 1499 money leaves the single pack on
    // and turns the ten-pack, at 1500, off.
    libAnim::setBool(button(BUY_BTN::pack1), ListAnimParam::BTN_OFF, money < price);
    libAnim::setBool(button(BUY_BTN::pack10), ListAnimParam::BTN_OFF, money < PACK10_NUM * price);

    if (spr) c->picUpd_PackName_Per(*spr);
    c->picUpd_PackData(pls);
    if (arrows) picUpd_Arrow();
}

void ccGet1BuySele::picUpd_Arrow() {
    if (packSele* c = carousel()) c->picUpd_Arrow(button(BUY_BTN::left), button(BUY_BTN::right));
}

// Without an offer flg is forced to false, so the marker object disappears along with the button.
void ccGet1BuySele::showadBtn(bool flg) {
    Object* reward = button(BUY_BTN::reward);
    if (reward_chk_flg) {
        if (reward) reward->setActive(true);
        libAnim::setBool(reward, ListAnimParam::BTN_OFF, !flg);
    } else {
        if (reward) reward->setActive(false);
        flg = false;
    }
    if (obj_excla_reward) obj_excla_reward->setActive(flg);
}

// While the carousel moves, nothing else runs: touches are not read and the video button keeps its
// state until a later frame.
void ccGet1BuySele::updateCC() {
    packSele* c = carousel();
    if (c && c->nowPackMove()) return;

    canvasField* field = libSingle<canvasField>::Find();
    const bool ready = field && field->rewardGetSetup();
    // mov_btn_check is the opposite of the last readiness shown, so being equal to ready means the
    // button is out of date. Each change is applied once, not every frame.
    if (mov_btn_check && ready) {
        showadBtn(true);
        mov_btn_check = false;
    } else if (!mov_btn_check && !ready) {
        showadBtn(false);
        mov_btn_check = true;
    }

    if (!libTouch::touchDown(0)) return;
    // Buttons win over packs: the carousel sees a touch only if it hit no button and no press is
    // still running. A positive side then acts as the right arrow, a negative one as the left.
    if (const int bno = btnTouched(btn_obj_set); bno >= 0) {
        act_btnSele(bno);
        return;
    }
    if (btnActNow() || !c || !spr) return;
    if (const int side = c->packTouch(*spr); side != 0)
        act_btnSele(int(side > 0 ? BUY_BTN::right : BUY_BTN::left));
}

// Goes through the same path as a touch on the back button, and only while that button is in its
// waiting state.
void ccGet1BuySele::backAct() {
    if (btnActNow() || !libAnim::chkTag(button(BUY_BTN::back), ListAnimTag::BTN_WAIT)) return;
    act_btnSele(int(BUY_BTN::back));
}

void ccGet1BuySele::buyAfterPress(int num) {
    packSele* c = carousel();
    if (!c) return;
    // The carousel cannot turn while a press runs: the front pack is the one pressed for.
    const GCPACK pack = c->packSelect();
    // The lambda copies pack and num, so it needs nothing from this screen when it runs. A single
    // pack skips the roll and draws no random number.
    requestState(GSTATE::GET_CARDPIC, [pack, num] {
        const bool special = num == PACK10_NUM && specialRoll(libGame::rand(SPECIAL_ROLL_MAX));
        cardInfo::buyPack(pack, num, special, false);
    });
}

void ccGet1BuySele::act_btnSele(int bno) {
    // Numbers outside 0 to 5 and unbound buttons are ignored, so the none and max cases below are
    // never reached.
    Object* btn = bno >= 0 && bno < BTN_NUM ? button(BUY_BTN(bno)) : nullptr;
    if (!btn) return;
    btnPush(bno);
    switch (BUY_BTN(bno)) {
        case BUY_BTN::back:
            btnAct(btn, BTN_TYPE::back, [] { requestState(GSTATE::MAINMENU); });
            break;
        case BUY_BTN::left:
        case BUY_BTN::right:
            // An arrow that turns off at once would leave its press for the "off" state and
            // never reach "exit", keeping the screen blocked: the arrows follow the press.
            pageChg(BUY_BTN(bno) == BUY_BTN::left ? -1 : 1, false);
            btnAct(btn, BTN_TYPE::psele, [this] { picUpd_Arrow(); });
            break;
        case BUY_BTN::pack1:
            btnAct(btn, BTN_TYPE::ok, [this] { buyAfterPress(1); });
            break;
        case BUY_BTN::pack10:
            btnAct(btn, BTN_TYPE::ok, [this] { buyAfterPress(PACK10_NUM); });
            break;
        case BUY_BTN::reward:
            // The front pack is recorded at the press, before the state change is requested. With
            // no carousel the earlier number stays.
            if (packSele* c = carousel()) gmDat::get_pack_no = int(c->packSelect());
            btnAct(btn, BTN_TYPE::ok, [] { requestState(GSTATE::GET_MOVPACK); });
            break;
        case BUY_BTN::none:
        case BUY_BTN::max:
            break;
    }
}

void ccGet1BuySele::dumpFields(nlohmann::json& out) const {
    if (packSele* c = carousel()) c->dumpFields(out);
    out["reward_chk_flg"] = reward_chk_flg;
    out["mov_btn_check"] = mov_btn_check;
}

}  // namespace velandra
