// The High-Low game in the running game: stakes and their limits, a lost game, winnings taken
// after one and nine wins, ten wins paid by themselves, the money cap, the displays, the
// sounds of a turn, the offer's buttons that cannot act twice, the share and the way out.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "../shell/ShellTestKit.h"
#include "cards/cardDat.h"
#include "cards/cardInfo.h"
#include "cards/mngHighlow.h"
#include "platform/core/Camera.h"
#include "platform/core/Visuals.h"
#include "platform/render/ScreenCapture.h"
#include "platform/services/Settings.h"
#include "screens/minigame/ccMinigHighlow.h"
#include "state/gmDat.h"
#include "toolkit/libAnim.h"

namespace velandra::shelltest {
namespace {

using GSTATE = canvasField::GSTATE;
using ST = ccMinigHighlow::ST_HIGHLOW;
using SET = ccMinigHighlow::SCENE_BTNSET;
using BTN = ccMinigHighlow::HIGHLOW_BTN;
using Json = nlohmann::json;
using Clips = std::vector<std::string>;

// Plays High-Low in the booted game by tapping the buttons a player would, then checks money,
// saved slots, displays, sounds and the visible button groups. enterGame sets the money and opens
// the screen. stake, guess, toOffer and playOn each tap one button and wait through settle for the
// state that follows, so they have to be called in the order of a turn; win repeats that cycle.
// Whether a guess is right is worked out from the two dealt numbers, so a test can win or lose at
// will. Sounds gather in heard_ while step runs the frames.
class Highlow : public ShellGame {
protected:
    // Boots to the main menu with the mini-game open and money as given, then enters the game.
    void enterGame(int money) {
        // A fixed seed, set before the boot, makes the deals repeat from run to run.
        options_.seed = 1207;
        boot();
        for (auto p : {cardInfo::GCPACK::P83, cardInfo::GCPACK::P7})
            gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(p), 1);
        gmDat::otherdSet(gmDat::OTHERD_MY_MONEY, money);
        gmDat::pmoneyStart();
        ASSERT_TRUE(driver_->until("MAINMENU", 200));
        change(GSTATE::MNG_HIGHLOW);
        ASSERT_TRUE(game());
        frames(2);  // the buttons settle in "wait"
    }
    ccMinigHighlow* game() { return dynamic_cast<ccMinigHighlow*>(controller()); }
    Json fields() { return state()["fields"]; }
    Object* btn(BTN b) { return game()->btn_obj_set[size_t(b)]; }
    bool shown(SET g) { return game()->scene_obj_set[size_t(g)]->activeSelf(); }
    // Runs frames until the game rests in st with no change running and the buttons just
    // shown are ready; the effects started meanwhile are kept in heard_.
    void settle(ST st, int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            // The state number alone is not enough: state_actnow tells that the change into it is
            // still running, and btnActNow that a press is. A tap sent during either could be
            // lost, so all three conditions must hold in the same frame.
            if (game()->now_state == st && !game()->state_actnow && !game()->btnActNow()) {
                step(3);
                return;
            }
            step(1);
        }
        FAIL() << "state " << int(st) << " not reached; now " << int(game()->now_state);
    }
    // Runs one frame at a time and collects after each, so heard_ keeps the clips in the order of
    // their frames. A test that calls frames directly adds nothing to heard_.
    void step(int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            for (std::string& c : newEffects())
                heard_.push_back(std::move(c));
        }
    }
    // Hands over the clips and empties the list, so a bare call serves to drop what was heard so
    // far.
    Clips heard() { return std::exchange(heard_, {}); }
    static bool has(const Clips& clips, const char* clip) {
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
    Clips heard_;
    void tap(BTN b) { exec(std::string("tap @") + btn(b)->name()); }
    void stake(BTN b) {
        tap(b);
        settle(ST::highlow);
    }
    // Guesses right or wrong from the two numbers on the table, and waits for the judge.
    void guess(bool right) {
        const auto& n = game()->ans_num;
        // For a right guess this is high when the sealed number is larger; for a wrong one it is
        // the opposite. With 20 face up and 35 sealed, right gives high and wrong gives low. The
        // numbers are never equal, which the dealing test checks.
        const bool high = (n[0] < n[1]) == right;
        tap(high ? BTN::p2_high : BTN::p2_low);
        // Read before settle runs the judging frames, so it is the count without this guess. At 9
        // a right guess makes ten and leads to congra, not to result.
        const int wins = game()->win_count;
        settle(!right ? ST::gameover : wins + 1 == 10 ? ST::congra : ST::result);
    }
    // From a right guess to the offer of the next turn.
    void toOffer() {
        tap(BTN::p3_ok);
        settle(ST::nextchk);
        ASSERT_TRUE(shown(SET::scene3_res_next));
    }
    void playOn() {
        tap(BTN::p5_next);
        settle(ST::highlow);
    }
    // Plays wins right guesses, leaving the game at the offer after the last.
    void win(int wins) {
        // Has to start in the highlow state, as stake leaves it. win(2) runs guess, offer, playOn,
        // guess, offer; playOn is skipped the first time because no offer is open yet.
        for (int w = 0; w < wins; ++w) {
            if (w > 0) playOn();
            guess(true);
            // The tenth win goes straight to the prize and has no offer to wait for.
            if (game()->now_state == ST::congra) return;
            toOffer();
        }
    }
    int money() { return gmDat::moneyGet(); }
    int slot(int ono) { return gmDat::otherdGet(ono); }
    // The digits a five-place display shows, as a number.
    int display(Object* d) {
        // font5 is the leftmost place and font1 the units, and each sprite's name ends in its
        // digit. The places 0, 9, 7, 0, 0 build up as 0, 9, 97, 970, 9700.
        int v = 0;
        for (int i = 4; i >= 0; --i) {
            const Object* place = d->findChild("font" + std::to_string(i + 1));
            const std::string& s = place->get<Picture>()->sprite;
            v = v * 10 + (s.back() - '0');
        }
        return v;
    }
    int turnShown() { return game()->obj_now_wincount->get<Picture>()->sprite.back() - '0'; }
};

