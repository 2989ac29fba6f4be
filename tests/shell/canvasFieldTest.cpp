// The screen state machine: the cover and its timing, what runs while it covers, the save
// flush, the music, the new-pack redirect, a state without a scene, and the video routing.
#include "ShellTestKit.h"
#include "cards/cardInfo.h"
#include "platform/core/Visuals.h"
#include "screens/main/ccManagerMain.h"
#include "services/adMovieReward.h"
#include "services/libAdg.h"
#include "state/gmDat.h"
#include "toolkit/Data_card_material.h"

namespace velandra::shelltest {
namespace {

using GSTATE = canvasField::GSTATE;

// Drives the real game through canvasField's screen changes and watches the cover, scene, music,
// save flush and video calls frame by frame. Tests put TestScreen scenes into the content copy,
// boot to the menu, ask for a state with chgState() and step frames until nowCoverAct() is false.
// The request sets next_state at once; the scene, now_state and bef_state follow while the cover
// is up, so the order of checks and frames matters. coverAlpha() gives the cover's opacity, or -1
// when there is no cover or it is inactive, which sets a hidden cover apart from a clear one at 0.
float coverAlpha(canvasField* f) {
    Object* cover = f->fade_bg();
    auto* g = cover ? cover->get<OpacityGroup>() : nullptr;
    return g && cover->activeSelf() ? g->alpha() : -1;
}

TEST_F(ShellGame, AChangeCoversTheScreenFor059Seconds) {
    addScene("ccOption");
    addScene("ccAchieve");
    bootToMenu();
    change(GSTATE::OPTION);
    TestScreen* first = screen();
    ASSERT_TRUE(first);
    frames(5);
    // Taken after a few frames, so the count is that of a running screen and any later rise means
    // an update got through the cover.
    const int updatesBefore = first->updates;
    first->wait(7);

    field()->chgState(GSTATE::ACHIEVE);
    EXPECT_EQ(coverAlpha(field()), 0.0f) << "shown clear at the request";
    // Pressed after the request, so the old screen must not receive it.
    driver_->input().back();
    int covered = 0;
    float peak = 0;
    // The limit of 100 ends the loop if the cover never goes, and the count check below then
    // fails.
    for (; field()->nowCoverAct() && covered < 100; ++covered) {
        frames(1);
        peak = std::max(peak, coverAlpha(field()));
        // The old screen may be looked at only while its scene is loaded; after the switch the
        // pointer no longer belongs to a live screen.
        if (engine().sceneName() == "ccOption") {
            // The old screen is frozen: no update, no back key, and its wait does not run.
            EXPECT_EQ(first->updates, updatesBefore);
            EXPECT_EQ(first->backs, 0);
            EXPECT_EQ(first->wait_time, 7);
        }
    }
    // 0.59 * 60 = 35.4, and a change ends on a whole frame, so 36.
    EXPECT_EQ(covered, 36) << "0.59 s at 60 frames per second, rounded up";
    EXPECT_EQ(peak, 1.0f);
    EXPECT_EQ(coverAlpha(field()), -1) << "hidden again";
    EXPECT_EQ(field()->now_state, GSTATE::ACHIEVE);
    EXPECT_EQ(field()->bef_state, GSTATE::OPTION);
    // The new screen started under the cover and updates from the next frame on.
    TestScreen* second = screen();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->starts, 1);
    EXPECT_EQ(second->updates, 0);
    frames(1);
    EXPECT_EQ(second->updates, 1);
}

TEST_F(ShellGame, APendingSaveIsFlushedOnceBetweenTheLoadAndTheMusic) {
    addScene("ccGet2_CardGet");
    addScene("ccOption");
    bootToMenu();
    HeadlessMixer& mix = driver_->mixer();
    std::vector<std::string> atFlush;
    // Runs inside flush() and notes the scene and the clip on channel 0 at that very moment, which
    // fixes the flush's place in the order of the change.
    store_.onFlush = [&] {
        atFlush.push_back(engine().sceneName() + " " + mix.clipName(mix.channelClip(0)));
    };
    gmDat::next_save_flg = true;
    change(GSTATE::GET_CARDPIC);
    EXPECT_FALSE(gmDat::next_save_flg);
    // After the new scene was requested, while the old music still played.
    EXPECT_EQ(atFlush, std::vector<std::string>{"ccGet2_CardGet bgm_menu"});
    // The hook is still set, so a flush without a pending save would add a second entry.
    change(GSTATE::OPTION);
    EXPECT_EQ(atFlush.size(), 1u) << "no pending save, no flush";
}

TEST_F(ShellGame, TheMusicFollowsTheStateAndSameMusicKeepsPlaying) {
    struct Case {
        GSTATE state;
        const char* clip;
    };
    // The order matters, as each case starts from the music of the one before. The first follows
    // the menu with the same track and the other three change it.
    const Case cases[] = {
        {GSTATE::LIST_PACKSELE, "bgm_menu"},
        {GSTATE::GET_CARDPIC, "bgm_packopen"},
        {GSTATE::MNG_HIGHLOW, "bgm_minigame"},
        {GSTATE::OPTION, "bgm_menu"},
    };
    for (const Case& c : cases)
        addScene(canvasField::sceneOf(c.state));
    bootToMenu();
    HeadlessMixer& mix = driver_->mixer();
    for (const Case& c : cases) {
        SCOPED_TRACE(canvasField::stateName(c.state));
        const std::string before = mix.clipName(mix.channelClip(0));
        const bool same = before == c.clip;
        bool interrupted = false;
        field()->chgState(c.state);
        // Runs 60 frames whatever happens: the cover takes 36, and the rest leaves time for the
        // volume to come back.
        for (int i = 0; i < 60; ++i) {
            frames(1);
            // Notes a stop, a fade or another clip on any single frame, so a short dip is not
            // missed by looking at the end alone.
            interrupted = interrupted || !mix.isPlaying(0) || mix.volume(0) < 1.0f ||
                          mix.clipName(mix.channelClip(0)) != before;
        }
        EXPECT_EQ(mix.clipName(mix.channelClip(0)), c.clip);
        EXPECT_TRUE(mix.isPlaying(0));
        EXPECT_EQ(mix.volume(0), 1.0f) << "back at the stored volume after the fade";
        // Works both ways: the same track must show no interruption, and a different one must show
        // some.
        EXPECT_EQ(interrupted, !same) << "the same track neither fades nor restarts";
    }
}

TEST_F(ShellGame, ThePurchaseScreenGivesWayToANewPack) {
    addScene("ccGet1_BuySele");
    addScene("ccGet5_Newpack");
    struct Case {
        const char* what;
        int firstPackOpen;
        GSTATE expected;
    };
    for (const Case c :
         {Case{"first pack ready to unlock", 0, GSTATE::GET_NEWPACK},
          Case{"first pack open, the next one not ready", 1, GSTATE::GET_PACKSELE}}) {
        SCOPED_TRACE(c.what);
        bootToMenu();
        // This slot decides the case: at 0 the first pack waits to be unlocked and the request is
        // redirected, at 1 the purchase screen opens.
        gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(cardInfo::GCPACK::P83), c.firstPackOpen);
        field()->chgState(GSTATE::GET_PACKSELE);
        // Read before a frame has run, because the redirect is decided at the request and not in
        // the dark.
        EXPECT_EQ(field()->next_state, c.expected);
        finishChange();
        EXPECT_EQ(field()->now_state, c.expected);
        EXPECT_EQ(engine().sceneName(), canvasField::sceneOf(c.expected));
        driver_.reset();
    }
}

