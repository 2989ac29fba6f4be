// The purchase screen and its pack carousel in the running game: the models on their slots for
// every count of packs, turns both ways with the wrap, touches on side packs, prices and what
// money allows, purchases of one and ten packs, the position kept across visits, and the video
// button through the video routing.
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../shell/ShellTestKit.h"
#include "cards/cardInfo.h"
#include "platform/core/Camera.h"
#include "platform/core/Rng.h"
#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "screens/get/ccGet1BuySele.h"
#include "services/libAdg.h"
#include "shell/AdVideos.h"
#include "state/gmDat.h"
#include "toolkit/ListSA.h"
#include "toolkit/libAnim.h"
#include "toolkit/libGame.h"

namespace velandra::shelltest {
namespace {

using GSTATE = canvasField::GSTATE;
using GCPACK = cardInfo::GCPACK;
using BTN = ccGet1BuySele::BUY_BTN;
using Json = nlohmann::json;
using Ints = std::vector<int>;

// Network A's rewarded video as a test sets it: loaded or not.
class ScriptedVideoA final : public ComponentOf<ScriptedVideoA, RewardVideoA> {
public:
    // The screen under test sees this through getAdRewardSetup, so a test can flip it in the
    // middle of a visit and then run some frames for the button to follow.
    bool ready = false;
    bool getAdRewardSetup() const override { return ready; }
    bool getAdRewardPlayNow() const override { return false; }
    // Answers within the same call and with false, so no test here can earn a reward by it. The
    // callback is tested first because calling an empty std::function throws.
    void adRewardPlay(RewardDone comp_act) override {
        if (comp_act) comp_act(false);
    }
};

// Fixture for the purchase screen. The usual order is bootWith, then any change to saved values,
// then enter; the helpers below read the live carousel, so they only work while that screen is
// running.
class BuySele : public ShellGame {
protected:
    static constexpr int kTurnFrames = 24;  // a turn (0.3 s) and the arrow's press

    // Boots to the main menu with the first `packs` packs open, `money` to spend and the first
    // pack in front.
    void bootWith(int packs, int money) {
        boot();
        ASSERT_TRUE(driver_->until("MAINMENU", 200));
        // Every pack flag is written, closed ones as 0 too, so the count is exact whatever the
        // boot left open. Packs open in enum order, which is why a page number equals its pack's
        // number throughout these tests.
        for (int p = 0; p < int(GCPACK::MAX); ++p)
            gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + p, p < packs ? 1 : 0);
        gmDat::otherdSet(gmDat::OTHERD_MY_MONEY, money);
        // A test that wants another pack in front has to store its page after this call and before
        // enter, or this line overwrites it.
        gmDat::otherdSet(gmDat::OTHERD_BUY_PSELE, 0);
    }
    // A failed assertion in here leaves only this helper; the calling test runs on.
    void enter() {
        change(GSTATE::GET_PACKSELE);
        ASSERT_TRUE(screen());
        frames(kTurnFrames);  // the opening turn by 0 and the buttons settling
    }
    // Null as soon as another screen's controller runs. sele and btn dereference the result
    // unchecked, so call them only between enter and the next change of screen.
    ccGet1BuySele* screen() { return dynamic_cast<ccGet1BuySele*>(controller()); }
    packSele* sele() { return screen()->carousel(); }
    Object* btn(BTN b) { return screen()->btn_obj_set[size_t(b)]; }
    // Reads the animation tag rather than a flag, so a button still playing its press also counts
    // as off. Run enough frames after a tap before asking.
    bool off(BTN b) { return !libAnim::chkTag(btn(b), "wait"); }
    Object* layout(const char* name) { return engine().world().find(name); }

