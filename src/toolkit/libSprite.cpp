// libSprite: atlas cache, numbered sprites, looks, tweens, touch tests, search and templates.
// Sections: atlas, numbered sprites, looks, tweens, touch tests, finding and creating.
#include "toolkit/libSprite.h"

#include <algorithm>

#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/EngineTweens.h"
#include "platform/tween/ObjectTweens.h"
#include "toolkit/ListSA.h"
#include "toolkit/libTouch.h"

namespace velandra {

namespace {

// A null parent means the current engine's world, or null when no engine is running. A detached
// parent also gives null, so callers that want to build under one have to handle it before asking
// here.
World* worldFor(const Object* parent) {
    if (parent) return parent->world();
    Engine* e = Engine::current();
    return e ? &e->world() : nullptr;
}

// A new object under parent: live when the parent is (or, with no parent, as a scene root of
// the current engine), detached under a detached parent.
Object* makeChild(std::string name, Object* parent) {
    // This case comes first because worldFor gives null for a detached parent, and the child would
    // then not be made at all.
    if (parent && !parent->world()) return parent->addChild(Object::create(std::move(name)));
    World* w = worldFor(parent);
    return w ? w->create(std::move(name), parent) : nullptr;
}

// Accepts null so that the result of a failed sprite lookup can go straight into the chg
// functions, which then do nothing.
Picture* pictureOf(Object* obj) {
    return obj ? obj->get<Picture>() : nullptr;
}

Text* textOf(Object* obj) {
    return obj ? obj->get<Text>() : nullptr;
}

// Only the three colour channels are scaled: 255 becomes 1.0 and 51 becomes 0.2. Alpha is already
// a fraction and passes through. Nothing is clamped, so 510 would give 2.0.
Color colorFromBytes(int r, int g, int b, float a) {
    return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, a};
}

}  // namespace

// The atlas is loaded from mst_nm_, not at_fname, which has been moved from by then; mst_nm_ must
// therefore stay declared before mst_atlas_. The slot table gets its size here, and a negative num
// gives an empty one.
libSprite::libSprite(std::string at_fname, int num, Object* trs, bool overlay)
    : mst_nm_(std::move(at_fname)),
      mst_atlas_(SpriteAtlas::resource(mst_nm_)),
      oya_trans_(trs ? trs->id() : ObjectId{}),
      camera_set_overlay_(overlay),
      spr_(size_t(std::max(num, 0))) {}

// --- atlas ------------------------------------------------------------------------------------

const AtlasSprite& libSprite::Atlas_GetSprite(int sp_no) {
    // One shared empty sprite stands for numbers whose name is empty, so these never reach the
    // atlas or the cache.
    static const AtlasSprite none;
    const char* nm = ListSA::getn(sp_no);
    return *nm ? Atlas_GetSprite(std::string_view(nm)) : none;
}

// The atlas is asked once per name and its answer is kept, a miss included, so a name it lacks is
// not searched for again on later calls.
const AtlasSprite& libSprite::Atlas_GetSprite(std::string_view sp_name) {
    auto it = sprite_atlas_dict_.find(sp_name);
    if (it == sprite_atlas_dict_.end())
        it = sprite_atlas_dict_.emplace(std::string(sp_name), mst_atlas_->find(sp_name)).first;
    return it->second;
}

// This string is both the object's name and its key in name_. With atlas "ui", nm "btn" and no 3
// it is "uibtn3"; creation, lookup and deletion must all build it here to agree.
std::string libSprite::getSpriteName(int no, std::string_view nm) const {
    return mst_nm_ + std::string(nm) + std::to_string(no);
}

// Slots hold ids, not pointers, so the object is resolved anew on each call. An index outside the
// table gives null.
Object* libSprite::slotObject(int slot) const {
    return slot >= 0 && slot < mst_max() ? spr_[size_t(slot)].get() : nullptr;
}

// Goes from name to slot to object. The number in the name need not be the slot index, because
// pushSpriteW picks its slot separately.
Object* libSprite::getSpriteObj(int no, std::string_view nm) const {
    auto it = name_.find(getSpriteName(no, nm));
    return it == name_.end() ? nullptr : slotObject(it->second);
}

// Finds the lowest slot whose id resolves to no object. With every slot taken it gives the last
// index, and with an empty table -1, which pushNamed rejects.
int libSprite::getFreeNo() const {
    for (int i = 0; i < mst_max(); ++i)
        if (!spr_[size_t(i)].get()) return i;
    return mst_max() - 1;
}

// --- numbered sprites -------------------------------------------------------------------------