TEST_F(Highlow, TheStakesOpenByTheMoneyHeld) {
    struct Case {
        int money;
        bool low, high;
    };
    // The amounts lie just below and exactly at the two stakes, 100 and 1000, so a limit that is
    // off by one fails.
    for (const Case c : {Case{99, false, false}, Case{100, true, false}, Case{999, true, false},
                         Case{1000, true, true}}) {
        SCOPED_TRACE(c.money);
        enterGame(c.money);
        EXPECT_EQ(fields()["now_state"], "first_bet");
        EXPECT_EQ(libAnim::chkTag(btn(BTN::p1_coin1), "wait"), c.low);
        EXPECT_EQ(libAnim::chkTag(btn(BTN::p1_coin2), "wait"), c.high);
        // Tapped even when the stake is off, to see that a button outside "wait" takes no money
        // and sets no bet.
        tap(BTN::p1_coin2);
        frames(30);
        EXPECT_EQ(money(), c.high ? c.money - 1000 : c.money) << "an off stake takes nothing";
        EXPECT_EQ(game()->coin_bet, c.high ? 1000 : 0);
        driver_.reset();
    }
}

TEST_F(Highlow, AGameLostOnTheFirstGuessKeepsTheStakeAndReportsNothing) {
    enterGame(50'000);
    const Json start = fields();
    EXPECT_EQ(start["win_count"], 0);
    EXPECT_EQ(start["scene_shown"], Json::array({true, false, false, false, false, false, false}));
    heard();
    stake(BTN::p1_coin1);
    EXPECT_EQ(money(), 49'900) << "the stake leaves when it is chosen";
    EXPECT_EQ(heard(), (Clips{"m_okn", "pack_open1", "pack_open2"}));
    EXPECT_EQ(turnShown(), 1);
    // At a stake of 100 the table shows turn 1, the 100 held now, the 200 that one win would make
    // of it and the 9700 for all ten.
    EXPECT_EQ(display(game()->obj_now_coin), 100);
    EXPECT_EQ(display(game()->obj_next_coin), 200);
    EXPECT_EQ(display(game()->obj_congra_text), 9700);

    guess(false);
    const Json over = fields();
    EXPECT_EQ(over["now_state"], "gameover");
    // The stake stays in coin_bet after a loss; it is the display of the current coins that drops
    // to 0.
    EXPECT_EQ(over["coin_bet"], 100);
    EXPECT_EQ(over["win_count"], 0);
    EXPECT_EQ(over["scene_shown"], Json::array({false, true, false, true, false, false, false}));
    EXPECT_NE(over["ans_num"][0], over["ans_num"][1]);
    EXPECT_EQ(display(game()->obj_now_coin), 0);
    const Clips lost = heard();
    EXPECT_TRUE(has(lost, "m_okn") && has(lost, "pack_open1") && has(lost, "pack_1normal"));
    EXPECT_FALSE(has(lost, "pack_3sr"));
    // Time for a late payment to show up before the money is compared.
    frames(120);
    EXPECT_EQ(money(), 49'900) << "a wrong guess returns nothing";
    EXPECT_EQ(slot(gmDat::OTHERD_MNG_HL_WINCTT), 0);
    EXPECT_EQ(slot(gmDat::OTHERD_MNG_HL_WIN10), 0);
    EXPECT_FALSE(gmDat::next_save_flg);

    // The movie button presses and does nothing; retry deals a fresh game.
    tap(BTN::p4_movie);
    frames(30);
    EXPECT_EQ(fields()["now_state"], "gameover");
    EXPECT_EQ(state()["screen"], "MNG_HIGHLOW");
    tap(BTN::p4_retry);
    frames(12);
    ASSERT_TRUE(field()->nowCoverAct()) << "the screen starts again";
    finishChange();
    frames(2);
    EXPECT_EQ(fields()["now_state"], "first_bet");
    EXPECT_EQ(fields()["coin_bet"], 0);
    EXPECT_EQ(state()["before"], "MNG_HIGHLOW");
}

TEST_F(Highlow, WinningsTakenPayTheStakeTimesTheMultiplierAndAreReported) {
    struct Case {
        BTN stake;
        int bet, wins, pays;
    };
    for (const Case c : {Case{BTN::p1_coin1, 100, 1, 200}, Case{BTN::p1_coin2, 1000, 3, 5000},
                         Case{BTN::p1_coin1, 100, 9, 7300}}) {
        SCOPED_TRACE(c.wins);
        enterGame(20'000);
        // Starting from 5 tells adding from overwriting: three wins must leave 8, not 3.
        gmDat::otherdSet(gmDat::OTHERD_MNG_HL_WINCTT, 5);
        stake(c.stake);
        win(c.wins);
        ASSERT_EQ(game()->win_count, c.wins);
        EXPECT_EQ(turnShown(), std::min(c.wins, 9)) << "the turn just won; it stops at 9";
        // The offer shows what the next win would pay.
        EXPECT_EQ(display(game()->obj_bonusadd_coin->findChild("font")),
                  mngHighlow::bonusCoin(c.bet, c.wins + 1));
        EXPECT_EQ(money(), 20'000 - c.bet) << "nothing is paid before the winnings are taken";
        // Cleared just before the winnings are taken, so a flag left over from earlier in the game
        // cannot account for the flush that is checked after the screen change.
        gmDat::next_save_flg = false;
        const int flushes = store_.flushes;
        tap(BTN::p5_end);
        ASSERT_TRUE(driver_->until("MNG_MENU", 120));
        EXPECT_EQ(money(), 20'000 - c.bet + c.pays);
        EXPECT_EQ(slot(gmDat::OTHERD_MNG_HL_WINCTT), 5 + c.wins);
        EXPECT_EQ(slot(gmDat::OTHERD_MNG_HL_WIN10), 0);
        EXPECT_GT(store_.flushes, flushes) << "the result is saved at the screen change";
        driver_.reset();
    }
}

TEST_F(Highlow, TenWinsPayTheTopPrizeByThemselves) {
    enterGame(20'000);
    stake(BTN::p1_coin1);
    const int flushes = store_.flushes;
    win(9);
    // win(9) stops at the offer, so the tenth turn is played by hand; that lets heard() drop the
    // earlier sounds right before the deciding guess.
    playOn();
    heard();
    guess(true);
    const Json clear = fields();
    EXPECT_EQ(clear["now_state"], "congra");
    EXPECT_EQ(clear["win_count"], 10);
    // The guessing group goes and with it its buttons.
    EXPECT_EQ(clear["scene_shown"], Json::array({false, false, false, false, true, true, false}));
    // activeInHierarchy also takes the parents into account, so the button counts as gone once its
    // group is hidden.
    EXPECT_FALSE(btn(BTN::p2_high)->activeInHierarchy());
    const Clips won = heard();
    EXPECT_TRUE(has(won, "pack_3sr") && has(won, "mini_congratulations"));
    // The prize has arrived before any button is tapped: 20,000 less 100 plus 9,700 is 29,600. The
    // same sum is checked again after the ok button, which must not pay a second time.
    EXPECT_EQ(money(), 20'000 - 100 + 9'700);
    EXPECT_EQ(slot(gmDat::OTHERD_MNG_HL_WINCTT), 10);
    EXPECT_EQ(slot(gmDat::OTHERD_MNG_HL_WIN10), 1);
    EXPECT_TRUE(gmDat::next_save_flg);
    tap(BTN::p6_ok);
    ASSERT_TRUE(driver_->until("MNG_MENU", 120));
    EXPECT_GT(store_.flushes, flushes);
    EXPECT_EQ(money(), 20'000 - 100 + 9'700) << "paid once";
}

TEST_F(Highlow, APayoutStopsAtTheMoneyCap) {
    // The stake leaves 99,999,800 and one win pays 200, which would make 100,000,000. That is one
    // above the cap, so the balance must stop at 99,999,999.
    enterGame(100'000'000 - 100);
    stake(BTN::p1_coin1);
    EXPECT_EQ(money(), 99'999'800);
    win(1);
    tap(BTN::p5_end);
    ASSERT_TRUE(driver_->until("MNG_MENU", 120));
    EXPECT_EQ(money(), 99'999'999);
}

TEST_F(Highlow, EachTurnDealsRarerCardsThatNeverMatchTheFaceUpOne) {
    enterGame(20'000);
    stake(BTN::p1_coin1);
    const int first = game()->ans_num[0];
    EXPECT_EQ(cardDat::cnumRare(first), cardInfo::GCRARE_NR);
    EXPECT_EQ(game()->ans_pack[0], game()->ans_pack[1]);
    for (int w = 0; w < 6; ++w) {
        SCOPED_TRACE(w);
        if (w > 0) playOn();
        const auto n = game()->ans_num;
        ASSERT_NE(n[0], n[1]);
        EXPECT_EQ(cardDat::cnumRare(n[1]), mngHighlow::nextRare(w, game()->ans_pack[1]));
        guess(true);
        toOffer();
        // By the time of the offer the number that was sealed at index 1 has moved to index 0, so
        // the next guess is made against the card just revealed.
        EXPECT_EQ(game()->ans_num[0], n[1]) << "the sealed card turned face up";
    }
}

TEST_F(Highlow, TheOffersButtonsActOnceAndTheBackKeyIsIgnored) {
    enterGame(20'000);
    exec("back");
    frames(40);
    EXPECT_EQ(state()["screen"], "MNG_HIGHLOW") << "the back key does nothing here";
    stake(BTN::p1_coin1);
    win(1);
    // A second tap on either offer button while the offer closes changes nothing.
    const CPoint end = layoutCentreOf(*btn(BTN::p5_end));
    tap(BTN::p5_next);
    for (int i = 0; i < 60 && shown(SET::scene3_res_next); ++i) {
        driver_->tap(end.x, end.y);
        frames(1);
    }
    settle(ST::highlow);
    EXPECT_EQ(state()["screen"], "MNG_HIGHLOW");
    EXPECT_EQ(money(), 19'900);
    EXPECT_EQ(slot(gmDat::OTHERD_MNG_HL_WINCTT), 0);
    // While a guess is judged its buttons stay on screen but take no second guess.
    const auto n = game()->ans_num;
    // The button of the opposite guess. If a tap on it counted during the judging, high_bet would
    // flip and the win would be lost.
    const CPoint other = layoutCentreOf(*btn(n[0] < n[1] ? BTN::p2_low : BTN::p2_high));
    tap(n[0] < n[1] ? BTN::p2_high : BTN::p2_low);
    for (int i = 0; i < 200 && !shown(SET::bset_success); ++i) {
        driver_->tap(other.x, other.y);
        frames(1);
    }
    settle(ST::result);
    EXPECT_EQ(game()->win_count, 2);
    EXPECT_EQ(game()->high_bet, n[0] < n[1]);
}

TEST_F(Highlow, TheCardsKeepTheirPlaceAndSizeInTheLayoutOnATallDisplay) {
    // Where the face-up card's centre and a point one unit to its right are drawn, in layout
    // units from the middle of the display.
    std::vector<std::pair<Vec2, Vec2>> seen;
    for (const BootDevice device : {BootDevice{640, 960, 0, 0}, BootDevice{1125, 2436, 132, 102}}) {
        SCOPED_TRACE(device.screenWidth);
        options_.device = device;
        enterGame(20'000);
        stake(BTN::p1_coin1);
        const Camera* cam = game()->card_camera->get<Camera>();
        ASSERT_TRUE(cam);
        const Vec2 surface = driver_->input().surfaceSize();
        // Pixels per layout unit, from the side that limits the fit. A surface of 1125 by 2436
        // gives about 1.76 across and 2.54 down, so the width decides.
        const float unit = std::min(surface.x / 640, surface.y / 960);
        auto layout = [&](Vec3 world) {
            const Vec2 px = cam->worldToScreen(world, surface);
            return Vec2{(px.x - surface.x / 2) / unit, (px.y - surface.y / 2) / unit};
        };
        const Vec3 c = game()->obj_card_pic[0].get()->worldPosition();
        // The centre alone would show only a shift. The second point, one world unit to the right,
        // also moves when the card is drawn at another scale.
        seen.push_back({layout(c), layout({c.x + 1, c.y, c.z})});
        driver_.reset();
    }
    ASSERT_EQ(seen.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        const Vec2 a = k ? seen[0].second : seen[0].first, b = k ? seen[1].second : seen[1].first;
        EXPECT_NEAR(a.x, b.x, 1) << k;
        EXPECT_NEAR(a.y, b.y, 1) << k;
    }
}

TEST_F(Highlow, ShareSendsTheResultAtThePress) {
    class WritingCapture final : public ScreenCapture {
    public:
        WritingCapture() { setScreenCapture(this); }
        ~WritingCapture() override { setScreenCapture(nullptr); }
        // Writes a small file at once in place of a real capture, so something exists at the path
        // the game asked for.
        void requestCapture(const std::string& path) override { std::ofstream(path) << "png"; }
    } capture;
    TempDir data;
    options_.dataDir = data.path().string();
    enterGame(20'000);
    stake(BTN::p1_coin2);
    guess(true);
    // Empties the output gathered up to the guess, so what is read below comes from the share
    // press.
    out_.str("");
    tap(BTN::p3_share);
    frames(20);
    std::vector<std::string> texts;
    std::istringstream in(out_.str());
    for (std::string l; std::getline(in, l);) {
        // With exceptions turned off, a line that is not JSON gives a discarded value; is_object
        // is false for it and the line is skipped.
        const Json j = Json::parse(l, nullptr, false);
        if (j.is_object() && j.contains("share")) texts.push_back(j["share"]["text"]);
    }
    // Comparing the whole list also proves that one press shares exactly once. A stake of 1000
    // with one win reads 1000->2000.
    EXPECT_EQ(texts, std::vector<std::string>{
                         "[HIGH&LOW] 1 Win!! 1000->2000 #highlow  #velan #vld #ベランドラ "});
    EXPECT_EQ(fields()["now_state"], "result") << "sharing changes nothing in the game";
}

}  // namespace
}  // namespace velandra::shelltest
