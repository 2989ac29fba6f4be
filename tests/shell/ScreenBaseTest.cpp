// The screen controller base: the button protocol, the wait counter, pause and the back key,
// the header's title and money counter, the animation companions and single instances.
#include "ShellTestKit.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/SoundSink.h"
#include "platform/core/Camera.h"
#include "platform/core/Visuals.h"
#include "shell/AnimEvent.h"
#include "shell/Obj_endact.h"
#include "shell/libSceneFade.h"
#include "shell/rankingSystemHost.h"
#include "state/gmDat.h"
#include "toolkit/libAnim.h"
#include "toolkit/libGame.h"

namespace velandra::shelltest {
namespace {

using GSTATE = canvasField::GSTATE;
using BTN = ccAllManager::BTN_TYPE;

// Fixture for tests that begin on a running TestScreen in state OPTION. ccOption and ccAchieve
// hold the same test scene, so a test can leave one and land on a fresh TestScreen in the other.
// The controller belongs to its scene: a pointer from screen() must not be dereferenced once the
// scene has changed.
class ScreenBase : public ShellGame {
protected:
    void SetUp() override {
        ShellGame::SetUp();
        addScene("ccOption");
        addScene("ccAchieve");
        bootToMenu();
        change(GSTATE::OPTION);
        ASSERT_TRUE(screen());
        frames(2);  // the button's animator settles in "wait"
    }
    // Clips started on the effect channels since the last call.
    std::vector<std::string> effects() {
        // Channel 0 carries the music, so the scan starts at 1. Stopping the channels keeps the
        // next call from reporting the same clips again.
        HeadlessMixer& mix = driver_->mixer();
        std::vector<std::string> names;
        for (int ch = 1; ch < mix.channelCount(); ++ch)
            if (mix.isPlaying(ch)) names.push_back(mix.clipName(mix.channelClip(ch)));
        for (int ch = 1; ch < mix.channelCount(); ++ch)
            mix.stop(ch);
        return names;
    }
};

// Presses the same button once per type and follows the press to its end. After the completion, ok
// and back leave btnActNow() true, while tap and psele clear it and updates resume.
TEST_F(ScreenBase, AButtonPressPlaysItsSoundAndEndsAtExit) {
    struct Case {
        BTN type;
        const char* clip;
        bool unblocks;
    };
    for (const Case c : {Case{BTN::ok, "m_oky", false}, Case{BTN::back, "m_back", false},
                         Case{BTN::tap, "m_okn", true}, Case{BTN::psele, "m_selectpack", true}}) {
        SCOPED_TRACE(c.clip);
        TestScreen* s = screen();
        ASSERT_TRUE(libAnim::chkTag(s->btn, "wait"));
        effects();
        int done = 0;
        s->btnPush(0);
        s->btnAct(s->btn, c.type, [&] { ++done; });
        EXPECT_EQ(effects(), std::vector<std::string>{c.clip});
        const int updates = s->updates;
        int frame = 0;
        bool sawExit = false;
        // The tag is sampled before each frame, so sawExit shows that the exit state was entered
        // no later than the start of the completing frame. The limit of 60 turns a missing
        // completion into a failure instead of a hang.
        for (; frame < 60 && !done; ++frame) {
            sawExit = sawExit || libAnim::chkTag(s->btn, "exit");
            frames(1);
        }
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(sawExit) << "the completion waits for the state tagged exit";
        EXPECT_EQ(s->updates, updates) << "no screen update while the press runs";
        frames(30);
        EXPECT_EQ(done, 1) << "the completion runs once";
        EXPECT_EQ(s->btnActNow(), !c.unblocks);
        EXPECT_EQ(s->updates > updates, c.unblocks);
        EXPECT_FALSE(s->btn->get<Obj_endact>()) << "the finisher removed itself";
        // After ok and back the screen is still blocked, so the press is ended by hand before the
        // next case reuses the button.
        s->btnEnd();
        frames(2);
    }
}

// The block outlasts the completion that asks for the change, so there is no gap between the press
// and the cover in which the old screen could update or roll its counter.
TEST_F(ScreenBase, AnOkPressBlocksTheScreenUntilTheSceneChanges) {
    TestScreen* s = screen();
    s->btnPush(0);
    s->btnAct(s->btn, BTN::ok, [] { libSingle<canvasField>::Find()->chgState(GSTATE::ACHIEVE); });
    const int updates = s->updates;
    const int shown = s->pic_point;
    gmDat::pmoneyPtChg(500);  // the counter would roll towards this
    for (int i = 0; i < 200; ++i) {
        frames(1);
        if (engine().sceneName() != "ccOption") break;  // s is gone with its scene
        EXPECT_EQ(s->updates, updates);
        EXPECT_EQ(s->pic_point, shown) << "the money counter is frozen too";
    }
    EXPECT_EQ(engine().sceneName(), "ccAchieve");
    // The scene name switches while the cover is still up, so the rest of the change has to run
    // before the new screen is examined.
    finishChange();
    ASSERT_NE(screen(), s);
    EXPECT_EQ(screen()->btn_now, -1) << "the new screen starts unblocked";
}

// Each skipped frame uses up one count: with wait(3), frames 1 to 3 leave the difference at 0,
// frame 4 brings the first update and frame 5 the second.
TEST_F(ScreenBase, WaitSkipsExactlyThatManyUpdates) {
    TestScreen* s = screen();
    const int before = s->updates;
    s->wait(3);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        seen.push_back(s->updates - before);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 0, 1, 2}));
}

