// ccManagerMain: which buttons a player may use, and where each press leads.
#include "screens/main/ccManagerMain.h"

#include "cards/cardInfo.h"
#include "platform/core/FieldBinder.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/ListAnimParam.h"
#include "toolkit/libAnim.h"
#include "toolkit/libGame.h"

namespace velandra {

using GSTATE = canvasField::GSTATE;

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
    binder.field("btn_obj_set", btn_obj_set);
}

void ccManagerMain::btnOff(MAIN_BTN b) {
    const auto i = size_t(b);
    btn_flg_set[i] = false;
    if (i < btn_obj_set.size()) libAnim::setBool(btn_obj_set[i], ListAnimParam::BTN_OFF, true);
}

void ccManagerMain::startCC() {
    btn_flg_set.fill(true);
    // A new player starts with buying and the options; the rest opens with the first pack.
    if (gmDat::otherdGet(gmDat::OTHERD_OPEN_PACK + int(cardInfo::GCPACK::P83)) <= 0) {
        for (MAIN_BTN b :
             {MAIN_BTN::cardlist, MAIN_BTN::minig_menu, MAIN_BTN::stone, MAIN_BTN::achieve})
            btnOff(b);
    } else {
        if (!libGame::networkOk()) btnOff(MAIN_BTN::stone);
        if (gmDat::otherdGet(gmDat::OTHERD_OPEN_PACK + int(cardInfo::GCPACK::P7)) <= 0)
            btnOff(MAIN_BTN::minig_menu);
    }
}

void ccManagerMain::updateCC() {
    if (const int bno = btnTouched(btn_obj_set, btn_flg_set); bno >= 0) act_btnSele(bno);
}

void ccManagerMain::act_btnSele(int bno) {
    if (bno < 0 || bno >= BTN_NUM || size_t(bno) >= btn_obj_set.size()) return;
    btnPush(bno);
    const GSTATE target = targetOf(MAIN_BTN(bno));
    btnAct(btn_obj_set[size_t(bno)], BTN_TYPE::ok, [target] {
        if (canvasField* field = libSingle<canvasField>::Instance()) field->chgState(target);
    });
}

}  // namespace velandra
