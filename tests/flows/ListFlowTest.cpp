// The card list played as a player plays it: scripts through the headless driver on a crafted
// collection, checked from the dumps they print.
#include <initializer_list>

#include "FlowKit.h"
#include "cards/cardInfo.h"
#include "state/gmDat.h"

namespace velandra::shelltest {
namespace {

using GCPACK = cardInfo::GCPACK;

class ListFlow : public Flow {
protected:
    // A fresh game in its splash with the first pack open and these cards held once each.
    void startWith(std::initializer_list<int> cards) {
        driver_.reset();
        store_.deleteAll();
        boot();
        gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(GCPACK::P83), 1);
        for (int n : cards)
            cardInfo::mycnumSet(n, 1);
    }
    static int page(const Json& d) { return d["fields"]["page_now"]; }
};

TEST_F(ListFlow, BrowseFromTheMenuToACardAndBack) {
    // The first pack's entries 1 (166), 33 (2822) and 40 (3403): owned cards on pages 1 and 2.
    startWith({166, 2822, 3403});
    const std::vector<Json> d = play("list_browse");
    ASSERT_EQ(d.size(), 7u);
    EXPECT_EQ(d[0]["screen"], "LIST_PACKSELE");
    EXPECT_EQ(d[0]["fields"]["pack_list"], Json::array({0, 19})) << "no favourites entry yet";
    EXPECT_EQ(d[1]["fields"]["pack_sele"], 0);
    EXPECT_EQ(d[1]["fields"]["page_max"], 4);
    EXPECT_EQ(page(d[1]), 0);
    EXPECT_EQ(d[1]["fields"]["page_cards"][1], Json::array({166, 1}));
    EXPECT_EQ(d[1]["fields"]["page_cards"][0], Json::array({83, 0}));
    EXPECT_EQ(page(d[2]), 1);

    const Json& viewer = d[3]["fields"];
    EXPECT_EQ(viewer["card_now"], 2822);
    EXPECT_EQ(viewer["list_cards"], Json::array({166, 2822, 3403})) << "the owned cards only";
    EXPECT_TRUE(viewer["pic_list_card"]);
    EXPECT_EQ(d[4]["fields"]["card_now"], 3403);
    EXPECT_EQ(d[4]["fields"]["list_sele_cnum"], 2822) << "paging keeps the tapped card";

    EXPECT_EQ(d[5]["screen"], "LIST_PACKCARD");
    EXPECT_EQ(page(d[5]), 1) << "back on the page of the card first tapped";
    EXPECT_EQ(d[6]["screen"], "MAINMENU");
    EXPECT_EQ(gmDat::list_sele_cnum, 0) << "back from the pages forgets the card";
}

TEST_F(ListFlow, AFavouriteMarkedFoundAndUnmarkedAgain) {
    startWith({166, 2822});
    // The screen each save leaves from.
    std::vector<std::string> savedLeaving;
    store_.onFlush = [&] {
        if (const char* s = canvasField::stateName(field()->bef_state)) savedLeaving.push_back(s);
    };
    const std::vector<Json> d = play("list_favourites");
    ASSERT_EQ(d.size(), 7u);
    EXPECT_EQ(d[0]["fields"]["pack_list"], Json::array({0, 19}));
    EXPECT_TRUE(d[1]["fields"]["favorite"]);
    EXPECT_TRUE(d[1]["fields"]["fav_act"]);
    EXPECT_EQ(d[1]["fields"]["fav_kind"], 1);
    EXPECT_EQ(d[2]["fields"]["pack_list"], Json::array({0, 19, 20}));
    EXPECT_EQ(d[3]["fields"]["front"], 20);

    const Json& favs = d[4]["fields"];
    EXPECT_EQ(favs["pack_sele"], 20);
    EXPECT_EQ(favs["list_cmax"], 1);
    EXPECT_EQ(favs["page_cards"], Json::array({Json::array({166, 1})}));

    EXPECT_FALSE(d[5]["fields"]["favorite"]);
    EXPECT_EQ(d[5]["fields"]["card_now"], 166) << "unmarked, the card stays for this visit";
    EXPECT_EQ(d[6]["screen"], "LIST_PACKSELE") << "not the empty favourites pages";
    EXPECT_EQ(d[6]["fields"]["pack_list"], Json::array({0, 19}));
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_FAVCARD), 0);
    // Each visit that changed a favourite asked for a save on leaving, and no other list screen
    // did (the first start saves on its way to the menu).
    std::erase(savedLeaving, "MAINMENU");
    EXPECT_EQ(savedLeaving, (std::vector<std::string>{"LIST_CARDONLY", "LIST_CARDONLY"}));
}

