// The card pages in the running game: page counts, three-digit page numbers and the arrows by
// list size, a list where nothing is owned, the last page's invisible tiles, the favourites
// list from its slots, and which taps open the viewer.
#include "ListScreensKit.h"
#include "platform/core/Visuals.h"
#include "screens/list/ccList2PackCard.h"
#include "toolkit/libSprite.h"

namespace velandra::shelltest {
namespace {

using Btn = ccList2PackCard::CLIST_PC_BTN;

class PackCard : public ListScreens {
protected:
    ccList2PackCard* pages() { return dynamic_cast<ccList2PackCard*>(controller()); }
    Object* tile(int k) {
        return find("canvas/cardlist_cardarea_trans/mini_card" + std::to_string(k));
    }
    static std::string spriteOf(const Object* o) {
        return o && o->get<Picture>() ? o->get<Picture>()->sprite : "?";
    }
    // The three digits of a page number display, hundreds first.
    std::string digits(const char* set) {
        std::string s;
        for (const char* d : {"font3", "font2", "font1"}) {
            const std::string sp =
                spriteOf(find(std::string("canvas/page_number/") + set + "/" + d));
            s += sp.empty() ? '?' : sp.back();
        }
        return s;
    }
};

TEST_F(PackCard, PagesNumbersAndArrowsFollowTheListSize) {
    struct Case {
        GCPACK pack;
        int cnum;  // an owned card; the list opens on its page
        int pages, page;
        const char *now, *max;
        int lastTiles;  // visible tiles of the last page
        bool jumps;     // the five-page arrows work
    };
    const Case cases[] = {
        {GCPACK::P83, 83, 4, 0, "001", "004", 30, false},
        {GCPACK::P59, 59 * 163, 6, 5, "006", "006", 19, true},
        {GCPACK::P9, 9 * 181, 38, 6, "007", "038", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cnum);
        startWith({c.cnum}, 19);
        show(GSTATE::LIST_PACKCARD, c.pack, c.cnum);
        const Json f = fields();
        EXPECT_EQ(f["page_max"], c.pages);
        EXPECT_EQ(f["page_now"], c.page);
        EXPECT_EQ(digits("page_now_set"), c.now);
        EXPECT_EQ(digits("page_max_set"), c.max);
        EXPECT_EQ(f["btn_off"], Json::array({false, false, false, !c.jumps, !c.jumps}));
        // The last page (a missing card holds it in close mode): its entries shown, the tiles
        // beyond it invisible.
        pages()->page_now = c.pages - 2;
        pages()->pageChg(1, true, true);
        ASSERT_EQ(pages()->page_now, c.pages - 1);
        for (int k = 0; k < ccList2PackCard::TILE_NUM; ++k)
            EXPECT_EQ(tile(k)->get<OpacityGroup>()->alpha(), k < c.lastTiles ? 1.0f : 0.0f) << k;
    }
}

TEST_F(PackCard, AListWithNothingOwnedShowsItsFirstPageEmptyWithTheArrowsOff) {
    startWith({59}, 2);  // the second pack's first card: nothing of the first pack
    show(GSTATE::LIST_PACKCARD, GCPACK::P83);
    const Json f = fields();
    EXPECT_EQ(f["cpack_perc"], 0);
    EXPECT_EQ(f["page_now"], 0);
    EXPECT_EQ(f["btn_off"], Json::array({false, true, true, true, true}));
    for (int k = 0; k < ccList2PackCard::TILE_NUM; ++k)
        EXPECT_EQ(spriteOf(libSprite::searchObj("card_base", tile(k), true)), "list_card_0empty");
    // The arrows are off: a tap on one does nothing.
    exec("tap @btn_right1");
    frames(40);
    EXPECT_EQ(fields()["page_now"], 0);
    EXPECT_FALSE(pages()->btnActNow());
}

TEST_F(PackCard, TheFavouritesListComesFromItsSlotsAndFallsBackToAllCards) {
    struct Case {
        std::vector<int> slots;  // the thirty favourite slots as the save holds them
        int shownCode;
        int count;
    };
    // A damaged save's numbers that are no cards are passed over.
    const Case cases[] = {
        {{166, 0, 12000, -3, 83}, 20, 2},
        {{}, 19, cardInfo::ALLCARD_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        startWith({83, 166});
        for (size_t i = 0; i < c.slots.size(); ++i)
            gmDat::otherdSet(gmDat::OTHERD_FAVCARD + int(i), c.slots[i]);
        show(GSTATE::LIST_PACKCARD, GCPACK::FAVORITE);
        const Json f = fields();
        EXPECT_EQ(f["pack_sele"], c.shownCode);
        EXPECT_EQ(f["list_cmax"], c.count);
        if (c.shownCode == 20) {
            EXPECT_EQ(f["page_cards"], Json::parse("[[166,1],[83,1]]")) << "in slot order";
        }
        // The title is the favourites' either way.
        EXPECT_EQ(spriteOf(find("canvas/obj_packtitle_pack")), "packtitle_vertical_bg21");
    }
}

TEST_F(PackCard, OnlyAnOwnedTileOpensTheViewer) {
    startWith({166});
    show(GSTATE::LIST_PACKCARD, GCPACK::P83);
    exec("tap @mini_card0");  // card 83, not held
    frames(2);
    EXPECT_FALSE(field()->nowCoverAct());
    EXPECT_EQ(gmDat::list_sele_cnum, 0);
    newEffects();
    exec("tap @mini_card1");
    frames(1);
    EXPECT_EQ(newEffects(), std::vector<std::string>{"m_oky"});
    EXPECT_EQ(gmDat::list_sele_cnum, 166);
    EXPECT_EQ(gmDat::list_sele_cpos, 1);
    ASSERT_TRUE(field()->nowCoverAct());
    EXPECT_EQ(field()->next_state, GSTATE::LIST_CARDONLY);
}

}  // namespace
}  // namespace velandra::shelltest