// The flush happens inside setPaused(true) itself, as no frame runs before the checks. It clears
// next_save_flg, so the second pause still reaches onPause() but writes nothing.
TEST_F(ScreenBase, PausingFlushesAPendingSaveOnce) {
    TestScreen* s = screen();
    const int flushes = store_.flushes;
    gmDat::next_save_flg = true;
    driver_->game().setPaused(true);
    EXPECT_EQ(store_.flushes, flushes + 1);
    EXPECT_FALSE(gmDat::next_save_flg);
    EXPECT_EQ(s->pauses, 1);
    driver_->game().setPaused(false);
    EXPECT_EQ(s->resumes, 1);
    driver_->game().setPaused(true);
    EXPECT_EQ(store_.flushes, flushes + 1) << "nothing pending, nothing flushed";
    EXPECT_EQ(s->pauses, 2);
}

TEST_F(ScreenBase, TheBackKeyReachesTheScreen) {
    TestScreen* s = screen();
    driver_->input().back();
    frames(1);
    EXPECT_EQ(s->backs, 1);
    frames(1);
    EXPECT_EQ(s->backs, 1) << "once per key press";
}

TEST_F(ScreenBase, TheMoneyCounterDrawsEightPlaces) {
    TestScreen* s = screen();
    ASSERT_TRUE(s->obj_common_money);
    // font_8 is the leftmost place and font_1 the units, so counting down builds the number in
    // reading order: 1234 reads as zeros from font_8 to font_5, then 1, 2, 3, 4.
    auto digits = [&] {
        std::string d;
        for (int i = 8; i >= 1; --i) {
            const Object* o = s->obj_common_money->findChild("font_" + std::to_string(i));
            const std::string& sprite = o->get<Picture>()->sprite;
            // The prefix is 12 characters long and what follows it is the digit. A sprite from
            // another set becomes "?", so the failure message shows which place is wrong.
            d += sprite.substr(0, 12) == "font_1_40px_" ? sprite.substr(12) : "?";
        }
        return d;
    };
    for (const auto& [money, shown] : std::vector<std::pair<int, std::string>>{
             {0, "00000000"}, {1234, "00001234"}, {99999999, "99999999"}, {90817, "00090817"}}) {
        s->picUpd_money(money);
        EXPECT_EQ(digits(), shown);
    }
    // The counter rolls to the real money once told to jump.
    gmDat::otherdSet(gmDat::OTHERD_MY_MONEY, 4321);
    gmDat::pmoneyStart();
    for (int i = 0; i < 200 && s->pic_point != 4321; ++i)
        frames(1);
    EXPECT_EQ(digits(), "00004321");
}