    Json fields() { return state()["fields"]; }
    void turn(BTN b) {
        exec(std::string("tap @") + btn(b)->name());
        frames(kTurnFrames);
    }
    // The pack models under the carousel's area, counted by their touch boxes.
    int modelCount() {
        // Counts the objects in the scene instead of trusting pack_p_num, so models left behind by
        // an earlier layout would show up as a surplus.
        int models = 0;
        layout("packpic_area_trans")
            ->walk([&](Object& o) { models += o.get<BoxCollider2D>() != nullptr; }, true);
        return models;
    }
    // Finds a model by its present slot, not by its index, because turns change the slots. Null if
    // no model is there: with two packs turned once the slots are -1 and 0, so slot 1 is empty.
    Object* modelAt(int slot) {
        packSele* c = sele();
        for (int m = 0; m < c->pack_p_num; ++m)
            if (c->pack_pic_pos[size_t(m)] == slot) return c->pack_obj[size_t(m)].get();
        return nullptr;
    }
    // Touches the world point `at` where the camera draws it.
    void touchWorld(Vec3 at) {
        // Goes through the camera and the raw input, unlike turn, which taps a button by name.
        // This way the colliders and the hit test take part. The finger goes down and up before
        // any frame runs.
        const Vec2 surface = driver_->input().surfaceSize();
        const Vec2 px = engine().world().mainCamera()->worldToScreen(at, surface);
        driver_->input().down(px);
        driver_->input().up(px);
        frames(kTurnFrames);
    }
    // Touches the middle of the model at slot `slot`.
    void touchSlot(int slot) {
        Object* o = modelAt(slot);
        ASSERT_TRUE(o) << "no model at slot " << slot;
        touchWorld(o->worldPosition());
    }
    // Checks every model against its slot: entry, name, texture and resting pose.
    void expectModelsOnSlots() {
        packSele* c = sele();
        // The full set of models uses its own resting poses, so slotPose has to be told which
        // layout is in use.
        const bool wide = c->pack_p_num == packSele::PACK_PIC_MAX;
        for (int m = 0; m < c->pack_p_num; ++m) {
            SCOPED_TRACE(m);
            const int slot = c->pack_pic_pos[size_t(m)];
            const int entry = c->pack_pic_pno[size_t(m)];
            // The entry follows from the slot and the front page, wrapped at the ends of the list.
            // With six packs and page 0, slot -3 gives -3, which wraps to 3; on page 3, slot 3
            // gives 6, which wraps to 0.
            EXPECT_EQ(entry, packSele::wrapOnce(slot + c->page_now, c->page_max));
            Object* o = c->pack_obj[size_t(m)].get();
            ASSERT_TRUE(o);
            EXPECT_EQ(o->name(), "pack_" + std::to_string(entry));
            const Model* model = o->findChild("pack_mesh")->get<Model>();
            EXPECT_EQ(model->material.texture, field()->packTex(int(c->pack_list[size_t(entry)])));
            const packSele::SlotPose p = packSele::slotPose(slot, wide);
            EXPECT_NEAR(o->localPosition().x, p.pos.x, 1e-4);
            EXPECT_NEAR(o->localPosition().y, p.pos.y, 1e-4);
            EXPECT_NEAR(o->localPosition().z, p.pos.z, 1e-4);
            EXPECT_NEAR(o->localScale().x, p.scale, 1e-4);
            EXPECT_NEAR(o->localRotation().z, p.tilt, 1e-3);
        }
    }
    std::string priceShown(Object* set) {
        std::string s;
        // font6 holds the leading digit and font1 the units, so counting down builds the number
        // left to right. Each digit is the last character of its sprite's name: a price of 183 is
        // read as 000183.
        for (int i = 6; i >= 1; --i) {
            const std::string name =
                set->findChild("font" + std::to_string(i))->get<Picture>()->sprite;
            s += name.back();
        }
        return s;
    }
};

TEST_F(BuySele, ModelsSitOnTheirSlotsForEveryCountOfPacks) {
    struct Case {
        int packs;
        Ints pos, pno;
    };
    // pos lists the slot of each model and pno the pack it shows. One and two packs get just as
    // many models; three and four get five, and five or more get seven. With three packs some
    // therefore appear twice: slots -2 and 1 both show pack 1.
    const Case cases[] = {
        {1, {0}, {0}},
        {2, {0, 1}, {0, 1}},
        {3, {-2, -1, 0, 1, 2}, {1, 2, 0, 1, 2}},
        {4, {-2, -1, 0, 1, 2}, {2, 3, 0, 1, 2}},
        {5, {-3, -2, -1, 0, 1, 2, 3}, {2, 3, 4, 0, 1, 2, 3}},
        {6, {-3, -2, -1, 0, 1, 2, 3}, {3, 4, 5, 0, 1, 2, 3}},
        {19, {-3, -2, -1, 0, 1, 2, 3}, {16, 17, 18, 0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packs);
        bootWith(c.packs, 0);
        enter();
        const Json f = fields();
        EXPECT_EQ(f["page_max"], c.packs);
        EXPECT_EQ(f["page_now"], 0);
        EXPECT_EQ(f["pack_pic_pos"], c.pos);
        EXPECT_EQ(f["pack_pic_pno"], c.pno);
        EXPECT_EQ(f["now_pack_move"], false);
        expectModelsOnSlots();
        EXPECT_EQ(modelCount(), int(c.pos.size())) << "one model per slot, no leftovers";
        // Drops the running game so that the next count of packs boots afresh.
        driver_.reset();
    }
}

TEST_F(BuySele, TurnsWrapBothWaysAndEndOnTheSlots) {
    for (int packs : {3, 4, 5, 6, 19}) {
        SCOPED_TRACE(packs);
        bootWith(packs, 0);
        enter();
        // Left from the first pack wraps to the last, right from the last back to the first.
        const int steps[] = {-1, -1, 1, 1, 1, 1, -1};
        // The expected page, worked out apart from the carousel. For three packs the steps give 2,
        // 1, 2, 0, 1, 2, 1, so the end of the list is crossed in both directions.
        int page = 0;
        for (int s : steps) {
            SCOPED_TRACE(s);
            // Taps directly instead of calling turn, which would run the whole animation and leave
            // no moment to see now_pack_move set.
            exec(s < 0 ? "tap @btn_left" : "tap @btn_right");
            frames(2);
            EXPECT_EQ(fields()["now_pack_move"], true) << "the turn runs 0.3 s";
            frames(kTurnFrames);
            // Adding packs first keeps the left side of % from going negative. From page 0 a step
            // left with three packs is (0 - 1 + 3) % 3 = 2; without it C++ would give -1.
            page = (page + s + packs) % packs;
            EXPECT_EQ(fields()["now_pack_move"], false);
            EXPECT_EQ(sele()->page_now, page);
            EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_BUY_PSELE), page);
            // The open packs are the first ones of the enum, so the pack's number and its page
            // agree.
            EXPECT_EQ(int(sele()->packSelect()), page);
            expectModelsOnSlots();
            EXPECT_FALSE(off(BTN::left) || off(BTN::right)) << "three or more never stop";
        }
        driver_.reset();
    }
}

