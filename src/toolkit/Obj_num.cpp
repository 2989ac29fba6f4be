// Obj_num: sprite sources, the per-frame check and the slot layout of a number.
#include "toolkit/Obj_num.h"

#include <algorithm>

#include "platform/core/ContentRegistry.h"
#include "platform/core/FieldBinder.h"
#include "platform/core/Object.h"
#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "toolkit/libGame.h"

namespace velandra {

// With my_atlas the sheet is left alone and func becomes the source. Otherwise sp_func stays as it
// was, so a function set before start() still wins in getSp(). An atlas already in num_atlas is
// kept and the resource path is not looked up.
void Obj_num::init(bool my_atlas, SpriteFunc func) {
    if (my_atlas) {
        sp_func = std::move(func);
    } else {
        if (!num_atlas && !num_atlas_res.empty()) num_atlas = SpriteAtlas::resource(num_atlas_res);
        if (!num_atlas || num_atlas->size() <= 10) return;
        numSpDict.clear();
        numSpString.clear();
        for (const auto& [name, sprite] : num_atlas->sprites()) {
            numSpDict.emplace(name, sprite);
            numSpString.push_back(name);
        }
        // getSp() uses the position in this list as the sprite number, and the order is that of
        // text: "n_10" comes before "n_2", so numbers in names need leading zeros.
        std::sort(numSpString.begin(), numSpString.end());
    }
    p_upd = true;
}

// Does not ask for a redraw: new advances and symbol counts show at the next one, which a later
// paramSet() brings about.
void Obj_num::statusSet(int l_num, int r_num, int sz_num, int sz_comma, int sz_left, int sz_right) {
    atlas_add_left = l_num;
    atlas_add_right = r_num;
    tex_size_num = sz_num;
    tex_size_comma = sz_comma;
    tex_size_left = sz_left;
    tex_size_right = sz_right;
}

// Asks for a redraw even when nothing differs. An out-of-range num is stored as given and clamped
// in update().
void Obj_num::paramSet(int num, bool comma, int ll, int rr, int pos) {
    now_num = num;
    now_comma = comma;
    now_ll = ll;
    now_rr = rr;
    pic_pos = pos;
    p_upd = true;
}

void Obj_num::option_ScaleSet(Vec3 n_sc, Vec3 l_sc, Vec3 r_sc) {
    scale_num = n_sc;
    scale_ll = l_sc;
    scale_rr = r_sc;
}

void Obj_num::option_ColorSet(Color n_col, Color l_col, Color r_col) {
    color_num = n_col;
    color_ll = l_col;
    color_rr = r_col;
}

// sp_func receives sno unchecked, so it has to cope with any number itself. An empty result makes
// picSprite() hide the slot.
AtlasSprite Obj_num::getSp(int sno) const {
    if (sp_func) return sp_func(sno);
    if (sno < 0 || size_t(sno) >= numSpString.size()) return {};
    auto it = numSpDict.find(numSpString[size_t(sno)]);
    return it == numSpDict.end() ? AtlasSprite{} : it->second;
}

// n is 1-based. With a comma in the sheet, symbol 1 is sprite 9 + 1 + 1 = 11; an n beyond
// atlas_add_left falls back to that first symbol.
int Obj_num::atlasNo_Left(int n) const {
    const int c = atlas_add_comma ? 1 : 0;
    return n <= atlas_add_left ? 9 + c + n : 10 + c;
}

// Right symbols follow the left ones: with a comma and two left symbols, symbol 1 is 9 + 1 + 2 + 1
// = 13, which is also the fallback for an n that is too large.
int Obj_num::atlasNo_Right(int n) const {
    const int c = atlas_add_comma ? 1 : 0;
    return n <= atlas_add_right ? 9 + c + atlas_add_left + n : 10 + c + atlas_add_left;
}

void Obj_num::start() {
    init(false, nullptr);
}

void Obj_num::update() {
    if (now_num == befnum && !p_upd) return;
    now_num = std::clamp(now_num, 0, NUM_MAX);
    // Cleared before drawing, so a request raised by sp_func during picUpdate() survives to the
    // next frame.
    p_upd = false;
    befnum = now_num;
    picUpdate();
}

void Obj_num::picUpdate() {
    const int n = tex_size_num, c = tex_size_comma, l = tex_size_left, r = tex_size_right;
    // Clamped again because picUpdate() is public and can run without update(); it also keeps
    // KetaGet() within 1 to 9.
    const int value = std::clamp(now_num, 0, NUM_MAX);
    const int d = libGame::KetaGet(value);
    const bool commasOn = atlas_add_comma && now_comma;
    const bool leftOn = atlas_add_left >= 1 && now_ll >= 1;
    const bool rightOn = atlas_add_right >= 1 && now_rr >= 1;

    // x is the centre of the next sprite, starting at the units digit and moving left.
    int x = pic_pos == 0 ? (d - 1) * (n / 2) : pic_pos < 0 ? (d - 1) * n : 0;
    // Centred 1234 with advances 32 and 8 starts at 3 * 16 + 4 = 52. The digits land at 52, 20,
    // -12 and -52 and the comma at -32, even about the origin.
    if (commasOn) x += pic_pos == 0 ? ((d - 1) / 3) * (c / 2) : pic_pos < 0 ? ((d - 1) / 3) * c : 0;
    if (leftOn) x += pic_pos == 0 ? l / 2 : pic_pos < 0 ? l : 0;
    int slot = 0;
    if (rightOn) {
        x += pic_pos == 0 ? n / 2 : pic_pos < 0 ? r : 0;
        picSprite(slot++, getSp(atlasNo_Right(now_rr)), x, Look::Right);
        // x is a centre, so moving to the neighbour takes half of each of the two advances.
        x -= n / 2 + r / 2;
    }
    int place = 1;
    for (int i = 0; i < d && slot < MAX_NUM_SET; ++i, place *= 10) {
        if (commasOn && i > 0 && i % 3 == 0) {
            // x already stands a full digit advance further left; this takes back the part that
            // the narrower comma does not need, 16 - 4 = 12 in the example above.
            x += n / 2 - c / 2;
            picSprite(slot++, getSp(atlasNo_Comma), x, Look::Number);
            x -= n / 2 + c / 2;
            if (slot >= MAX_NUM_SET) break;
        }
        picSprite(slot++, getSp(value / place % 10), x, Look::Number);
        x -= n;
    }
    if (leftOn && slot < MAX_NUM_SET) {
        x += n / 2 - l / 2;
        picSprite(slot++, getSp(atlasNo_Left(now_ll)), x, Look::Left);
    }
    // Hides what a longer number left behind: going from 1000 to 99 frees slots 2 to 4. Slots not
    // made yet are not created for this.
    for (; slot < MAX_NUM_SET; ++slot)
        if (Object* o = slotObject(slot, false)) o->setActive(false);
}

Object* Obj_num::slotObject(int no, bool make) {
    Object* self = object();
    if (!self) return nullptr;
    Object* o = numObj[size_t(no)].get();
    // The parent test rejects an id that leads to another display's slot, as a copied numObj can
    // hold.
    if (o && o->parent() == self) return o;
    const std::string name = "pic" + std::to_string(no);
    o = self->findChild(name);
    if (!o && make) {
        auto made = Object::create(name);
        o = self->world() ? self->world()->adopt(std::move(made), self)
                          : self->addChild(std::move(made));
    }
    numObj[size_t(no)] = o ? o->id() : ObjectId{};
    return o;
}

void Obj_num::picSprite(int no, const AtlasSprite& sprite, int x, Look look) {
    // A sprite the source does not have draws nothing.
    Object* o = slotObject(no, bool(sprite));
    // Null when the display has no object, or when the sprite is empty and the slot was never
    // made.
    if (!o) return;
    o->setActive(bool(sprite));
    if (!sprite) return;
    Picture* pic = o->get<Picture>();
    if (!pic) pic = o->add<Picture>();
    pic->sprite = sprite.name;
    // The picture takes the sprite's own size; the tex_size values only space the slots.
    o->setSize(sprite.size);
    pic->color = look == Look::Left ? color_ll : look == Look::Right ? color_rr : color_num;
    o->setLocalScale(look == Look::Left ? scale_ll : look == Look::Right ? scale_rr : scale_num);
    o->setLocalPosition({float(x), 0, 0});
}

void Obj_num::declareFields(FieldBinder& b) {
    b.field("num_atlas", num_atlas_res);
    b.field("atlas_add_comma", atlas_add_comma);
    b.field("atlas_add_left", atlas_add_left);
    b.field("atlas_add_right", atlas_add_right);
    b.field("tex_size_num", tex_size_num);
    b.field("tex_size_comma", tex_size_comma);
    b.field("tex_size_left", tex_size_left);
    b.field("tex_size_right", tex_size_right);
    b.field("now_num", now_num);
    b.field("now_comma", now_comma);
    b.field("now_ll", now_ll);
    b.field("now_rr", now_rr);
    b.field("pic_pos", pic_pos);
}

void registerObjNum(ContentRegistry& registry) {
    registry.registerBehaviour<Obj_num>("Obj_num");
}

}  // namespace velandra