TEST_F(ShellGame, WhileTheCoverDarkensTheNextScreensSpritesAreExpected) {
    bootToMenu();
    EXPECT_TRUE(engine().world().expectedSprites().empty());
    field()->chgState(GSTATE::GET_PACKSELE);  // the new-pack screen, first
    // No frame has run since the request, so the list must be filled by chgState() itself.
    const std::vector<std::string>& expected = engine().world().expectedSprites();
    for (const char* sprite : {"newpack_en", "newpack_jp", "chapter_cardget", "btn_ok"})
        EXPECT_NE(std::find(expected.begin(), expected.end(), sprite), expected.end()) << sprite;
    EXPECT_EQ(std::find(expected.begin(), expected.end(), "btn_cardget"), expected.end())
        << "nothing of the screen being left";
    finishChange();
    EXPECT_TRUE(engine().world().expectedSprites().empty()) << "not once the cover is gone";
}

TEST_F(ShellGame, AStateWithoutASceneLeavesThePlayerWhereTheyAre) {
    addScene("ccAchieve");
    // Removed from the test's copy of the content; the real folder keeps its scene.
    std::filesystem::remove(content_.path() / "scenes" / "ccOption.json");
    bootToMenu();
    // Going to ACHIEVE and back leaves a bef_state that is neither the menu nor OPTION, so a
    // refused change that still touched it would show below.
    change(GSTATE::ACHIEVE);
    change(GSTATE::MAINMENU);
    ASSERT_EQ(field()->bef_state, GSTATE::ACHIEVE);
    auto* menu = dynamic_cast<ccManagerMain*>(controller());
    ASSERT_TRUE(menu);
    // The options button's target has no scene in this content.
    const CPoint at = layoutCentreOf(*find("btn_options"));
    driver_->tap(at.x, at.y);
    frames(2);
    EXPECT_EQ(menu->btn_now, int(ccManagerMain::MAIN_BTN::options));
    // The button's own action comes first and the cover after it, so both have to be over before
    // the checks.
    for (int i = 0; i < 120 && (menu->btnActNow() || field()->nowCoverAct()); ++i)
        frames(1);
    EXPECT_TRUE(log_.has("no screen for state OPTION"));
    EXPECT_FALSE(field()->nowCoverAct());
    EXPECT_EQ(engine().sceneName(), "ccMainMenu");
    // Compares pointers: a reload of the menu would have the same scene name but a new controller.
    EXPECT_EQ(controller(), menu) << "the same screen, not a reload";
    EXPECT_EQ(field()->now_state, GSTATE::MAINMENU);
    EXPECT_EQ(field()->next_state, GSTATE::MAINMENU);
    EXPECT_EQ(field()->bef_state, GSTATE::ACHIEVE) << "no change happened";
    EXPECT_EQ(coverAlpha(field()), -1);
    EXPECT_EQ(menu->btn_now, -1) << "the menu takes input again";

    // The work of the dark step belongs to the screen that would show it: with no such screen
    // it does not run (a purchase would charge for cards nobody sees).
    bool darkRan = false;
    field()->chgState(GSTATE::OPTION, [&] { darkRan = true; });
    for (int i = 0; i < 120 && field()->nowCoverAct(); ++i)
        frames(1);
    EXPECT_FALSE(darkRan);
    EXPECT_EQ(field()->now_state, GSTATE::MAINMENU);
}

