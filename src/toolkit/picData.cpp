// picData: the two card painters, template copies and edge anchoring.
#include "toolkit/picData.h"

#include <algorithm>
#include <string>

#include "cards/cardDat.h"
#include "cards/cardInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "platform/render/PictureMaterial.h"
#include "toolkit/Data_card_material.h"
#include "toolkit/ListSA.h"
#include "toolkit/Obj_num.h"
#include "toolkit/libGame.h"
#include "toolkit/libSprite.h"

namespace velandra {

namespace {

constexpr int kDigitSlots = 4;  // card numbers have at most four digits

// Parts of a card are found anywhere below it, hidden ones included: a hidden group is found
// again to be shown.
Object* part(const Object* root, std::string_view name) {
    // The null check matters: searchObj without a parent looks through the whole scene by name, so
    // a missing group would otherwise yield a part of some other card.
    return root ? libSprite::searchObj(name, root, true) : nullptr;
}

void setActive(Object* o, bool on) {
    if (o) o->setActive(on);
}

// Adds the PictureMaterial component on the first paint and reuses it on later ones, so repainting
// a tile only replaces the material.
void setMaterial(Object* o, const Material& m) {
    if (!o) return;
    auto* pm = o->get<PictureMaterial>();
    if (!pm) pm = o->add<PictureMaterial>();
    pm->material = m;
}

// What both painters need to know about a card, worked out once by factsOf from the clamped
// number.
struct CardFacts {
    int cnum;
    int rare;
    int digits;
    int secret;  // secret index 0-18, meaningful for secret cards
    // Counts from the units upwards: for cnum 1234, digit(0) is 4 and digit(2) is 2. Past the
    // highest digit it gives 0.
    int digit(int i) const {
        int v = cnum;
        for (; i > 0; --i)
            v /= 10;
        return v % 10;
    }
};

CardFacts factsOf(int cnum) {
    // Clamped before anything else, so the rarity, digit count and secret lookups below see only
    // numbers from 1 to ALLCARD_MAX.
    const int n = std::clamp(cnum, 1, cardInfo::ALLCARD_MAX);
    return {n, cardDat::cnumRare(n), libGame::KetaGet(n),
            std::clamp(int(cardInfo::packSecretNumchk(n)), 0, Data_card_material::SECRET_NUM - 1)};
}

// One digit row of the mini card: slot k of group shows digit k - 1 among the sprites from
// first, spaced by advance and centred.
void miniDigits(libSprite& sprites, Object* group, const CardFacts& f, int first, float advance,
                const Material& material) {
    // Shown again explicitly, because an earlier paint of the same tile may have hidden the group
    // for a secret or unowned card.
    setActive(group, true);
    for (int i = 0; i < kDigitSlots; ++i) {
        Object* slot = part(group, "number_" + std::to_string(i + 1));
        if (!slot) continue;
        const bool on = i < f.digits;
        slot->setActive(on);
        // Slot 1 holds the units and sits furthest right. With three digits and advance 20 the
        // slots land at x = 20, 0 and -20; a single digit lands at 0.
        libSprite::chgPos(slot, {(advance * f.digits - advance) / 2 - advance * i, 0});
        // Relies on the ten digit sprites having consecutive numbers from first upwards, 0 to 9.
        sprites.chgImg(slot, first + f.digit(i));
        if (on) setMaterial(slot, material);
    }
}

// One digit row of the big card: meshes "<prefix>1" ... take the rarity's material with the
// digit's texture.
void bigDigits(Object* group, const CardFacts& f, const char* prefix, float spacing,
               const Material& material, const std::array<std::string, 10>& textures) {
    setActive(group, true);
    for (int i = 0; i < kDigitSlots; ++i) {
        Object* mesh = part(group, prefix + std::to_string(i + 1));
        if (!mesh) continue;
        const bool on = i < f.digits;
        mesh->setActive(on);
        // Same centring as the mini row, in the card's 3D units: four digits at spacing 0.6 give x
        // = 0.9, 0.3, -0.3 and -0.9.
        libSprite::chgPos(mesh, {(f.digits - 1) * spacing * 0.5f - spacing * i, 0});
        if (!on) continue;
        if (auto* model = mesh->get<Model>()) {
            // The model gets its own copy of the rarity's material, so setting the texture leaves
            // the shared one untouched. The texture must follow this assignment, which would
            // overwrite it.
            model->material = material;
            model->material.texture = textures[size_t(f.digit(i))];
        }
    }
}

// Drops the fraction towards zero: 10.7 becomes 10 and -10.7 becomes -10.
int truncatedY(const Object* obj) {
    return int(obj->localPosition().y);
}

void setY(Object* obj, int y) {
    Vec3 p = obj->localPosition();
    p.y = float(y);
    obj->setLocalPosition(p);
}

}  // namespace

void picData::picMiniCard(const Data_card_material& materials, libSprite& sprites, Object* tile,
                          int cnum, int havenum, bool list_pic) {
    if (!tile) return;
    const CardFacts f = factsOf(cnum);
    const int have = std::max(havenum, 0);
    const bool secret = f.rare == cardInfo::GCRARE_SECRET;

    Object* main = part(tile, "number_main");
    Object* sub = part(tile, "number_sub");
    // Secret cards and cards not owned show no number at all.
    if (secret || have == 0) {
        setActive(main, false);
        setActive(sub, false);
    } else {
        miniDigits(sprites, main, f, ListSA::GAMEPARTS_LIST_NUMBER_MAIN_0, 20,
                   Data_card_material::pick(materials.mt_list_number_main, f.rare));
        miniDigits(sprites, sub, f, ListSA::GAMEPARTS_LIST_NUMBER_SUB_0, 7,
                   Data_card_material::pick(materials.mt_list_number_sub, f.rare));
    }

    setActive(part(tile, "icon_change"), have >= 10 && !list_pic);
    setActive(part(tile, "icon_new"), have == 1 && !list_pic);
    setActive(part(tile, "icon_favorite"), cardInfo::favCard_Flg(f.cnum));

    Object* badge = part(tile, "list_overlap_group");
    const bool badgeOn = list_pic && have >= 2;
    setActive(badge, badgeOn);
    if (badgeOn) {
        Object* font = part(badge, "font");
        // The badge stops at 9: 8 copies show a white 8, while 9 and 12 copies both show a red 9.
        const int m = std::min(have, 9);
        sprites.chgImg(font, ListSA::GAMEPARTS_FONT_2_26PX_0 + m);
        libSprite::chgColor(font, m < 9 ? Color::white() : Color{1, 0, 0, 1});
    }

    // Card backgrounds follow rarity order from the normal one; the min keeps the offset from
    // running past the SSS picture.
    int bg = ListSA::GAMEPARTS_LIST_CARD_1NORMAL + std::min(f.rare, cardInfo::GCRARE_SSS);
    // Tested before secret, so a secret card that is not owned shows the empty tile and does not
    // reveal its picture.
    if (have == 0)
        bg = ListSA::GAMEPARTS_LIST_CARD_0EMPTY;
    else if (secret)
        bg = ListSA::GAMEPARTS_LIST_CARD_6SECRET_01_83 + f.secret;
    sprites.chgImg(part(tile, "card_base"), bg);
}

void picData::picBigCard(const Data_card_material& materials, Object* card, int cnum, int pack) {
    (void)pack;
    if (!card) return;
    const CardFacts f = factsOf(cnum);
    const bool secret = f.rare == cardInfo::GCRARE_SECRET;

    Object* main = part(card, "number_main");
    Object* sub = part(card, "number_sub");
    if (secret) {
        setActive(main, false);
        setActive(sub, false);
    } else {
        bigDigits(main, f, "card_number_main_", 0.6f,
                  Data_card_material::pick(materials.mt_card_number_main, f.rare),
                  materials.tex_number_main);
        bigDigits(sub, f, "card_number_sub_", 0.2f,
                  Data_card_material::pick(materials.mt_card_number_sub, f.rare),
                  materials.tex_number_sub);
    }

    // Secret cards choose their background by secret index, all others by rarity.
    if (Object* base = part(card, "card_base"))
        if (auto* model = base->get<Model>())
            model->material = secret
                                  ? Data_card_material::pick(materials.mt_cardbg_secret, f.secret)
                                  : Data_card_material::pick(materials.mt_cardbg_rare, f.rare);
}

Object* picData::objCopy(const Object* tmpl, Object* parent, CPoint pos,
                         std::optional<CPoint> scale) {
    if (!tmpl) return nullptr;
    // The parent's world wins; the running engine's world serves only when no parent is given. A
    // parent outside any world yields nullptr.
    World* w =
        parent ? parent->world() : (Engine::current() ? &Engine::current()->world() : nullptr);
    if (!w) return nullptr;
    Object* copy = w->instantiate(*tmpl, parent);
    libSprite::chgPos(copy, pos);
    // Without a scale argument the template's own x and y scale is replaced by 1, not kept.
    libSprite::chgScale(copy, scale.value_or(CPoint(1, 1)));
    return copy;
}

void picData::setObjPos_down(Object* obj) {
    // Shifts by half the height difference: on a display 240 units taller than the reference, y =
    // -400 becomes -520. The shift is relative to the current y, so a second call moves the object
    // again.
    if (obj) setY(obj, truncatedY(obj) - (libGame::gm_height - libGame::mst_height) / 2);
}

void picData::setObjPos_up(Object* obj) {
    // The mirror image of setObjPos_down: with the same 240 extra units, y = 400 becomes 520. It
    // also adds up when repeated.
    if (obj) setY(obj, truncatedY(obj) - (libGame::mst_height - libGame::gm_height) / 2);
}

void picData::setObjPos_StatusU(Object* obj) {
    // Sets an absolute height and ignores the current y, so unlike the two methods above it can be
    // repeated without drifting.
    if (obj) setY(obj, libGame::upHU() - 26);
}

void registerCardPictureContent(ContentRegistry& registry) {
    registerPictureMaterial(registry);
    registerDataCardMaterial(registry);
    registerObjNum(registry);
}

}  // namespace velandra
