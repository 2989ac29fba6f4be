// ccGet3BuyResult: the tile grid, the refund display and where each touch leads.
#include "screens/get/ccGet3BuyResult.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRef.h"
#include "platform/core/FieldBinder.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/EngineTweens.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenManager.h"
#include "services/libSNS.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/ListObjccGet3_BuyResult.h"
#include "toolkit/ListSA.h"
#include "toolkit/libAnim.h"
#include "toolkit/libSprite.h"
#include "toolkit/libTouch.h"
#include "toolkit/picData.h"

namespace velandra {

using GSTATE = canvasField::GSTATE;

namespace {

using Obj = ListObjccGet3_BuyResult;

// Pack codes with a title plate and name sprites.
constexpr int kPackCodes = 21;

canvasField* field() {
    return libSingle<canvasField>::Find();
}

}  // namespace

// Tiles fill a row from the left, then go down: tile 0 is at (-220, 352), tile 7 at (-124, 216)
// and tile 29, the last, at (260, -192).
CPoint ccGet3BuyResult::tilePos(int i) {
    return CPoint(96 * (i % 6) - 220, 352 - 136 * (i / 6));
}

// The exchange screen is reached only with skipping off and a refund due. With skipping on,
// showRefund has already shown the refund on this screen.
GSTATE ccGet3BuyResult::okTarget(bool skip, bool exchange) {
    return skip || !exchange ? GSTATE::GET_PACKSELE : GSTATE::GET_EXCHANGE;
}

void ccGet3BuyResult::declareFields(FieldBinder& binder) {
    binder.field("tmpl_numcard", tmpl_numcard);
    binder.field("cardlist_cardarea_trans", cardlist_cardarea_trans);
    binder.field("exchange_set", exchange_set);
    binder.field("obj_packtitle_pack", obj_packtitle_pack);
    binder.field("obj_packtitle_name_jp", obj_packtitle_name_jp);
    binder.field("obj_packtitle_name_en", obj_packtitle_name_en);
    binder.field("urawaza_obj_replay", urawaza_obj_replay);
    binder.field("btn_obj_set", btn_obj_set);
}

// The cast turns none (-1) into a huge index, so the one bounds test rejects it along with values
// past the end of the list.
Object* ccGet3BuyResult::button(RESULT_BTN b) const {
    const auto i = size_t(b);
    return i < btn_obj_set.size() ? btn_obj_set[i] : nullptr;
}

void ccGet3BuyResult::startCC() {
    picData::setObjPos_down(button(RESULT_BTN::ok));
    picData::setObjPos_down(button(RESULT_BTN::share));
    picData::setObjPos_down(exchange_set);
    picData::setObjPos_StatusU(urawaza_obj_replay);

    // Set before showRefund, which reads it; the ok button reads it again later to choose where to
    // go.
    now_exchange = gmDat::get_amari_stone > 0;
    showRefund();
    showTitle();
    makeTiles();
}

void ccGet3BuyResult::showRefund() {
    const bool shown = gmDat::optGet_ResultSkip() && now_exchange;
    if (exchange_set) exchange_set->setActive(shown);
    // Nothing is counted up from here when the refund is hidden; the exchange screen starts the
    // money counter itself.
    if (!shown) return;
    // The clamp matches the six digit places, so no digit is lost in the loop.
    int rest = std::clamp(gmDat::get_amari_stone, 0, 999'999);
    // Digits are taken from the right, font1 being the units. A refund of 1250 puts 0, 5, 2, 1 in
    // font1 to font4 and 0 in the last two, so leading zeros are drawn.
    for (int i = 1; i <= REFUND_DIGITS; ++i) {
        if (spr && exchange_set)
            spr->chgImg(exchange_set->findInTree("font" + std::to_string(i), true),
                        ListSA::GAMEPARTS_FONT_2_26PX_0 + rest % 10);
        rest /= 10;
    }
    if (Object* jp = exchange_set->findInTree(Obj::OBJ_EXCHANGE_LABEL_JP, true))
        jp->setActive(gmDat::langJp());
    if (Object* en = exchange_set->findInTree(Obj::OBJ_EXCHANGE_LABEL_EN, true))
        en->setActive(!gmDat::langJp());
    // Real time: the count starts a second after the screen, whatever the time scale.
    tweens()
        .delayedCall(
            REFUND_COUNT_DELAY, [] { gmDat::pmoneyStart(); }, true)
        .bindTo(tweenTarget(object()->id()));
}

void ccGet3BuyResult::showTitle() {
    const bool jp = gmDat::langJp();
    // The language is switched before the sprite check, so the right name object is on even when
    // no picture can be set.
    if (obj_packtitle_name_jp) obj_packtitle_name_jp->setActive(jp);
    if (obj_packtitle_name_en) obj_packtitle_name_en->setActive(!jp);
    if (!spr) return;
    // A code outside 0 to 20 would run past the title sprites. Plates lie one apart and names two
    // apart: pack 3 uses the plate base + 3 and the name base + 6.
    const int pack = std::clamp(gmDat::get_pack_no, 0, kPackCodes - 1);
    spr->chgImg(obj_packtitle_pack, ListSA::GAMEPARTS_PACKTITLE_VERTICAL_BG01 + pack);
    spr->chgImg(jp ? obj_packtitle_name_jp : obj_packtitle_name_en,
                (jp ? ListSA::GAMEPARTS_PACKTITLE_NAME_01_83_JP
                    : ListSA::GAMEPARTS_PACKTITLE_NAME_01_83_EN) +
                    2 * pack);
}

void ccGet3BuyResult::makeTiles() {
    // Hidden ahead of the checks below, so the bare template doesn't show even when no tiles can
    // be made.
    if (tmpl_numcard) tmpl_numcard->setActive(false);
    canvasField* f = field();
    const Data_card_material* materials = f ? f->material_scp() : nullptr;
    if (!tmpl_numcard || !cardlist_cardarea_trans || !materials || !spr) return;
    // A damaged save may claim more packs than were ever bought at once.
    const int tiles = std::clamp(gmDat::get_pack_num * 3, 0, TILE_MAX);
    for (int i = 0; i < tiles; ++i) {
        Object* tile = picData::objCopy(tmpl_numcard, cardlist_cardarea_trans, tilePos(i));
        // Stopping rather than skipping keeps null out of get_card_obj and keeps its indices equal
        // to the tile numbers.
        if (!tile) break;
        tile->setActive(true);
        tile->setName("mini_card" + std::to_string(i));
        // The touch area is 88 by 128 against a grid step of 96 by 136, which leaves a gap of 8
        // between neighbours at the template's natural scale.
        tile->add<PolygonCollider2D>()->setPoints({{-44, 64}, {44, 64}, {44, -64}, {-44, -64}});
        picData::picMiniCard(*materials, *spr, tile, gmDat::get_card_sortnum[size_t(i)],
                             gmDat::get_card_havenum[size_t(i)], false);
        // updateCC uses the index in this list as the card's position in the sorted results.
        get_card_obj.push_back(tile);
    }
}

// Handles a new touch in a fixed order: buttons, tiles, then the replay object. The first hit
// returns, so one touch starts one action.
void ccGet3BuyResult::updateCC() {
    if (!libTouch::touchDown(0)) return;
    if (const int bno = btnTouched(btn_obj_set); bno >= 0) {
        act_btnSele(bno);
        return;
    }
    for (size_t i = 0; i < get_card_obj.size(); ++i) {
        if (!spr->chkTouchObject(get_card_obj[i], 0)) continue;
        // Stored before the scene change, so that the card's position is already set when the
        // viewer opens.
        gmDat::list_sele_cpos = int(i);
        act_btnSele(int(RESULT_BTN::card_sele));
        return;
    }
    if (urawaza_obj_replay) {
        libSprite::setCollider(urawaza_obj_replay);
        if (spr->chkTouchObject(urawaza_obj_replay, 0)) act_btnSele(int(RESULT_BTN::replay));
    }
}

// Back does what ok does, under the same conditions as a press: no button action running and the
// ok button waiting.
void ccGet3BuyResult::backAct() {
    if (btnActNow() || !libAnim::chkTag(button(RESULT_BTN::ok), ListAnimTag::BTN_WAIT)) return;
    act_btnSele(int(RESULT_BTN::ok));
}

// Share and ok act from the callback of their button action. A tile and the replay object have no
// entry in btn_obj_set, so they play their sound and change the screen at once.
void ccGet3BuyResult::act_btnSele(int bno) {
    btnPush(bno);
    switch (RESULT_BTN(bno)) {
        case RESULT_BTN::share:
            // The callback passes this screen on by reference, so it first checks that the
            // component still exists.
            btnAct(button(RESULT_BTN::share), BTN_TYPE::tap,
                   [this, self = ComponentRef<ccGet3BuyResult>(this)] {
                       if (self.get()) libSNS::shareCardResult(*this);
                   });
            break;
        case RESULT_BTN::ok:
            btnAct(button(RESULT_BTN::ok), BTN_TYPE::back, [this] {
                buyResult_ChgScene(okTarget(gmDat::optGet_ResultSkip(), now_exchange));
            });
            break;
        case RESULT_BTN::card_sele:
            gmDat::sePush(GMSE::m_oky);
            buyResult_ChgScene(GSTATE::LIST_CARDONLY);
            break;
        case RESULT_BTN::replay:
            // The same results again: nothing is bought.
            gmDat::sePush(GMSE::m_oky);
            buyResult_ChgScene(GSTATE::GET_CARDPIC);
            break;
        // These values stand for no action, so the press is ended without a scene change.
        case RESULT_BTN::none:
        case RESULT_BTN::max:
            btnEnd();
            break;
    }
}

void ccGet3BuyResult::buyResult_ChgScene(GSTATE st) {
    if (canvasField* f = field()) f->chgState(st);
}

void ccGet3BuyResult::dumpFields(nlohmann::json& out) const {
    out["now_exchange"] = now_exchange;
    // Reads the object's own state rather than repeating the condition, so the dump tells what
    // showRefund really did.
    out["refund_shown"] = exchange_set && exchange_set->activeSelf();
    nlohmann::json tiles = nlohmann::json::array();
    for (const Object* t : get_card_obj) {
        // A tile without the icon object is reported as false, the same as one whose icon is
        // switched off.
        const Object* fresh = t->findInTree(Obj::OBJ_ICON_NEW, true);
        const Object* change = t->findInTree(Obj::OBJ_ICON_CHANGE, true);
        tiles.push_back({{"name", t->name()},
                         {"new", fresh && fresh->activeSelf()},
                         {"change", change && change->activeSelf()}});
    }
    out["tiles"] = tiles;
}

}  // namespace velandra
