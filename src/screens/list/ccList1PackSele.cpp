// ccList1PackSele: the carousel position, the arrows, the share and where each press leads.
#include "screens/list/ccList1PackSele.h"

#include <nlohmann/json.hpp>

#include "platform/core/FieldBinder.h"
#include "services/libSNS.h"
#include "state/gmDat.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/libAnim.h"
#include "toolkit/libSprite.h"
#include "toolkit/libTouch.h"
#include "toolkit/picData.h"

namespace velandra {

using GSTATE = canvasField::GSTATE;
using BTN = ccList1PackSele::CLIST_PS_BTN;

void ccList1PackSele::declareFields(FieldBinder& binder) {
    binder.field("btn_obj_set", btn_obj_set);
    binder.field("p_sele", p_sele);
    binder.field("lang_obj_set", lang_obj_set);
}

Object* ccList1PackSele::button(BTN b) const {
    const auto i = size_t(b);
    return i < btn_obj_set.size() ? btn_obj_set[i] : nullptr;
}

packSele* ccList1PackSele::carousel() const {
    return p_sele ? p_sele->get<packSele>() : nullptr;
}

void ccList1PackSele::startCC() {
    for (BTN b : {BTN::back, BTN::ok, BTN::share})
        picData::setObjPos_down(button(b));
    const bool jp = gmDat::langJp();
    for (size_t i = 0; i < lang_obj_set.size(); ++i)
        if (Object* o = lang_obj_set[i]) o->setActive(i % 2 == (jp ? 0u : 1u));
    if (packSele* c = carousel()) c->initPackSele(gmDat::otherdGet(gmDat::OTHERD_LIST_PSELE), true);
    pageChg(0);
}

void ccList1PackSele::pageChg(int pls, bool arrows) {
    packSele* c = carousel();
    if (!c) return;
    c->page_now = packSele::wrapOnce(c->page_now + pls, c->page_max);
    gmDat::otherdSet(gmDat::OTHERD_LIST_PSELE, c->page_now);
    if (spr) c->picUpd_PackName_Per(*spr);
    c->picUpd_PackData(pls);
    if (arrows) c->picUpd_Arrow(button(BTN::left), button(BTN::right));
}

void ccList1PackSele::updateCC() {
    packSele* c = carousel();
    if ((c && c->nowPackMove()) || !libTouch::touchDown(0)) return;
    if (const int bno = btnTouched(btn_obj_set); bno >= 0) {
        act_btnSele(bno);
        return;
    }
    if (btnActNow() || !c || !spr) return;
    // A side pack turns the carousel as its arrow would. An arrow that is not waiting could
    // not run its press to the end, so it is not pressed for the pack either.
    const int side = c->packTouch(*spr);
    const BTN arrow = side > 0 ? BTN::right : BTN::left;
    if (side != 0 && libAnim::chkTag(button(arrow), ListAnimTag::BTN_WAIT)) act_btnSele(int(arrow));
}

void ccList1PackSele::backAct() {
    if (btnActNow() || !libAnim::chkTag(button(BTN::back), ListAnimTag::BTN_WAIT)) return;
    act_btnSele(int(BTN::back));
}

void ccList1PackSele::act_btnSele(int bno) {
    Object* btn = bno >= 0 && bno < BTN_NUM ? button(BTN(bno)) : nullptr;
    packSele* c = carousel();
    if (!btn || !c) return;
    btnPush(bno);
    switch (BTN(bno)) {
        case BTN::back:
            btnAct(btn, BTN_TYPE::back, [] { requestState(GSTATE::MAINMENU); });
            break;
        case BTN::ok:
            gmDat::list_sele_pack = int(c->packSelect());
            btnAct(btn, BTN_TYPE::ok, [] { requestState(GSTATE::LIST_PACKCARD); });
            break;
        case BTN::share:
            libSNS::sharePackInfo(*this, int(c->packSelect()));
            btnAct(btn, BTN_TYPE::tap);
            break;
        case BTN::left:
        case BTN::right:
            // An arrow that turned off at once would leave its press for the "off" state and
            // never reach "exit": the arrows follow the press.
            pageChg(BTN(bno) == BTN::left ? -1 : 1, false);
            btnAct(btn, BTN_TYPE::psele, [this] {
                if (packSele* turned = carousel())
                    turned->picUpd_Arrow(button(BTN::left), button(BTN::right));
            });
            break;
        case BTN::none:
        case BTN::max:
            btnEnd();
            break;
    }
}

void ccList1PackSele::dumpFields(nlohmann::json& out) const {
    if (packSele* c = carousel()) {
        c->dumpFields(out);
        out["front"] = int(c->packSelect());
    }
    out["list_sele_pack"] = gmDat::list_sele_pack;
}

}  // namespace velandra
