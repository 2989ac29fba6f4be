// ccManagerMain, the storm glass: its water level, the stage stones, the two number displays,
// crystals that drop a stone per point, and banking with its drain into the money counter.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/ComponentRef.h"
#include "platform/core/Object.h"
#include "platform/core/Visuals.h"
#include "platform/tween/EngineTweens.h"
#include "platform/tween/ObjectTweens.h"
#include "screens/main/ccManagerMain.h"
#include "shell/Obj_endact.h"
#include "state/gmDat.h"
#include "toolkit/ListAnimParam.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/ListObjccMainMenu.h"
#include "toolkit/ListSA.h"
#include "toolkit/libAnim.h"
#include "toolkit/libGame.h"
#include "toolkit/libSprite.h"
#include "toolkit/picData.h"

namespace velandra {

namespace {

using Obj = ListObjccMainMenu;
// The water sphere's radius: the surface moves on it.
constexpr float kSphereRadius = 140;
// The places of the two number sets, units first.
constexpr std::array<const char*, 5> kDigits = {Obj::OBJ_FONT_1, Obj::OBJ_FONT_2, Obj::OBJ_FONT_3,
                                                Obj::OBJ_FONT_4, Obj::OBJ_FONT_5};

}  // namespace

// --- rules of the display -----------------------------------------------------------------------

float ccManagerMain::stormFillOf(int max) {
    // A max from 0 to STORM_ALL_MAX maps onto a fill from 0.2 to 0.8, so even the smallest glass
    // shows some water and the largest keeps air at the top. Half the maximum gives 0.5.
    return float(max) / float(gmDat::STORM_ALL_MAX) * 0.6f + 0.2f;
}

// Counts the thresholds that the fill has reached; a fill exactly on a threshold counts, and the
// order of DAN_FILL does not matter.
int ccManagerMain::danCountOf(float fill) {
    return int(
        std::count_if(DAN_FILL.begin(), DAN_FILL.end(), [fill](float t) { return fill >= t; }));
}

std::array<float, ccManagerMain::STORM_DAN_MAX> ccManagerMain::stoneAlphas(int now, int max,
                                                                           int dan) {
    // Value-initialised to zeros, so the early return and the stones not reached yet both mean
    // invisible.
    std::array<float, STORM_DAN_MAX> alpha{};
    if (dan <= 0 || max <= 0) return alpha;
    // Every earned stone is full at 80 % of the capacity.
    const float per = float(max) * 0.8f / float(std::min(dan, STORM_DAN_MAX));
    // q is the number of stones filled so far, with its fraction belonging to the next one. With
    // max 1000 and dan 2 a stone takes 400 points, so 600 points give q = 1.5: the first stone is
    // opaque and the second half visible.
    const float q = float(std::max(now, 0)) / per;
    const int a = std::min(int(q), STORM_DAN_MAX);
    for (int i = 0; i < a; ++i)
        alpha[size_t(i)] = 1;
    if (a < dan && q - float(a) > 0) alpha[size_t(a)] = q - float(a);
    return alpha;
}

// Returns the points to take per drain step, chosen so that a full glass needs about 120 steps and
// a nearly empty one about 30. For now 600 and max 1000, spd is 54 + 30 = 84 and 600 / 84
// truncates to 7.
int ccManagerMain::drainPerFrame(int now, int max) {
    if (max <= 0) return std::max(now, 1);
    const float spd = float(now) * 90 / float(max) + 30;
    // Without the floor of 1, a small amount such as 10 points would truncate to 0 and the drain
    // would never end.
    return std::max(int(float(now) / spd), 1);
}

// --- drawing ------------------------------------------------------------------------------------

void ccManagerMain::stormFill(float fill) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    // Treats the fill as an angle from the bottom of the sphere to its top, cut to whole degrees.
    // Fill 0.25 gives 45 degrees: the pictures fill to about 0.15, the surface lies at y = -99 and
    // is scaled to 0.71, the width of the sphere at that height.
    const float theta = float(int(fill * 180)) * libGame::DEG2RAD;
    const float amount = 0.5f - 0.5f * std::cos(theta);
    for (Object* water : {storm_water_loop, storm_water_moya})
        if (Picture* p = water ? water->get<Picture>() : nullptr) p->setFillAmount(amount);
    if (storm_water_top) {
        const float s = std::sin(theta);
        libSprite::chgScale(storm_water_top, CPoint(s, s));
        libSprite::chgPos(storm_water_top, CPoint(0, -kSphereRadius * std::cos(theta)));
    }
}