TEST_F(ScreenBase, TheHeaderShowsTheTitleOfTheState) {
    struct Case {
        GSTATE state;
        const char* title;  // nullptr: none
    };
    const Case cases[] = {
        {GSTATE::ACHIEVE, "chapter_achievement"},
        {GSTATE::GET_RESULT, "chapter_result"},
        {GSTATE::GET_MOVPACK, nullptr},
        {GSTATE::MNG_HIGHLOW, "chapter_minigame"},
        {GSTATE::LIST_CARDONLY, "chapter_cardlist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(canvasField::stateName(c.state));
        addScene(canvasField::sceneOf(c.state));
        change(c.state);
        Object* names = find("canvas/header/scene_common_chapter_money/chapter_names");
        ASSERT_TRUE(names);
        std::vector<std::string> shown;
        // Collecting the active names, rather than looking for the expected one, also catches a
        // second title left visible.
        for (const auto& t : names->children())
            if (t->activeSelf()) shown.push_back(t->name());
        EXPECT_EQ(shown, c.title ? std::vector<std::string>{c.title} : std::vector<std::string>{});
    }
}

// pushAct() takes the action, whether to destroy the object, and the animator tag to wait for.
// With false the finisher removes just itself; with true the whole object goes. Obj_enddel is
// given no action and destroys its object once the animator has ended.
TEST_F(ScreenBase, ObjEndactRunsOnceAndObjEnddelDestroysAtEnd) {
    World& w = engine().world();
    Object* canvas = find("canvas");
    // A button goes from "start" to "wait" on its own.
    Object* keep = w.instantiate(*screen()->btn, canvas);
    Object* gone = w.instantiate(*screen()->btn, canvas);
    keep->setName("keep");
    gone->setName("gone");
    int kept = 0, deleted = 0;
    keep->add<Obj_endact>()->pushAct([&] { ++kept; }, false, "wait");
    gone->add<Obj_endact>()->pushAct([&] { ++deleted; }, true, "wait");
    frames(10);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(deleted, 1);
    // The object behind gone no longer exists, so its removal is checked by path; keep is still
    // alive and can be asked for its component.
    EXPECT_TRUE(find("canvas/keep"));
    EXPECT_FALSE(keep->get<Obj_endact>());
    EXPECT_FALSE(find("canvas/gone"));

    Object* panel = w.create("panel", canvas);
    panel->add<Obj_enddel>();
    auto* anim = panel->add<Animator>();
    ContentError err;
    anim->setController(AnimatorSystem::of(&w)->controllers().get("panel", err));
    ASSERT_TRUE(err.empty()) << err.describe();
    frames(20);
    EXPECT_TRUE(find("canvas/panel")) << "waiting, not ended";
    // This trigger is the one difference between the two runs of 20 frames, so the removal comes
    // from the end state and not from elapsed time.
    anim->setTrigger("t_end");
    frames(20);
    EXPECT_FALSE(find("canvas/panel"));
}

// The duplicates are added to a running game and are dealt with inside one frame; in both cases
// the instance made at boot stays.
TEST_F(ScreenBase, SingleInstancesRemoveTheirDuplicates) {
    World& w = engine().world();
    canvasField* original = field();
    Object* dup = w.create("dup");
    dup->add<canvasField>();
    Object* rankDup = w.create("rankDup");
    rankDup->add<rankingSystemHost>();
    frames(1);
    EXPECT_FALSE(dup->get<canvasField>()) << "the component goes, its object stays";
    EXPECT_EQ(libSingle<canvasField>::Instance(), original);
    EXPECT_FALSE(find("rankDup")) << "the ranking system takes its object";
    EXPECT_TRUE(find("rankingSystem"));

    EXPECT_EQ(libSingle<libSceneFade>::Instance(), nullptr);
    EXPECT_TRUE(log_.has("libSceneFade is nothing"));
}

// Effects asked through the sound sink.
class RecordingSink final : public SoundSink {
public:
    void PlaySE(const std::string& n, float) override { se.push_back(n); }
    void PlayBGM(const std::string&, float) override {}
    void StopBGM() override {}
    void ChangeVolume(float, float) override {}
    std::vector<std::string> se;
};

// Values 0 to 6 have a sound; 7 and -1 lie just outside the range and must stay silent.
TEST(AnimEvent, PlaysThePackSoundOfItsValue) {
    RecordingSink sink;
    setSoundSink(&sink);
    const std::pair<int, const char*> cases[] = {
        {0, "pack_open1"}, {1, "pack_1normal"}, {2, "pack_2rare"}, {3, "pack_3sr"}, {4, "pack_4ss"},
        {5, "pack_5sss"},  {6, "pack_6secret"}, {7, nullptr},      {-1, nullptr},
    };
    for (const auto& [value, clip] : cases) {
        sink.se.clear();
        AnimEvent::animSe(value);
        EXPECT_EQ(sink.se, clip ? std::vector<std::string>{clip} : std::vector<std::string>{})
            << value;
    }
    AnimEvent ev;
    AnimEventArg arg;
    arg.intValue = 3;
    EXPECT_TRUE(ev.onAnimationEvent("animSe", arg));
    EXPECT_FALSE(ev.onAnimationEvent("other", arg));
    // The sink is a local object, so the shared pointer to it has to be cleared before the test
    // returns.
    setSoundSink(nullptr);
}

// Below an aspect of 2/3 the size grows by (2/3) / aspect. 1080 by 2160 has an aspect of 0.5,
// which gives 5 * 0.6667 / 0.5, about 6.67. 640 by 960 is exactly 2/3 and 1536 by 2048 is 0.75, so
// both keep 5.
TEST(CameraDat, WidensTheCameraOnScreensNarrowerThanTwoToThree) {
    struct Case {
        int w, h;
        float size;
    };
    for (const Case c :
         {Case{1080, 2160, 5 * (2.0f / 3.0f) / 0.5f}, Case{640, 960, 5}, Case{1536, 2048, 5}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Engine engine;
        // The size has to be in place before runFrame(), during which the camera is adjusted. It
        // is not part of the Engine, so resetGmdisp() undoes it before the next case.
        libGame::setScreenSize(c.w, c.h);
        Object* camObj = engine.world().create("camera");
        auto* cam = camObj->add<Camera>();
        camObj->add<cameraDat>();
        engine.runFrame();
        EXPECT_FLOAT_EQ(cam->orthographicSize, c.size);
        libGame::resetGmdisp();
    }
}

}  // namespace
}  // namespace velandra::shelltest
