// Boot and the splash screen: the order of boot's steps, the ad network of the run, the display
// metrics, and the exact frames at which the splash hands over to the main menu.
#include <map>

#include "ShellTestKit.h"
#include "platform/services/Analytics.h"
#include "platform/services/GameService.h"
#include "platform/services/Settings.h"
#include "state/gmDat.h"
#include "toolkit/libGame.h"

namespace velandra::shelltest {
namespace {

using GSTATE = canvasField::GSTATE;

TEST_F(ShellGame, SplashHandsOverToTheMenuOnExactFrames) {
    boot();
    HeadlessMixer& mix = driver_->mixer();
    auto musicPlaying = [&](const char* clip) {
        return mix.channelCount() > 0 && mix.isPlaying(0) &&
               mix.clipName(mix.channelClip(0)) == clip;
    };
    // When each step first shows, in frames since boot.
    std::map<std::string, int> first;
    auto mark = [&](const std::string& what, bool now, int frame) {
        if (now && !first.count(what)) first[what] = frame;
    };
    for (int f = 1; f <= 80; ++f) {
        frames(1);
        mark("sound", mix.channelCount() == 11, f);
        mark("overlay", field()->pushStarted(), f);
        mark("cover", field()->nowCoverAct(), f);
        mark("scene", engine().sceneName() == "ccMainMenu", f);
        mark("music", musicPlaying("bgm_menu"), f);
        mark("menu", driver_->game().screenName() == "MAINMENU" && !field()->nowCoverAct(), f);
    }
    const std::map<std::string, int> expected = {
        {"sound", 10},  // the splash's 10th update
        {"overlay", 20},      {"cover", 30},
        {"scene", 49},  // 0.33 s into the change: 20 frames, counting the request's own
        {"music", 53},  // 0.39 s
        {"menu", kMenuFrame},
    };
    EXPECT_EQ(first, expected);
    EXPECT_FALSE(find("df_fade_bg")) << "the cover is hidden once the menu shows";
}

TEST_F(ShellGame, BootMakesTheFourProcessComponentsInOrder) {
    boot();
    std::vector<std::string> kept;
    for (const auto& r : engine().world().roots())
        if (r->keptAcrossScenes()) kept.push_back(r->name());
    EXPECT_EQ(kept,
              (std::vector<std::string>{"libSound", "canvasField", "libAdg", "rankingSystem"}));
    EXPECT_EQ(engine().sceneName(), "ccSplash");
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_MY_MONEY), gmDat::FIRST_MONEY) << "a fresh save";
    // Kept across the change to the menu, and still the only ones.
    ASSERT_TRUE(driver_->until("MAINMENU", 200));
    int count = 0;
    for (const auto& r : engine().world().roots())
        count += r->keptAcrossScenes();
    EXPECT_EQ(count, 4);
}

TEST_F(ShellGame, TheClockSecondsAtBootChooseTheRewardNetwork) {
    struct Case {
        int seconds;
        bool networkB;
    };
    for (const Case c : {Case{0, false}, Case{29, false}, Case{30, true}, Case{59, true}}) {
        SCOPED_TRACE(c.seconds);
        boot(HeadlessDriver::START_TICKS + c.seconds * kTicksPerSecond);
        // gmDat.init resets the flag, so the clock must be read after it.
        EXPECT_EQ(gmDat::reward_alt_flg, c.networkB);
        frames(20);  // the overlay and the shared content
        EXPECT_EQ(field()->movr_scp() != nullptr, c.networkB);
        EXPECT_NE(field()->movn_scp(), nullptr);
        driver_.reset();
    }
}

TEST_F(ShellGame, BootFitsTheDisplayToTheDevice) {
    struct Case {
        BootDevice device;
        int renderW, renderH, gmW, gmH, safe, pHU, pHL;
    };
    const Case cases[] = {
        {{640, 960, 0, 0}, 640, 960, 640, 960, 0, 0, 0},
        {{1080, 1920, 0, 0}, 640, 1137, 640, 1137, 0, -88, 0},
        {{1536, 2048, 0, 0}, 720, 960, 720, 960, 0, 0, -40},
        {{960, 1440, 0, 0}, 640, 960, 640, 960, 0, 0, 0},  // exactly 2:3 takes the width
        {{1125, 2436, 132, 102}, 640, 1385, 640, 1235, 75, -137, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.device.screenWidth) + "x" +
                     std::to_string(c.device.screenHeight));
        options_.device = c.device;
        boot();
        const BootDisplay& d = driver_->game().display();
        EXPECT_EQ(d.renderWidth, c.renderW);
        EXPECT_EQ(d.renderHeight, c.renderH);
        EXPECT_EQ(d.frameRate, 60);
        EXPECT_EQ(libGame::gm_width, c.gmW);
        EXPECT_EQ(libGame::gm_height, c.gmH);
        EXPECT_EQ(libGame::safe_height, c.safe);
        EXPECT_EQ(libGame::pHU(), c.pHU);
        EXPECT_EQ(libGame::pHL(), c.pHL);
        // The header is pinned below the top of the usable area.
        ASSERT_TRUE(driver_->until("MAINMENU", 200));
        Object* header = find("scene_common_chapter_money");
        ASSERT_TRUE(header);
        EXPECT_EQ(header->localPosition().y, float(c.gmH / 2 - 26));
        driver_.reset();
    }
}

// A game on a data folder (no store handed in) takes its settings, analytics and game service
// from that folder, and gives them back when it ends.
TEST(GameDataFolder, TheFolderSuppliesSettingsAnalyticsAndTheGameService) {
    TempDir dir;
    std::ofstream(dir.path() / "settings.json") << R"({"web_host": "https://maker.test/"})";
    GameOptions options;
    options.dataDir = dir.path().string();
    std::ostringstream out, err;
    {
        HeadlessDriver driver(options, out, err);
        ASSERT_TRUE(driver.start());
        EXPECT_EQ(settings().web_host, "https://maker.test/");
        analytics().customEvent("probe", {});
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "analytics.jsonl"));
        bool opened = false;
        gameService().openSavedGame("probe", SavedGameConflict{},
                                    [&](bool ok, const SavedGameRef&) { opened = ok; });
        EXPECT_TRUE(opened) << "the local saved-games folder answers";
    }
    EXPECT_EQ(settings().web_host, Settings{}.web_host);
}

}  // namespace
}  // namespace velandra::shelltest