void libSprite::pushNamed(int slot, const std::string& spName, Object* trans, int sp_no, Vec3 vec,
                          float a) {
    if (slot < 0 || slot >= mst_max()) return;
    // The object is made before the tables are touched, so a failed creation leaves both the name
    // and the slot as they were.
    Object* obj = makeChild(spName, trans);
    if (!obj) return;
    name_[spName] = slot;
    spr_[size_t(slot)] = obj->id();
    pushSpInit(obj, trans, sp_no, vec, a);
}

void libSprite::dropNamed(const std::string& spName) {
    auto it = name_.find(spName);
    if (it == name_.end()) return;
    // The object may already be gone; its slot and name are still released. The erase comes last
    // because the iterator supplies the slot until then.
    if (Object* obj = slotObject(it->second)) obj->destroy();
    if (it->second >= 0 && it->second < mst_max()) spr_[size_t(it->second)] = {};
    name_.erase(it);
}

// The slot index doubles as the sprite's number, so the returned id works with the set functions
// and delSpOne under the default name.
int libSprite::pushSprite(int sp_no, Vec3 vec, float a, Object* trans) {
    const int id = getFreeNo();
    pushSpriteEx(id, sp_no, vec, a, trans, def_spnm);
    return id;
}

// sp_id chooses the slot and also numbers the name. A null trans falls back to the default parent.
void libSprite::pushSpriteEx(int sp_id, int sp_no, Vec3 vec, float a, Object* trans,
                             std::string_view nm) {
    pushNamed(sp_id, getSpriteName(sp_id, nm), trans ? trans : oya_trans(), sp_no, vec, a);
}

// Here sno only numbers the name, while the slot is the first free one. A null trans is not
// replaced by the default parent: the sprite becomes a scene root.
void libSprite::pushSpriteW(Object* trans, int sno, int sp_no, Vec3 vec, float a,
                            std::string_view nm) {
    pushNamed(getFreeNo(), getSpriteName(sno, nm), trans, sp_no, vec, a);
}

// Makes numbers 0 to waku - 1 at the origin with alpha 0, to be placed and shown later, for
// example by setIPA. The default parent is filled in here because pushSpriteW does not do it.
// delSpSet with the same nm and waku removes the set.
void libSprite::pushSpWakuInit(std::string_view nm, int sp_no, int waku, Object* pr_t) {
    Object* parent = pr_t ? pr_t : oya_trans();
    for (int i = 0; i < waku; ++i)
        pushSpriteW(parent, i, sp_no, Vec3{}, 0.0f, nm);
}

void libSprite::pushSpInit(Object* obj, Object* trans, int sp_no, Vec3 vec, float a) {
    if (!obj) return;
    // Reparenting precedes the scale and position, which are local values and have to hold
    // relative to the new parent.
    if (obj->parent() != trans) obj->setParent(trans);
    obj->setLocalScale({1, 1, 1});
    obj->setLocalPosition({vec.x, vec.y, vec.z});
    Picture* pic = obj->get<Picture>();
    // The Picture must exist before chgImg, which does nothing on an object without one.
    if (!pic) pic = obj->add<Picture>();
    chgImg(obj, sp_no);
    pic->setAlpha(a);
}

void libSprite::pushImgInit(Object* obj, Object* trans, const CRect& rec, Color col) {
    if (!obj) return;
    if (obj->parent() != trans) obj->setParent(trans);
    obj->setLocalScale({1, 1, 1});
    obj->setLocalPosition({rec.x, rec.y, 0});
    Picture* pic = obj->get<Picture>();
    if (!pic) pic = obj->add<Picture>();
    // An empty sprite name makes the renderer draw a plain rectangle, here in col and at the size
    // of rec.
    pic->sprite.clear();
    pic->color = col;
    obj->setSize({rec.w, rec.h});
}

void libSprite::delSpOne(int sp_id) {
    dropNamed(getSpriteName(sp_id, def_spnm));
}

void libSprite::delSpSet(std::string_view nm, int waku) {
    for (int i = 0; i < waku; ++i)
        dropNamed(getSpriteName(i, nm));
}

