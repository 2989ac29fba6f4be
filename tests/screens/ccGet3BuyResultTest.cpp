// The purchase result in the running game: the grid best-first with its icons, the refund with
// result skipping on and off and where ok leads, replay, a tapped card and the back key.
#include <filesystem>

#include "GetScreensKit.h"
#include "platform/core/Visuals.h"
#include "screens/get/ccGet3BuyResult.h"
#include "toolkit/ListSA.h"
#include "toolkit/libSprite.h"

namespace velandra::shelltest {
namespace {

using Result = ccGet3BuyResult;

class BuyResult : public GetScreens {
protected:
    void show() {
        change(GSTATE::GET_RESULT);
        ASSERT_TRUE(result());
        frames(2);  // the buttons settle in "wait"
    }
    Result* result() { return dynamic_cast<Result*>(controller()); }
    Object* tile(int i) {
        return find("canvas/cardlist_cardarea_trans/mini_card" + std::to_string(i));
    }
    std::string sprite(Object* root, const char* part) {
        Object* o = root ? libSprite::searchObj(part, root, true) : nullptr;
        return o && o->get<Picture>() ? o->get<Picture>()->sprite : "?";
    }
    // Every card of the first pack held nine times: whatever is drawn is a surplus copy.
    static void fillCollection() {
        for (int n = 83; n < cardDat::CARD_RARE_DATA_NUM; n += 83)
            cardInfo::mycnumSet(n, 9);
    }
};

TEST_F(BuyResult, TheGridShowsThePurchaseBestFirstWithNewAndSurplusMarked) {
    for (int num : {1, 10}) {
        SCOPED_TRACE(num);
        buy(num);
        // Copies as the purchase left them: one is new, two and nine are plain, ten and more
        // were exchanged.
        const int have[] = {1, 2, 9, 10, 15};
        for (int i = 0; i < 3 * num; ++i)
            gmDat::get_card_havenum[size_t(i)] = have[i % 5];
        show();
        const Json f = fields();
        ASSERT_EQ(f["tiles"].size(), size_t(3 * num));
        int lastRare = cardInfo::GCRARE_MAX;
        for (int i = 0; i < 3 * num; ++i) {
            SCOPED_TRACE(i);
            Object* t = tile(i);
            ASSERT_TRUE(t);
            const CPoint at = Result::tilePos(i);
            EXPECT_FLOAT_EQ(t->localPosition().x, at.x);
            EXPECT_FLOAT_EQ(t->localPosition().y, at.y);
            const int cnum = gmDat::get_card_sortnum[size_t(i)];
            const int r = cardDat::cnumRare(cnum);
            EXPECT_LE(r, lastRare) << "best rarity first";
            lastRare = r;
            if (r < cardInfo::GCRARE_SECRET) {
                EXPECT_EQ(sprite(t, "card_base"),
                          ListSA::names()[size_t(ListSA::GAMEPARTS_LIST_CARD_1NORMAL +
                                                 std::min(r, cardInfo::GCRARE_SSS))]);
            }
            EXPECT_EQ(f["tiles"][size_t(i)]["new"], have[i % 5] == 1);
            EXPECT_EQ(f["tiles"][size_t(i)]["change"], have[i % 5] >= 10);
        }
        EXPECT_FALSE(tile(3 * num)) << "no tile beyond the purchase";
        if (num == 1) {
            EXPECT_FLOAT_EQ(tile(2)->localPosition().x, -28);
            EXPECT_FLOAT_EQ(tile(2)->localPosition().y, 352);
        }
        driver_.reset();
    }
}

// The refund shows here only with result skipping on; ok then leads towards the purchase
// screen, and to the exchange screen when the surplus waits there.
TEST_F(BuyResult, TheRefundAndWhereOkLeads) {
    struct Case {
        bool surplus, skip;
        bool refundShown;
        GSTATE ok;
    };
    const Case cases[] = {
        {true, true, true, GSTATE::GET_PACKSELE},
        {true, false, false, GSTATE::GET_EXCHANGE},
        {false, false, false, GSTATE::GET_PACKSELE},
        {false, true, false, GSTATE::GET_PACKSELE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.surplus << c.skip);
        store_.deleteAll();  // a fresh collection each time
        bootToMenu();
        gmDat::moneyPush(10'000'000, true);
        cardInfo::packOpen_flgset(cardInfo::GCPACK::P83);
        if (c.surplus) fillCollection();
        if (gmDat::optGet_ResultSkip() != c.skip) gmDat::optChg_ResultSkip();
        cardInfo::buyPack(cardInfo::GCPACK::P83, 1, false, false);
        ASSERT_EQ(gmDat::get_amari_stone > 0, c.surplus);
        // The screen starts while the display is black, 0.33 s into the change; the counter
        // runs up to the refunded money a second later.
        const int before = gmDat::pmoneyPtNow();
        field()->chgState(GSTATE::GET_RESULT);
        int counted = 0;
        for (; counted < 120 && gmDat::pmoneyPtNow() == before; ++counted)
            frames(1);
        ASSERT_FALSE(field()->nowCoverAct());
        ASSERT_TRUE(result());
        if (c.refundShown) {
            EXPECT_NEAR(counted, 20 + 60, 2);
            EXPECT_EQ(gmDat::pmoneyPtNow(), gmDat::moneyGet());
        } else {
            EXPECT_EQ(counted, 120) << "no refund, the counter stays";
        }
        const Json f = fields();
        EXPECT_EQ(f["now_exchange"], c.surplus);
        EXPECT_EQ(f["refund_shown"], c.refundShown);
        if (c.refundShown) {
            int v = gmDat::get_amari_stone;
            for (int i = 1; i <= Result::REFUND_DIGITS; ++i, v /= 10)
                EXPECT_EQ(sprite(find("canvas/exchange_set"), ("font" + std::to_string(i)).c_str()),
                          "font_2_26px_" + std::to_string(v % 10))
                    << "place " << i << ", leading zeros included";
        }
        effects();
        exec("tap @btn_ok");
        frames(1);
        EXPECT_EQ(effects(), Clips{"m_back"});
        for (int i = 0; i < 30 && !field()->nowCoverAct(); ++i)
            frames(1);
        ASSERT_TRUE(field()->nowCoverAct());
        const GSTATE expected =
            c.ok == GSTATE::GET_PACKSELE && cardInfo::packOpen_AllChk() != cardInfo::GCPACK::NO
                ? GSTATE::GET_NEWPACK
                : c.ok;
        EXPECT_EQ(field()->next_state, expected);
        driver_.reset();
    }
}

// Replay shows the same cards again and buys nothing.
TEST_F(BuyResult, ReplayOpensTheSamePacksAgainForFree) {
    buy(10);
    show();
    const int money = gmDat::otherdGet(gmDat::OTHERD_MY_MONEY);
    const int bought = gmDat::otherdGet(gmDat::OTHERD_GET_PACK + int(cardInfo::GCPACK::P83));
    const std::vector<int> cards(gmDat::get_card_num.begin(), gmDat::get_card_num.begin() + 30);
    effects();
    exec("tap @urawaza_obj_replay");
    frames(1);
    EXPECT_EQ(effects(), Clips{"m_oky"});
    EXPECT_EQ(result()->btn_now, int(Result::RESULT_BTN::replay));
    finishChange();
    EXPECT_EQ(screenName(), "GET_CARDPIC");
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_MY_MONEY), money);
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_GET_PACK + int(cardInfo::GCPACK::P83)), bought);
    EXPECT_EQ(std::vector<int>(gmDat::get_card_num.begin(), gmDat::get_card_num.begin() + 30),
              cards);
    EXPECT_EQ(fields()["get_pnum"], 10);
}

