// The three screens that close the purchase loop, in the running game: the exchange rows and
// the refund line, the new-pack unlock (also when left by the back key, and two packs in a row),
// and the reward screen's video - watched to its end, closed early, or not loaded.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../shell/ShellTestKit.h"
#include "cards/cardInfo.h"
#include "platform/core/Visuals.h"
#include "screens/get/ccGet4Exchange.h"
#include "screens/get/ccGet5Newpack.h"
#include "screens/get/ccGet6Reward.h"
#include "services/AdStandIn.h"
#include "services/AdVideoOverlay.h"
#include "state/gmDat.h"
#include "toolkit/libAnim.h"

namespace velandra::shelltest {
namespace {

using GSTATE = canvasField::GSTATE;
using GCPACK = cardInfo::GCPACK;
using Json = nlohmann::json;
using Clips = std::vector<std::string>;

// Drives the screens after a purchase through the real state machine. A test first writes the
// static game data in gmDat, then changes to the screen, since the screen builds itself from that
// data, and then reads the controller through screen() and its objects through layout(). The
// unnamed namespace keeps this class apart from the GetScreens of GetScreensKit.h. GoogleTest
// allows one fixture class per suite name, so tests on both under the name GetScreens could not
// share a binary.
class GetScreens : public ShellGame {
protected:
    void SetUp() override {
        ShellGame::SetUp();
        // The screens these lead to, as stand-ins until their own scenes are there.
        addScene("ccGet1_BuySele");
        addScene("ccGet2_CardGet");
    }
    void TearDown() override {
        ShellGame::TearDown();
        // The ad fill is set through a free function, not a member of the fixture, so it is put
        // back for the tests that follow one run with AdFill::never.
        setAdFill(AdFill::ok);
    }
    // Null while another screen's controller is active, so a test can also poll it to learn when T
    // has started. The pointer should be fetched again after a screen change.
    template <class T>
    T* screen() {
        return dynamic_cast<T*>(controller());
    }
    // Null means the name was not found, but also that there is no ccAllManager controller or no
    // canvas yet. A check that something is absent therefore needs another lookup that succeeds on
    // the same screen.
    Object* layout(const std::string& name) {
        auto* cc = dynamic_cast<ccAllManager*>(controller());
        return cc && cc->now_canvas ? cc->now_canvas->findInTree(name, false) : nullptr;
    }
    // A missing object or a missing Picture gives "?", so a comparison fails with a readable value
    // instead of dereferencing null.
    static std::string sprite(const Object* o) {
        const Picture* p = o ? o->get<Picture>() : nullptr;
        return p ? p->sprite : "?";
    }
    void enter(GSTATE st) {
        change(st);
        frames(2);  // the buttons settle
    }
    // Taps a button and runs frames until the screen change it leads to is over.
    void pressAndChange(const std::string& name) {
        exec("tap @" + name);
        // The change starts some frames after the tap, so the cover is awaited before
        // finishChange() runs. A failed ASSERT below returns only from this helper; the calling
        // test goes on.
        for (int i = 0; i < 30 && !field()->nowCoverAct(); ++i)
            frames(1);
        ASSERT_TRUE(field()->nowCoverAct()) << name << " led nowhere";
        finishChange();
    }
    // Writes the flag directly, without the unlock screen or its conditions. The flags lie one
    // after another from OTHERD_OPEN_PACK in pack order, and any value above 0 counts as open.
    void openPack(GCPACK p) { gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(p), 1); }
    bool packOpen(GCPACK p) { return gmDat::otherdGet(gmDat::OTHERD_OPEN_PACK + int(p)) > 0; }
};

// --- exchange -----------------------------------------------------------------------------------

TEST_F(GetScreens, ExchangeRowsStandCentredInRarityOrderWithTheirCounts) {
    struct Row {
        int rare, y;
        const char *tens, *units;  // sprites; "" when hidden
    };
    struct Case {
        std::array<int, 6> surplus;
        std::vector<Row> rows;
    };
    // Surplus is indexed by rarity, and a rarity with no surplus gets no row. The rows stay
    // centred on y = 120: one row stands at 120, two at 176 and 64 (112 apart), six from 320 down
    // to -80 (80 apart). A count of 12 shows "1" in the tens and "2" in the units; below ten the
    // tens picture is hidden.
    const Case cases[] = {
        {{0, 0, 4, 0, 0, 0}, {{2, 120, "", "font_1_40px_4"}}},
        {{3, 0, 0, 0, 0, 12},
         {{0, 176, "", "font_1_40px_3"}, {5, 64, "font_1_40px_1", "font_1_40px_2"}}},
        {{1, 2, 3, 4, 5, 30},
         {{0, 320, "", "font_1_40px_1"},
          {1, 240, "", "font_1_40px_2"},
          {2, 160, "", "font_1_40px_3"},
          {3, 80, "", "font_1_40px_4"},
          {4, 0, "", "font_1_40px_5"},
          {5, -80, "font_1_40px_3", "font_1_40px_0"}}},
    };
    const char* labels[] = {"change_1normal", "change_2rare", "change_3sr",
                            "change_4ss",     "change_5sss",  "change_6secret"};
    bootToMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.size());
        std::copy(c.surplus.begin(), c.surplus.end(), gmDat::get_amari_card.begin());
        enter(GSTATE::GET_EXCHANGE);
        ccGet4Exchange* ex = screen<ccGet4Exchange>();
        ASSERT_TRUE(ex && ex->set_exchange);
        // Rows that are not needed stay in the tree as inactive children, so only active ones are
        // counted. Their child order must match the expected order from top to bottom.
        std::vector<Object*> shown;
        for (const auto& o : ex->set_exchange->children())
            if (o->activeSelf()) shown.push_back(o.get());
        ASSERT_EQ(shown.size(), c.rows.size());
        for (size_t d = 0; d < shown.size(); ++d) {
            const Row& r = c.rows[d];
            SCOPED_TRACE(d);
            EXPECT_EQ(shown[d]->localPosition().x, 0);
            EXPECT_EQ(shown[d]->localPosition().y, float(r.y));
            // Gathers every active label instead of testing the expected one, so that a second
            // label left on fails too.
            std::vector<std::string> on;
            for (const char* l : labels)
                if (shown[d]->findChild(l)->activeSelf()) on.push_back(l);
            EXPECT_EQ(on, std::vector<std::string>{labels[r.rare]});
            Object* tens = shown[d]->findChild("font_2");
            EXPECT_EQ(tens->activeSelf() ? sprite(tens) : "", r.tens);
            EXPECT_EQ(sprite(shown[d]->findChild("font_1")), r.units);
        }
    }
}

