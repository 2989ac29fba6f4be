// The stand-in ad networks in the running game: loading after a delay, a video watched to its
// end or closed early, the music, the switch to network B after a failed load (told to fail, or
// offline), loads that are never answered, and network B's native video in its frame.
#include <functional>
#include <vector>

#include "../shell/ShellTestKit.h"
#include "services/AdStandIn.h"
#include "services/AdVideoOverlay.h"
#include "services/adMovieNative.h"
#include "services/adMovieReward.h"
#include "services/libAdg.h"
#include "state/gmDat.h"
#include "toolkit/libGame.h"

namespace velandra::shelltest {
namespace {

constexpr int kLoadFrames = int(AdStandIn::LOAD_SECONDS * 60);
constexpr int kVideoFrames = int(AdStandIn::VIDEO_SECONDS * 60);
constexpr int kNativeFrames = int(AdStandIn::NATIVE_VIDEO_SECONDS * 60);

class AdNetworks : public ShellGame {
protected:
    void TearDown() override {
        ShellGame::TearDown();
        setAdFill(AdFill::ok);
    }
    libAdg* adg() { return dynamic_cast<libAdg*>(libSingle<RewardVideoA>::Find()); }
    adMovieNative* native() { return dynamic_cast<adMovieNative*>(field()->movn_scp()); }
    // Runs frames until done() holds; the frames it took, or -1 past limit.
    int framesUntil(const std::function<bool()>& done, int limit) {
        for (int n = 0; n <= limit; ++n) {
            if (done()) return n;
            frames(1);
        }
        return -1;
    }
    bool overlayShown() { return find(AdVideoOverlay::OBJ_CLOSE) != nullptr; }
    void tapClose() { exec(std::string("tap @") + AdVideoOverlay::OBJ_CLOSE); }
    RewardDone record() {
        return [this](bool r) { results.push_back(r); };
    }
    std::vector<bool> results;
};

TEST_F(AdNetworks, NetworkARewardsOnlyAVideoWatchedToItsEndAndLoadsTheNextAtOnce) {
    bootToMenu();
    ASSERT_FALSE(gmDat::reward_alt_flg);
    EXPECT_FALSE(field()->rewardGetSetup()) << "the first video is still loading";
    ASSERT_GE(framesUntil([&] { return field()->rewardGetSetup(); }, kLoadFrames), 0);
    HeadlessMixer& mix = driver_->mixer();
    ASSERT_TRUE(mix.isPlaying(0));

    // Watched to the end: the reward only when the countdown has run out.
    field()->rewardPlayMovie(record());
    EXPECT_TRUE(field()->rewardGetPlaynow());
    EXPECT_FALSE(mix.isPlaying(0) && mix.volume(0) > 0) << "the music stops while it plays";
    frames(1);
    EXPECT_TRUE(overlayShown());
    frames(kVideoFrames - 10);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(field()->rewardGetPlaynow());
    ASSERT_GE(framesUntil([&] { return !results.empty(); }, 20), 0);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(field()->rewardGetPlaynow());
    frames(1);
    EXPECT_FALSE(overlayShown());
    EXPECT_FALSE(field()->rewardGetSetup()) << "the next video loads";
    const int reload = framesUntil([&] { return field()->rewardGetSetup(); }, kLoadFrames + 2);
    EXPECT_GE(reload, kLoadFrames - 2);

    // Closed early, a frame before the end: nothing earned, and the next one loads at once.
    field()->rewardPlayMovie(record());
    frames(kVideoFrames - 2);
    tapClose();
    frames(1);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_FALSE(field()->rewardGetPlaynow());
    EXPECT_GE(framesUntil([&] { return field()->rewardGetSetup(); }, kLoadFrames + 2), 0);
    EXPECT_FALSE(gmDat::reward_alt_flg);
}

TEST_F(AdNetworks, AFailedLoadOnNetworkASwitchesTheRunToNetworkB) {
    struct Case {
        const char* name;
        AdFill ads;
        bool network;
    };
    for (const Case& c :
         {Case{"--ads fail", AdFill::fail, true}, Case{"offline", AdFill::ok, false}}) {
        SCOPED_TRACE(c.name);
        options_.ads = c.ads;
        options_.network = c.network;
        results.clear();
        bootToMenu();
        ASSERT_FALSE(gmDat::reward_alt_flg);
        EXPECT_EQ(field()->movr_scp(), nullptr);
        ASSERT_GE(framesUntil([] { return gmDat::reward_alt_flg; }, kLoadFrames), 0);
        ASSERT_NE(field()->movr_scp(), nullptr);
        EXPECT_FALSE(adg()->movsetup_ok);

        // Network B fails the same way; a play answers false at once, with nothing shown.
        frames(kLoadFrames + 5);
        EXPECT_FALSE(field()->rewardGetSetup());
        field()->rewardPlayMovie(record());
        EXPECT_EQ(results, std::vector<bool>{false});
        frames(1);
        EXPECT_FALSE(overlayShown());

        // Once videos can load again, network B tries again by itself and serves the run;
        // network A does not try again.
        setAdFill(AdFill::ok);
        libGame::setNetworkOk(true);
        const int retry = int((adMovieReward::RETRY_SECONDS + AdStandIn::LOAD_SECONDS) * 60);
        ASSERT_GE(framesUntil([&] { return field()->rewardGetSetup(); }, retry), 0);
        field()->rewardPlayMovie(record());
        EXPECT_TRUE(field()->movr_scp()->getMovRPlayNow());
        frames(kVideoFrames + 1);
        EXPECT_EQ(results, (std::vector<bool>{false, true}));
        EXPECT_FALSE(adg()->getAdRewardSetup());
        EXPECT_TRUE(gmDat::reward_alt_flg);
    }
}

TEST_F(AdNetworks, LoadsThatAreNeverAnsweredLeaveVideosUnavailable) {
    options_.ads = AdFill::never;
    bootToMenu();
    frames(30 * 60);
    EXPECT_FALSE(gmDat::reward_alt_flg) << "no answer is not a failure";
    EXPECT_FALSE(field()->rewardGetSetup());
    EXPECT_FALSE(native()->getMovNSetup());
    field()->rewardPlayMovie(record());
    EXPECT_EQ(results, std::vector<bool>{false});
    std::vector<std::pair<bool, bool>> nat;
    EXPECT_FALSE(native()->playMovieN({128, 300, 384, 216},
                                      [&](bool d, bool v) { nat.emplace_back(d, v); }));
    EXPECT_EQ(nat, (std::vector<std::pair<bool, bool>>{{false, false}}));
    frames(1);
    EXPECT_FALSE(overlayShown());
}

TEST_F(AdNetworks, TheNativeVideoPlaysInItsFrameAndReportsOnlyAWatchedEnd) {
    bootToMenu();
    adMovieNative* n = native();
    ASSERT_TRUE(n);
    ASSERT_GE(framesUntil([&] { return n->getMovNSetup(); }, kLoadFrames), 0);
    std::vector<std::pair<bool, bool>> done;
    auto rec = [&](bool d, bool v) { done.emplace_back(d, v); };
    const CRect frame{128, 300, 384, 216};
    HeadlessMixer& mix = driver_->mixer();

    ASSERT_TRUE(n->playMovieN(frame, rec));
    EXPECT_TRUE(n->getMovNPlayNow());
    frames(1);
    Object* panel = field()->object()->findInTree("ad_panel", false);
    ASSERT_TRUE(panel);
    const CRect at = layoutRectOf(*panel);
    EXPECT_EQ(std::vector<float>({at.x, at.y, at.w, at.h}),
              std::vector<float>({frame.x, frame.y, frame.w, frame.h}));
    EXPECT_FALSE(overlayShown()) << "a native video has no close button";
    EXPECT_TRUE(find(AdVideoOverlay::OBJ_CLIP)) << "it plays a clip";
    EXPECT_TRUE(mix.isPlaying(0)) << "a native video leaves the music on";
    frames(kNativeFrames - 2);
    EXPECT_TRUE(done.empty());
    frames(2);
    EXPECT_EQ(done, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_FALSE(n->getMovNPlayNow());
    EXPECT_TRUE(n->getMovNPlayChk()) << "it has played to its end";
    EXPECT_FALSE(find(AdVideoOverlay::OBJ_CLIP));
    EXPECT_TRUE(find("ad_panel")) << "its view stays on its last picture";

    // Still loaded: it plays again. Hidden while it plays: gone at once, without a report.
    ASSERT_TRUE(n->getMovNSetup());
    ASSERT_TRUE(n->playMovieN(frame, rec));
    frames(10);
    n->delNative();
    frames(1);
    EXPECT_FALSE(find("ad_panel"));
    EXPECT_FALSE(n->getMovNPlayNow());
    frames(kNativeFrames);
    EXPECT_EQ(done.size(), 1u);

    n->reloadNative();
    EXPECT_FALSE(n->getMovNSetup());
    EXPECT_GE(framesUntil([&] { return n->getMovNSetup(); }, kLoadFrames + 2), 0);
}

// A native view's frame is in display coordinates: on a tall display with insets it keeps its
// place from the display's centre, as the stone screen computes it.
TEST_F(AdNetworks, TheNativeFrameIsPlacedFromTheWholeDisplay) {
    options_.device = {1125, 2436, 132, 102};
    bootToMenu();
    adMovieNative* n = native();
    ASSERT_GE(framesUntil([&] { return n->getMovNSetup(); }, kLoadFrames), 0);
    const int dispH = libGame::gm_height + 2 * libGame::safe_height;
    const CRect frame{float(libGame::gm_width / 2 - 192), float(dispH / 2 - 364), 384, 216};
    ASSERT_TRUE(n->playMovieN(frame, {}));
    frames(1);
    Object* panel = field()->object()->findInTree("ad_panel", false);
    ASSERT_TRUE(panel);
    const Vec3 c = panel->localPosition();
    EXPECT_FLOAT_EQ(c.x, 0);
    EXPECT_FLOAT_EQ(c.y, 364 - 108 + float(dispH % 2) / 2);
}

}  // namespace
}  // namespace velandra::shelltest