TEST_F(ListFlow, PagingPassesPagesWithNothingOwnedBothWaysAndRoundTheEnds) {
    // All cards, thirty to a page (334 pages): owned cards on pages 0, 7, 13, 193 and 333.
    startWith({5, 215, 415, 5810, 9999});
    gmDat::otherdSet(gmDat::OTHERD_LIST_PSELE, 1);  // all cards in front
    const std::vector<Json> d = play("list_paging");
    ASSERT_EQ(d.size(), 8u);
    EXPECT_EQ(d[0]["fields"]["pack_sele"], 19);
    EXPECT_EQ(d[0]["fields"]["page_max"], 334);
    const int expected[] = {0, 7, 13, 7, 0, 333, 0, 193};
    for (size_t i = 0; i < d.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page(d[i]), expected[i]);
        EXPECT_FALSE(d[i]["fields"]["page_move_now"]);
    }
    EXPECT_EQ(d[0]["fields"]["btn_off"], Json::array({false, false, false, false, false}));
}

TEST_F(ListFlow, ThePageNumberTurnsToAMissingCardBetweenNinetyAndNinetyNinePercent) {
    struct Case {
        std::vector<int> missing;  // entries of the first pack not held (of 120)
        int perc;
        std::vector<int> pages;
    };
    const Case cases[] = {
        // Missing cards on pages 1 and 3: from page 0 to 1, past the complete page 2 to 3,
        // round the end past the complete page 0 to 1.
        {{31, 35, 40, 95, 100, 110}, 95, {0, 1, 3, 1}},
        {{31, 35, 40, 95, 100, 110, 111, 112, 113, 114, 115, 116, 117, 118}, 88, {0, 0, 0, 0}},
        {{}, 100, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perc);
        startWith({});
        for (int i = 0; i < 120; ++i)
            if (std::find(c.missing.begin(), c.missing.end(), i) == c.missing.end())
                cardInfo::mycnumSet(83 * (i + 1), 1);
        const std::vector<Json> d = play("list_jump");
        ASSERT_EQ(d.size(), 4u);
        EXPECT_EQ(d[0]["fields"]["cpack_perc"], c.perc);
        for (size_t i = 0; i < d.size(); ++i)
            EXPECT_EQ(page(d[i]), c.pages[i]) << i;
    }
}

TEST_F(ListFlow, TheViewerOpenedFromAResultPagesExactlyThePurchase) {
    startWith({});
    const std::vector<Json> d = play("list_from_result");
    ASSERT_EQ(d.size(), 4u);
    const Json& viewer = d[0]["fields"];
    const Json bought = d[0]["purchase"]["card_sortnum"];
    ASSERT_EQ(bought.size(), 30u);
    EXPECT_EQ(viewer["list_cards"], bought);
    EXPECT_FALSE(viewer["pic_list_card"]);
    EXPECT_EQ(viewer["page_now"], 7);
    EXPECT_EQ(viewer["card_now"], bought[7]);
    EXPECT_EQ(d[1]["fields"]["page_now"], 29);
    EXPECT_EQ(d[1]["fields"]["card_now"], bought[29]);
    EXPECT_EQ(d[2]["fields"]["page_now"], 0);
    EXPECT_EQ(d[3]["screen"], "GET_RESULT");
    EXPECT_EQ(d[3]["before"], "LIST_CARDONLY");
}

}  // namespace
}  // namespace velandra::shelltest