void ccManagerMain::picUpd_Stone() {
    const auto alpha = stoneAlphas(point_now, point_max, storm_mt_dan);
    for (size_t i = 0; i < dan_obj_.size(); ++i) {
        Object* stone = dan_obj_[i];
        if (!stone) continue;
        // A stone at alpha 0 is switched off and its picture alpha left alone; it is set again
        // once the stone is switched on.
        stone->setActive(alpha[i] > 0);
        if (alpha[i] > 0) libSprite::chgAlpha(stone, alpha[i]);
    }
}

// Draws the number into the five-digit set above 9999 and into the four-digit set otherwise,
// showing one set at a time. Leading zeros are drawn, so 305 appears as 0305, and negative numbers
// appear as 0.
void ccManagerMain::picNum(Object* obj, int num) {
    if (!obj || !spr) return;
    const bool five = num > 9999;
    Object* five_set = obj->findChild(Obj::OBJ_FONT_5KETA);
    Object* four_set = obj->findChild(Obj::OBJ_FONT_4KETA);
    if (five_set) five_set->setActive(five);
    if (four_set) four_set->setActive(!five);
    Object* set = five ? five_set : four_set;
    if (!set) return;
    int rest = std::max(num, 0);
    for (size_t i = 0; i < (five ? kDigits.size() : kDigits.size() - 1); ++i) {
        // Takes the lowest digit first, matching the units-first order of kDigits. The ten digit
        // images must have consecutive ids starting at GAMEPARTS_FONT_1_40PX_0.
        spr->chgImg(set->findChild(kDigits[i]), ListSA::GAMEPARTS_FONT_1_40PX_0 + rest % 10);
        rest /= 10;
    }
}

void ccManagerMain::picPoints() {
    picUpd_Stone();
    picNum(stpt_now_set, point_now);
}

void ccManagerMain::effectsPlay(bool on) {
    for (Object* e : {storm_effect1, storm_effect2})
        if (ParticleEmitter* p = e ? e->get<ParticleEmitter>() : nullptr) p->playing = on;
}

// --- crystals -----------------------------------------------------------------------------------

int ccManagerMain::crystalCount() const {
    if (!storm_glass_trans) return 0;
    // Crystals are told from stones by name alone, and those already marked for destruction are
    // left out although they may still be in the child list.
    return int(
        std::count_if(storm_glass_trans->children().begin(), storm_glass_trans->children().end(),
                      [](const auto& c) { return !c->destroying() && c->name() == CRYSTAL_NAME; }));
}