// The set functions find the sprite by number and name, then leave the work to the matching chg
// function. An unknown sprite arrives there as null and is ignored.
void libSprite::setImg(int sp_id, int sp_no, std::string_view nm) {
    chgImg(getSpriteObj(sp_id, nm), sp_no);
}
void libSprite::setPos(int sp_id, CPoint pos, std::string_view nm) {
    chgPos(getSpriteObj(sp_id, nm), pos);
}
void libSprite::setScale(int sp_id, CPoint sc, std::string_view nm) {
    chgScale(getSpriteObj(sp_id, nm), sc);
}
void libSprite::setRotate(int sp_id, float rot, std::string_view nm) {
    chgRotate(getSpriteObj(sp_id, nm), rot);
}
void libSprite::setColor(int sp_id, Color col, std::string_view nm) {
    chgColor(getSpriteObj(sp_id, nm), col);
}
void libSprite::setColorI(int sp_id, int r, int g, int b, float a, std::string_view nm) {
    chgColorI(getSpriteObj(sp_id, nm), r, g, b, a);
}
void libSprite::setAlpha(int sp_id, float a, std::string_view nm) {
    chgAlpha(getSpriteObj(sp_id, nm), a);
}
void libSprite::setIPA(int sp_id, int sp_no, CPoint pos, float a, std::string_view nm) {
    Object* obj = getSpriteObj(sp_id, nm);
    chgImg(obj, sp_no);
    chgPA(obj, pos, a);
}
void libSprite::setPA(int sp_id, CPoint pos, float a, std::string_view nm) {
    chgPA(getSpriteObj(sp_id, nm), pos, a);
}
void libSprite::setIA(int sp_id, int sp_no, float a, std::string_view nm) {
    Object* obj = getSpriteObj(sp_id, nm);
    chgImg(obj, sp_no);
    chgAlpha(obj, a);
}
// An unknown sprite gives an empty Tween; the same holds for the other setTw functions.
Tween libSprite::setTwMove(int sp_id, std::optional<CPoint> bef_pos, CPoint aft_pos, float speed,
                           std::string_view nm) {
    return chgTwMove(getSpriteObj(sp_id, nm), bef_pos, aft_pos, speed);
}
Tween libSprite::setTwAlpha(int sp_id, float bef_alpha, float aft_alpha, float speed,
                            std::string_view nm) {
    return chgTwAlpha(getSpriteObj(sp_id, nm), bef_alpha, aft_alpha, speed);
}
Tween libSprite::setTwRotate(int sp_id, float bef_rotate, float aft_rotate, float speed,
                             std::string_view nm) {
    return chgTwRotate(getSpriteObj(sp_id, nm), bef_rotate, aft_rotate, speed);
}
Tween libSprite::setTwScale(int sp_id, std::optional<CPoint> bef_scale, CPoint aft_scale,
                            float speed, std::string_view nm) {
    return chgTwScale(getSpriteObj(sp_id, nm), bef_scale, aft_scale, speed);
}

// --- looks ------------------------------------------------------------------------------------

void libSprite::chgImg(Object* obj, int sp_no) {
    Picture* pic = pictureOf(obj);
    const char* nm = ListSA::getn(sp_no);
    // A number without a name leaves the current image and size alone.
    if (!pic || !*nm) return;
    const AtlasSprite& s = Atlas_GetSprite(sp_no);
    // The name stays even when the atlas lacks it: the renderer finds no pixels and draws
    // nothing, where an empty name would draw a plain rectangle.
    pic->sprite = nm;
    // A sprite the atlas lacks has no size to offer, so the object keeps its previous one.
    if (s) obj->setSize(s.size);
}

// Depth is read back and kept, so a flat move does not change it. chgScale and chgRotate likewise
// keep the axes they are not given.
void libSprite::chgPos(Object* obj, CPoint pos) {
    if (!obj) return;
    obj->setLocalPosition({pos.x, pos.y, obj->localPosition().z});
}

void libSprite::chgScale(Object* obj, CPoint sc) {
    if (!obj) return;
    obj->setLocalScale({sc.x, sc.y, obj->localScale().z});
}

void libSprite::chgRotate(Object* obj, float rot) {
    if (!obj) return;
    const Vec3 r = obj->localRotation();
    obj->setLocalRotation({r.x, r.y, rot});
}

void libSprite::chgColor(Object* obj, Color col) {
    if (Picture* pic = pictureOf(obj)) pic->color = col;
}

void libSprite::chgColorI(Object* obj, int r, int g, int b, float a) {
    chgColor(obj, colorFromBytes(r, g, b, a));
}

void libSprite::chgAlpha(Object* obj, float a) {
    if (Picture* pic = pictureOf(obj)) pic->setAlpha(a);
}

// Position and scale apply even to an object without a Picture; only the alpha is then skipped.
void libSprite::chgPSA(Object* obj, CPoint pos, CPoint sc, float a) {
    chgPos(obj, pos);
    chgScale(obj, sc);
    chgAlpha(obj, a);
}

void libSprite::chgPA(Object* obj, CPoint pos, float a) {
    chgPos(obj, pos);
    chgAlpha(obj, a);
}

