// ccManagerAchieve: the list's order and fit to the display, the scroll area, collecting, and
// the way back.
#include "screens/list/ccManagerAchieve.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/FieldBinder.h"
#include "platform/core/Object.h"
#include "state/gmDat.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/ListObjccAchieve.h"
#include "toolkit/libAnim.h"
#include "toolkit/libGame.h"
#include "toolkit/libSprite.h"
#include "toolkit/libTouch.h"
#include "toolkit/picData.h"

namespace velandra {

namespace {

using Obj = ListObjccAchieve;
using GSTATE = canvasField::GSTATE;

constexpr const char* kHit = "hit";

void moveY(Object* o, float dy) {
    if (!o) return;
    Vec3 p = o->localPosition();
    p.y += dy;
    o->setLocalPosition(p);
}

// Changes the height only; the width stays as laid out.
void growH(Object* o, float dh) {
    if (o) o->setSize({o->size().x, o->size().y + dh});
}

}  // namespace

// One pass per state over ascending indices gives the order without a sort. States collected,
// collectable, in progress, hidden at indices 0 to 3 come out as 1, 2, 0, 3. Each entry must hold
// one of the four states: any other value is passed over and leaves a 0 at the end of the order.
std::array<int, ccManagerAchieve::AC_LNUM_MAX> ccManagerAchieve::listOrder(
    const std::array<int, AC_LNUM_MAX>& flg) {
    std::array<int, AC_LNUM_MAX> order{};
    size_t n = 0;
    for (int state : {achieveDat::AC_CLEAR_F_GET, achieveDat::AC_CLEAR_F_NO,
                      achieveDat::AC_CLEAR_F_END, AC_CLEAR_F_UNKNOWN})
        for (int i = 0; i < AC_LNUM_MAX; ++i)
            if (flg[size_t(i)] == state) order[n++] = i;
    return order;
}

// Extra height raises the top by half of it and lengthens the run by all of it. With add 0 the bar
// goes from 320 to -222; with add 176 it goes from 88 + 320 = 408 to 408 - 718 = -310.
int ccManagerAchieve::barY(int add, float r) {
    return add / 2 + BAR_TOP - int(float(add + BAR_RUN) * std::clamp(r, 0.0f, 1.0f));
}

CRect ccManagerAchieve::scrollArea(int add) {
    // Touch layout has its origin at the reference's top-left corner with y down, and the
    // screen's centre at (320, 480) on every display; the window is drawn AREA_CENTRE_Y above
    // that centre.
    return {float(libGame::mst_width / 2), float(libGame::mst_height / 2 - AREA_CENTRE_Y),
            float(AREA_W), float(AREA_H + add)};
}

// The scroll offset goes from 0 at the top to -scrsize_y at the bottom, hence the minus: -6598 of
// 13196 gives 0.5. The clamp holds the result in range if the offset passes an end.
float ccManagerAchieve::scrollRate() const {
    if (!scr || scrsize_y <= 0) return 0;
    return std::clamp(-scr->getPos().y / float(scrsize_y), 0.0f, 1.0f);
}

void ccManagerAchieve::declareFields(FieldBinder& binder) {
    binder.field("btn_obj_set", btn_obj_set);
    binder.field("tmpl_ac_banner", tmpl_ac_banner);
    binder.field("list_area_mask", list_area_mask);
    binder.field("scroll_bar_obj", scroll_bar_obj);
    binder.field("scroll_group_obj", scroll_group_obj);
    binder.field("mask_area_obj", mask_area_obj);
    binder.field("outline_jp_obj", outline_jp_obj);
    binder.field("outline_en_obj", outline_en_obj);
}

Object* ccManagerAchieve::button(ACHIEVE_BTN b) const {
    const auto i = size_t(b);
    return i < btn_obj_set.size() ? btn_obj_set[i] : nullptr;
}

// Gives the height beyond the reference to the list window. At 1136 units against 960, the
// background and mask grow by 176, the top parts move up 88 and the bottom part down 88. A shorter
// display changes nothing. Sizes are added to the present ones, so this must run only once.
void ccManagerAchieve::fitDisplay() {
    add_size_y = std::max(libGame::gm_height - libGame::mst_height, 0);
    const float half = float(add_size_y / 2);
    Object* group = scroll_group_obj;
    growH(group ? group->findChild(Obj::OBJ_SCROLL_BG) : nullptr, float(add_size_y));
    growH(mask_area_obj, float(add_size_y));
    if (group) {
        moveY(group->findChild(Obj::OBJ_SCROLL_DECO_TOP), half);
        moveY(group->findChild(Obj::OBJ_OUTLINE_JP), half);
        moveY(group->findChild(Obj::OBJ_OUTLINE_EN), half);
        moveY(group->findChild(Obj::OBJ_SCROLL_DECO_BOTTOM), -half);
    }
}

// The order matters: the states give the list order, the order gives the banners, and fitDisplay
// must set add_size_y before the scroll range and area are worked out from it.
void ccManagerAchieve::startCC() {
    const bool jp = gmDat::langJp();
    if (outline_jp_obj) outline_jp_obj->setActive(jp);
    if (outline_en_obj) outline_en_obj->setActive(!jp);
    picData::setObjPos_down(button(ACHIEVE_BTN::back));

    for (int i = 0; i < AC_LNUM_MAX; ++i) {
        // A stored value outside the range is brought to its nearer end, since listOrder places
        // only the states it knows.
        int s = std::clamp(achieveDat::myacGet(i), achieveDat::AC_CLEAR_F_NO,
                           achieveDat::AC_CLEAR_F_END);
        // Only an achievement in progress can be hidden; once collectable or collected it shows in
        // full.
        if (s == achieveDat::AC_CLEAR_F_NO && achieveDat::unknownChk(i)) s = AC_CLEAR_F_UNKNOWN;
        aclist_flg[size_t(i)] = s;
    }
    aclist_no = listOrder(aclist_flg);

    fitDisplay();
    if (tmpl_ac_banner) tmpl_ac_banner->setActive(false);
    for (int lno = 0; lno < AC_LNUM_MAX; ++lno) {
        const int acno = aclist_no[size_t(lno)];
        Object* banner = makeBanner(lno, acno, aclist_flg[size_t(acno)]);
        banner_obj[size_t(lno)] = banner;
        Object* group = banner ? banner->findChild(Obj::OBJ_BTN_ACH_GROUP) : nullptr;
        // Banners that are not collectable keep a null button, which collectTouched passes over.
        banner_btn[size_t(lno)] = group && aclist_flg[size_t(acno)] == achieveDat::AC_CLEAR_F_GET
                                      ? group->findChild(Obj::OBJ_BTN)
                                      : nullptr;
        // Given its touch area now, so that it is ready by the first tap.
        libSprite::setCollider(banner_btn[size_t(lno)]);
    }

    // A taller window shows more of the list and leaves that much less to scroll: 176 extra units
    // leave 13020.
    scrsize_y = SCROLL_RANGE - add_size_y;
    scr.emplace(scrollArea(add_size_y), CPoint(0, float(scrsize_y)), CPoint(0, 0));
    // updateCC places the list only while it moves, so the first placing is done here.
    placeList();
}

void ccManagerAchieve::updateCC() {
    bool used = false;
    if (libTouch::touchDown(0)) {
        // The back button is asked first, and a touch it takes never reaches a banner. Banners are
        // asked only for touches inside the scroll area.
        if (btnTouched(btn_obj_set) == int(ACHIEVE_BTN::back)) {
            act_btnSele(int(ACHIEVE_BTN::back));
            used = true;
        } else if (scr && scr->areaTouch()) {
            used = collectTouched();
        }
    }
    if (!scr) return;
    // The list follows the finger only when no button took the touch this frame.
    const bool moving = scr->movenow();
    // The moving state was read before this step, so the step in which the list comes to rest is
    // still placed.
    scr->loop(!used);
    if (moving) placeList();
}

bool ccManagerAchieve::collectTouched() {
    bool any = false;
    for (int lno = 0; lno < AC_LNUM_MAX; ++lno) {
        Object* btn = banner_btn[size_t(lno)];
        const int acno = aclist_no[size_t(lno)];
        // Banners scrolled out of the window are inactive and cannot be collected. The state is
        // checked too, because banner_btn keeps its button after collecting.
        if (!btn || !btn->activeInHierarchy() ||
            aclist_flg[size_t(acno)] != achieveDat::AC_CLEAR_F_GET)
            continue;
        if (!spr->chkTouchObject(btn, 0)) continue;
        collect(lno);
        any = true;
    }
    return any;
}

// The new state is stored before stormMaxUpd runs, so the update finds this achievement already
// collected. The list is not sorted again: the banner stays where it is until the screen next
// starts.
void ccManagerAchieve::collect(int lno) {
    const int acno = aclist_no[size_t(lno)];
    gmDat::sePush(GMSE::achieve_touch);
    achieveDat::myacSet(acno, achieveDat::AC_CLEAR_F_END);
    aclist_flg[size_t(acno)] = achieveDat::AC_CLEAR_F_END;
    gmDat::stormMaxUpd();
    Object* banner = banner_obj[size_t(lno)];
    Object* group = banner ? banner->findChild(Obj::OBJ_BTN_ACH_GROUP) : nullptr;
    libAnim::setTrigger(group, kHit);
    // A banner switched off and on again starts its animation over: it must come back
    // collected.
    libAnim::setInt(group, PARAM_START, START_END);
}

void ccManagerAchieve::placeList() {
    if (!scr) return;
    const CPoint pos = scr->getPos();
    // The offset is negative further down the list, so its sign is turned to move the list up.
    if (list_area_mask) libSprite::chgPos(list_area_mask, CPoint(pos.x, -pos.y));
    if (scroll_bar_obj) {
        const Vec3 p = scroll_bar_obj->localPosition();
        scroll_bar_obj->setLocalPosition({p.x, float(barY(add_size_y, scrollRate())), p.z});
    }
    // Banner lno's centre, relative to the window's centre, is its rest place plus the scroll.
    const float listTop = list_area_mask && list_area_mask->parent()
                              ? list_area_mask->parent()->localPosition().y
                              : 0.0f;
    // Half the window plus half a banner: 304 + 64 = 368 at the reference height. A banner whose
    // centre is that far off no longer touches the window.
    const float reach = float(AREA_H + add_size_y) / 2 + BANNER_HALF_H;
    for (int lno = 0; lno < AC_LNUM_MAX; ++lno) {
        Object* b = banner_obj[size_t(lno)];
        if (!b) continue;
        // With listTop 0, no extra height and no scroll, banner 2 lies at -276 and shows, while
        // banner 3 at -414 is off. An offset of -138 brings banner 3 to -276.
        const float y = listTop - pos.y + float(add_size_y / 2 - BANNER_PITCH * lno);
        const bool shows = y < reach && y > -reach;
        // Switching only on a change leaves banners that stay in view alone.
        if (b->activeSelf() != shows) b->setActive(shows);
    }
}

// The back key acts only when no button is at work and the back button is waiting.
void ccManagerAchieve::backAct() {
    if (btnActNow() || !libAnim::chkTag(button(ACHIEVE_BTN::back), ListAnimTag::BTN_WAIT)) return;
    act_btnSele(int(ACHIEVE_BTN::back));
}

void ccManagerAchieve::act_btnSele(int bno) {
    Object* btn = bno >= 0 && bno < BTN_NUM ? button(ACHIEVE_BTN(bno)) : nullptr;
    if (!btn) return;
    btnPush(bno);
    // Back is the only button here, so any number that passes the check leads to the main menu,
    // from the button's callback.
    btnAct(btn, BTN_TYPE::back, [] { requestState(GSTATE::MAINMENU); });
}

void ccManagerAchieve::dumpFields(nlohmann::json& out) const {
    out["add_size_y"] = add_size_y;
    out["scrsize_y"] = scrsize_y;
    out["scroll_y"] = scr ? scr->getPos().y : 0.0f;
    out["scroll_moving"] = scr && scr->movenow();
    out["scroll_bar_y"] = scroll_bar_obj ? scroll_bar_obj->localPosition().y : 0.0f;
    out["aclist_flg"] = aclist_flg;
    out["aclist_no"] = aclist_no;
    int shown = 0;
    for (Object* b : banner_obj)
        shown += b && b->activeSelf();
    out["banners_shown"] = shown;
}

}  // namespace velandra