TEST_F(GetScreens, ExchangeRefundLineGrowsWithItsDigits) {
    struct Case {
        int refund;
        float plusX, digitsX;
        std::vector<std::string> digits;  // font_1 onwards, units first
        bool comma;
    };
    // Digits are listed units first, so 520 reads 0, 2, 5. From one digit to three the plus moves
    // 24 to the left and the digits 24 to the right; the fourth digit, which brings the comma,
    // moves each by 16 more.
    const Case cases[] = {
        {5, 0, 40, {"font_1_40px_5"}, false},
        {520, -24, 64, {"font_1_40px_0", "font_1_40px_2", "font_1_40px_5"}, false},
        {1500, -40, 80, {"font_1_40px_0", "font_1_40px_0", "font_1_40px_5", "font_1_40px_1"}, true},
    };
    bootToMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refund);
        // One surplus card is enough to fill the screen. It stays the same in all cases while the
        // refund changes, because the line shows get_amari_stone as it stands and does not work it
        // out from the cards.
        gmDat::get_amari_card = {1, 0, 0, 0, 0, 0};
        gmDat::get_amari_stone = c.refund;
        enter(GSTATE::GET_EXCHANGE);
        Object* line = screen<ccGet4Exchange>()->exchg_stone_text;
        ASSERT_TRUE(line);
        Object* plus = line->findChild("plus_group");
        Object* group = line->findChild("font_group");
        EXPECT_EQ(plus->localPosition(), (Vec3{c.plusX, 0, 0}));
        EXPECT_EQ(group->localPosition(), (Vec3{c.digitsX, 24, 0}));
        std::vector<std::string> digits;
        // Unused places must be inactive, so leading zeros would show up here as extra entries.
        for (int i = 1; i <= ccGet4Exchange::REFUND_DIGITS; ++i)
            if (Object* f = group->findChild("font_" + std::to_string(i)); f->activeSelf())
                digits.push_back(sprite(f));
        EXPECT_EQ(digits, c.digits);
        EXPECT_EQ(group->findChild("font_comma")->activeSelf(), c.comma);
    }
}

