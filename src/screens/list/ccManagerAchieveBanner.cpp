// ccManagerAchieve: one banner - its goal text, title, icons, progress and storm bonus, from
// the achievement table, the achievement's state and the game language.
#include <algorithm>
#include <cmath>
#include <string>

#include "cards/achieveDat.h"
#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "screens/list/ccManagerAchieve.h"
#include "state/gmDat.h"
#include "toolkit/ListObjccAchieve.h"
#include "toolkit/ListSA.h"
#include "toolkit/Obj_num.h"
#include "toolkit/libAnim.h"
#include "toolkit/libGame.h"
#include "toolkit/libSprite.h"
#include "toolkit/picData.h"

namespace velandra {

namespace {

using Obj = ListObjccAchieve;
using CATE = achieveDat::AC_CATE;

// Highest offset into the six rarity sprites, which follow one another in the atlas both for
// titles and for icons; a kind is added to the first of the run.
constexpr int kRarityMax = 5;
// Highest pack offset, so kinds 0 to 18 select a pack. The icons hold one sprite per pack, the
// titles two.
constexpr int kPackMax = 18;
constexpr int kBonusGroups = 3;
// Entry g is the group laid out for a number of g + 1 digits.
constexpr const char* kBonusGroup[kBonusGroups] = {Obj::OBJ_FONT_1DIGIT, Obj::OBJ_FONT_2DIGIT,
                                                   Obj::OBJ_FONT_3DIGIT};
// The digit objects inside a group, units first, matching the order in which picBannerBonus peels
// digits off.
constexpr const char* kBonusDigit[kBonusGroups] = {Obj::OBJ_FONT1, Obj::OBJ_FONT2, Obj::OBJ_FONT3};

// Clamping keeps a table value outside the run from selecting an unrelated sprite next to it.
int rarityOf(int kind) {
    return std::clamp(kind, 0, kRarityMax);
}
int packOf(int kind) {
    return std::clamp(kind, 0, kPackMax);
}

// The sprites of one number display by Obj_num's numbering, looked up once: the display keeps
// its own copy and never reaches back into the screen.
Obj_num::SpriteFunc spriteTable(libSprite& spr, int digit0, int comma, int sym11, int sym12) {
    // Slots 0 to 9 are the digits, 10 the comma, 11 and 12 the optional captions. A negative
    // caption number leaves its slot as an empty sprite.
    std::array<AtlasSprite, 13> table{};
    for (int d = 0; d < 10; ++d)
        table[size_t(d)] = spr.Atlas_GetSprite(digit0 + d);
    table[10] = spr.Atlas_GetSprite(comma);
    if (sym11 >= 0) table[11] = spr.Atlas_GetSprite(sym11);
    if (sym12 >= 0) table[12] = spr.Atlas_GetSprite(sym12);
    // The table is captured by value, so the function stays usable after this call returns; a
    // number outside the thirteen slots yields an empty sprite.
    return [table](int sno) {
        return sno >= 0 && size_t(sno) < table.size() ? table[size_t(sno)] : AtlasSprite{};
    };
}

// Passes null through, so lookups can be nested and one missing layout object does not stop the
// rest of the banner from being drawn.
Object* childOf(Object* o, const char* name) {
    return o ? o->findChild(name) : nullptr;
}

}  // namespace

// Each row holds a scale in percent, the left caption and its width, then the right caption and
// its width, with -1 for no caption. Rows 0 to 3 are Japanese and 4 to 7 English, both in the
// order card get, all kinds, pack kinds, exchange. numLook and picBannerText refer to rows by
// number, so reordering them means changing both.
const std::array<ccManagerAchieve::ObjNumParam, 8> ccManagerAchieve::AC_OBJNUM_PARAM = {{
    {100, -1, 0, ListSA::GAMEPARTS_ACH_TEXT_JP_GET, 116},
    {100, -1, 0, ListSA::GAMEPARTS_ACH_TEXT_JP_KIND, 140},
    {85, ListSA::GAMEPARTS_ACH_TEXT_JP_RATE1, 134, ListSA::GAMEPARTS_ACH_TEXT_JP_RATE2, 114},
    {100, -1, 0, ListSA::GAMEPARTS_ACH_TEXT_JP_CHANGE, 174},
    {100, ListSA::GAMEPARTS_ACH_TEXT_EN_COLLECTED, 124, ListSA::GAMEPARTS_ACH_TEXT_EN_CARDS, 72},
    {100, ListSA::GAMEPARTS_ACH_TEXT_EN_COLLECTED, 126, ListSA::GAMEPARTS_ACH_TEXT_EN_KIND, 188},
    {100, ListSA::GAMEPARTS_ACH_TEXT_EN_RATE1, 192, ListSA::GAMEPARTS_FONT_1_40PX_PERCENT, 34},
    {100, ListSA::GAMEPARTS_ACH_TEXT_EN_CHANGE, 124, ListSA::GAMEPARTS_ACH_TEXT_EN_CARDS, 72},
}};

// Works out widths and scales for one row and a number of k digits. Here d narrows the digits and
// e the captions, so that longer numbers still fit the banner. Row 4 with four digits has d = e =
// 0.9: digit width 18, left caption floor(111.6) = 111, right caption floor(64.8) = 64.
ccManagerAchieve::NumLook ccManagerAchieve::numLook(int row, int k) {
    row = std::clamp(row, 0, int(AC_OBJNUM_PARAM.size()) - 1);
    const ObjNumParam& p = AC_OBJNUM_PARAM[size_t(row)];
    float d = 1, e = 1;
    if (row == 4 || row == 7) {
        d = e = k == 4 ? 0.9f : 1.0f;
    } else if (row == 5) {
        // The longest English line shrinks with every digit. Three digits give d = 0.8 and e =
        // 0.70, so the captions take 88 and 131; four digits drop e to 0.62 instead of following
        // the 0.02 step.
        d = 1.0f - 0.1f * float(k - 1);
        e = k == 4 ? 0.62f : 0.74f - 0.02f * float(k - 1);
    }
    // The row's own percentage applies on top of the digit-count factor: row 2 at 85 turns widths
    // 134 and 114 into 113 and 96.
    e = e * float(p.scale) / 100.0f;
    NumLook look;
    look.comma = 4;
    look.left = int(std::floor(e * float(p.leftWidth)));
    look.scaleLeft = {e, 1, 1};
    // The right caption of this row is a percent sign from the digits' own font, so it takes their
    // width, scale and ink instead of those of a caption picture.
    if (row == 6) {
        look.num = 20;
        look.right = 20;
        look.scaleNum = look.scaleRight = {0.65f, 0.65f, 1};
        look.rightLikeDigits = true;
    } else {
        look.num = int(std::floor(20.0f * d));
        look.right = int(std::floor(e * float(p.rightWidth)));
        // Only x is narrowed, so the digits keep their height whatever their count.
        look.scaleNum = {0.65f * d, 0.65f, 1};
        look.scaleRight = {e, 1, 1};
        look.rightLikeDigits = false;
    }
    return look;
}

// Creates a child showing one atlas sprite and returns it, or null when the parent, its world or
// the sprite library is missing. Callers may therefore pass a childOf result unchecked.
Object* ccManagerAchieve::picImage(Object* parent, const char* name, int sp_no, Vec3 scale,
                                   Color col) {
    if (!parent || !parent->world() || !spr) return nullptr;
    Object* o = parent->world()->create(name, parent);
    const AtlasSprite& s = spr->Atlas_GetSprite(sp_no);
    // The new object has no layout size of its own, so it takes the sprite's; scale is applied
    // separately and leaves this size alone.
    o->setSize(s.size);
    auto* pic = o->add<Picture>();
    pic->sprite = ListSA::getn(sp_no);
    pic->color = col;
    o->setLocalScale(scale);
    return o;
}

// Builds a goal line made of an optional left caption, the number and an optional right caption.
// The digit count is taken first because numLook needs it to choose the widths.
void ccManagerAchieve::picNumLayout(Object* parent, int row, int target) {
    if (!parent || !parent->world() || !spr) return;
    const ObjNumParam& p = AC_OBJNUM_PARAM[size_t(std::clamp(row, 0, 7))];
    const NumLook look = numLook(row, libGame::KetaGet(std::max(target, 0)));
    const bool left = p.left >= 0, right = p.right >= 0;
    Object* set = parent->world()->create(OBJ_NUM_SET, parent);
    auto* num = set->add<Obj_num>();
    // The captions fill the symbol slots from 11 upwards: with both, left is 11 and right 12; with
    // only a right one, that moves down to 11 and 12 stays empty.
    num->init(true, spriteTable(*spr, ListSA::GAMEPARTS_FONT_1_40PX_0,
                                ListSA::GAMEPARTS_FONT_1_40PX_COMMA, left ? p.left : p.right,
                                left ? p.right : -1));
    num->statusSet(left ? 1 : 0, right ? 1 : 0, look.num, look.comma, look.left, look.right);
    num->option_ScaleSet(look.scaleNum, look.scaleLeft, look.scaleRight);
    // White leaves the caption pictures in their own colours; just the digits, and the percent
    // sign that goes with them, are tinted.
    num->option_ColorSet(AC_TEXT_COL, Color::white(),
                         look.rightLikeDigits ? AC_TEXT_COL : Color::white());
    num->paramSet(target, true, left ? 1 : 0, right ? 1 : 0, 0);
    num->picUpdate();
}

// Draws a bare number without captions, hence the -1 symbols and zero symbol counts. Both sides of
// the progress display use it under different parents.
void ccManagerAchieve::picProgressNum(Object* parent, int value) {
    if (!parent || !parent->world() || !spr) return;
    Object* set = parent->world()->create(OBJ_NUM_SET, parent);
    auto* num = set->add<Obj_num>();
    num->init(true, spriteTable(*spr, ListSA::GAMEPARTS_FONT_2_26PX_0,
                                ListSA::GAMEPARTS_FONT_2_26PX_COMMA, -1, -1));
    num->statusSet(0, 0, 20, 4, 0, 0);
    num->option_ScaleSet({0.9f, 0.9f, 1}, {1, 1, 1}, {1, 1, 1});
    // The digits carry the banners' ink like every other text on them.
    num->option_ColorSet(AC_TEXT_COL, Color::white(), Color::white());
    num->paramSet(value, true, 0, 0, 0);
    num->picUpdate();
}

// Draws the goal under the text object. Goals with an amount use a number row, the others a single
// picture; categories not listed fall through to the unknown picture.
void ccManagerAchieve::picBannerText(Object* banner, int cate, int target) {
    Object* text = childOf(banner, Obj::OBJ_TEXT);
    if (!text) return;
    const bool jp = gmDat::langJp();
    auto image = [&](int sp, Vec3 scale = {1, 1, 1}) { picImage(text, OBJ_CENTER_SET, sp, scale); };
    switch (cate) {
        case CATE::ALLKIND:
            picNumLayout(text, jp ? 1 : 5, target);
            break;
        case CATE::CARDGET:
            picNumLayout(text, jp ? 0 : 4, target);
            break;
        case CATE::PACKOPEN:
            image(jp ? ListSA::GAMEPARTS_ACH_TEXT_JP_UNLOCK : ListSA::GAMEPARTS_ACH_TEXT_EN_UNLOCK);
            break;
        case CATE::PACKKIND:
            // A target of 100 has its own complete picture, shared by both languages, so no number
            // is drawn for it.
            if (target == 100)
                image(ListSA::GAMEPARTS_ACH_TEXT_EN_RATE2);
            else
                picNumLayout(text, jp ? 2 : 6, target);
            break;
        case CATE::SECRET:
            if (jp)
                image(ListSA::GAMEPARTS_ACH_TEXT_JP_SECRET, {0.95f, 1, 1});
            else
                image(ListSA::GAMEPARTS_ACH_TEXT_EN_SECRET);
            break;
        case CATE::EXCHANGE:
            picNumLayout(text, jp ? 3 : 7, target);
            break;
        case CATE::SUB:
        default:
            image(ListSA::GAMEPARTS_ACH_TITLE_UNKNOWN);
            break;
    }
}

// The meaning of kind depends on the category: a rarity for card get and exchange, a pack for the
// three pack categories, and unused for the rest.
void ccManagerAchieve::picBannerTitle(Object* banner, int cate, int kind) {
    Object* title = childOf(banner, Obj::OBJ_TITLE);
    if (!title) return;
    const bool jp = gmDat::langJp();
    switch (cate) {
        case CATE::ALLKIND:
            picImage(
                title, OBJ_TITLE_NAME,
                jp ? ListSA::GAMEPARTS_ACH_TITLE_KINDECARD : ListSA::GAMEPARTS_ACH_TEXT_EN_CARDS);
            break;
        case CATE::CARDGET:
        case CATE::EXCHANGE:
            picImage(title, OBJ_TITLE_NAME, ListSA::GAMEPARTS_ACH_TITLE_1NORMAL + rarityOf(kind));
            break;
        case CATE::PACKOPEN:
        case CATE::PACKKIND:
        case CATE::SECRET:
            // In its own colours: the pack names are drawn light with a dark outline for dark
            // ground, and tinted dark at this size the outline swallows the strokes.
            picImage(title, OBJ_TITLE_NAME,
                     ListSA::GAMEPARTS_PACKTITLE_NAME_01_83_EN + 2 * packOf(kind) + (jp ? 1 : 0),
                     {0.65f, 0.65f, 1});
            break;
        case CATE::SUB:
        default:
            picImage(title, OBJ_TITLE_NAME, ListSA::GAMEPARTS_ACH_TITLE_ZANDU);
            break;
    }
}

// Swaps the sprites of the two icons the template already has instead of creating objects. The
// starting values serve the sub category and unlisted ones.
void ccManagerAchieve::picBannerIcons(Object* banner, int cate, int kind) {
    int icon1 = ListSA::GAMEPARTS_ACH_ICON1_ZANDU, icon2 = ListSA::GAMEPARTS_ACH_ICON2_UNLOCK;
    // Both candidates are computed before the category is known, which is harmless because each
    // clamps kind to its own run.
    const int rarity = ListSA::GAMEPARTS_ACH_ICON1_1NORMAL + rarityOf(kind);
    const int pack = ListSA::GAMEPARTS_ACH_ICON1_PACK_01_83 + packOf(kind);
    switch (cate) {
        case CATE::ALLKIND:
            icon1 = ListSA::GAMEPARTS_ACH_ICON1_KIND, icon2 = ListSA::GAMEPARTS_ACH_ICON2_KIND;
            break;
        case CATE::CARDGET:
            icon1 = rarity, icon2 = ListSA::GAMEPARTS_ACH_ICON2_GET;
            break;
        case CATE::PACKOPEN:
            icon1 = pack, icon2 = ListSA::GAMEPARTS_ACH_ICON2_UNLOCK;
            break;
        case CATE::PACKKIND:
            icon1 = pack, icon2 = ListSA::GAMEPARTS_ACH_ICON2_KIND;
            break;
        case CATE::SECRET:
            icon1 = pack, icon2 = ListSA::GAMEPARTS_ACH_ICON2_SECRET;
            break;
        case CATE::EXCHANGE:
            icon1 = rarity, icon2 = ListSA::GAMEPARTS_ACH_ICON2_CHANGE;
            break;
        default:
            break;
    }
    spr->chgImg(childOf(banner, Obj::OBJ_ICON1), icon1);
    spr->chgImg(childOf(banner, Obj::OBJ_ICON2), icon2);
}

// Writes the two counts and fills the bar by their ratio, 30 of 120 giving 0.25. A zero target
// gives an empty bar instead of a division by zero. The caller clamps shown, which keeps the ratio
// within 0 to 1.
void ccManagerAchieve::picBannerProgress(Object* banner, int shown, int target) {
    picProgressNum(childOf(banner, Obj::OBJ_NUM_L), shown);
    picProgressNum(childOf(banner, Obj::OBJ_NUM_R), target);
    if (Object* rate = childOf(banner, Obj::OBJ_RATE))
        if (auto* pic = rate->get<Picture>())
            pic->setFillAmount(target > 0 ? float(shown) / float(target) : 0.0f);
}

// Shows the group that matches the digit count and hides the other two, in both copies of the
// bonus display so that they stay alike. For 25 points the two-digit group gets 5 in its units
// object and 2 in its tens. A negative value selects the one-digit group and leaves its picture
// untouched.
void ccManagerAchieve::picBannerBonus(Object* banner, int points) {
    Object* group = childOf(banner, Obj::OBJ_BTN_ACH_GROUP);
    // The lower bound makes zero or negative points use one digit; the upper bound stops at the
    // largest group the layout has.
    const int digits = std::clamp(libGame::KetaGet(std::max(points, 0)), 1, kBonusGroups);
    for (const char* name : {Obj::OBJ_STORM_PLUS_USE, Obj::OBJ_STORM_PLUS_EFFECT}) {
        Object* plus = childOf(group, name);
        for (int g = 0; g < kBonusGroups; ++g) {
            Object* set = childOf(plus, kBonusGroup[g]);
            if (!set) continue;
            set->setActive(g + 1 == digits);
            if (g + 1 != digits || points < 0) continue;
            int rest = points;
            for (int i = 0; i < digits; ++i, rest /= 10)
                spr->chgImg(childOf(set, kBonusDigit[i]),
                            ListSA::GAMEPARTS_FONT_1_40PX_0 + rest % 10);
        }
    }
}

// Fills the banner without giving away the goal: unknown pictures for text and title, a question
// mark for the slash, and no progress numbers at all.
void ccManagerAchieve::picBannerHidden(Object* banner) {
    picImage(childOf(banner, Obj::OBJ_TEXT), OBJ_CENTER_SET, ListSA::GAMEPARTS_ACH_TITLE_UNKNOWN);
    picImage(childOf(banner, Obj::OBJ_TITLE), OBJ_TITLE_NAME, ListSA::GAMEPARTS_ACH_TITLE_UNKNOWN);
    spr->chgImg(childOf(banner, Obj::OBJ_ICON1), ListSA::GAMEPARTS_ACH_ICON1_6SECRET);
    if (Object* icon2 = childOf(banner, Obj::OBJ_ICON2)) icon2->setActive(false);
    spr->chgImg(childOf(banner, Obj::OBJ_FONT_SLASH), ListSA::GAMEPARTS_FONT_2_26PX_QUESTION);
    if (Object* rate = childOf(banner, Obj::OBJ_RATE))
        if (auto* pic = rate->get<Picture>()) pic->setFillAmount(0);
    // The one-digit group keeps the question mark it is made with.
    picBannerBonus(banner, -1);
}

// Copies the template for list row lno and fills it from achievement acno. Row 0 sits at the top
// and each further row lies one pitch lower. Returns null when the copy fails.
Object* ccManagerAchieve::makeBanner(int lno, int acno, int flg) {
    Object* banner = picData::objCopy(tmpl_ac_banner, list_area_mask,
                                      CPoint(0, float(add_size_y / 2 - BANNER_PITCH * lno)));
    if (!banner) return nullptr;
    banner->setActive(true);
    banner->setName(OBJ_BANNER_PREFIX + std::to_string(acno));
    Object* group = childOf(banner, Obj::OBJ_BTN_ACH_GROUP);
    // Set before the hidden case returns, so unknown banners get a start state too. Zero or a
    // negative flag means in progress, the end flag finished, and any other value cleared.
    libAnim::setInt(group, PARAM_START,
                    flg <= 0                            ? START_PROGRESS
                    : flg == achieveDat::AC_CLEAR_F_END ? START_END
                                                        : START_CLEAR);
    if (flg == AC_CLEAR_F_UNKNOWN) {
        picBannerHidden(banner);
        return banner;
    }
    // The thousands of the id are the category: an id of 3012 belongs to category 3.
    const int cate = achieveDat::listGet(acno, achieveDat::ACLIST_T_ID) / 1000;
    const int kind = achieveDat::listGet(acno, achieveDat::ACLIST_T_KIND);
    const int target = achieveDat::listGet(acno, achieveDat::ACLIST_T_NUM);
    picBannerText(banner, cate, target);
    picBannerTitle(banner, cate, kind);
    picBannerIcons(banner, cate, kind);
    // Only an uncleared achievement reads its live count; in the other states the target stands
    // in, which gives a full bar.
    const int shown = flg == achieveDat::AC_CLEAR_F_NO ? achieveDat::acgetNownum(acno) : target;
    // A count past the goal is cut to it, 130 of 100 showing as 100. std::clamp needs its bounds
    // in order, so the table's target must not be negative.
    picBannerProgress(banner, std::clamp(shown, 0, target), target);
    picBannerBonus(banner, achieveDat::listGet(acno, achieveDat::ACLIST_T_PT));
    return banner;
}

}  // namespace velandra
