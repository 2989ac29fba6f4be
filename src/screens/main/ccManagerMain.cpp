// ccManagerMain: the menu's start, its buttons, touches on the glass, pause and resume, and what
// `dump state` shows of it. The glass itself is drawn and banked in ccManagerMainStorm.cpp.
#include "screens/main/ccManagerMain.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "cards/achieveDat.h"
#include "cards/cardInfo.h"
#include "platform/core/FieldBinder.h"
#include "platform/core/Object.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/ListAnimParam.h"
#include "toolkit/ListObjccMainMenu.h"
#include "toolkit/libAnim.h"
#include "toolkit/libGame.h"
#include "toolkit/libSprite.h"
#include "toolkit/libTouch.h"

namespace velandra {

using GSTATE = canvasField::GSTATE;
using Obj = ListObjccMainMenu;

// MAX shares the way out with options, so every value yields a state.
GSTATE ccManagerMain::targetOf(MAIN_BTN b) {
    switch (b) {
        case MAIN_BTN::cardbuy:
            return GSTATE::GET_PACKSELE;
        case MAIN_BTN::cardlist:
            return GSTATE::LIST_PACKSELE;
        case MAIN_BTN::minig_menu:
            return GSTATE::MNG_MENU;
        case MAIN_BTN::stone:
            return GSTATE::IMAGELITE;
        case MAIN_BTN::achieve:
            return GSTATE::ACHIEVE;
        case MAIN_BTN::options:
        case MAIN_BTN::MAX:
            break;
    }
    return GSTATE::OPTION;
}

void ccManagerMain::declareFields(FieldBinder& binder) {
    binder.field("storm_water_loop", storm_water_loop);
    binder.field("storm_water_moya", storm_water_moya);
    binder.field("storm_water_top", storm_water_top);
    binder.field("storm_dan_group", storm_dan_group);
    binder.field("storm_grass_hit", storm_grass_hit);
    binder.field("storm_effect1", storm_effect1);
    binder.field("storm_effect2", storm_effect2);
    binder.field("stpt_now_set", stpt_now_set);
    binder.field("stpt_max_set", stpt_max_set);
    binder.field("tmpl_crystal", tmpl_crystal);
    binder.field("tmpl_stone", tmpl_stone);
    binder.field("storm_glass_trans", storm_glass_trans);
    binder.field("btn_storm_grass", btn_storm_grass);
    binder.field("out_data_obj", out_data_obj);
    binder.field("btn_obj_set", btn_obj_set);
    binder.field("btn_ac_excla", btn_ac_excla);
}

// Clears the flag that updateCC hands to btnTouched and shows the button as off. The flag is
// written without a range check, so b must be a real button, not MAX.
void ccManagerMain::btnOff(MAIN_BTN b) {
    const auto i = size_t(b);
    btn_flg_set[i] = false;
    if (i < btn_obj_set.size()) libAnim::setBool(btn_obj_set[i], ListAnimParam::BTN_OFF, true);
}

// Changes only the enabled buttons, so those that btnOff turned off keep their look when the
// others come back.
void ccManagerMain::setOffLook(bool off) {
    for (size_t i = 0; i < btn_obj_set.size() && i < btn_flg_set.size(); ++i)
        if (btn_flg_set[i]) libAnim::setBool(btn_obj_set[i], ListAnimParam::BTN_OFF, off);
}

// Brings the stored gauge up to date, draws the glass from it, then decides which buttons are
// open. All flags start true and btnOff only clears them, so the fill has to come first.
void ccManagerMain::startCC() {
    btn_flg_set.fill(true);
    // Must run before the gauge is read below; onResume keeps the same order.
    gmDat::stoneTimeUpd();
    stone_addtime = gmDat::stoneAddSpeed();
    // The save is outside input: a damaged gauge shows as an empty or a full glass.
    point_max = std::max(gmDat::otherdGet(gmDat::OTHERD_STORM_MAX), 0);
    // A stored maximum of -5 becomes 0 and forces the points to 0; 120 points with a maximum of
    // 100 become 100.
    point_now = std::clamp(gmDat::otherdGet(gmDat::OTHERD_STORM_NOW), 0, point_max);
    cr_time = 0;
    storm_act_now = storm_act_end = false;
    // The fill and the number of stage stones follow from the capacity, not from the points now in
    // the glass.
    storm_fill = stormFillOf(point_max);
    storm_mt_dan = danCountOf(storm_fill);
    static constexpr std::array<const char*, STORM_DAN_MAX> kDan = {
        Obj::OBJ_STORM_DAN0, Obj::OBJ_STORM_DAN1, Obj::OBJ_STORM_DAN2, Obj::OBJ_STORM_DAN3,
        Obj::OBJ_STORM_DAN4, Obj::OBJ_STORM_DAN5, Obj::OBJ_STORM_DAN6, Obj::OBJ_STORM_DAN7,
        Obj::OBJ_STORM_DAN8, Obj::OBJ_STORM_DAN9};
    for (size_t i = 0; i < kDan.size(); ++i)
        dan_obj_[i] = storm_dan_group ? storm_dan_group->findChild(kDan[i]) : nullptr;
    stormFill(storm_fill);
    picPoints();
    if (Object* n = stpt_max_set) picNum(n, point_max);

    if (btn_ac_excla) btn_ac_excla->setActive(achieveDat::acgetChk());

    // A new player starts with buying and the options; the rest opens with the first pack.
    if (gmDat::otherdGet(gmDat::OTHERD_OPEN_PACK + int(cardInfo::GCPACK::P83)) <= 0) {
        for (MAIN_BTN b :
             {MAIN_BTN::cardlist, MAIN_BTN::minig_menu, MAIN_BTN::stone, MAIN_BTN::achieve})
            btnOff(b);
    } else {
        if (!libGame::networkOk()) btnOff(MAIN_BTN::stone);
        // The mini-game menu needs a second pack, P7, besides P83.
        if (gmDat::otherdGet(gmDat::OTHERD_OPEN_PACK + int(cardInfo::GCPACK::P7)) <= 0)
            btnOff(MAIN_BTN::minig_menu);
    }

    notice_shown_ = gmDat::out_data_flg;
    if (out_data_obj) {
        out_data_obj->setActive(notice_shown_);
        const bool jp = gmDat::langJp();
        if (Object* t = out_data_obj->findChild(Obj::OBJ_OUT_DATA_JP)) t->setActive(jp);
        if (Object* t = out_data_obj->findChild(Obj::OBJ_OUT_DATA_EN)) t->setActive(!jp);
    }
    // The request is kept in notice_shown_ from here on; clearing the shared flag stops the notice
    // from appearing again at the next start.
    gmDat::out_data_flg = false;

    effectsPlay(false);
    // The platform sends no resume report when a screen starts, so the next report is a real
    // return from the background and accrues.
    first_resume = true;
}

void ccManagerMain::hideNotice() {
    notice_shown_ = false;
    if (out_data_obj) out_data_obj->setActive(false);
}

// While the glass is being banked nothing else runs: no crystal forms and touches are ignored.
// Otherwise the crystal timer comes first, then one touch goes to the notice, a button or the
// glass, in that order.
void ccManagerMain::updateCC() {
    if (storm_act_now) {
        stormEffect();
        return;
    }
    // cr_time counts updates, not seconds. The random restart value makes the gaps between
    // crystals uneven.
    if (++cr_time >= stone_addtime) {
        cr_time = libGame::rand(8) - 4;
        crystalAdd();
    }
    if (!libTouch::touchDown(0)) return;
    // The notice takes the first touch: it goes, and nothing under it is pressed.
    if (notice_shown_) {
        hideNotice();
        return;
    }
    if (const int bno = btnTouched(btn_obj_set, btn_flg_set); bno >= 0) {
        act_btnSele(bno);
        return;
    }
    // An empty glass doesn't react. Buttons were tested first, so a touch that hits both counts
    // for the button.
    if (btn_storm_grass && spr && point_now > 0) {
        libSprite::setCollider(btn_storm_grass);
        if (spr->chkTouchObject(btn_storm_grass, 0)) stormGet();
    }
}

void ccManagerMain::act_btnSele(int bno) {
    if (bno < 0 || bno >= BTN_NUM || size_t(bno) >= btn_obj_set.size()) return;
    btnPush(bno);
    // Saved at the press, because the callback below leaves this screen.
    stonePtSave();
    const GSTATE target = targetOf(MAIN_BTN(bno));
    btnAct(btn_obj_set[size_t(bno)], BTN_TYPE::ok, [target] {
        if (canvasField* field = libSingle<canvasField>::Instance()) field->chgState(target);
    });
}

// Stores the points and the time together: stoneTimeUpd runs before the points are read back, so
// one without the other would put the gauge out of step.
void ccManagerMain::stonePtSave() {
    gmDat::otherdSet(gmDat::OTHERD_STORM_NOW, point_now);
    gmDat::stoneTimeSave();
}

void ccManagerMain::onPause() {
    // Points still draining are money already: the drain ends now, so they are not saved as
    // points in the glass as well.
    if (storm_act_now && !storm_act_end) drainEnd();
    stonePtSave();
}

// Skips one report if the flag is still false, as it is before startCC has run. Otherwise it
// updates the stored gauge and reads it back; the points in memory are replaced, which is why
// onPause saves them.
void ccManagerMain::onResume() {
    if (!first_resume) {
        first_resume = true;
        return;
    }
    gmDat::stoneTimeUpd();
    // point_max is not read again, so the limit is still the one from startCC and only the current
    // points need redrawing.
    point_now = std::clamp(gmDat::otherdGet(gmDat::OTHERD_STORM_NOW), 0, point_max);
    picPoints();
}

void ccManagerMain::dumpFields(nlohmann::json& out) const {
    out["point_now"] = point_now;
    out["point_max"] = point_max;
    out["storm_fill"] = storm_fill;
    out["storm_mt_dan"] = storm_mt_dan;
    out["stone_addtime"] = stone_addtime;
    out["cr_time"] = cr_time;
    out["storm_act_now"] = storm_act_now;
    out["storm_act_end"] = storm_act_end;
    out["stefc_pt_minus"] = stefc_pt_minus;
    out["first_resume"] = first_resume;
    out["btn_flg_set"] = btn_flg_set;
    out["crystals"] = crystalCount();
    // The mark is optional in the scene; without it this reports false.
    out["ac_excla"] = btn_ac_excla && btn_ac_excla->activeSelf();
    out["out_data"] = notice_shown_;
}

}  // namespace velandra