TEST_F(GetScreens, TheScreensWithoutATitleOfTheirOwnNameTheirPartOfThePurchaseInTheHeader) {
    const struct {
        GSTATE state;
        const char* title;
    } cases[] = {
        {GSTATE::GET_EXCHANGE, "chapter_result"},
        {GSTATE::GET_MOVPACK, "chapter_cardget"},
    };
    bootToMenu();
    openPack(GCPACK::P83);
    for (const auto& c : cases) {
        SCOPED_TRACE(canvasField::stateName(c.state));
        enter(c.state);
        // The header object is called chapter_result on both screens; only its sprite tells them
        // apart. Finding it also proves that the canvas is there, which gives the absence check
        // below its meaning.
        EXPECT_EQ(sprite(layout("chapter_result")), c.title);
        EXPECT_FALSE(layout("chapter_main"));
    }
}

TEST_F(GetScreens, ExchangeAfterAPurchaseWithSurplusRunsTheCounterUpAndLeads) {
    bootToMenu();
    openPack(GCPACK::P83);
    // Every card of the pack held nine times: all thirty drawn are surplus.
    for (int n = 83; n <= cardInfo::ALLCARD_MAX; n += 83)
        cardInfo::mycnumSet(n, cardInfo::CARDCTT_MAX);
    cardInfo::buyPack(GCPACK::P83, 10, false, false);
    int surplus = 0;
    for (int n : gmDat::get_amari_card)
        surplus += n;
    ASSERT_EQ(surplus, cardInfo::ALLBOX_CARD_NUM);
    ASSERT_GT(gmDat::get_amari_stone, 0);

    const int shown = gmDat::pmoneyPtNow();
    // buyPack has already added the refund to the money, while the displayed counter still lacks
    // it. The screen has to close exactly this gap.
    EXPECT_EQ(shown, gmDat::moneyGet() - gmDat::get_amari_stone) << "the refund is still to come";
    // The counter waits a second of real time from the screen's start, then runs up to the
    // money with the refund.
    field()->chgState(GSTATE::GET_EXCHANGE);
    // enter() would run extra frames after the change, so the change is started by hand and the
    // frames are counted from the moment the controller appears.
    for (int i = 0; i < 40 && !screen<ccGet4Exchange>(); ++i)
        frames(1);
    auto* ex = screen<ccGet4Exchange>();
    ASSERT_TRUE(ex);
    // At 60 frames a second, 56 frames are about 0.93 s, just before the counter starts; ten more
    // make 1.1 s, just after.
    frames(56);
    EXPECT_EQ(ex->pic_point, shown);
    frames(10);
    EXPECT_GT(ex->pic_point, shown);
    for (int i = 0; i < 240 && ex->pic_point != gmDat::moneyGet(); ++i)
        frames(1);
    EXPECT_EQ(ex->pic_point, gmDat::moneyGet());

    const Json s = state();
    std::vector<int> counts;
    for (const Json& r : s["fields"]["rows"])
        counts.push_back(r["count"]);
    std::vector<int> expected;
    for (int n : gmDat::get_amari_card)
        if (n) expected.push_back(n);
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(s["fields"]["refund"], gmDat::get_amari_stone);

    newEffects();
    exec("back");
    frames(1);
    EXPECT_EQ(newEffects(), Clips{"m_oky"}) << "the back key acts as the ok button";
    // The whole of P83 held makes P59 unlockable: its screen comes before the purchase screen.
    ASSERT_TRUE(driver_->until("GET_NEWPACK", 90));
    // The previous state is still the exchange screen, so the new-pack screen took the place of
    // the purchase screen as the target; the purchase screen was not visited in between.
    EXPECT_EQ(field()->bef_state, GSTATE::GET_EXCHANGE);
}

// --- new pack -----------------------------------------------------------------------------------

