// packSele: the entries, the slot layout, the turn with its wrap, the title and completion.
#include "screens/get/packSele.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/EngineTweens.h"
#include "platform/tween/ObjectTweens.h"
#include "shell/canvasField.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/ListAnimParam.h"
#include "toolkit/ListSA.h"
#include "toolkit/libAnim.h"
#include "toolkit/libSprite.h"

namespace velandra {

namespace {

// Slots -3 ... 3 of the seven-model layout; the five-model layout uses the outer pair at its
// slots -2 and 2 and skips the inner pair.
constexpr packSele::SlotPose kWide[7] = {
    {{-6, -5, 95.3f}, 4, -60}, {{-3, 0.2f, 95.2f}, 6, -35},  {{-2.4f, 0.5f, 95.1f}, 7, -20},
    {{0, 1.5f, 95}, 9, 0},     {{2.4f, 0.5f, 94.9f}, 7, 20}, {{3, -0.2f, 94.8f}, 6, 35},
    {{6, -5, 94.7f}, 4, 60},
};

// Each pose shares the half turn about y; only the tilt about z differs from slot to slot.
Vec3 euler(float tilt) {
    return {0, 180, tilt};
}

}  // namespace

// Slots past either end are clamped, so they take the outermost pose. In the five-model layout
// slots -1, 0 and 1 read entries 2, 3 and 4 of the table, the same poses as in the wide one, and
// only slots -2 and 2 are sent to entries 0 and 6.
packSele::SlotPose packSele::slotPose(int slot, bool wide) {
    if (wide) return kWide[std::clamp(slot, -3, 3) + 3];
    const int s = std::clamp(slot, -2, 2);
    if (s == -2) return kWide[0];
    if (s == 2) return kWide[6];
    return kWide[s + 3];
}

// Adds or subtracts max a single time, so i must lie within -max ... 2 * max - 1. The layouts keep
// to this: with five entries, front entry 4 and slot 3, the sum 7 becomes 2.
int packSele::wrapOnce(int i, int max) {
    if (i < 0) return i + max;
    if (i >= max) return i - max;
    return i;
}

std::vector<packSele::GCPACK> packSele::packListBuild(bool list_scene) {
    std::vector<GCPACK> list;
    for (int p = 0; p < int(GCPACK::MAX); ++p)
        if (cardInfo::packOpen_Now(GCPACK(p))) list.push_back(GCPACK(p));
    if (list_scene) {
        // MAX ends the loop over the packs above and also serves as the code of the all-cards
        // entry.
        list.push_back(GCPACK::MAX);
        if (cardInfo::packOpen_Now(GCPACK::FAVORITE)) list.push_back(GCPACK::FAVORITE);
    }
    // Reached with an empty list only outside list mode. The fallback keeps page_max at 1 or more,
    // which the wrapping and the entry lookups rely on.
    if (list.empty()) list.push_back(GCPACK::P83);
    return list;
}

// Tries the roots in order, each root's own name before its tree, and returns the first match;
// null when the world or the name is not found.
Object* packSele::layout(const char* name) const {
    World* w = world();
    if (!w) return nullptr;
    for (const auto& root : w->roots())
        if (Object* o = root->name() == name ? root.get() : root->findInTree(name, true)) return o;
    return nullptr;
}

// Rebuilds the carousel from nothing, so it may run again on a scene that already has models. The
// order matters: the entries give page_max, that bounds page_now, and both decide how many models
// there are and which entry each one shows.
void packSele::initPackSele(int def_sele, bool list_scene) {
    tmpl_ = layout(OBJ_TMPL_3D_PACK);
    area_ = layout(OBJ_PACKPIC_AREA);
    Object* jp = layout(OBJ_TITLE_JP);
    Object* en = layout(OBJ_TITLE_EN);
    const bool langJp = gmDat::langJp();
    if (jp) jp->setActive(langJp);
    if (en) en->setActive(!langJp);
    // Remember the title of the active language, as picUpd_PackName_Per changes the sprite of this
    // one alone.
    pack_title_set = langJp ? jp : en;

    pack_list = packListBuild(list_scene);
    page_max = int(pack_list.size());
    // The saved position comes from the store: anything outside the entries starts in front.
    page_now = def_sele >= 0 && def_sele < page_max ? def_sele : 0;

    // Models of an earlier opening go first; an id whose object is already gone gives null and is
    // skipped.
    for (ObjectId& id : pack_obj)
        if (Object* o = id.get()) o->destroy();
    pack_obj = {};
    if (page_max == 1) {
        pack_p_num = 1, pack_p_stpos = 0;
    } else if (page_max == 2) {
        // The two models hold entries 0 and 1 in that order whichever is in front: page_now 0 uses
        // slots 0 and 1, page_now 1 uses slots -1 and 0.
        pack_p_num = 2, pack_p_stpos = page_now == 0 ? 0 : -1;
    } else if (page_max <= 4) {
        // Three or four entries fill five models by repeating: with three entries and entry 0 in
        // front, slots -2 ... 2 show 1, 2, 0, 1, 2.
        pack_p_num = 5, pack_p_stpos = -2;
    } else {
        pack_p_num = PACK_PIC_MAX, pack_p_stpos = -3;
    }

    World* w = world();
    for (int m = 0; m < pack_p_num; ++m) {
        const int slot = pack_p_stpos + m;
        // Slot and entry are recorded before the checks below, so the bookkeeping stays whole even
        // when no model can be made.
        pack_pic_pos[size_t(m)] = slot;
        pack_pic_pno[size_t(m)] = wrapOnce(slot + page_now, page_max);
        if (!w || !tmpl_ || !area_) continue;
        Object* o = w->instantiate(*tmpl_, area_);
        if (!o) continue;
        o->setActive(true);
        auto* box = o->get<BoxCollider2D>() ? o->get<BoxCollider2D>() : o->add<BoxCollider2D>();
        box->setSize(PACK_TOUCH_BOX);
        pack_obj[size_t(m)] = o->id();
        // Both calls read the model's id, slot and entry, which therefore have to be stored by
        // now.
        placeModel(m, false);
        textureModel(m);
    }
}

// Puts model m on its current slot, at once or over PACK_MOVE_TIME. The fade of the outermost
// slots is limited to five or more models because a lone model has pack_p_stpos 0, and its front
// slot would otherwise count as outermost and vanish.
void packSele::placeModel(int m, bool tween) {
    Object* o = pack_obj[size_t(m)].get();
    if (!o) return;
    const int slot = pack_pic_pos[size_t(m)];
    const SlotPose p = slotPose(slot, pack_p_num == PACK_PIC_MAX);
    // The tilted models of the outermost slots would still show a corner at the screen's
    // edges: they wait there unseen and fade in as they come.
    const float alpha = pack_p_num >= 5 && std::abs(slot) == std::abs(pack_p_stpos) ? 0.0f : 1.0f;
    auto* group = o->get<OpacityGroup>();
    if (!tween) {
        o->setLocalPosition(p.pos);
        o->setLocalScale({p.scale, p.scale, p.scale});
        o->setLocalRotation(euler(p.tilt));
        if (group) group->setAlpha(alpha);
        return;
    }
    TweenManager& tw = tweens();
    if (group) tweenOpacity(tw, *o, alpha, PACK_MOVE_TIME);
    tweenLocalScale(tw, *o, {p.scale, p.scale, p.scale}, PACK_MOVE_TIME);
    tweenLocalRotate(tw, *o, euler(p.tilt), PACK_MOVE_TIME);
    // All three last as long; the first to finish ends the turn.
    tweenLocalMove(tw, *o, p.pos, PACK_MOVE_TIME).onComplete([this] { now_pack_move = false; });
}

// Names the model after its entry index, not its pack code, and gives it the texture of the pack
// at that entry. Without a canvasField the name is still set and the texture stays as it was.
void packSele::textureModel(int m) {
    Object* o = pack_obj[size_t(m)].get();
    if (!o) return;
    const int entry = pack_pic_pno[size_t(m)];
    o->setName(PACK_NAME_PREFIX + std::to_string(entry));
    canvasField* field = libSingle<canvasField>::Find();
    if (!field) return;
    const std::string& tex = field->packTex(int(pack_list[size_t(entry)]));
    // The model may sit on the template's root or on a child of it.
    Model* model = o->get<Model>();
    if (!model)
        o->walk(
            [&](Object& c) {
                // The walk goes on after a hit, so this check keeps the first model found.
                if (!model) model = c.get<Model>();
            },
            true);
    if (model) model->material.texture = tex;
}

// Shifts each slot against pls, so a forward turn moves the models left. With seven models and pls
// 1, slot -3 becomes -4, passes the outer slot 3 and reappears at 3 with entry page_now + 3,
// wrapped. page_now must already hold the new position. A call with pls 0 still tweens two or more
// models in place and counts as a turn until they finish.
void packSele::picUpd_PackData(int pls) {
    now_pack_move = true;
    bool moving = false;
    const int outer = std::abs(pack_p_stpos);
    for (int m = 0; m < pack_p_num; ++m) {
        int& slot = pack_pic_pos[size_t(m)];
        slot -= pls;
        // Only three or more entries wrap: two entries slide between their two slots.
        if (pack_p_num != 2 && std::abs(slot) > outer) {
            slot = slot < 0 ? outer : -outer;
            pack_pic_pno[size_t(m)] = wrapOnce(slot + page_now, page_max);
            // The wrapped model jumps without a tween, as sliding would carry it across the whole
            // screen.
            placeModel(m, false);
            textureModel(m);
            continue;
        }
        // A lone model gets here only with pls 0; any step takes it past slot 0 and through the
        // wrap above.
        if (pack_p_num == 1) continue;
        placeModel(m, true);
        moving = moving || pack_obj[size_t(m)].get();
    }
    // With no live model tweening, no completion would clear the flag and the owner would wait for
    // ever.
    if (!moving) now_pack_move = false;
}

// Favourites have no completion rate, so both rate displays are hidden. Otherwise 100 has a
// display of its own and lower rates use two digits: 47 puts 7 in font_1 and 4 in font_2, and 7
// shows a leading zero. The clamp keeps both digits within 0 ... 9.
void packSele::picUpd_PackName_Per(libSprite& sp) {
    const GCPACK p = packSelect();
    Object* two = layout(OBJ_RATE_KETA2_RATE);
    Object* full = layout(OBJ_RATE_KETA3_SET);
    if (p == GCPACK::FAVORITE) {
        if (two) two->setActive(false);
        if (full) full->setActive(false);
    } else {
        const int a = std::clamp(cardInfo::cdataGet(p, cardInfo::KINDINFO::PACK_PERCENT), 0, 100);
        if (full) full->setActive(a == 100);
        if (two) two->setActive(a != 100);
        if (Object* set = a != 100 ? layout(OBJ_RATE_KETA2_SET) : nullptr) {
            sp.chgImg(set->findChild(OBJ_RATE_FONT_1), ListSA::GAMEPARTS_FONT_1_40PX_0 + a % 10);
            sp.chgImg(set->findChild(OBJ_RATE_FONT_2), ListSA::GAMEPARTS_FONT_1_40PX_0 + a / 10);
        }
    }
    const int lang = gmDat::langJp() ? ListSA::GAMEPARTS_PACKTITLE_NAME_01_83_JP
                                     : ListSA::GAMEPARTS_PACKTITLE_NAME_01_83_EN;
    // The two languages' titles alternate, hence the step of two: code 3 lies 6 past its
    // language's first title.
    sp.chgImg(pack_title_set, lang + 2 * int(p));
}

void packSele::picUpd_Arrow(Object* left, Object* right) const {
    if (page_max == 1) {
        libAnim::setBool(left, ListAnimParam::BTN_OFF, true);
        libAnim::setBool(right, ListAnimParam::BTN_OFF, true);
    } else if (page_max == 2) {
        // Both arrows are written on each call, so the one switched off at the other end comes
        // back on.
        libAnim::setBool(left, ListAnimParam::BTN_OFF, page_now == 0);
        libAnim::setBool(right, ListAnimParam::BTN_OFF, page_now == 1);
    }
}

// Falls back to P83 while the list is still empty, before initPackSele has run.
packSele::GCPACK packSele::packSelect() const {
    return page_now >= 0 && page_now < int(pack_list.size()) ? pack_list[size_t(page_now)]
                                                             : GCPACK::P83;
}

// Only the side counts: a touch on slot 2 gives 1, a single step, just as slot 1 does. The first
// touched model in model order decides.
int packSele::packTouch(const libSprite& spr) const {
    for (int m = 0; m < pack_p_num; ++m) {
        const Object* o = pack_obj[size_t(m)].get();
        // A model waiting unseen on an outermost slot is no pack to touch.
        const auto* group = o ? o->get<OpacityGroup>() : nullptr;
        if (!o || (group && group->alpha() <= 0) || !spr.chkTouchObject(o, 0)) continue;
        const int slot = pack_pic_pos[size_t(m)];
        return slot < 0 ? -1 : slot > 0 ? 1 : 0;
    }
    return 0;
}

void packSele::dumpFields(nlohmann::json& out) const {
    auto codes = nlohmann::json::array();
    for (GCPACK p : pack_list)
        codes.push_back(int(p));
    out["pack_list"] = std::move(codes);
    out["page_max"] = page_max;
    out["page_now"] = page_now;
    out["pack_p_num"] = pack_p_num;
    out["pack_p_stpos"] = pack_p_stpos;
    // Only the first pack_p_num elements of the arrays are in use; the rest would be leftovers.
    out["pack_pic_pos"] = std::vector<int>(pack_pic_pos.begin(), pack_pic_pos.begin() + pack_p_num);
    out["pack_pic_pno"] = std::vector<int>(pack_pic_pno.begin(), pack_pic_pno.begin() + pack_p_num);
    out["now_pack_move"] = now_pack_move;
}

}  // namespace velandra