TEST_F(BuySele, OneAndTwoPacksTurnOnlyWhereTheArrowsAllow) {
    bootWith(1, 0);
    enter();
    EXPECT_TRUE(off(BTN::left) && off(BTN::right));
    exec("tap @btn_right");
    frames(kTurnFrames);
    EXPECT_EQ(fields()["pack_pic_pos"], Ints{0});
    EXPECT_EQ(sele()->page_now, 0);

    bootWith(2, 0);
    enter();
    EXPECT_TRUE(off(BTN::left));
    EXPECT_FALSE(off(BTN::right));
    turn(BTN::right);
    // Each model moves one slot left and keeps its pack: slots 0 and 1 become -1 and 0, while the
    // entries stay 0 and 1. No model is reused on the far side.
    EXPECT_EQ(fields()["pack_pic_pos"], (Ints{-1, 0})) << "two packs slide, they do not wrap";
    EXPECT_EQ(fields()["pack_pic_pno"], (Ints{0, 1}));
    expectModelsOnSlots();
    EXPECT_FALSE(off(BTN::left));
    EXPECT_TRUE(off(BTN::right));
    turn(BTN::left);
    EXPECT_EQ(fields()["pack_pic_pos"], (Ints{0, 1}));
    EXPECT_TRUE(off(BTN::left));
}

