// libSprite: the screens' layer over canvas objects - sprites by number from the atlas, looks
// and tweens of any object, touch tests through 2D colliders, object search and templates, and
// a small table of numbered sprites the manager creates itself.
//
// Each screen makes one: libSprite sprites("img/gameparts", 8, canvas, false). Operations that
// need no atlas are static and take any object (nullptr is always a harmless no-op).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/ObjectId.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/tween/Tween.h"
#include "toolkit/CPoint.h"
#include "toolkit/CRect.h"

namespace velandra {

class Object;

class libSprite {
public:
    static constexpr const char* def_spnm = "_sprite";

    // Loads the atlas of resource path at_fname (an atlas not baked yet gives stand-in sizes);
    // num empty slots, trs the default parent, overlay: touch positions are canvas positions.
    libSprite(std::string at_fname, int num, Object* trs, bool overlay);

    // --- atlas --------------------------------------------------------------------------------
    // The sprite of sprite number sp_no (its name from the sprite table), fetched from the
    // atlas once and cached, empty answers included. Numbers outside the table give an empty
    // sprite.
    const AtlasSprite& Atlas_GetSprite(int sp_no);
    // The same by sprite name.
    const AtlasSprite& Atlas_GetSprite(std::string_view sp_name);
    std::string getSpriteName(int no, std::string_view nm) const;
    Object* getSpriteObj(int no, std::string_view nm = def_spnm) const;
    // The first empty slot; with every slot taken the last one (-1 for a table of no slots).
    int getFreeNo() const;

    // --- numbered sprites ---------------------------------------------------------------------
    int pushSprite(int sp_no, Vec3 vec, float a, Object* trans = nullptr);
    // An id outside the table creates nothing.
    void pushSpriteEx(int sp_id, int sp_no, Vec3 vec, float a, Object* trans, std::string_view nm);
    void pushSpriteW(Object* trans, int sno, int sp_no, Vec3 vec, float a, std::string_view nm);
    void pushSpWakuInit(std::string_view nm, int sp_no, int waku, Object* pr_t = nullptr);
    // obj becomes a sprite under trans at vec, scale 1, showing sp_no at its native size with
    // alpha a (the picture's colour otherwise kept).
    void pushSpInit(Object* obj, Object* trans, int sp_no, Vec3 vec, float a);
    // obj becomes a plain rectangle of colour col at (rec.x, rec.y), size (rec.w, rec.h).
    static void pushImgInit(Object* obj, Object* trans, const CRect& rec, Color col);
    void delSpOne(int sp_id);
    void delSpSet(std::string_view nm, int waku);

    // The chg operation of the same suffix on numbered sprite (sp_id, nm).
    void setImg(int sp_id, int sp_no, std::string_view nm = def_spnm);
    void setPos(int sp_id, CPoint pos, std::string_view nm = def_spnm);
    void setScale(int sp_id, CPoint sc, std::string_view nm = def_spnm);
    void setRotate(int sp_id, float rot, std::string_view nm = def_spnm);
    void setColor(int sp_id, Color col, std::string_view nm = def_spnm);
    void setColorI(int sp_id, int r, int g, int b, float a, std::string_view nm = def_spnm);
    void setAlpha(int sp_id, float a, std::string_view nm = def_spnm);
    void setIPA(int sp_id, int sp_no, CPoint pos, float a, std::string_view nm = def_spnm);
    void setPA(int sp_id, CPoint pos, float a, std::string_view nm = def_spnm);
    void setIA(int sp_id, int sp_no, float a, std::string_view nm = def_spnm);
    Tween setTwMove(int sp_id, std::optional<CPoint> bef_pos, CPoint aft_pos, float speed,
                    std::string_view nm = def_spnm);
    Tween setTwAlpha(int sp_id, float bef_alpha, float aft_alpha, float speed,
                     std::string_view nm = def_spnm);
    Tween setTwRotate(int sp_id, float bef_rotate, float aft_rotate, float speed,
                      std::string_view nm = def_spnm);
    Tween setTwScale(int sp_id, std::optional<CPoint> bef_scale, CPoint aft_scale, float speed,
                     std::string_view nm = def_spnm);