void ccManagerMain::crystalAdd() {
    // A full glass makes no crystals.
    if (point_now >= point_max || !tmpl_crystal || !tmpl_stone || !storm_glass_trans) return;
    const float top = storm_water_top ? storm_water_top->localPosition().y : 0;
    // The crystal appears left or right of the centre, at a random depth in the upper half of the
    // span between the surface and STONE_FLOOR_Y.
    const CPoint at(float(libGame::rand(64) * libGame::rndpm()),
                    float(int(top) - libGame::rand(int((top - STONE_FLOOR_Y) / 2))));
    Object* crystal = picData::objCopy(tmpl_crystal, storm_glass_trans, at);
    Object* stone = picData::objCopy(tmpl_stone, storm_glass_trans, at);
    if (!crystal || !stone) {
        // If just one of the two copies succeeded it is removed again, since neither works without
        // the other.
        if (crystal) crystal->destroy();
        if (stone) stone->destroy();
        return;
    }
    crystal->setName(CRYSTAL_NAME);
    stone->setName(STONE_NAME);
    crystal->setActive(true);
    stone->setActive(false);
    gmDat::sePush(GMSE::i_make);

    // The lambda runs later, when the manager or either object may be gone, so it holds references
    // that are looked up again instead of raw pointers.
    auto fall = [self = ComponentRef<ccManagerMain>(this), cid = crystal->id(), sid = stone->id()] {
        Object* st = sid.get();
        if (!st || !self.get()) return;
        st->setActive(true);
        tweenPictureAlpha(tweens(), *st, 0, STONE_FALL_TIME);
        // The point counts when its stone lands.
        tweenLocalMoveAxis(tweens(), *st, Axis::Y, STONE_FLOOR_Y, STONE_FALL_TIME)
            .onComplete([self, cid, sid] {
                // Each object is looked up separately, so stone and crystal are removed even when
                // the manager no longer exists. The crystal lives until this moment and counts in
                // crystalCount while its stone falls.
                if (ccManagerMain* m = self.get()) m->stoneLanded();
                if (Object* o = sid.get()) o->destroy();
                if (Object* o = cid.get()) o->destroy();
            });
    };
    crystal->add<Obj_endact>()->pushAct(std::move(fall), false, ListAnimTag::STORM_CRYSTAL_END);
}

void ccManagerMain::stoneLanded() {
    // Tested again here because several stones can be falling at once, and an earlier one may have
    // filled the glass since this crystal was made.
    if (point_now >= point_max) return;
    ++point_now;
    // A point landing while the glass drains is banked with the rest.
    if (storm_act_now && !storm_act_end) gmDat::moneyPush(1, false);
    picPoints();
}

// --- banking ------------------------------------------------------------------------------------

void ccManagerMain::stormGet() {
    // storm_act_now stays set until the delay in drainEnd has passed, so a second touch cannot
    // bank the same points twice.
    if (storm_act_now || point_now <= 0) return;
    if (libAnim::chkTag(storm_grass_hit, ListAnimTag::STORM_HIT_WAIT)) {
        libAnim::setTrigger(storm_grass_hit, ListAnimParam::STORM_HIT_HIT);
    } else if (Animator* a = storm_grass_hit ? storm_grass_hit->get<Animator>() : nullptr) {
        a->restartState();
    }
    storm_act_now = true;
    storm_act_end = false;
    // The money is there at once; the counter rolls up as the glass drains.
    gmDat::moneyPush(point_now, false);
    gmDat::otherdChg(gmDat::OTHERD_GET_STORM, 1, gmDat::COUNT_MAX, 0);
    setOffLook(true);
    gmDat::sePush(GMSE::m_stormtouch);
    effectsPlay(true);
    // Computed once from the starting amount, which keeps the drain at a constant speed as
    // point_now shrinks.
    stefc_pt_minus = drainPerFrame(point_now, point_max);
}

// Takes one drain step. Only storm_act_end is tested, so the caller must run this only while
// storm_act_now is set, or an unbanked glass would drain.
void ccManagerMain::stormEffect() {
    if (storm_act_end) return;
    // The last step may overshoot: 600 points at 7 a step end at -2. drainEnd sets the count back
    // to 0 before picPoints draws it.
    point_now -= stefc_pt_minus;
    gmDat::pmoneyPtChg(stefc_pt_minus);
    if (point_now <= 0) drainEnd();
    picPoints();
}

void ccManagerMain::drainEnd() {
    gmDat::pmoneyStart();
    point_now = 0;
    effectsPlay(false);
    storm_act_end = true;
    // Until the delay ends both flags stay set: stormGet refuses, and a stone landing now stays in
    // the glass for the next banking.
    libGame::waitAction(BANK_END_DELAY, [self = ComponentRef<ccManagerMain>(this)] {
        ccManagerMain* m = self.get();
        if (!m) return;
        m->storm_act_now = m->storm_act_end = false;
        m->setOffLook(false);
    });
}

}  // namespace velandra