TEST_F(BuySele, TouchingASidePackTurnsToItsSide) {
    bootWith(2, 0);
    enter();
    touchSlot(1);
    EXPECT_EQ(sele()->page_now, 1) << "the right-hand pack comes to the front";
    EXPECT_TRUE(off(BTN::right));
    touchSlot(0);
    EXPECT_EQ(sele()->page_now, 1) << "the front pack is no side";

    bootWith(6, 0);
    enter();
    touchSlot(1);
    EXPECT_EQ(sele()->page_now, 1);
    // The turn to page 1 comes first, so these two touches go back through 0 and on past the start
    // to 5.
    touchSlot(-1);
    touchSlot(-1);
    EXPECT_EQ(sele()->page_now, 5);
    expectModelsOnSlots();
    touchSlot(0);
    EXPECT_EQ(sele()->page_now, 5);

    // The corner of the hidden model on the rightmost slot reaches into the screen; a touch
    // there finds no pack.
    const Vec3 corner{295, -125, 0};
    // Shows that the point does lie inside the hidden model's box. Without this check the touch
    // could miss merely because the layout had moved, and the test would prove nothing.
    const auto* box = modelAt(3)->get<BoxCollider2D>();
    ASSERT_TRUE(box && box->containsWorldPoint({corner.x, corner.y}));
    touchWorld(corner);
    EXPECT_EQ(sele()->page_now, 5);
    EXPECT_EQ(state()["screen"], "GET_PACKSELE");
}