    // --- looks of any object ------------------------------------------------------------------
    // The object's picture shows sprite sp_no at the sprite's native size. A sprite the atlas
    // lacks keeps the size and shows nothing; a number outside the table changes nothing.
    void chgImg(Object* obj, int sp_no);
    static void chgPos(Object* obj, CPoint pos);    // local x, y; z kept
    static void chgScale(Object* obj, CPoint sc);   // local x, y; z kept
    static void chgRotate(Object* obj, float rot);  // about the screen axis; x, y angles kept
    static void chgColor(Object* obj, Color col);
    static void chgColorI(Object* obj, int r, int g, int b, float a);  // r, g, b 0-255
    static void chgAlpha(Object* obj, float a);
    static void chgPSA(Object* obj, CPoint pos, CPoint sc, float a);
    static void chgPA(Object* obj, CPoint pos, float a);
    static void chgTColor(Object* obj, Color col);  // the text component
    static void chgTColorI(Object* obj, int r, int g, int b, float a);
    static void chgTAlpha(Object* obj, float a);

    // --- tweens (speed is the duration in seconds; a null tween for no object) ---------------
    // Starts at bef_pos when given; ends at (x, y, 0) in local space.
    static Tween chgTwMove(Object* obj, std::optional<CPoint> bef_pos, CPoint aft_pos, float speed);
    // bef > -0.1 first sets the start value; otherwise the tween starts from the current one.
    static Tween chgTwAlpha(Object* obj, float bef_alpha, float aft_alpha, float speed);
    // Ends at (0, 0, aft_rotate), the shorter way round.
    static Tween chgTwRotate(Object* obj, float bef_rotate, float aft_rotate, float speed);
    // Starts at bef_scale when given; ends at (x, y) with the depth scale kept.
    static Tween chgTwScale(Object* obj, std::optional<CPoint> bef_scale, CPoint aft_scale,
                            float speed);

    // --- touch tests --------------------------------------------------------------------------
    // Whether a 2D collider of gobj itself (not of a child) contains the screen position tpos
    // (pixels, as the touch reader reports them), seen through the main camera unless
    // coverlay_flg says tpos is a world position already.
    static bool chkTouchObj(const Object* gobj, Vec3 tpos, bool coverlay_flg);
    // The same with the screen position of touch tno.
    static bool chkTouchObj(const Object* gobj, int tno, bool coverlay_flg);
    bool chkTouchObject(const Object* gobj, Vec3 tpos) const;
    bool chkTouchObject(const Object* gobj, int tno) const;
    bool chkTouchSpno(int no, std::string_view nm = def_spnm) const;
    // A 2D box collider the size of gobj's layout rectangle, unless it has a collider already.
    static void setCollider(Object* gobj);

    // --- finding and creating -----------------------------------------------------------------
    // Without a parent: the engine's search for an active object of that name (or path). With
    // one: its child by name or "/"-joined path (inactive ones too); failing that, the first
    // object of exactly that name in a depth-first walk over pr_t and its descendants, which
    // passes inactive ones only when nactive is set. nullptr when nothing matches.
    static Object* searchObj(std::string_view obj_name, const Object* pr_t, bool nactive);
    // A copy of the template at resource path fname under parent, named name, scale 1, at the
    // local position stored in the template; nullptr when the template is missing (logged) or
    // there is no live world to put it in.
    static Object* loadTemplate(std::string_view fname, Object* parent, std::string name);

    // --- fields -------------------------------------------------------------------------------
    const std::string& mst_nm() const { return mst_nm_; }
    const std::shared_ptr<const SpriteAtlas>& mst_atlas() const { return mst_atlas_; }
    int mst_max() const { return int(spr_.size()); }
    Object* oya_trans() const { return oya_trans_.get(); }
    bool camera_set_overlay() const { return camera_set_overlay_; }

private:
    Object* slotObject(int slot) const;
    // Creates the object of a numbered sprite in slot and registers its name.
    void pushNamed(int slot, const std::string& spName, Object* trans, int sp_no, Vec3 vec,
                   float a);
    void dropNamed(const std::string& spName);

    std::string mst_nm_;
    std::shared_ptr<const SpriteAtlas> mst_atlas_;
    ObjectId oya_trans_;
    bool camera_set_overlay_;
    std::vector<ObjectId> spr_;                     // the slots; a null or stale id is empty
    std::map<std::string, int, std::less<>> name_;  // generated sprite name -> slot
    std::map<std::string, AtlasSprite, std::less<>> sprite_atlas_dict_;
};

}  // namespace velandra
