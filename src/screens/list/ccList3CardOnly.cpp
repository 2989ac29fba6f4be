// ccList3CardOnly: the card list of the visit, paging, the five button pairs, the light and
// the ways back.
#include "screens/list/ccList3CardOnly.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "cards/cardInfo.h"
#include "platform/core/Camera.h"
#include "platform/core/FieldBinder.h"
#include "platform/core/Visuals.h"
#include "platform/tween/EngineTweens.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenManager.h"
#include "screens/list/ListSlide.h"
#include "screens/list/ccList2PackCard.h"
#include "services/libSNS.h"
#include "shell/AnimEvent.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/ListAnimParam.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/libAnim.h"
#include "toolkit/libGame.h"
#include "toolkit/libSprite.h"
#include "toolkit/libTouch.h"
#include "toolkit/picData.h"

namespace velandra {

using GSTATE = canvasField::GSTATE;
using GCPACK = cardInfo::GCPACK;
using BTN = ccList3CardOnly::CLIST_CO_BTN;

// An axis reaches its limit at a tilt of 0.25, which moves the light 40 * 0.25 = 10 units, so x
// stays within -15 to 5 and y within -2 to 18 while z keeps its 60. A tilt of (0.1, -0.5) gives x
// = -5 + 4 = -1 and y = 8 - 10 = -2, the second axis being clamped.
Vec3 ccList3CardOnly::lightPos(Vec2 accel) {
    const float ax = std::clamp(accel.x, -TILT_MAX, TILT_MAX);
    const float ay = std::clamp(accel.y, -TILT_MAX, TILT_MAX);
    return {LIGHT_POS.x + LIGHT_RANGE * ax, LIGHT_POS.y + LIGHT_RANGE * ay, LIGHT_POS.z};
}

// Starts from the card pages' list, so both screens share one order, and then drops the cards with
// no copy owned. The result can be empty, and startCC and updateCC both deal with that.
std::vector<int> ccList3CardOnly::listBuild(int code) {
    std::vector<int> list = ccList2PackCard::listBuild(GCPACK(code));
    // The erase keeps the order of what remains. Favourites skip it, so one that is no longer
    // owned still has its page.
    if (code != int(GCPACK::FAVORITE))
        std::erase_if(list, [](int n) { return cardInfo::mycnumGet(n) <= 0; });
    return list;
}

void ccList3CardOnly::declareFields(FieldBinder& binder) {
    binder.field("list_card_obj", list_card_obj);
    binder.field("list_card_axis", list_card_axis);
    binder.field("obj_3d_card_set", obj_3d_card_set);
    binder.field("card_move_area", card_move_area);
    binder.field("light_obj", light_obj);
    binder.field("card_camera", card_camera);
    binder.field("btn_obj_set", btn_obj_set);
    binder.field("fav_full_obj", fav_full_obj);
    binder.field("lang_obj_set", lang_obj_set);
}

// BTN::none is -1, which as size_t becomes a huge index and gives null, as does a button the scene
// did not bind. Check the result before dereferencing it.
Object* ccList3CardOnly::button(BTN b) const {
    const auto i = size_t(b);
    return i < btn_obj_set.size() ? btn_obj_set[i] : nullptr;
}

// Relies on page_max being the size of list_cards. Card 0 stands for "no card", and painting, the
// share button and the paired buttons all test for it.
int ccList3CardOnly::cardNow() const {
    return page_now >= 0 && page_now < page_max ? list_cards[size_t(page_now)] : 0;
}

// Widens the angle the camera has now, so a second call would widen it again. startCC calls it
// once.
void ccList3CardOnly::fitCamera() {
    Camera* cam = card_camera ? card_camera->get<Camera>() : nullptr;
    const float rate = libGame::screenRate();  // height / width
    // Written as !(rate > 0) so that a NaN is turned away along with zero, which would otherwise
    // be divided by below.
    if (!cam || !(rate > 0)) return;
    // A display taller than the layout sees more above and below, never less at the sides:
    // the card keeps its width on the screen.
    constexpr float kDeg = 3.14159265f / 180;
    // The height seen at a given distance grows with the tangent of half the angle, not with the
    // angle, so the factor is applied to the tangent. With 60 degrees and a factor of 1.2, tan 30
    // = 0.577 becomes 0.693, and the new angle is about 69.4 degrees.
    const float half = std::tan(cam->fovDegrees * 0.5f * kDeg) * cameraDat::sizeFactor(1 / rate);
    cam->fovDegrees = 2 * std::atan(half) / kDeg;
}

void ccList3CardOnly::startCC() {
    fitCamera();
    for (int i = 0; i < int(btn_obj_set.size()); ++i) {
        if (i >= FIRST_TOP_BTN)
            picData::setObjPos_up(btn_obj_set[size_t(i)]);
        else
            picData::setObjPos_down(btn_obj_set[size_t(i)]);
    }
    const bool jp = gmDat::langJp();
    // Captions lie in pairs, Japanese at even indices and English at odd ones, so one of each pair
    // is switched on.
    for (size_t i = 0; i < lang_obj_set.size(); ++i)
        if (Object* o = lang_obj_set[i]) o->setActive(i % 2 == (jp ? 0u : 1u));
    if (fav_full_obj) fav_full_obj->setActive(false);

    const canvasField* field = libSingle<canvasField>::Find();
    // The state before this one decides the source of the cards: after GET_RESULT the cards just
    // bought, otherwise a list. goBack uses the same flag to choose the way back.
    pic_list_card = !field || field->bef_state != GSTATE::GET_RESULT;
    int start = 0;
    if (pic_list_card) {
        pack_sele = gmDat::list_sele_pack;
        list_cards = listBuild(pack_sele);
        // The card pages show all cards when no favourite is left; so does the viewer.
        if (list_cards.empty() && pack_sele == int(GCPACK::FAVORITE))
            list_cards = listBuild(int(GCPACK::MAX));
        // The card is looked up by number because its place differs between the page list and this
        // list of owned cards. If it is not there, the viewer opens on the first card.
        const auto at = std::find(list_cards.begin(), list_cards.end(), gmDat::list_sele_cnum);
        start = at != list_cards.end() ? int(at - list_cards.begin()) : 0;
    } else {
        pack_sele = gmDat::get_pack_no;
        // A pack counts as three cards, so 4 packs copy 12 entries. The clamp keeps a negative or
        // too large pack count from moving the end of the copy outside GET_CARD_MAX entries.
        const int cards = std::clamp(gmDat::get_pack_num, 0, gmDat::GET_CARD_MAX / 3) * 3;
        list_cards.assign(gmDat::get_card_sortnum.begin(), gmDat::get_card_sortnum.begin() + cards);
        // A position, not a card number: the bought cards are copied as they are, and the same
        // number may stand in the list twice.
        start = gmDat::list_sele_cpos;
    }
    page_max = int(list_cards.size());
    // An empty list is kept away from std::clamp, whose upper bound of -1 would lie below the
    // lower one.
    page_now = page_max > 0 ? std::clamp(start, 0, page_max - 1) : 0;
    pic_rotation = pic_angle = true;
    // A turn by 0 paints the first card. It needs the list, page_max and both flags set
    // beforehand.
    pageChg(0);
}

void ccList3CardOnly::pageChg(int pls) {
    // % keeps the sign of a negative number in C++, hence the second step: from page 0 of 5, a
    // turn by -1 gives -1, then 4. An empty list must not get here, as it would divide by zero.
    if (page_max > 0) page_now = ((page_now + pls) % page_max + page_max) % page_max;
    libAnim::setBool(list_card_obj, ListAnimParam::LIST_CARD_SYOUSAI_STOP, !pic_rotation);
    canvasField* field = libSingle<canvasField>::Find();
    const Data_card_material* materials = field ? field->material_scp() : nullptr;
    // Card 0 is not painted; the next step hides the whole card set instead.
    if (materials && obj_3d_card_set && cardNow() > 0)
        picData::picBigCard(*materials, obj_3d_card_set, cardNow(), pack_sele);
    if (obj_3d_card_set) obj_3d_card_set->setActive(cardNow() > 0);
    picUpd_Btn();
}

// Sets every button from the present state, so call it after any change of the card, the favourite
// mark or the two flags.
void ccList3CardOnly::picUpd_Btn() {
    const bool one = page_max <= 1;
    libAnim::setBool(button(BTN::left), ListAnimParam::BTN_OFF, one);
    libAnim::setBool(button(BTN::right), ListAnimParam::BTN_OFF, one);
    libAnim::setBool(button(BTN::share), ListAnimParam::BTN_OFF, cardNow() <= 0);
    const bool fav = cardInfo::favCard_Flg(cardNow());
    const std::pair<BTN, bool> shown[] = {
        {BTN::fav_off, !fav},         {BTN::fav_on, fav},           {BTN::spin_off, !pic_rotation},
        {BTN::spin_on, pic_rotation}, {BTN::angle_off, !pic_angle}, {BTN::angle_on, pic_angle},
    };
    // One button of each pair is on, the one that tells the present state. With no card, all six
    // are off.
    for (const auto& [b, on] : shown)
        if (Object* o = button(b)) o->setActive(on && cardNow() > 0);
}

void ccList3CardOnly::updateCC() {
    // During a slide the page is about to change, and after leaving_ is set the request to leave
    // must not be made twice.
    if (page_move_now || leaving_) return;
    // Nothing to show (no card of the list is owned): back to where the viewer came from.
    if (page_max == 0) {
        leaving_ = true;
        goBack();
        return;
    }
    if (light_obj) {
        // The spin animation can still be running after pic_rotation is switched off. Until its
        // tag is gone the light stays at its rest place, and only then follows the tilt.
        const bool spinning =
            pic_rotation || libAnim::chkTag(list_card_obj, ListAnimTag::LIST_CARD_SYOUSAI_1_SPIN);
        light_obj->setLocalPosition(spinning ? LIGHT_POS : lightPos(libTouch::GetAcceleration()));
    }
    if (!libTouch::touchDown(0)) return;
    bool visible[BTN_NUM] = {};
    for (int i = 0; i < BTN_NUM; ++i)
        visible[i] = button(BTN(i)) && button(BTN(i))->activeSelf();
    if (const int bno = btnTouched(btn_obj_set, visible); bno >= 0) act_btnSele(bno);
}

// The device's back key takes the same path as a tap on the back button, but only while no button
// is acting and the back button is in its waiting state.
void ccList3CardOnly::backAct() {
    if (btnActNow() || leaving_ || !libAnim::chkTag(button(BTN::back), ListAnimTag::BTN_WAIT))
        return;
    act_btnSele(int(BTN::back));
}

void ccList3CardOnly::goBack() {
    // A save is asked for once on leaving, not at each tap on a favourite button.
    if (fav_act) gmDat::next_save_flg = true;
    if (!pic_list_card) {
        requestState(GSTATE::GET_RESULT);
    } else if (pack_sele == int(GCPACK::FAVORITE) && cardInfo::favCard_Kind() == 0) {
        // No favourite is left to list: the pack choice, not an empty favourites page.
        requestState(GSTATE::LIST_PACKSELE);
    } else {
        requestState(GSTATE::LIST_PACKCARD);
    }
}

// Removing a mark needs no check; only a new one asks favCard_Chk whether there is room.
// list_cards is not rebuilt, so a card unmarked in the favourites list keeps its page for this
// visit and can be marked again.
void ccList3CardOnly::favToggle() {
    const int cnum = cardNow();
    if (cardInfo::favCard_Flg(cnum)) {
        cardInfo::favCard_Set(cnum, false);
    } else if (cardInfo::favCard_Chk(cnum)) {
        cardInfo::favCard_Set(cnum, true);
    } else {
        favFull();
    }
}

void ccList3CardOnly::favFull() {
    if (!fav_full_obj) return;
    fav_full_obj->setActive(true);
    auto* group = fav_full_obj->get<OpacityGroup>();
    if (!group) group = fav_full_obj->add<OpacityGroup>();
    // An earlier showing has faded the notice to 0 without switching it off, so the opacity must
    // be set back first.
    group->setAlpha(1);
    // A second refusal starts the showing again.
    fav_full_tw_.kill();
    fav_full_tw_ = tweenOpacity(tweens(), *fav_full_obj, 0, FAV_FULL_FADE);
    // The notice stands for 1.2 and then fades for 0.3, 1.5 in all.
    fav_full_tw_.setDelay(FAV_FULL_SHOW);
}

void ccList3CardOnly::slide(int pls) {
    if (!card_move_area) {
        pageChg(pls);
        return;
    }
    // Set before the slide starts and cleared by its last callback; in between, updateCC takes no
    // touch. The page itself turns in the first callback.
    page_move_now = true;
    ListSlide::run(
        tweens(), *card_move_area, 0, ListSlide::sideOf(pls), SLIDE_DIST,
        [this, pls] { pageChg(pls); }, [this] { page_move_now = false; });
}

// Common path of taps and the back key. The work of most buttons sits in the callback given to
// btnAct, while paging and sharing start at once.
void ccList3CardOnly::act_btnSele(int bno) {
    Object* btn = bno >= 0 && bno < BTN_NUM ? button(BTN(bno)) : nullptr;
    if (!btn) return;
    btnPush(bno);
    switch (BTN(bno)) {
        case BTN::back:
            btnAct(btn, BTN_TYPE::back, [this] {
                leaving_ = true;
                goBack();
            });
            break;
        case BTN::left:
        case BTN::right:
            slide(BTN(bno) == BTN::left ? -1 : 1);
            btnAct(btn, BTN_TYPE::tap);
            break;
        case BTN::share:
            libSNS::shareCardInfo(*this, cardNow());
            btnAct(btn, BTN_TYPE::tap);
            break;
        // Both buttons of a pair run the same toggle; the stored state, not the button tapped,
        // decides the direction. The same holds for spin and angle below.
        case BTN::fav_off:
        case BTN::fav_on:
            btnAct(btn, BTN_TYPE::tap, [this] {
                fav_act = true;
                favToggle();
                picUpd_Btn();
            });
            break;
        case BTN::spin_off:
        case BTN::spin_on:
            btnAct(btn, BTN_TYPE::tap, [this] {
                pic_rotation = !pic_rotation;
                // pageChg also sets this, but a toggle turns no page, so the animation has to be
                // told here.
                libAnim::setBool(list_card_obj, ListAnimParam::LIST_CARD_SYOUSAI_STOP,
                                 !pic_rotation);
                picUpd_Btn();
            });
            break;
        case BTN::angle_off:
        case BTN::angle_on:
            btnAct(btn, BTN_TYPE::tap, [this] {
                pic_angle = !pic_angle;
                // The flag flips even without an axis object; with one, the card turns about z to
                // 25 or back to 0.
                if (list_card_axis)
                    tweenLocalRotate(tweens(), *list_card_axis,
                                     {0, 0, pic_angle ? ANGLE_TILT : 0.0f}, ANGLE_TIME);
                picUpd_Btn();
            });
            break;
        case BTN::none:
        case BTN::max:
            btnEnd();
            break;
    }
}

void ccList3CardOnly::dumpFields(nlohmann::json& out) const {
    out["pack_sele"] = pack_sele;
    out["page_now"] = page_now;
    out["page_max"] = page_max;
    out["card_now"] = cardNow();
    out["favorite"] = cardInfo::favCard_Flg(cardNow());
    out["fav_kind"] = cardInfo::favCard_Kind();
    // A whole collection lists 9999 cards: the dump keeps the first hundred.
    const size_t kept = std::min<size_t>(list_cards.size(), 100);
    out["list_cards"] = std::vector<int>(list_cards.begin(), list_cards.begin() + long(kept));
    out["pic_rotation"] = pic_rotation;
    out["pic_angle"] = pic_angle;
    out["pic_list_card"] = pic_list_card;
    out["fav_act"] = fav_act;
    out["page_move_now"] = page_move_now;
    // A faded notice is still active, so its opacity has to be asked as well.
    out["fav_full_shown"] = fav_full_obj && fav_full_obj->activeSelf() &&
                            fav_full_obj->get<OpacityGroup>() &&
                            fav_full_obj->get<OpacityGroup>()->alpha() > 0;
    if (light_obj) {
        const Vec3 p = light_obj->localPosition();
        out["light"] = {p.x, p.y, p.z};
    }
    if (list_card_axis) out["axis_z"] = list_card_axis->localRotation().z;
    auto shown = nlohmann::json::array();
    for (const Object* b : btn_obj_set)
        if (b && b->activeSelf()) shown.push_back(b->name());
    out["buttons"] = std::move(shown);
    out["list_sele_cnum"] = gmDat::list_sele_cnum;
}

}  // namespace velandra