// A tapped card is chosen for the viewer; until the viewer exists the screen stays and takes
// input again. The back key acts as ok.
TEST_F(BuyResult, ATappedCardLeadsToTheViewerAndBackActsAsOk) {
    buy(10);
    show();
    effects();
    exec("tap @mini_card7");
    frames(1);
    EXPECT_EQ(effects(), Clips{"m_oky"});
    EXPECT_EQ(gmDat::list_sele_cpos, 7);
    ASSERT_TRUE(field()->nowCoverAct());
    EXPECT_EQ(field()->next_state, GSTATE::LIST_CARDONLY);
    finishChange();
    // The viewer shows the tapped card among exactly the cards bought; back returns here.
    ASSERT_EQ(screenName(), "LIST_CARDONLY");
    const Json viewer = fields();
    EXPECT_EQ(viewer["card_now"], gmDat::get_card_sortnum[7]);
    EXPECT_EQ(viewer["list_cards"].size(), 30u);
    frames(2);
    exec("back");
    for (int i = 0; i < 120 && screenName() != "GET_RESULT"; ++i)
        frames(1);
    finishChange();
    ASSERT_EQ(screenName(), "GET_RESULT");
    ASSERT_TRUE(result());
    frames(2);
    effects();
    EXPECT_FALSE(result()->btnActNow());

    exec("back");
    frames(1);
    EXPECT_EQ(effects(), Clips{"m_back"});
    EXPECT_EQ(result()->btn_now, int(Result::RESULT_BTN::ok));
}

}  // namespace
}  // namespace velandra::shelltest