TEST_F(ShellGame, ChangesAreRefusedBeforeTheOverlayAndWhileOneRuns) {
    addScene("ccOption");
    addScene("ccAchieve");
    // Stops at the splash instead of going on to the menu, since the overlay is not there yet and
    // the first refusal needs that.
    boot();
    field()->chgState(GSTATE::OPTION);
    EXPECT_FALSE(field()->nowCoverAct());
    EXPECT_TRUE(log_.has("before the overlay"));
    ASSERT_TRUE(driver_->until("MAINMENU", 200));
    field()->chgState(GSTATE::OPTION);
    // Three of the 36 frames leave the first change well under way when the second is asked for.
    frames(3);
    field()->chgState(GSTATE::ACHIEVE);
    EXPECT_TRUE(log_.has("while another one runs"));
    EXPECT_EQ(field()->next_state, GSTATE::OPTION);
    ASSERT_TRUE(driver_->until("OPTION", 60));
}

TEST_F(ShellGame, PackPicturesComeFromTheSharedMaterials) {
    bootToMenu();
    const Data_card_material* m = field()->material_scp();
    ASSERT_TRUE(m);
    for (const bool jp : {false, true}) {
        SCOPED_TRACE(jp ? "ja" : "en");
        // Set directly, as packTex() goes by the current flag at each call. The numbered packs
        // follow the language, while MAX, FAVORITE and END take common pictures in both.
        gmDat::now_lang_jp = jp;
        const auto& packs = jp ? m->pack_tex_jp : m->pack_tex_en;
        EXPECT_EQ(field()->packTex(0), packs[0]);
        EXPECT_EQ(field()->packTex(18), packs[18]);
        EXPECT_EQ(field()->packTex(int(cardInfo::GCPACK::MAX)), m->pack_tex_common[0]);
        EXPECT_EQ(field()->packTex(int(cardInfo::GCPACK::FAVORITE)), m->pack_tex_common[1]);
        EXPECT_EQ(field()->packTex(int(cardInfo::GCPACK::END)), m->pack_tex_common[1]);
    }
    // If both languages shared one picture, the checks in the loop could not tell which table was
    // used.
    EXPECT_NE(m->pack_tex_jp[0], m->pack_tex_en[0]);
}