TEST_F(BuySele, PricesShowSixDigitsAndPacksTooDearAreOff) {
    struct Case {
        int packs, page, money;
        const char *price1, *price10;
        bool off1, off10;
    };
    // The cases sit on both sides of each price: 182 is one short of 183, which is just enough,
    // and 2069 is one short of the 2070 for ten packs. The last has far more money than the six
    // digits of a price could show.
    const Case cases[] = {
        {1, 0, 182, "000183", "001830", true, true},
        {1, 0, 183, "000183", "001830", false, true},
        {1, 0, 1830, "000183", "001830", false, false},
        {3, 2, 2069, "000207", "002070", false, true},
        {3, 2, 99999999, "000207", "002070", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        bootWith(c.packs, c.money);
        // Has to follow bootWith, which resets the saved page to 0, and come before enter, which
        // reads it.
        gmDat::otherdSet(gmDat::OTHERD_BUY_PSELE, c.page);
        enter();
        ASSERT_EQ(int(sele()->packSelect()), c.page);
        EXPECT_EQ(priceShown(screen()->pack01_price_set), c.price1);
        EXPECT_EQ(priceShown(screen()->pack10_price_set), c.price10);
        EXPECT_EQ(off(BTN::pack1), c.off1);
        EXPECT_EQ(off(BTN::pack10), c.off10);
        // A button that is off does not take a tap.
        exec("tap @btn_pack10");
        frames(2);
        // A press is running exactly when the button was on, so the same tap checks both outcomes.
        EXPECT_EQ(screen()->btnActNow(), !c.off10);
        driver_.reset();
    }
}

TEST_F(BuySele, BuyingChargesTheFrontPackWhileTheScreenIsDark) {
    struct Case {
        const char* button;
        int num, pack;
    };
    // Neither case uses pack 0, so a purchase that ignored the front pack and fell back to the
    // first would be noticed.
    for (const Case c : {Case{"btn_pack1", 1, 2}, Case{"btn_pack10", 10, 1}}) {
        SCOPED_TRACE(c.button);
        bootWith(3, 5000);
        gmDat::otherdSet(gmDat::OTHERD_BUY_PSELE, c.pack);
        enter();
        ASSERT_EQ(int(sele()->packSelect()), c.pack);
        exec(std::string("tap @") + c.button);
        // Far enough for the change of screen to have begun, but before the display is dark;
        // finishChange then runs the rest, in which the money is taken.
        frames(10);
        EXPECT_EQ(gmDat::moneyGet(), 5000) << "nothing is bought before the display is dark";
        EXPECT_TRUE(field()->nowCoverAct());
        finishChange();
        const Json s = state();
        // One pack of number 2 costs 207, so 5000 becomes 4793.
        EXPECT_EQ(s["money"], 5000 - c.num * cardInfo::packBuyMoney(GCPACK(c.pack)));
        ASSERT_TRUE(s.contains("purchase"));
        EXPECT_EQ(s["purchase"]["pack_no"], c.pack);
        EXPECT_EQ(s["purchase"]["pack_num"], c.num);
        // Three cards to a pack: 3 for a single one, 30 for ten.
        EXPECT_EQ(s["purchase"]["card_num"].size(), size_t(3 * c.num));
        for (const Json& n : s["purchase"]["card_num"])
            EXPECT_TRUE(cardInfo::packChkNum(GCPACK(c.pack), n.get<int>())) << n;
        // The opening shows what was bought.
        EXPECT_EQ(s["screen"], "GET_CARDPIC");
        EXPECT_EQ(s["fields"]["get_pnum"], c.num);
        driver_.reset();
    }
}

// The game's generator with the one draw of 0-99 (the ten-pack's special roll) answered by
// the test.
class RollRng final : public Rng {
public:
    explicit RollRng(int roll) : roll_(roll) {}
    int rangeInt(int min, int maxExclusive) override {
        // The special roll is recognised by its bounds alone, so any other draw over the same
        // range would be answered and counted as well. The scripted roll takes nothing from base_,
        // so the draws that follow it start from the same point whatever the roll was.
        if (min == 0 && maxExclusive == ccGet1BuySele::SPECIAL_ROLL_MAX) {
            ++rolls;
            return roll_;
        }
        return base_.rangeInt(min, maxExclusive);
    }
    float rangeFloat(float min, float max) override { return base_.rangeFloat(min, max); }
    float value() override { return base_.value(); }
    int rolls = 0;

private:
    int roll_;
    // The fixed seed makes purchases repeatable, so two results can be compared card by card and a
    // difference is due to the roll.
    SeededRng base_{7};
};

TEST_F(BuySele, OnlyTheRollOf19MakesTheSpecialTenPack) {
    struct Bought {
        Json rare;
        int rolls;
    };
    // Boots a new game for each purchase and gives back the rarities drawn and the number of
    // special rolls.
    auto buy = [&](const char* button, int roll) {
        bootWith(1, 5000);
        enter();
        RollRng rng(roll);
        // Set only after enter, so drawing the screen in cannot use up numbers from the seeded
        // sequence.
        libGame::setRng(&rng);
        exec(std::string("tap @") + button);
        frames(10);
        finishChange();
        Bought b{state()["purchase"]["card_rare"], rng.rolls};
        // The game holds a pointer to the local rng, so it has to be taken back before the lambda
        // returns and rng is destroyed.
        libGame::setRng(nullptr);
        driver_.reset();
        return b;
    };
    // 18 is the neighbour of the winning roll. Its result is the reference for the rolls 0 and 99
    // at the ends of the range, and for the special box.
    const Bought plain = buy("btn_pack10", 18);
    EXPECT_EQ(plain.rolls, 1) << "one roll per ten-pack";
    EXPECT_EQ(buy("btn_pack10", 0).rare, plain.rare) << "every other roll buys the same box";
    EXPECT_EQ(buy("btn_pack10", 99).rare, plain.rare);
    const Bought special = buy("btn_pack10", 19);
    EXPECT_EQ(special.rolls, 1);
    EXPECT_NE(special.rare, plain.rare)
        << "the special box draws its last packs from better tables";
    EXPECT_EQ(buy("btn_pack1", 19).rolls, 0) << "a single pack is never special";
}

TEST_F(BuySele, ThePositionIsKeptAcrossVisitsAndABadOneStartsInFront) {
    bootWith(6, 0);
    enter();
    turn(BTN::right);
    turn(BTN::right);
    turn(BTN::right);
    exec("tap @btn_back");
    ASSERT_TRUE(driver_->until("MAINMENU", 90));
    enter();
    EXPECT_EQ(sele()->page_now, 3);
    // Page 3 of six: slots -3 to 3 give entries 0 to 6, and the 6 wraps to 0, so pack 0 stands at
    // both ends.
    EXPECT_EQ(fields()["pack_pic_pno"], (Ints{0, 1, 2, 3, 4, 5, 0}));
    expectModelsOnSlots();

    // One past the last page, far past it, just below zero, and the lowest int. That one is
    // written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int either.
    for (int saved : {6, 40, -1, -2147483647 - 1}) {
        SCOPED_TRACE(saved);
        gmDat::otherdSet(gmDat::OTHERD_BUY_PSELE, saved);
        change(GSTATE::MAINMENU);
        enter();
        EXPECT_EQ(sele()->page_now, 0);
        // The bad value is also replaced in the saved data, not just ignored for this visit.
        EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_BUY_PSELE), 0);
    }
}

