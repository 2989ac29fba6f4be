// The general fades: an overlay's opacity ramp, and the single-instance scene changer.
#include "ShellTestKit.h"
#include "platform/core/Visuals.h"
#include "shell/libCanvasFade.h"
#include "shell/libSceneFade.h"

namespace velandra::shelltest {
namespace {

// Drives the two fades frame by frame and pins the frame at which each ends. libCanvasFade ramps
// the opacity of one object, then calls its callback and disables itself. libSceneFade covers the
// screen, changes the scene while covered and uncovers it again, raising an event at each end.
// Durations are given in seconds and checked in frames, so the counts hold only for the engine's
// step of 1/60 s.
TEST(libCanvasFade, FadesOverItsDurationAndReportsOnce) {
    struct Case {
        bool fadeOut;
        bool realTime;
        float timeScale;
        int frames;  // until the fade ends
    };
    // A fade of 0.5 s takes 30 frames at 1/60 s each. At time scale 0.5 a scaled frame counts for
    // 1/120 s, so the same fade needs 60.
    const Case cases[] = {
        {true, true, 1, 30},
        {false, true, 1, 30},
        {false, true, 0.5f, 30},   // real time ignores the time scale
        {false, false, 0.5f, 60},  // scaled time runs at half speed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fadeOut) + " " + std::to_string(c.timeScale));
        Engine engine;
        engine.setTimeScale(c.timeScale);
        Object* o = engine.world().create("overlay");
        auto* fade = o->add<libCanvasFade>();
        int finished = 0;
        fade->Play(c.fadeOut, 0.5f, c.realTime, [&] { ++finished; });
        EXPECT_EQ(fade->Alpha(), c.fadeOut ? 1.0f : 0.0f) << "starts from the far end";
        EXPECT_TRUE(fade->IsFading());
        // Runs one frame fewer than the fade needs, 29 of 30 for instance. The fade must still be
        // under way here and end on the very next frame, which pins its length from both sides.
        for (int f = 1; f < c.frames; ++f)
            engine.runFrame();
        EXPECT_TRUE(fade->IsFading());
        const float a = fade->Alpha();
        EXPECT_TRUE(a > 0 && a < 1);
        engine.runFrame();
        EXPECT_FALSE(fade->IsFading());
        EXPECT_EQ(fade->Alpha(), c.fadeOut ? 0.0f : 1.0f);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(fade->enabled());
        // One frame more, to show that the callback does not fire again.
        engine.runFrame();
        EXPECT_EQ(finished, 1);
    }
}

TEST(libCanvasFade, BeginAddsTheFaderAndStopHoldsIt) {
    Engine engine;
    Object* o = engine.world().create("overlay");
    // A fade in over 1 s lasts 60 frames, so the six run below leave it partly done when Stop()
    // comes.
    libCanvasFade* fade = libCanvasFade::Begin(*o, false, 1.0f);
    ASSERT_EQ(o->get<libCanvasFade>(), fade);
    ASSERT_TRUE(o->get<OpacityGroup>()) << "the opacity control is added on first use";
    EXPECT_TRUE(fade->ignoreTimeScale);
    for (int i = 0; i < 6; ++i)
        engine.runFrame();
    fade->Stop();
    const float held = fade->Alpha();
    EXPECT_GT(held, 0.0f);
    for (int i = 0; i < 6; ++i)
        engine.runFrame();
    EXPECT_EQ(fade->Alpha(), held);
    EXPECT_FALSE(fade->IsFading());
}

// Adds nothing to ShellGame; it only gives these tests a suite name of their own.
class SceneFade : public ShellGame {};

TEST_F(SceneFade, ChangesSceneBehindTheOverlayAndRefusesASecondChange) {
    addScene("ccOption");
    bootToMenu();
    Object* host = engine().world().create("fader");
    auto* sf = host->add<libSceneFade>();
    // The overlay and the host's new name are checked only after this frame, which gives the added
    // component its first update.
    frames(1);
    ASSERT_TRUE(sf->faderObject());
    EXPECT_EQ(host->name(), "libSceneFade");
    EXPECT_FALSE(sf->faderObject()->activeSelf()) << "hidden until a change";
    EXPECT_EQ(sf->CurrentSceneName(), "ccMainMenu");
    EXPECT_EQ(sf->faderObject()->get<Canvas>()->sortingOrder, 999);

    std::vector<std::string> events;
    // The events record the scene name at the moment they fire. "covered" must still see the old
    // scene, which shows that it is raised before the change.
    sf->FadeOutFinished.add([&] { events.push_back("covered " + engine().sceneName()); });
    sf->FadeInFinished.add([&] { events.push_back("clear " + engine().sceneName()); });
    sf->Change("ccOption", 0.5f);
    EXPECT_TRUE(sf->IsFading());
    // Asked for while the first change runs: it is logged and dropped, and the target stays
    // ccOption.
    sf->Change("ccAchieve", 0.5f);
    EXPECT_TRUE(log_.has("フェード中です！"));
    EXPECT_EQ(sf->NextSceneName(), "ccOption");

    // The 0.5 s apply to each half: 30 frames to cover and 30 more to clear.
    frames(30);
    EXPECT_EQ(events, std::vector<std::string>{"covered ccMainMenu"});
    EXPECT_EQ(engine().sceneName(), "ccOption");
    EXPECT_EQ(sf->BeforeSceneName(), "ccMainMenu");
    EXPECT_EQ(sf->CurrentSceneName(), "ccOption");
    frames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"covered ccMainMenu", "clear ccOption"}));
    EXPECT_FALSE(sf->IsFading());
    EXPECT_FALSE(sf->faderObject()->activeSelf());

    // A second one is a duplicate.
    Object* other = engine().world().create("other");
    // Within a frame the duplicate component is gone from its object, while the object itself
    // stays and Find() still gives the first fader.
    other->add<libSceneFade>();
    frames(1);
    EXPECT_FALSE(other->get<libSceneFade>());
    EXPECT_EQ(libSingle<libSceneFade>::Find(), sf);
}

}  // namespace
}  // namespace velandra::shelltest