// Video networks that answer as told and count plays.
class FakeRewardA final : public ComponentOf<FakeRewardA, RewardVideoA> {
public:
    bool ready = true;
    int plays = 0;
    bool getAdRewardSetup() const override { return ready; }
    // Turns true with the first play and stays so, which shows that the question reaches this
    // object.
    bool getAdRewardPlayNow() const override { return plays > 0; }
    // Answers before returning, so the test can read the result right after the call without
    // running frames.
    void adRewardPlay(RewardDone done) override {
        ++plays;
        done(true);
    }
};
// The counterpart for the second network: its setup query says ready at once, and playMovieR()
// also returns whether a video started.
class FakeRewardB final : public ComponentOf<FakeRewardB, RewardVideoB> {
public:
    int plays = 0;
    bool getMovRSetup() const override { return true; }
    bool getMovRPlayNow() const override { return plays > 0; }
    bool playMovieR(RewardDone done) override {
        ++plays;
        done(true);
        return true;
    }
};

TEST_F(ShellGame, RewardedVideosGoToTheServingNetwork) {
    bootToMenu();  // the clock reads 0 seconds: network A
    ASSERT_FALSE(gmDat::reward_alt_flg);
    Object* ads = find("libAdg");
    ASSERT_TRUE(ads);
    // The real component goes first, so that the fake is the one network A left on this object.
    ads->remove<libAdg>();
    auto* a = ads->add<FakeRewardA>();
    std::vector<bool> results;
    auto record = [&](bool r) { results.push_back(r); };

    EXPECT_TRUE(field()->rewardGetSetup());
    field()->rewardPlayMovie(record);
    EXPECT_TRUE(field()->rewardGetPlaynow());
    EXPECT_EQ(a->plays, 1);

    // Network A failed to load: network B (still preparing its first video) serves from now on.
    EXPECT_EQ(field()->movr_scp(), nullptr);
    // Raises the flag and creates the second network's object, which was null until now. The
    // object exists but has no video yet, so both queries below say no.
    field()->rewardAltChg();
    EXPECT_TRUE(gmDat::reward_alt_flg);
    ASSERT_NE(field()->movr_scp(), nullptr);
    EXPECT_FALSE(field()->rewardGetSetup());
    EXPECT_FALSE(field()->rewardGetPlaynow());
    field()->rewardPlayMovie(record);
    EXPECT_EQ(a->plays, 1);
    EXPECT_EQ(results, (std::vector<bool>{true, false})) << "no video ready answers false at once";

    // A network B that serves.
    Object* holder = field()->movr_scp()->object();
    // Swaps the component on the object that canvasField already uses, so the switch to network B
    // stays in force and no second rewardAltChg() is needed.
    holder->remove<adMovieReward>();
    auto* b = holder->add<FakeRewardB>();
    EXPECT_TRUE(field()->rewardGetSetup());
    field()->rewardPlayMovie(record);
    EXPECT_EQ(b->plays, 1);
    EXPECT_EQ(results.back(), true);
}

}  // namespace
}  // namespace velandra::shelltest
