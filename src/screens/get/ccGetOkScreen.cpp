// ccGetOkScreen: the ok button and the back key.
#include "screens/get/ccGetOkScreen.h"

#include "shell/libSingle.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/libAnim.h"

namespace velandra {

void ccGetOkScreen::updateCC() {
    if (const int bno = btnTouched(btn_obj_set); bno >= 0) act_btnSele(bno);
}

// The key counts only while no button action runs and the ok button is in its waiting animation;
// then it takes the same path as a touch.
void ccGetOkScreen::backAct() {
    if (btnActNow() || !libAnim::chkTag(okButton(), ListAnimTag::BTN_WAIT)) return;
    act_btnSele(0);
}

void ccGetOkScreen::act_btnSele(int bno) {
    // Also covers an empty btn_obj_set, where okButton() is null.
    if (bno != 0 || !okButton()) return;
    btnPush(bno);
    btnAct(okButton(), BTN_TYPE::ok, [] {
        if (canvasField* field = libSingle<canvasField>::Find())
            field->chgState(canvasField::GSTATE::GET_PACKSELE);
    });
}

}  // namespace velandra
