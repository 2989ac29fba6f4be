// ccList2PackCard: the cards of one list (a pack, all cards or the favourites) in pages of
// thirty tiles - page number, single and five-page arrows that pass over pages where nothing is
// owned, the slide between pages, and, near completion, a tap on the page number that turns to
// the next page with a card still missing. An owned tile opens the card viewer.
#pragma once

#include <vector>

#include "cards/cardInfo.h"
#include "shell/ccAllManager.h"

namespace velandra {

class ccList2PackCard final : public ComponentOf<ccList2PackCard, ccAllManager> {
public:
    enum class CLIST_PC_BTN : int {
        none = -1,
        back = 0,
        left1,
        right1,
        left2,
        right2,
        max,
        card_sele,
        right_close,
    };
    static constexpr int BTN_NUM = int(CLIST_PC_BTN::max);
    static constexpr int TILE_NUM = cardInfo::LISTPIC_CARD_NUM;
    static constexpr int PAGE_JUMP = 5;
    static constexpr float SLIDE_DIST = 960;
    // The page-number tap turns to a missing card only in this completion range.
    static constexpr int CLOSE_PERC_MIN = 90;
    static constexpr int CLOSE_PERC_MAX = 99;
    static constexpr const char* TILE_NAME = "mini_card";

    // The cards of a list code in list order: the favourites in slot order (none: empty), else
    // every card of the code, ascending.
    static std::vector<int> listBuild(cardInfo::GCPACK code);
    // page_max for a list of count entries: an empty list has one page.
    static int pageCount(int count) { return (count - 1) / TILE_NUM + 1; }

    // Layout fields, bound by the scene.
    Object* tmpl_numcard = nullptr;
    Object* cardlist_cardarea_trans = nullptr;
    Object* obj_packtitle_pack = nullptr;
    Object* obj_packtitle_name_jp = nullptr;
    Object* obj_packtitle_name_en = nullptr;
    std::vector<Object*> btn_obj_set;  // CLIST_PC_BTN order
    Object* page_now_set = nullptr;
    Object* page_max_set = nullptr;
    Object* page_set_area = nullptr;

    std::vector<Object*> card_obj;
    cardInfo::GCPACK pack_sele = cardInfo::GCPACK::MAX;
    int page_now = 0;
    int page_max = 1;
    int cpack_perc = 0;
    std::vector<int> list_cards;
    int list_cmax = 0;
    bool page_move_now = false;

    void declareFields(FieldBinder& binder) override;
    void startCC() override;
    void updateCC() override;
    void backAct() override;
    void dumpFields(nlohmann::json& out) const override;
    void act_btnSele(int bno);
    // Turns by pls, then on by single pages in the same direction past the pages that do not
    // fit: open mode passes pages with nothing owned, close mode pages with everything owned.
    // Each page is looked at once at most; with none fitting, the first step's page stays.
    void pageChg(int pls, bool pic, bool close);

private:
    Object* button(CLIST_PC_BTN b) const;
    void makeTiles();
    void showTitle();
    void picPage();
    void picPageNumber(Object* set, int value);
    bool pageFits(int page, bool close) const;
    void slide(int pls, bool close);

    float area_x_ = 0;  // the tile area's place at rest
};

}  // namespace velandra
