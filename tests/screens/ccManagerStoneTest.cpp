// The stone screen in the running game: touches that collect stones (held still, swept across
// the cup), what a stone pays, the 512 slots, stones that fall out, the sounds of the
// countdown, fevers that grow, and leaving with the video view removed while covered.
#include <algorithm>
#include <string>
#include <vector>

#include "../shell/ShellTestKit.h"
#include "cards/cardInfo.h"
#include "platform/core/Camera.h"
#include "platform/input/Input.h"
#include "screens/stone/ccManagerStone.h"
#include "services/AdStandIn.h"
#include "state/gmDat.h"

namespace velandra::shelltest {
namespace {

using GSTATE = canvasField::GSTATE;

class StoneScreen : public ShellGame {
protected:
    void TearDown() override {
        ShellGame::TearDown();
        setAdFill(AdFill::ok);
    }
    // Into the stone screen, with no native video unless ads are left on.
    void enter(bool ads = false) {
        if (!ads) options_.ads = AdFill::never;
        boot();
        gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(cardInfo::GCPACK::P83), 1);
        ASSERT_TRUE(driver_->until("MAINMENU", 200));
        change(GSTATE::IMAGELITE);
        ASSERT_TRUE(stone());
    }
    ccManagerStone* stone() { return dynamic_cast<ccManagerStone*>(controller()); }
    std::vector<Object*> stones() {
        std::vector<Object*> out;
        for (ObjectId id : stone()->stone_p_set)
            if (Object* o = id.get()) out.push_back(o);
        return out;
    }
    // A world point of the cup as a layout point (the reference display).
    std::string at(Vec2 world) {
        const Camera* cam = stone()->stone_camera->get<Camera>();
        const Vec2 px = cam->worldToScreen({world.x, world.y, 0}, input().surfaceSize());
        return std::to_string(px.x) + " " + std::to_string(960 - px.y);
    }
    int money() { return gmDat::otherdGet(gmDat::OTHERD_MY_MONEY); }
    int counted() { return gmDat::otherdGet(gmDat::OTHERD_GET_STONE); }
    int touchSounds(const std::vector<std::string>& clips) {
        return int(std::count_if(clips.begin(), clips.end(),
                                 [](const std::string& c) { return c.rfind("i_touch", 0) == 0; }));
    }
};

TEST_F(StoneScreen, AFingerHeldStillCollectsAStoneOnceThoughItStaysVisibleAWhile) {
    enter();
    frames(90);  // the first stone drops
    ASSERT_EQ(stones().size(), 1u);
    frames(60);  // and comes to rest on the floor
    Object* first = stones()[0];
    const Vec3 rest = first->worldPosition();
    EXPECT_NEAR(rest.y, -1.45f, 0.05f) << "it lies on the cup's floor";
    const int money0 = money(), counted0 = counted();
    newEffects();

    exec("down " + at(rest.xy()));
    frames(1);
    EXPECT_EQ(money(), money0 + ccManagerStone::STONE_GOLD_ONE);
    EXPECT_EQ(counted(), counted0 + 1);
    EXPECT_EQ(touchSounds(newEffects()), 1);
    EXPECT_TRUE(gmDat::next_save_flg) << "the money reaches the next save point";
    // Held on it while it shrinks: no second payment.
    frames(10);
    EXPECT_EQ(stones().size(), 1u) << "it shrinks for 0.3 s";
    EXPECT_EQ(stone()->liveStones(), 1);
    EXPECT_EQ(state()["fields"]["collecting"], 1);
    EXPECT_EQ(money(), money0 + ccManagerStone::STONE_GOLD_ONE);
    EXPECT_EQ(touchSounds(newEffects()), 0);
    EXPECT_NEAR(first->worldPosition().y, rest.y, 1e-4f) << "out of the simulation at once";
    frames(10);
    EXPECT_TRUE(stones().empty()) << "gone, its slot free";
    EXPECT_EQ(state()["fields"]["collecting"], 0);
    exec("up");
    EXPECT_EQ(counted(), counted0 + 1);
}

TEST_F(StoneScreen, AFingerSweptAcrossTheCupInOneFrameCollectsEveryStoneItPasses) {
    enter();
    frames(90 * 6 + 60);  // six stones, settled
    const size_t n = stones().size();
    ASSERT_EQ(n, 6u);
    const int money0 = money();
    // Two fast strokes along the floor, one frame each: far more than a stone per frame.
    exec("down " + at({-2.1f, -1.45f}));
    frames(1);
    exec("move " + at({2.1f, -1.45f}));
    frames(1);
    exec("move " + at({-2.0f, -1.27f}));
    frames(1);
    exec("up");
    frames(20);
    EXPECT_EQ(money(), money0 + int(n) * ccManagerStone::STONE_GOLD_ONE);
    EXPECT_TRUE(stones().empty());
}

TEST_F(StoneScreen, The512SlotsFillInOrderAndNoMoreStonesAreMadeWhenFull) {
    enter();
    ccManagerStone* s = stone();
    for (int i = 0; i < ccManagerStone::STONE_MAX; ++i)
        s->stonePSet();
    EXPECT_EQ(s->liveStones(), ccManagerStone::STONE_MAX);
    EXPECT_EQ(s->stone_p_set[511].get()->name(), "stone_p511");
    const size_t children = s->stone_area->childCount();
    s->stonePSet();
    EXPECT_EQ(s->stone_area->childCount(), children) << "no stone made";

    // A freed slot is the next one filled; the copy starts at the drop height, unturned.
    s->stone_p_set[7].get()->destroy();
    s->stone_p_set[7] = {};
    s->stonePSet();
    Object* again = s->stone_p_set[7].get();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name(), "stone_p7");
    EXPECT_FLOAT_EQ(again->worldPosition().y, ccManagerStone::DROP_Y);
    EXPECT_GE(again->worldPosition().x, -1.0f);
    EXPECT_LE(again->worldPosition().x, 0.98f + 1e-5f);
    EXPECT_FLOAT_EQ(again->localRotation().z, 0);
}

