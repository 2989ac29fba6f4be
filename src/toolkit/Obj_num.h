// Obj_num: a number drawn with digit sprites - group commas and one symbol on either side
// optional - that redraws itself only when its value changes or a redraw is asked for.
//
// Sprite numbering of a sheet (and of sp_func): 0-9 the digits, 10 the comma (when the sheet
// has one), then the left symbols, then the right symbols. A display's own sheet is indexed in
// ascending order of its sprite names.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectId.h"
#include "platform/render/SpriteAtlas.h"

namespace velandra {

class ContentRegistry;

class Obj_num final : public BehaviourOf<Obj_num> {
public:
    using SpriteFunc = std::function<AtlasSprite(int)>;

    static constexpr int MAX_NUM_SET = 13;  // sprite slots: 9 digits, 2 commas, 2 symbols
    static constexpr int NUM_MAX = 999'999'999;
    static constexpr int atlasNo_Comma = 10;

    // The display's own sheet; num_atlas_res (content field "num_atlas") names it by resource
    // path when num_atlas is not set in code.
    std::shared_ptr<const SpriteAtlas> num_atlas;
    std::string num_atlas_res;
    bool atlas_add_comma = true;  // the sheet holds a comma after the ten digits
    int atlas_add_left = 0;       // left-symbol sprites in the sheet
    int atlas_add_right = 0;      // right-symbol sprites in the sheet
    int tex_size_num = 32;        // advances, layout units
    int tex_size_comma = 8;
    int tex_size_left = 8;
    int tex_size_right = 24;
    int now_num = 0;        // value shown
    bool now_comma = true;  // insert group commas
    int now_ll = 0;         // left symbol, 1-based; 0 none
    int now_rr = 0;         // right symbol, 1-based; 0 none
    int pic_pos = 0;        // 0 centred, < 0 grows right of the origin, > 0 grows left of it
    bool p_upd = false;     // redraw request
    // Slot objects "pic0" ... "pic12", children of the display made on first use (a copied
    // display finds its copied children by name instead).
    std::array<ObjectId, MAX_NUM_SET> numObj;
    Vec3 scale_num{1, 1, 1}, scale_ll{1, 1, 1}, scale_rr{1, 1, 1};
    Color color_num, color_ll, color_rr;
    std::map<std::string, AtlasSprite> numSpDict;  // the sheet's sprites by name
    std::vector<std::string> numSpString;          // the sheet's names, ascending
    SpriteFunc sp_func;                            // when set, replaces the sheet
    int befnum = 0;                                // value last drawn

    // my_atlas: take func as the sprite source. Otherwise read the own sheet, unless it is
    // missing or holds 10 sprites or fewer (then nothing changes and no redraw is asked for).
    void init(bool my_atlas, SpriteFunc func);
    void statusSet(int l_num, int r_num, int sz_num, int sz_comma, int sz_left, int sz_right);
    void paramSet(int num, bool comma, int ll, int rr, int pos);
    void option_ScaleSet(Vec3 n_sc, Vec3 l_sc, Vec3 r_sc);
    void option_ColorSet(Color n_col, Color l_col, Color r_col);
    // Sprite sno from sp_func or the sheet; empty when there is none.
    AtlasSprite getSp(int sno) const;
    int atlasNo_Left(int n) const;
    int atlasNo_Right(int n) const;

    // Places every slot for now_num (called by update when something changed).
    void picUpdate();

    void start() override;
    void update() override;
    void declareFields(FieldBinder& binder) override;

private:
    enum class Look { Left, Number, Right };
    // Slot no's object; make: create it when the display has none of that name.
    Object* slotObject(int no, bool make);
    void picSprite(int no, const AtlasSprite& sprite, int x, Look look);
};

// Registers the behaviour "Obj_num" for content.
void registerObjNum(ContentRegistry& registry);

}  // namespace velandra