class BuySeleVideo : public BuySele {
protected:
    // Puts a scripted network A in place of the ad manager made at boot.
    ScriptedVideoA* scriptVideo() {
        Object* ads = engine().world().find("libAdg");
        EXPECT_TRUE(ads);
        // ASSERT macros return without a value and cannot be used in a function that returns one.
        // So the failure is recorded, null is handed back, and the caller asserts on it.
        if (!ads) return nullptr;
        ads->remove<libAdg>();
        frames(1);
        return ads->add<ScriptedVideoA>();
    }
    // Asks about the object and its parents, so a button under a hidden parent counts as hidden.
    // Being shown is separate from being off: a button can be visible and still refuse taps.
    bool shown(Object* o) { return o->activeInHierarchy(); }
};

TEST_F(BuySeleVideo, TheButtonFollowsTheLoadedVideoWhileTheOfferHolds) {
    bootWith(1, 0);
    ScriptedVideoA* video = scriptVideo();
    ASSERT_TRUE(video);
    // The offer has to stand before enter: the screen reports it as reward_chk_flg, while the
    // state of the video is followed during the visit.
    gmDat::otherdSet(gmDat::OTHERD_REWARDFLG, 1);
    enter();
    Object* reward = btn(BTN::reward);
    Object* excla = screen()->obj_excla_reward;
    EXPECT_TRUE(fields()["reward_chk_flg"]);
    EXPECT_TRUE(shown(reward));
    EXPECT_TRUE(off(BTN::reward)) << "no video loaded yet";
    EXPECT_FALSE(shown(excla));

    video->ready = true;
    // The button does not change in the same instant as the flag; these frames give the screen
    // time to notice the video.
    frames(8);
    EXPECT_FALSE(off(BTN::reward));
    EXPECT_TRUE(shown(excla));
    EXPECT_EQ(fields()["mov_btn_check"], false);

    video->ready = false;
    frames(8);
    EXPECT_TRUE(off(BTN::reward));
    EXPECT_FALSE(shown(excla));

    video->ready = true;
    frames(8);
    turn(BTN::left);  // one pack: the arrow is off, nothing turns
    // Pack 83 has number 0, which a fresh or left-over value could equal by chance. With -1 in
    // place, the check below can pass only if the tap wrote the number.
    gmDat::get_pack_no = -1;
    exec("tap @btn_reward");
    frames(1);
    EXPECT_EQ(gmDat::get_pack_no, int(GCPACK::P83)) << "the reward screen learns the pack at once";
    exec("until GET_MOVPACK 90");
    EXPECT_EQ(gmDat::moneyGet(), 0) << "a video costs nothing";
}