TEST_F(GetScreens, AFirstCardbuyUnlocksP83ThenLeadsToThePurchaseScreen) {
    bootToMenu();
    ASSERT_FALSE(packOpen(GCPACK::P83));
    frames(20);
    exec("tap @btn_cardbuy");
    ASSERT_TRUE(driver_->until("GET_NEWPACK", 90));
    EXPECT_TRUE(packOpen(GCPACK::P83)) << "unlocked at the screen's start, under the cover";
    EXPECT_EQ(state()["fields"]["newpack_no"], 0);
    EXPECT_EQ(sprite(layout("packtitle_name")), "packtitle_name_01_83_en");
    EXPECT_FALSE(layout("newpack_title_jp"));
    EXPECT_EQ(sprite(layout("chapter_result")), "chapter_cardget")
        << "the header names the purchase this screen stands in for, not a result";
    const Model* model = screen<ccGet5Newpack>()->pack_obj->get<Model>();
    EXPECT_EQ(model->material.texture, field()->packTex(0));
    EXPECT_FALSE(model->material.texture.empty());

    newEffects();
    frames(25);
    EXPECT_EQ(newEffects(), Clips{"achieve_touch"}) << "half a second after the start";
    exec("tap @btn_ok");
    frames(1);
    EXPECT_EQ(newEffects(), Clips{"m_oky"});
    ASSERT_TRUE(driver_->until("GET_PACKSELE", 90));
    // With nothing left to unlock, the purchase screen is no longer replaced by the new-pack
    // screen. If the unlock had not been stored, asking for it would lead back here.
    EXPECT_EQ(cardInfo::packOpen_AllChk(), GCPACK::NO);
}

TEST_F(GetScreens, LeavingTheNewPackScreenByTheBackKeyKeepsTheUnlock) {
    options_.lang = "ja";
    bootToMenu();
    field()->chgState(GSTATE::GET_PACKSELE);
    // The target is already replaced when the change is requested, before any frame runs.
    EXPECT_EQ(field()->next_state, GSTATE::GET_NEWPACK);
    finishChange();
    EXPECT_EQ(sprite(layout("packtitle_name")), "packtitle_name_01_83_jp");
    frames(2);
    exec("back");
    ASSERT_TRUE(driver_->until("GET_PACKSELE", 90));
    EXPECT_TRUE(packOpen(GCPACK::P83));
}

TEST_F(GetScreens, TwoPacksUnlockableAtOnceAreAnnouncedOneAfterTheOtherInPackOrder) {
    bootToMenu();
    // A restored save: half of P83 held although P83 itself was never unlocked.
    int held = 0;
    // Card numbers of this pack are multiples of 83, so this holds 83, 166 and so on, one copy
    // each, for at most 60 cards. That is enough to make P59 unlockable too, but not P7, as the
    // last check confirms.
    for (int n = 83; n <= cardInfo::ALLCARD_MAX && held < 60; n += 83, ++held)
        cardInfo::mycnumSet(n, 1);
    field()->chgState(GSTATE::GET_PACKSELE);
    std::vector<std::string> titles;
    // The ok of the first visit asks for the purchase screen and is sent to the same screen again,
    // now for P59. Only the second ok gets through.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(driver_->until("GET_NEWPACK", 90)) << visit;
        frames(2);
        titles.push_back(sprite(layout("packtitle_name")));
        pressAndChange("btn_ok");
    }
    EXPECT_EQ(titles, (Clips{"packtitle_name_01_83_en", "packtitle_name_02_59_en"}));
    EXPECT_EQ(state()["screen"], "GET_PACKSELE");
    EXPECT_TRUE(packOpen(GCPACK::P83) && packOpen(GCPACK::P59));
    EXPECT_FALSE(packOpen(GCPACK::P7));
}

// --- reward -------------------------------------------------------------------------------------

class RewardScreen : public GetScreens {
protected:
    // Starts with the offer flag set and no packs booked, so a later pack count of 10 or a cleared
    // flag can only come from the video's reward. Language and ad options must be set before the
    // call, because it boots the game.
    void enterReward(GCPACK pack) {
        bootToMenu();
        openPack(GCPACK::P83);
        gmDat::get_pack_no = int(pack);
        gmDat::get_pack_num = 0;
        gmDat::otherdSet(gmDat::OTHERD_REWARDFLG, 1);
        enter(GSTATE::GET_MOVPACK);
        ASSERT_TRUE(screen<ccGet6Reward>());
    }
    ccGet6Reward* reward() { return screen<ccGet6Reward>(); }
    Object* showBtn() { return reward()->button(ccGet6Reward::G_REWARD_BTN::showad); }
    // mov_btn_check stays true while no video is loaded. Success also needs the button's animation
    // to be back in "wait"; a loaded video alone is not enough for a tap. Gives up after 120
    // frames.
    bool waitForVideo() {
        for (int i = 0; i < 120 && reward()->mov_btn_check; ++i)
            frames(1);
        return !reward()->mov_btn_check && libAnim::chkTag(showBtn(), "wait");
    }
};