TEST_F(StoneScreen, AStoneBelowTheAreaFreesItsSlot) {
    enter();
    ccManagerStone* s = stone();
    s->stonePSet();
    s->stonePSet();
    frames(1);
    Object* out = s->stone_p_set[0].get();
    ASSERT_TRUE(out);
    out->setWorldPosition({4, -10.01f, 0});  // past the cup's side, below the area
    frames(1);
    EXPECT_FALSE(s->stone_p_set[0].get());
    EXPECT_TRUE(s->stone_p_set[1].get()) << "the one in the cup stays";
}

TEST_F(StoneScreen, TheCountdownTicksTwiceASecondDropsEvery90FramesAndFeversGrowTo40) {
    enter();
    newEffects();
    std::vector<int> ticks, makes;
    for (int f = 1; f <= 180; ++f) {
        frames(1);
        for (const std::string& c : newEffects()) {
            if (c == "i_time") ticks.push_back(f);
            if (c.rfind("i_make", 0) == 0) makes.push_back(f);
        }
    }
    EXPECT_EQ(ticks, (std::vector<int>{1, 31, 61, 91, 121, 151}));
    EXPECT_EQ(makes, (std::vector<int>{90, 180}));

    // Fevers online: 20, 24 ... 40 and 40 after; each starts with its sound.
    ccManagerStone* s = stone();
    std::vector<int> lengths;
    for (int i = 0; i < 7; ++i) {
        s->next_fever_ctt = s->next_fever_time - 1;
        frames(1);
        lengths.push_back(s->fever_now_max);
        EXPECT_EQ(s->fever_now_ctt, s->fever_now_max);
        const std::vector<std::string> clips = newEffects();
        EXPECT_EQ(std::count(clips.begin(), clips.end(), "i_fever"), 1);
        frames(s->fever_now_max);
        EXPECT_EQ(s->fever_now_ctt, 0);
    }
    EXPECT_EQ(lengths, (std::vector<int>{20, 24, 28, 32, 36, 40, 40}));
}

TEST_F(StoneScreen, TheNeedleSweepsDownTheCountdownAndBackUpTheFever) {
    enter();
    ccManagerStone* s = stone();
    auto needle = [&] { return s->timer_needle_obj->localRotation().z; };
    EXPECT_FLOAT_EQ(needle(), 90);
    s->next_fever_ctt = 440;
    frames(10);
    EXPECT_NEAR(needle(), 90 - 180.0f * 450 / 900, 3) << "upright half way";
    s->next_fever_ctt = 899;
    frames(1);
    frames(6);
    EXPECT_LT(needle(), -45) << "down at the fever's start";
    frames(14 + 6);
    EXPECT_GT(needle(), 80) << "up again at its end";
}

TEST_F(StoneScreen, TheBackKeyLeavesAndTheVideoGoesWhileTheDisplayIsCovered) {
    enter(true);
    frames(120);
    ASSERT_TRUE(find("ad_panel")) << "the video plays";
    exec("back");
    frames(1);
    EXPECT_TRUE(stone()->btnActNow());
    const std::vector<std::string> clips = newEffects();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "m_back"), clips.end());
    // Pressed: the screen stands still, a second back does nothing.
    const int ctt = stone()->next_fever_ctt;
    exec("back");
    frames(5);
    EXPECT_EQ(stone()->next_fever_ctt, ctt);

    for (int i = 0; i < 120 && !field()->nowCoverAct(); ++i)
        frames(1);
    ASSERT_TRUE(field()->nowCoverAct());
    EXPECT_TRUE(find("ad_panel")) << "above the cover until the display is black";
    ASSERT_TRUE(driver_->until("MAINMENU", 120));
    EXPECT_FALSE(find("ad_panel"));
    EXPECT_FALSE(field()->movn_scp()->getMovNPlayNow());
}

}  // namespace
}  // namespace velandra::shelltest