TEST_F(BuySeleVideo, NoOfferOrNoNetworkHidesTheButtonWhateverTheVideoSays) {
    struct Case {
        const char* what;
        bool network;
        int offer;
    };
    // Each case takes away one condition and keeps the other, with the video loaded in both, so
    // each is shown to hide the button by itself.
    for (const Case c : {Case{"no network", false, 1}, Case{"offer taken", true, 0}}) {
        SCOPED_TRACE(c.what);
        // Options are set before the boot, since the game is started with them.
        options_.network = c.network;
        bootWith(1, 0);
        ScriptedVideoA* video = scriptVideo();
        ASSERT_TRUE(video);
        video->ready = true;
        gmDat::otherdSet(gmDat::OTHERD_REWARDFLG, c.offer);
        enter();
        frames(8);
        EXPECT_FALSE(fields()["reward_chk_flg"]);
        EXPECT_FALSE(shown(btn(BTN::reward)));
        EXPECT_FALSE(shown(screen()->obj_excla_reward));
        std::string why;
        // Calls the driver itself because here a refused command is the expected result; the
        // reason goes into why.
        EXPECT_FALSE(driver_->exec("tap @btn_reward", why)) << "a hidden button cannot be tapped";
        driver_.reset();
    }
}

TEST_F(BuySele, AnHourAwayRenewsTheOffer) {
    bootWith(1, 0);
    gmDat::otherdSet(gmDat::OTHERD_REWARDFLG, 0);
    enter();
    EXPECT_FALSE(fields()["reward_chk_flg"]);
    change(GSTATE::MAINMENU);
    // The clock moves on by 3600 seconds while the menu is showing, so the offer is renewed by the
    // next entry and not during a visit.
    exec("clock +3600");
    enter();
    EXPECT_TRUE(fields()["reward_chk_flg"]);
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_REWARDFLG), 1);
}

