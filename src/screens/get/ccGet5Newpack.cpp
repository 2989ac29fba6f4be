// ccGet5Newpack: the unlock, the pack's model and title, and the way on.
#include "screens/get/ccGet5Newpack.h"

#include <nlohmann/json.hpp>

#include "cards/cardInfo.h"
#include "platform/core/FieldBinder.h"
#include "platform/core/Visuals.h"
#include "screens/get/ccGet6Reward.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/ListObjccGet5_Newpack.h"
#include "toolkit/libGame.h"
#include "toolkit/libSprite.h"
#include "toolkit/picData.h"

namespace velandra {

using GCPACK = cardInfo::GCPACK;

void ccGet5Newpack::declareFields(FieldBinder& binder) {
    binder.field("btn_obj_set", btn_obj_set);
    binder.field("pack_obj", pack_obj);
    binder.field("newpack_title_jp", newpack_title_jp);
    binder.field("newpack_title_en", newpack_title_en);
}

void ccGet5Newpack::startCC() {
    picData::setObjPos_down(okButton());

    // The unlock happens here, before anything can be pressed, so leaving by the back key
    // keeps it. Shown without a pack to unlock, the screen announces the first pack and
    // unlocks nothing: unlocking again would report the first pack opened a second time.
    const GCPACK p = cardInfo::packOpen_AllChk();
    newpack_no = p == GCPACK::NO ? 0 : int(p);
    if (p != GCPACK::NO) cardInfo::packOpen_flgset(p);

    const bool jp = gmDat::langJp();
    if (newpack_title_jp) newpack_title_jp->setActive(jp);
    if (newpack_title_en) newpack_title_en->setActive(!jp);
    if (Object* title = jp ? newpack_title_jp : newpack_title_en; title && spr)
        spr->chgImg(title->findChild(ListObjccGet5_Newpack::OBJ_PACKTITLE_NAME),
                    ccGet6Reward::packTitleSprite(newpack_no, jp));
    if (Model* m = pack_obj ? pack_obj->get<Model>() : nullptr) {
        if (canvasField* field = libSingle<canvasField>::Find()) {
            m->material.texture = field->packTex(newpack_no);
            m->backMaterial.texture = m->material.texture;
        }
    }
    // Captures nothing: it may safely outlive the screen.
    libGame::waitAction(SOUND_DELAY, [] { gmDat::sePush(GMSE::achieve_touch); });
}

void ccGet5Newpack::dumpFields(nlohmann::json& out) const {
    out["newpack_no"] = newpack_no;
}

}  // namespace velandra
