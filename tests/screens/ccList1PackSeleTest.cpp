// The pack choice in the running game: the entries in list mode, the saved position and the
// arrows' rules by entry count, where ok and back lead, and the share of a list's rate.
#include "ListScreensKit.h"
#include "screens/list/ccList1PackSele.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/libAnim.h"

namespace velandra::shelltest {
namespace {

class PackSele : public ListScreens {
protected:
    ccList1PackSele* choice() { return dynamic_cast<ccList1PackSele*>(controller()); }
    Json arrowsOff() {
        Json out = Json::array();
        for (Object* b :
             {find("canvas/btn_obj_set/btn_left"), find("canvas/btn_obj_set/btn_right")})
            out.push_back(libAnim::chkTag(b, ListAnimTag::BTN_OFF));
        return out;
    }
};

TEST_F(PackSele, EntriesPositionAndArrowsInListMode) {
    struct Case {
        int packs;
        bool favourite;
        int stored;  // OTHERD_LIST_PSELE as saved
        Json list;
        int front;
        Json off;  // left, right
    };
    const Case cases[] = {
        // Two entries: no turning past either end.
        {1, false, 0, {0, 19}, 0, {true, false}},
        {1, false, 1, {0, 19}, 1, {false, true}},
        // Three or more wrap; a position beyond the entries (the favourites gone) starts at 0.
        {1, true, 2, {0, 19, 20}, 2, {false, false}},
        {1, false, 2, {0, 19}, 0, {true, false}},
        {3, false, 3, {0, 1, 2, 19}, 3, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.packs << c.favourite << c.stored);
        startWith({83}, c.packs);
        if (c.favourite) cardInfo::favCard_Set(83, true);
        gmDat::otherdSet(gmDat::OTHERD_LIST_PSELE, c.stored);
        change(GSTATE::LIST_PACKSELE);
        frames(30);
        const Json f = fields();
        EXPECT_EQ(f["pack_list"], c.list);
        EXPECT_EQ(f["page_now"], c.front);
        EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_LIST_PSELE), c.front) << "kept as shown";
        EXPECT_EQ(arrowsOff(), c.off);
    }
}

TEST_F(PackSele, AnArrowTurnsAndKeepsThePositionOkOpensTheFrontListBackGoesHome) {
    startWith({83}, 1);
    change(GSTATE::LIST_PACKSELE);
    frames(30);
    press("btn_right");
    EXPECT_EQ(fields()["front"], 19);
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_LIST_PSELE), 1);
    EXPECT_EQ(arrowsOff(), Json::array({false, true}));
    press("btn_ok", 15);
    EXPECT_EQ(gmDat::list_sele_pack, 19);
    EXPECT_EQ(field()->next_state, GSTATE::LIST_PACKCARD);
    finishChange();
    frames(20);
    press("btn_back", 15);
    finishChange();
    frames(30);
    ASSERT_EQ(screenName(), "LIST_PACKSELE");
    EXPECT_EQ(fields()["front"], 19) << "the position comes back";
    exec("back");
    frames(15);
    EXPECT_EQ(field()->next_state, GSTATE::MAINMENU);
}

TEST_F(PackSele, TheShareTellsTheFrontListsRateAndFavouritesCountAsAllCards) {
    struct Case {
        const char* lang;
        int stored;
        const char* text;
    };
    // Two cards held of the first pack's 120, and of all 9999: three copies in all. The
    // favourites are named as the game's name table has them in both languages.
    const Case cases[] = {
        {"en", 0, "Electroninc Pedigree 1%(2/120) , 3"},
        {"ja", 2, "「Favorite」 カード収集率 1%(2/9999) カード所持枚数3枚"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        options_.lang = c.lang;
        startWith({83, 166});
        cardInfo::mycnumSet(166, 2);
        cardInfo::favCard_Set(83, true);
        gmDat::otherdSet(gmDat::OTHERD_LIST_PSELE, c.stored);
        change(GSTATE::LIST_PACKSELE);
        frames(30);
        shares();
        press("btn_share", 130);
        const std::vector<Json> got = shares();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0]["text"], std::string(c.text) + " #velan #vld #ベランドラ ");
        EXPECT_FALSE(choice()->btnActNow());
    }
}

}  // namespace
}  // namespace velandra::shelltest