TEST_F(BuySele, TheTitleAndCompletionFollowTheFrontPack) {
    for (const char* lang : {"ja", "en"}) {
        SCOPED_TRACE(lang);
        options_.lang = lang;
        bootWith(3, 0);
        const bool jp = std::string(lang) == "ja";
        // 7 % of the multiples of 7 held: a leading zero; the whole of pack 83: the full group.
        for (int n = 1; n <= 9999; ++n)
            if (cardInfo::packChkNum(GCPACK::P83, n)) cardInfo::mycnumSet(n, 1);
        auto percent7 = [] {
            return cardInfo::cdataGet(GCPACK::P7, cardInfo::KINDINFO::PACK_PERCENT);
        };
        // The percentage is read again before each card, so the loop stops at the first card that
        // brings it to 7.
        for (int n = 1; n <= 9999 && percent7() < 7; ++n)
            if (cardInfo::packChkNum(GCPACK::P7, n)) cardInfo::mycnumSet(n, 1);
        // Guards the set-up: had the percentage jumped over 7 or the cards run out, the digits
        // checked below would be wrong for no fault of the screen.
        ASSERT_EQ(cardInfo::cdataGet(GCPACK::P7, cardInfo::KINDINFO::PACK_PERCENT), 7);
        // Page 2 is the last of the three open packs, pack 7.
        gmDat::otherdSet(gmDat::OTHERD_BUY_PSELE, 2);
        enter();
        Object* title = layout(jp ? "scene_jp_pack_title" : "scene_en_pack_title");
        ASSERT_TRUE(title);
        EXPECT_EQ(sele()->pack_title_set, title);
        auto sprite = [](Object* o) { return o->get<Picture>()->sprite; };
        EXPECT_EQ(sprite(title), jp ? "packtitle_name_03_07_jp" : "packtitle_name_03_07_en");
        Object* set = layout("scene_rate_keta2_set");
        // font_2 is the tens digit and font_1 the units, so 7 % is drawn as 07.
        EXPECT_EQ(sprite(set->findChild("font_2")), "font_1_40px_0");
        EXPECT_EQ(sprite(set->findChild("font_1")), "font_1_40px_7");
        EXPECT_TRUE(layout("scene_rate_keta2_rate"));
        EXPECT_EQ(layout("rate_label_jp") != nullptr, jp) << "the caption's language";
        EXPECT_EQ(layout("rate_label_en") != nullptr, !jp);
        EXPECT_FALSE(engine().world().find("scene_rate_keta3_set"));

        turn(BTN::right);  // wraps to pack 83, complete
        EXPECT_EQ(sprite(title), jp ? "packtitle_name_01_83_jp" : "packtitle_name_01_83_en");
        // 100 % needs three digits, so the three-digit group takes the place of the two-digit one,
        // whose parts must be gone.
        EXPECT_TRUE(layout("scene_rate_keta3_set"));
        EXPECT_FALSE(layout("scene_rate_keta2_rate"));
        driver_.reset();
    }
}

// The card list opens the same carousel in list mode: all cards after the packs, favourites
// last while one is held. It runs here on the purchase screen's content.
TEST_F(BuySele, ListModeAddsAllCardsAndFavouritesWithoutACompletion) {
    bootWith(3, 0);
    enter();
    packSele* c = sele();
    using P = std::vector<GCPACK>;
    // MAX is no pack here but the entry for all cards, which makes four entries out of three open
    // packs.
    EXPECT_EQ(packSele::packListBuild(true),
              (P{GCPACK::P83, GCPACK::P59, GCPACK::P7, GCPACK::MAX}));
    // Rebuilds the carousel already on screen with entry 3, all cards, in front. picUpd_PackData
    // then fills the models.
    c->initPackSele(3, true);
    c->picUpd_PackData(0);
    frames(kTurnFrames);
    EXPECT_EQ(c->pack_p_num, 5) << "four entries take the five-model layout";
    // Page 3 of four entries: slots -2 to 2 give 1, 2, 3, 4 and 5, and the last two wrap to 0 and
    // 1.
    EXPECT_EQ(fields()["pack_pic_pno"], (Ints{1, 2, 3, 0, 1}));
    expectModelsOnSlots();

    // Holding one favourite adds a fifth entry at the end, index 4, so the next set-up can start
    // on it and moves to seven models.
    cardInfo::favCard_Set(83, true);
    c->initPackSele(4, true);
    c->picUpd_PackData(0);
    c->picUpd_PackName_Per(*screen()->spr);
    frames(kTurnFrames);
    ASSERT_EQ(c->page_max, 5);
    EXPECT_EQ(c->packSelect(), GCPACK::FAVORITE);
    EXPECT_EQ(c->pack_p_num, 7);
    expectModelsOnSlots();
    EXPECT_FALSE(layout("scene_rate_keta2_rate")) << "favourites show no completion";
    EXPECT_FALSE(layout("scene_rate_keta3_set"));
    EXPECT_EQ(c->pack_title_set->get<Picture>()->sprite, "packtitle_name_21_00_en");
    EXPECT_EQ(fields()["pack_pic_pno"].size(), 7u) << "the old models are gone";
    // Counted in the scene after two rebuilds: models left from either five-model layout would
    // raise this above 7.
    EXPECT_EQ(modelCount(), 7);
}

}  // namespace
}  // namespace velandra::shelltest