TEST_F(RewardScreen, ShowsTheChosenPackInTheGamesLanguage) {
    struct Case {
        const char* lang;
        GCPACK pack;
        const char* title;
    };
    for (const Case& c : {Case{"ja", GCPACK::P83, "packtitle_name_01_83_jp"},
                          Case{"en", GCPACK::P7, "packtitle_name_03_07_en"}}) {
        SCOPED_TRACE(c.lang);
        options_.lang = c.lang;
        enterReward(c.pack);
        const bool jp = std::string(c.lang) == "ja";
        EXPECT_EQ(reward()->obj_lang_set[0]->activeSelf(), jp);
        EXPECT_EQ(reward()->obj_lang_set[1]->activeSelf(), !jp);
        // Each language set has its own show button, so the one the controller uses must belong to
        // the visible set, or taps would go to a hidden one.
        EXPECT_EQ(showBtn()->parent(), reward()->obj_lang_set[jp ? 0 : 1]);
        EXPECT_EQ(sprite(layout("packtitle_name")), c.title);
    }
}

TEST_F(RewardScreen, AWatchedVideoGivesTenFreePacksOfTheChosenPack) {
    enterReward(GCPACK::P59);
    ASSERT_TRUE(waitForVideo());
    const int money = gmDat::moneyGet();
    newEffects();
    exec("tap @btn_reward_show");
    frames(1);
    EXPECT_EQ(newEffects(), Clips{"m_oky"});
    frames(20);
    ASSERT_TRUE(field()->rewardGetPlaynow());
    EXPECT_EQ(gmDat::get_pack_num, 0) << "nothing before the video's end";
    // The video's full length in frames. The 21 frames since the tap cover the button's press and
    // the start of the video, and the reward may only be booked once the video has ended.
    frames(int(AdStandIn::VIDEO_SECONDS * 60));
    EXPECT_EQ(field()->next_state, GSTATE::GET_CARDPIC);
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_REWARDFLG), 0) << "the offer is used up";
    EXPECT_EQ(gmDat::get_pack_no, int(GCPACK::P59));
    EXPECT_EQ(gmDat::get_pack_num, 10);
    EXPECT_EQ(gmDat::moneyGet(), money) << "free";
    ASSERT_TRUE(driver_->until("GET_CARDPIC", 90));
}

TEST_F(RewardScreen, AVideoClosedEarlyGivesNothingAndLeavesTheScreenUsable) {
    enterReward(GCPACK::P83);
    ASSERT_TRUE(waitForVideo());
    exec("tap @btn_reward_show");
    frames(60);
    ASSERT_TRUE(field()->rewardGetPlaynow());
    exec(std::string("tap @") + AdVideoOverlay::OBJ_CLOSE);
    frames(1);
    // -1 means that no button press is in progress; otherwise the screen would go on ignoring
    // input after the video closes.
    EXPECT_EQ(reward()->btn_now, -1);
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_REWARDFLG), 1);
    EXPECT_EQ(gmDat::get_pack_num, 0);
    EXPECT_EQ(state()["screen"], "GET_MOVPACK");
    frames(1);
    EXPECT_TRUE(reward()->mov_btn_check) << "the next video is loading";

    // The next video loads and can be played.
    ASSERT_TRUE(waitForVideo());
    exec("tap @btn_reward_show");
    frames(20);
    EXPECT_TRUE(field()->rewardGetPlaynow());
}

TEST_F(RewardScreen, TheShowButtonIgnoresTouchesWhileNoVideoIsLoaded) {
    options_.ads = AdFill::never;
    enterReward(GCPACK::P83);
    // Longer than the 120 frames waitForVideo() allows, so a video that was going to load would be
    // there by now.
    frames(200);
    EXPECT_TRUE(reward()->mov_btn_check);
    EXPECT_TRUE(libAnim::chkTag(showBtn(), "off"));
    // Even with its animation waiting, the button does not respond.
    libAnim::setBool(showBtn(), "off", false);
    frames(5);
    ASSERT_TRUE(libAnim::chkTag(showBtn(), "wait"));
    newEffects();
    exec("tap @btn_reward_show");
    frames(1);
    EXPECT_EQ(newEffects(), Clips{});
    EXPECT_EQ(reward()->btn_now, -1);
    EXPECT_TRUE(libAnim::chkTag(showBtn(), "wait")) << "not pressed";

    // The back key must work without a video, or the player would be stuck on this screen.
    exec("back");
    frames(1);
    EXPECT_EQ(newEffects(), Clips{"m_oky"});
    ASSERT_TRUE(driver_->until("GET_PACKSELE", 90));
}

}  // namespace
}  // namespace velandra::shelltest
