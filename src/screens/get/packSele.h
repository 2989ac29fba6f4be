// packSele: the pack chooser shared by the purchase screen and the card list - the unlocked
// packs as 3D pack models fanned on an arc (the front one large and upright, its neighbours
// smaller, lower and tilted), turned one pack at a time, with the front pack's title and
// completion below. The owning screen moves page_now and then asks the carousel to follow.
//
// The component sits on the scene object "p_sele"; the layout objects it names are found in
// the scene by name when the carousel opens, so one scene content serves both screens.
#pragma once

#include <array>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "cards/cardInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectId.h"

namespace velandra {

class libSprite;

class packSele final : public BehaviourOf<packSele> {
public:
    using GCPACK = cardInfo::GCPACK;

    static constexpr int PACK_PIC_MAX = 7;
    // Packs 0-18, all cards and favourites.
    static constexpr int PACK_LIST_MAX = 21;
    static constexpr float PACK_MOVE_TIME = 0.3f;
    // The pack face in model units; a model's touch box.
    static constexpr Vec2 PACK_TOUCH_BOX{0.344f, 0.512f};

    // Names the carousel looks up in its scene.
    static constexpr const char* OBJ_TMPL_3D_PACK = "tmpl_3d_pack";
    static constexpr const char* OBJ_PACKPIC_AREA = "packpic_area_trans";
    static constexpr const char* OBJ_TITLE_JP = "scene_jp_pack_title";
    static constexpr const char* OBJ_TITLE_EN = "scene_en_pack_title";
    static constexpr const char* OBJ_RATE_KETA2_SET = "scene_rate_keta2_set";
    static constexpr const char* OBJ_RATE_KETA2_RATE = "scene_rate_keta2_rate";
    static constexpr const char* OBJ_RATE_KETA3_SET = "scene_rate_keta3_set";
    static constexpr const char* OBJ_RATE_FONT_1 = "font_1";  // units digit
    static constexpr const char* OBJ_RATE_FONT_2 = "font_2";  // tens digit
    static constexpr const char* PACK_NAME_PREFIX = "pack_";

    // Where a model stands on its slot (0 front, negative left); Euler angles (0, 180, tilt).
    struct SlotPose {
        Vec3 pos;
        float scale;
        float tilt;
    };
    // The pose of a slot; wide: the seven-model layout of five or more entries.
    static SlotPose slotPose(int slot, bool wide);
    // i wrapped once into 0 ... max - 1.
    static int wrapOnce(int i, int max);
    // The entries: the unlocked packs in code order, then in list mode all cards and, with a
    // favourite held, favourites; never empty.
    static std::vector<GCPACK> packListBuild(bool list_scene);

    std::vector<GCPACK> pack_list;
    int page_max = 1;
    int page_now = 0;
    int pack_p_num = 0;    // models: 1, 2, 5 or 7
    int pack_p_stpos = 0;  // slot of the leftmost model: 0, -1, -2 or -3
    std::array<ObjectId, PACK_PIC_MAX> pack_obj{};
    std::array<int, PACK_PIC_MAX> pack_pic_pos{};  // slot per model
    std::array<int, PACK_PIC_MAX> pack_pic_pno{};  // entry index per model
    Object* pack_title_set = nullptr;
    bool now_pack_move = false;

    void initPackSele(int def_sele, bool list_scene);
    // Turns the models after the owner changed page_now by pls (-1, 0 or +1).
    void picUpd_PackData(int pls);
    void picUpd_PackName_Per(libSprite& sp);
    GCPACK packSelect() const;
    // -1 or 1 when touch 0 went down on a model left or right of the front; 0 otherwise.
    int packTouch(const libSprite& spr) const;
    bool nowPackMove() const { return now_pack_move; }
    // The arrows for the position in front: both off with one entry; with two, the one that
    // would turn past an end; with three or more, as they are (the carousel wraps).
    void picUpd_Arrow(Object* left, Object* right) const;

    // The carousel's state for `dump state`.
    void dumpFields(nlohmann::json& out) const;

private:
    Object* layout(const char* name) const;
    void placeModel(int m, bool tween);
    void textureModel(int m);

    Object* tmpl_ = nullptr;
    Object* area_ = nullptr;
};

}  // namespace velandra
