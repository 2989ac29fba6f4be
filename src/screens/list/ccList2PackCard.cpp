// ccList2PackCard: the list, its pages and their searches, the tiles and where a touch leads.
#include "screens/list/ccList2PackCard.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/FieldBinder.h"
#include "platform/core/Visuals.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/EngineTweens.h"
#include "screens/get/ccGet3BuyResult.h"
#include "screens/list/ListSlide.h"
#include "shell/libSingle.h"
#include "state/gmDat.h"
#include "toolkit/ListAnimParam.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/ListSA.h"
#include "toolkit/libAnim.h"
#include "toolkit/libSprite.h"
#include "toolkit/libTouch.h"
#include "toolkit/picData.h"

namespace velandra {

using GSTATE = canvasField::GSTATE;
using GCPACK = cardInfo::GCPACK;
using BTN = ccList2PackCard::CLIST_PC_BTN;

namespace {

// List codes with a title plate and name sprites: the packs, all cards, favourites.
constexpr int kTitleCodes = 21;
constexpr int kPageDigits = 3;
// The largest number kPageDigits digits can show; the two constants have to change together.
constexpr int kPageShownMax = 999;

// Takes steps of more than one whole round, unlike packSele::wrapOnce: page -5 of 3 gives
// remainder -2, then 1. max must not be 0, since it is the divisor.
int wrapPage(int page, int max) {
    return ((page % max) + max) % max;
}

}  // namespace

// Favourites come in the order of their save slots, the other lists in ascending card number. The
// result may be empty, and the callers' loops are bounded by its size.
std::vector<int> ccList2PackCard::listBuild(GCPACK code) {
    std::vector<int> list;
    if (code == GCPACK::FAVORITE) {
        for (int i = 0; i < cardInfo::FAVCARD_MAX; ++i) {
            // The slots come from the save: only card numbers are cards.
            const int n = gmDat::otherdGet(gmDat::OTHERD_FAVCARD + i);
            if (n >= 1 && n <= cardInfo::ALLCARD_MAX) list.push_back(n);
        }
        return list;
    }
    for (int n = 1; n <= cardInfo::ALLCARD_MAX; ++n)
        if (cardInfo::packChkNum(code, n)) list.push_back(n);
    return list;
}

void ccList2PackCard::declareFields(FieldBinder& binder) {
    binder.field("tmpl_numcard", tmpl_numcard);
    binder.field("cardlist_cardarea_trans", cardlist_cardarea_trans);
    binder.field("obj_packtitle_pack", obj_packtitle_pack);
    binder.field("obj_packtitle_name_jp", obj_packtitle_name_jp);
    binder.field("obj_packtitle_name_en", obj_packtitle_name_en);
    binder.field("btn_obj_set", btn_obj_set);
    binder.field("page_now_set", page_now_set);
    binder.field("page_max_set", page_max_set);
    binder.field("page_set_area", page_set_area);
}

// A code past the bound buttons gives null; a negative one turns into a huge size_t and ends the
// same way.
Object* ccList2PackCard::button(BTN b) const {
    const auto i = size_t(b);
    return i < btn_obj_set.size() ? btn_obj_set[i] : nullptr;
}

// Tiles are made and the list is built before the first page is drawn, because picPage fills the
// tiles from list_cards. The arrows are switched off last, once the page count is known.
void ccList2PackCard::startCC() {
    for (Object* b : btn_obj_set)
        picData::setObjPos_down(b);
    picData::setObjPos_down(page_now_set ? page_now_set->parent() : nullptr);
    // The rest position is read once, before any slide, so that later slides return to it and not
    // to a place halfway.
    if (cardlist_cardarea_trans) area_x_ = cardlist_cardarea_trans->localPosition().x;
    makeTiles();

    pack_sele = GCPACK(gmDat::list_sele_pack);
    // The rate is read for the list as chosen, before an empty favourites list is replaced below.
    cpack_perc = cardInfo::cdataGet(pack_sele, cardInfo::KINDINFO::PACK_PERCENT);
    // When the last favourite has been removed the screen lists all cards in its place.
    if (pack_sele == GCPACK::FAVORITE && cardInfo::favCard_Kind() == 0) pack_sele = GCPACK::MAX;
    list_cards = listBuild(pack_sele);
    list_cmax = int(list_cards.size());
    int pos = 0;
    // Open on the page of the card last viewed. A stored number of 0 matches nothing, since cards
    // start at 1, and leaves the first page; favourites start at the first page as well.
    if (pack_sele != GCPACK::FAVORITE) {
        const auto at = std::find(list_cards.begin(), list_cards.end(), gmDat::list_sele_cnum);
        if (at != list_cards.end()) pos = int(at - list_cards.begin());
    }
    page_now = pos / TILE_NUM;
    page_max = pageCount(list_cmax);
    showTitle();

    // pageChg with 0 keeps the opening page if it holds an owned card and otherwise searches
    // forward. At a rate of 0 that search is skipped: the page is drawn as it is and the arrows
    // are turned off.
    if (cpack_perc != 0) {
        pageChg(0, true, false);
    } else {
        picPage();
        for (BTN b : {BTN::left1, BTN::right1, BTN::left2, BTN::right2})
            libAnim::setBool(button(b), ListAnimParam::BTN_OFF, true);
    }
    if (page_max <= 1)
        for (BTN b : {BTN::left1, BTN::right1})
            libAnim::setBool(button(b), ListAnimParam::BTN_OFF, true);
    // With no more than PAGE_JUMP pages a jump would wrap round to the same page or pass it.
    if (page_max <= PAGE_JUMP)
        for (BTN b : {BTN::left2, BTN::right2})
            libAnim::setBool(button(b), ListAnimParam::BTN_OFF, true);
    libSprite::setCollider(page_set_area);
}

// Makes the tiles once; turning a page only repaints them. The template itself is hidden and
// serves as the source of the copies.
void ccList2PackCard::makeTiles() {
    if (tmpl_numcard) tmpl_numcard->setActive(false);
    if (!tmpl_numcard || !cardlist_cardarea_trans) return;
    for (int k = 0; k < TILE_NUM; ++k) {
        Object* tile =
            picData::objCopy(tmpl_numcard, cardlist_cardarea_trans, ccGet3BuyResult::tilePos(k));
        // Stopping at the first failed copy keeps card_obj free of gaps, so index k in it is also
        // the tile's place on the page.
        if (!tile) break;
        tile->setActive(true);
        tile->setName(TILE_NAME + std::to_string(k));
        // A rectangle of 88 by 128 units centred on the tile.
        tile->add<PolygonCollider2D>()->setPoints({{-44, 64}, {44, 64}, {44, -64}, {-44, -64}});
        // picPage hides unused tiles through this group, so each tile needs one.
        if (!tile->get<OpacityGroup>()) tile->add<OpacityGroup>();
        card_obj.push_back(tile);
    }
}

void ccList2PackCard::showTitle() {
    const bool jp = gmDat::langJp();
    if (obj_packtitle_name_jp) obj_packtitle_name_jp->setActive(jp);
    if (obj_packtitle_name_en) obj_packtitle_name_en->setActive(!jp);
    if (!spr) return;
    // The title is the list chosen, so an empty favourites list keeps the favourites title.
    const int code = std::clamp(gmDat::list_sele_pack, 0, kTitleCodes - 1);
    // Plates have one sprite per code, names two, one for each language: code 3 takes plate 3 and
    // the name 6 past the first.
    spr->chgImg(obj_packtitle_pack, ListSA::GAMEPARTS_PACKTITLE_VERTICAL_BG01 + code);
    spr->chgImg(jp ? obj_packtitle_name_jp : obj_packtitle_name_en,
                (jp ? ListSA::GAMEPARTS_PACKTITLE_NAME_01_83_JP
                    : ListSA::GAMEPARTS_PACKTITLE_NAME_01_83_EN) +
                    2 * code);
}

// Tells whether a page is worth stopping at: with close it needs at least one missing card,
// otherwise at least one owned card. A page with both suits either search, and a page without
// entries suits neither.
bool ccList2PackCard::pageFits(int page, bool close) const {
    // The range is first ... last - 1, cut at the end of the list for a last page that is not
    // full.
    const int first = page * TILE_NUM, last = std::min(first + TILE_NUM, list_cmax);
    bool owned = false, missing = false;
    for (int i = first; i < last; ++i) {
        if (cardInfo::mycnumGet(list_cards[size_t(i)]) > 0)
            owned = true;
        else
            missing = true;
    }
    return close ? missing : owned;
}

// Moves by pls, then goes on page by page in the same direction until a page fits. With 5 pages,
// page_now 3 and pls 1 it tries 4, 0, 1, 2 and finally 3, so the starting page is the last
// candidate. A pls of 0 searches forward.
void ccList2PackCard::pageChg(int pls, bool pic, bool close) {
    page_now = wrapPage(page_now + pls, page_max);
    const int step = ListSlide::sideOf(pls);
    const int first = page_now;
    int page = first;
    for (int seen = 1; seen < page_max && !pageFits(page, close); ++seen)
        page = wrapPage(page + step, page_max);
    // The loop can end on a page it has not tested, hence the second check. If no page fits, the
    // page pls led to is kept.
    page_now = pageFits(page, close) ? page : first;
    if (pic) picPage();
}

// Writes the digits from the units up: 47 puts 7 in font1, 4 in font2 and 0 in font3. Leading
// zeros are drawn, and values above 999 show as 999.
void ccList2PackCard::picPageNumber(Object* set, int value) {
    if (!set || !spr) return;
    int v = std::clamp(value, 0, kPageShownMax);
    for (int i = 1; i <= kPageDigits; ++i, v /= 10)
        spr->chgImg(set->findChild("font" + std::to_string(i)),
                    ListSA::GAMEPARTS_FONT_1_40PX_0 + v % 10);
}

void ccList2PackCard::picPage() {
    // Pages count from 0 inside and from 1 on screen.
    picPageNumber(page_now_set, page_now + 1);
    picPageNumber(page_max_set, page_max);
    canvasField* field = libSingle<canvasField>::Find();
    const Data_card_material* materials = field ? field->material_scp() : nullptr;
    for (size_t k = 0; k < card_obj.size(); ++k) {
        Object* tile = card_obj[k];
        const int entry = page_now * TILE_NUM + int(k);
        const bool shown = entry < list_cmax;
        // Tiles past the end of the list stay active and are only made transparent, so code that
        // goes over the tiles has to check the entry against list_cmax itself.
        if (auto* g = tile->get<OpacityGroup>()) g->setAlpha(shown ? 1 : 0);
        if (!shown || !materials || !spr) continue;
        const int cnum = list_cards[size_t(entry)];
        picData::picMiniCard(*materials, *spr, tile, cnum, cardInfo::mycnumGet(cnum), true);
    }
}

// One touch does one thing, tried in this order: a button, a card, the page number area. Nothing
// is taken during a slide, when the tiles are away from their places and about to change.
void ccList2PackCard::updateCC() {
    if (page_move_now || !libTouch::touchDown(0)) return;
    if (const int bno = btnTouched(btn_obj_set); bno >= 0) {
        act_btnSele(bno);
        return;
    }
    if (btnActNow() || !spr) return;
    for (size_t k = 0; k < card_obj.size(); ++k) {
        const int entry = page_now * TILE_NUM + int(k);
        // Tiles follow list order, so the first one past the end means the rest are empty too.
        if (entry >= list_cmax) break;
        const int cnum = list_cards[size_t(entry)];
        // Cards without a copy cannot be opened.
        if (cardInfo::mycnumGet(cnum) <= 0 || !spr->chkTouchObject(card_obj[k], 0)) continue;
        // Stored before the state change is requested; the card number also brings this screen
        // back to the same page when it starts again.
        gmDat::list_sele_cpos = entry;
        gmDat::list_sele_cnum = cnum;
        act_btnSele(int(BTN::card_sele));
        return;
    }
    // The jump presses the right arrow, so it waits for that arrow as a tap on it would.
    if (cpack_perc >= CLOSE_PERC_MIN && cpack_perc <= CLOSE_PERC_MAX && page_set_area &&
        spr->chkTouchObject(page_set_area, 0) &&
        libAnim::chkTag(button(BTN::right1), ListAnimTag::BTN_WAIT))
        act_btnSele(int(BTN::right_close));
}

void ccList2PackCard::backAct() {
    if (btnActNow() || !libAnim::chkTag(button(BTN::back), ListAnimTag::BTN_WAIT)) return;
    act_btnSele(int(BTN::back));
}

void ccList2PackCard::slide(int pls, bool close) {
    // Without the card area there is nothing to slide, so the page changes at once.
    if (!cardlist_cardarea_trans) {
        pageChg(pls, true, close);
        return;
    }
    // Set before the slide starts and cleared when it has come back; the page itself changes in
    // between, while the cards are off to the side.
    page_move_now = true;
    ListSlide::run(
        tweens(), *cardlist_cardarea_trans, area_x_, ListSlide::sideOf(pls), SLIDE_DIST,
        [this, pls, close] { pageChg(pls, true, close); }, [this] { page_move_now = false; });
}

void ccList2PackCard::act_btnSele(int bno) {
    btnPush(bno);
    switch (BTN(bno)) {
        case BTN::back:
            // Forget the viewed card, so that the next list opens on its first page.
            gmDat::list_sele_cnum = 0;
            btnAct(button(BTN::back), BTN_TYPE::back, [] { requestState(GSTATE::LIST_PACKSELE); });
            break;
        case BTN::left1:
        case BTN::right1:
        case BTN::left2:
        case BTN::right2: {
            // Indexed by the button code, so left1, right1, left2 and right2 must keep the codes 1
            // to 4 in this order.
            const int pls[] = {0, -1, 1, -PAGE_JUMP, PAGE_JUMP};
            slide(pls[bno], false);
            btnAct(button(BTN(bno)), BTN_TYPE::tap);
            break;
        }
        case BTN::right_close:
            // Starts one page on, so the current page is considered only after the others. The
            // press is played on the right1 arrow, as this code has no button of its own.
            slide(1, true);
            btnAct(button(BTN::right1), BTN_TYPE::tap);
            break;
        // A card is no button: the sound is played here and the state is requested without waiting
        // for a press to finish.
        case BTN::card_sele:
            gmDat::sePush(GMSE::m_oky);
            requestState(GSTATE::LIST_CARDONLY);
            break;
        case BTN::none:
        case BTN::max:
            btnEnd();
            break;
    }
}

void ccList2PackCard::dumpFields(nlohmann::json& out) const {
    out["pack_sele"] = int(pack_sele);
    out["page_now"] = page_now;
    out["page_max"] = page_max;
    out["cpack_perc"] = cpack_perc;
    out["list_cmax"] = list_cmax;
    out["page_move_now"] = page_move_now;
    // What the page shows: each visible tile's card and copies, in tile order.
    auto shown = nlohmann::json::array();
    for (int k = 0; k < TILE_NUM; ++k) {
        const int entry = page_now * TILE_NUM + k;
        if (entry >= list_cmax) break;
        const int cnum = list_cards[size_t(entry)];
        shown.push_back({cnum, cardInfo::mycnumGet(cnum)});
    }
    out["page_cards"] = std::move(shown);
    auto off = nlohmann::json::array();
    for (Object* b : btn_obj_set) {
        const Animator* a = b ? b->get<Animator>() : nullptr;
        // A missing button or one without an Animator is written as false, which keeps the array
        // in step with btn_obj_set.
        off.push_back(a && a->getBool(ListAnimParam::BTN_OFF));
    }
    out["btn_off"] = std::move(off);
    out["list_sele_cnum"] = gmDat::list_sele_cnum;
}

}  // namespace velandra