void libSprite::chgTColor(Object* obj, Color col) {
    if (Text* t = textOf(obj)) t->color = col;
}

void libSprite::chgTColorI(Object* obj, int r, int g, int b, float a) {
    chgTColor(obj, colorFromBytes(r, g, b, a));
}

void libSprite::chgTAlpha(Object* obj, float a) {
    if (Text* t = textOf(obj)) t->color.a = a;
}

// --- tweens -----------------------------------------------------------------------------------

Tween libSprite::chgTwMove(Object* obj, std::optional<CPoint> bef_pos, CPoint aft_pos,
                           float speed) {
    if (!obj) return {};
    // A given start is applied at once, before the tween exists; without one the move begins where
    // the object stands.
    if (bef_pos) chgPos(obj, *bef_pos);
    // The target depth is 0, whatever depth the object has now.
    return tweenLocalMove(tweens(), *obj, {aft_pos.x, aft_pos.y, 0}, speed);
}

Tween libSprite::chgTwAlpha(Object* obj, float bef_alpha, float aft_alpha, float speed) {
    if (!obj) return {};
    // A negative value such as -1 means "start from the current alpha". The limit lies below zero
    // so that 0 still counts as a real start.
    if (bef_alpha > -0.1f) chgAlpha(obj, bef_alpha);
    return tweenPictureAlpha(tweens(), *obj, aft_alpha, speed);
}

Tween libSprite::chgTwRotate(Object* obj, float bef_rotate, float aft_rotate, float speed) {
    if (!obj) return {};
    // The same limit applies to angles: -90 is taken as "keep the current angle", so that start
    // has to be passed as 270.
    if (bef_rotate > -0.1f) chgRotate(obj, bef_rotate);
    return tweenLocalRotate(tweens(), *obj, {0, 0, aft_rotate}, speed, RotateMode::Shortest);
}

Tween libSprite::chgTwScale(Object* obj, std::optional<CPoint> bef_scale, CPoint aft_scale,
                            float speed) {
    if (!obj) return {};
    if (bef_scale) chgScale(obj, *bef_scale);
    // The depth scale stays: a zero there would make the object's matrix singular, and a
    // singular object can no longer be touched.
    return tweenLocalScale(tweens(), *obj, {aft_scale.x, aft_scale.y, obj->localScale().z}, speed);
}

// --- touch tests ------------------------------------------------------------------------------

bool libSprite::chkTouchObj(const Object* gobj, Vec3 tpos, bool coverlay_flg) {
    return libTouch::chkTouchObj(gobj, tpos, coverlay_flg);
}

bool libSprite::chkTouchObj(const Object* gobj, int tno, bool coverlay_flg) {
    return libTouch::chkTouchObj(gobj, tno, coverlay_flg);
}

// The member versions supply the overlay setting given at construction; the static ones take it
// from the caller.
bool libSprite::chkTouchObject(const Object* gobj, Vec3 tpos) const {
    return chkTouchObj(gobj, tpos, camera_set_overlay_);
}

bool libSprite::chkTouchObject(const Object* gobj, int tno) const {
    return chkTouchObj(gobj, tno, camera_set_overlay_);
}

bool libSprite::chkTouchSpno(int no, std::string_view nm) const {
    return chkTouchObject(getSpriteObj(no, nm), 0);
}

void libSprite::setCollider(Object* gobj) {
    // An object that already has a collider keeps it, so a shape set elsewhere is not replaced.
    if (!gobj || gobj->get<Collider2D>()) return;
    BoxCollider2D::fitToLayout(*gobj);
}

// --- finding and creating ---------------------------------------------------------------------

Object* libSprite::searchObj(std::string_view obj_name, const Object* pr_t, bool nactive) {
    // Without a parent the whole world is searched by name, and nactive plays no part.
    if (!pr_t) {
        World* w = worldFor(nullptr);
        return w ? w->find(obj_name) : nullptr;
    }
    // A path match under the parent wins over the tree search; nactive affects only the latter.
    if (Object* direct = pr_t->findPath(obj_name)) return direct;
    return pr_t->findInTree(obj_name, nactive);
}

Object* libSprite::loadTemplate(std::string_view fname, Object* parent, std::string name) {
    World* w = worldFor(parent);
    // Templates come from the engine's content, so a detached parent or a world without an engine
    // gives null.
    if (!w || !w->engine()) return nullptr;
    Object* obj = w->engine()->content().instantiate(*w, fname, parent);
    if (!obj) return nullptr;
    obj->setName(std::move(name));
    // Replaces whatever scale the template's root had; its position is left as instantiated.
    obj->setLocalScale({1, 1, 1});
    return obj;
}

}  // namespace velandra
