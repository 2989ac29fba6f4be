// ccGet4Exchange: the rows of exchanged copies, the refund line and the way on.
#include "screens/get/ccGet4Exchange.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/FieldBinder.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/ListObjccGet4_Exchange.h"
#include "toolkit/libGame.h"
#include "toolkit/libSprite.h"
#include "toolkit/picData.h"

namespace velandra {

using L = ListObjccGet4_Exchange;

namespace {

// The rarity labels of a row, in rarity order.
constexpr const char* kRareLabels[ccGet4Exchange::RARE_NUM] = {
    L::OBJ_CHANGE_1NORMAL, L::OBJ_CHANGE_2RARE, L::OBJ_CHANGE_3SR,
    L::OBJ_CHANGE_4SS,     L::OBJ_CHANGE_5SSS,  L::OBJ_CHANGE_6SECRET,
};

// Tolerates null, so callers can pass unbound layout fields and the results of failed child
// lookups directly.
void show(Object* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void ccGet4Exchange::declareFields(FieldBinder& binder) {
    binder.field("btn_obj_set", btn_obj_set);
    binder.field("set_exchange", set_exchange);
    binder.field("tmpl_exchg_msg", tmpl_exchg_msg);
    binder.field("exchg_text_jp", exchg_text_jp);
    binder.field("exchg_text_en", exchg_text_en);
    binder.field("exchg_stone_text", exchg_stone_text);
}

void ccGet4Exchange::startCC() {
    picData::setObjPos_down(okButton());
    libSprite::setCollider(okButton());
    show(exchg_text_jp, gmDat::langJp());
    show(exchg_text_en, !gmDat::langJp());
    // Rows and refund are filled from gmDat before the delayed counter start is scheduled.
    setRows();
    setRefund();
    // Captures nothing: it may safely outlive the screen.
    libGame::waitAction(MONEY_DELAY, [] { gmDat::pmoneyStart(); });
}

// Switches the place on as well, since it may have been hidden. The ten digit pictures are
// consecutive, so digit 7 is sprite 160.
void ccGet4Exchange::setDigit(Object* o, int digit) {
    if (!o) return;
    o->setActive(true);
    if (spr) spr->chgImg(o, SPRITE_DIGIT_0 + std::clamp(digit, 0, 9));
}

void ccGet4Exchange::setRows() {
    rows_.clear();
    // Rarities with no exchanged copies get no row, so the rest close up. Counts are capped at the
    // two digits a row can draw: 120 shows as 99.
    for (int r = 0; r < RARE_NUM; ++r)
        if (const int n = gmDat::get_amari_card[size_t(r)]; n != 0)
            rows_.push_back({r, std::clamp(n, 0, 99), 0});
    show(tmpl_exchg_msg, false);
    // Checked after rows_ is filled, so dumpFields reports the rows even when the layout can't
    // show them; their y then stays 0.
    if (!set_exchange || !tmpl_exchg_msg || rows_.empty()) return;
    const int n = int(rows_.size());
    // Fewer rows stand further apart around the same centre. Three rows get a spacing of 104 and
    // start at 224, so they stand at 224, 120 and 16.
    const int c = rowSpacing(n), first = rowFirstY(n);
    for (int d = 0; d < n; ++d) {
        Row& row = rows_[size_t(d)];
        row.y = first - d * c;
        Object* o = set_exchange->addChild(tmpl_exchg_msg->clone());
        if (!o) continue;
        o->setName(std::string(L::OBJ_TMPL_EXCHG_MSG) + "_" + std::to_string(d));
        // The template was hidden above, so its clone has to be switched on.
        o->setActive(true);
        libSprite::chgPos(o, {0, float(row.y)});
        libSprite::chgScale(o, {1, 1});
        setDigit(o->findChild(L::OBJ_FONT_1), row.count % 10);
        // The tens place is hidden below 10 to avoid a leading zero: 42 shows 4 and 2, 7 shows a
        // lone 7.
        if (row.count > 9)
            setDigit(o->findChild(L::OBJ_FONT_2), row.count / 10);
        else
            show(o->findChild(L::OBJ_FONT_2), false);
        for (int r = 0; r < RARE_NUM; ++r)
            show(o->findChild(kRareLabels[r]), r == row.rare);
    }
}

void ccGet4Exchange::setRefund() {
    if (!exchg_stone_text) return;
    show(exchg_stone_text->findChild(L::OBJ_EXCHG_REFUND_JP), gmDat::langJp());
    show(exchg_stone_text->findChild(L::OBJ_EXCHG_REFUND_EN), !gmDat::langJp());
    // More places than the line has would not fit; no purchase refunds that much.
    const int stone = std::clamp(gmDat::get_amari_stone, 0, 999'999);
    // The digit count sets the layout: for 1250, k is 4 and the width 12 * 4 + 4 = 52, which puts
    // the plus sign at x -40 and the digits at x 80.
    const int k = libGame::KetaGet(stone);
    libSprite::chgPos(exchg_stone_text->findChild(L::OBJ_PLUS_GROUP), plusPos(k));
    Object* digits = exchg_stone_text->findChild(L::OBJ_FONT_GROUP);
    if (!digits) return;
    libSprite::chgPos(digits, digitsPos(k));
    int rest = stone;
    // Works from the units upwards and hides places beyond k: 1250 fills font_1 to font_4 with 0,
    // 5, 2, 1 and hides the other two.
    for (int i = 1; i <= REFUND_DIGITS; ++i, rest /= 10) {
        Object* place = digits->findChild("font_" + std::to_string(i));
        if (i <= k)
            setDigit(place, rest % 10);
        else
            show(place, false);
    }
    show(digits->findChild(L::OBJ_FONT_COMMA), k >= 4);
}

void ccGet4Exchange::dumpFields(nlohmann::json& out) const {
    nlohmann::json rows = nlohmann::json::array();
    for (const Row& r : rows_)
        rows.push_back({{"rare", r.rare}, {"count", r.count}, {"y", r.y}});
    out["rows"] = rows;
    // The raw amount, before the clamp that setRefund applies for display.
    out["refund"] = gmDat::get_amari_stone;
}

}  // namespace velandra
