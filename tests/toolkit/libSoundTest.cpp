// The sound player over a recording headless mixer: channel choice, fades and track changes,
// volumes in the store, missing clips.
#include <gtest/gtest.h>

#include <limits>

#include "SoundTestKit.h"
#include "platform/core/Engine.h"
#include "toolkit/libSound.h"

namespace velandra {
namespace {

// Runs the sound player against a mixer that records each clip start and moves only when told to,
// so fades, delays and clip ends can be checked frame by frame. The fixture registers the clips,
// builds the player over an in-memory store, and offers helpers that advance time and query the
// mixer. Most tests call init() first, since that opens the channels, then request sounds and let
// frames pass. Tests that need several stored volumes or a running engine build their own store,
// mixer and player.
class SoundTest : public ::testing::Test {
protected:
    // The lengths matter to the tests: an effect of 0.5 s lasts four frames of 0.125 s, and music
    // of 30 s is short enough to run past its end.
    SoundTest() {
        for (const char* name : {"bgm_menu", "bgm_packopen", "bgm_minigame"})
            mix.addClip("Audio/BGM", name, 30);
        for (const char* name : {"m_oky", "m_back", "i_touch1"})
            mix.addClip("Audio/SE", name, 0.5f);
    }

    // Frames of dt seconds; 1/8 s keeps every fade step exact in binary floating point.
    void frames(int n, float dt = 0.125f) {
        // The mixer moves before the player in each frame, so clips that end in this frame are
        // already over when the player takes its step.
        for (int i = 0; i < n; ++i) {
            mix.advance(dt);
            snd.step(dt);
        }
    }
    int music() const { return snd.musicChannel(); }
    float musicVolume() const { return mix.volume(music()); }
    // The track the music channel plays, "" when silent.
    std::string track() const {
        // The playing check comes first so that a stopped channel gives "" and its clip is not
        // looked up.
        return mix.isPlaying(music()) ? mix.clipName(mix.channelClip(music())) : "";
    }
    // Counts starts over the whole test, since the record is not cleared. A track that was
    // restarted gives 2, while one that simply played on gives 1.
    int playsOf(const std::string& clip) const {
        int n = 0;
        for (const auto& p : mix.plays)
            n += p.clip == clip;
        return n;
    }

    test::MemoryPrefStore prefs;
    test::RecordingMixer mix;
    test::LogCatcher log;
    // Declared after the store and the mixer because it is built from both. Members are destroyed
    // in reverse order, so the player goes before the things it refers to.
    libSound snd{prefs, mix};
};

TEST_F(SoundTest, InitOpensElevenChannelsAtTheStoredVolumes) {
    // NaN compares false with both bounds, so an ordinary clamp would let it through; the player
    // has to fall back to 1 instead.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        bool stored;
        float bgm, se;  // stored values
        float wantBgm, wantSe;
    } cases[] = {
        {false, 0, 0, 1, 1},  // absent keys: full volume
        {true, 0.4f, 0.6f, 0.4f, 0.6f},
        {true, 0, 0, 0, 0},
        {true, nan, 7, 1, 1},  // damaged values: default, or clamped into 0-1
        {true, -2, 1.5f, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bgm << " / " << c.se);
        test::MemoryPrefStore store;
        if (c.stored) store.floats = {{"BGM_VOLUME_KEY", c.bgm}, {"SE_VOLUME_KEY", c.se}};
        test::RecordingMixer m;
        libSound s(store, m);
        s.init();
        // The volume checks below read channels 0 to 10, so a wrong count ends the test here.
        ASSERT_EQ(m.channelCount(), 11);
        EXPECT_EQ(s.musicChannel(), 0);
        EXPECT_EQ(s.effectChannels(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_FLOAT_EQ(m.volume(0), c.wantBgm);
        for (int ch = 1; ch <= 10; ++ch)
            EXPECT_FLOAT_EQ(m.volume(ch), c.wantSe);
        for (int ch = 0; ch <= 10; ++ch)
            EXPECT_FALSE(m.isPlaying(ch));
    }
}

// A second init() must not open another eleven channels. The sink is whichever player was
// initialised last, and destroying that one does not hand the role back to the earlier player.
TEST_F(SoundTest, InitRunsOnceAndMakesThePlayerTheSoundSink) {
    EXPECT_NE(&soundSink(), &snd);
    snd.init();
    snd.init();
    EXPECT_EQ(mix.channelCount(), 11);
    EXPECT_EQ(&soundSink(), &snd);
    soundSink().PlayBGM("bgm_menu", 3);
    EXPECT_EQ(track(), "bgm_menu");
    {
        libSound other(prefs, mix);
        other.init();
        EXPECT_EQ(&soundSink(), &other);
    }
    // The destroyed player no longer answers: the silent sink does.
    soundSink().PlayBGM("bgm_packopen", 3);
    // Both players share this mixer, so a count of 0 shows that neither of them answered.
    EXPECT_EQ(playsOf("bgm_packopen"), 0);
}

TEST_F(SoundTest, MusicOnASilentChannelStartsAtOnceLoopingAtTheChannelVolume) {
    snd.init();
    snd.ChangeVolume(0.6f, 1);
    snd.PlayBGM("bgm_menu", 3);
    ASSERT_EQ(mix.plays.size(), 1u);
    EXPECT_EQ(mix.plays[0].channel, 0);
    EXPECT_TRUE(mix.plays[0].loop);
    EXPECT_FLOAT_EQ(musicVolume(), 0.6f);
    // 400 frames of 0.125 s make 50 s.
    frames(400);  // far past the clip's 30 s: music loops
    EXPECT_EQ(track(), "bgm_menu");
}

// Fade speed is in volume units a second, not a fixed time, so quieter music is gone sooner: at 2
// a second, volume 1 takes four frames and volume 0.5 only two.
TEST_F(SoundTest, TrackChangeFadesOutThenStartsTheNextTrackAtTheStoredVolume) {
    struct Case {
        float stored;
        std::vector<float> fade;  // music volume after each frame of the fade
    } cases[] = {
        {1.0f, {0.75f, 0.5f, 0.25f}},
        {0.5f, {0.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        test::MemoryPrefStore store;
        test::RecordingMixer m;
        m.addClip("Audio/BGM", "bgm_menu", 30);
        m.addClip("Audio/BGM", "bgm_packopen", 30);
        libSound s(store, m);
        s.init();
        s.ChangeVolume(c.stored, 1);
        s.PlayBGM("bgm_menu", 2);
        s.PlayBGM("bgm_packopen", 2);  // 2 volume units a second: 0.25 a frame
        for (float v : c.fade) {
            // Only the player is stepped here, not the mixer, since the fade depends on the time
            // given to step().
            s.step(0.125f);
            EXPECT_FLOAT_EQ(m.volume(0), v);
            EXPECT_EQ(m.clipName(m.channelClip(0)), "bgm_menu");
        }
        s.step(0.125f);  // reaches 0: stop, restore, next track
        EXPECT_TRUE(m.isPlaying(0));
        EXPECT_EQ(m.clipName(m.channelClip(0)), "bgm_packopen");
        EXPECT_FLOAT_EQ(m.volume(0), c.stored);
        s.step(0.125f);
        EXPECT_FLOAT_EQ(m.volume(0), c.stored) << "no fade-in after a track change";
    }
}

// A request for the clip that is playing is ignored, even when that clip is on its way out. It
// neither cancels the fade nor replaces the track waiting behind it.
TEST_F(SoundTest, TheSameTrackAgainChangesNothingEvenDuringItsFadeOut) {
    snd.init();
    snd.PlayBGM("bgm_menu", 2);
    snd.PlayBGM("bgm_menu", 2);
    frames(1);
    EXPECT_EQ(mix.plays.size(), 1u);
    EXPECT_FLOAT_EQ(musicVolume(), 1);

    snd.PlayBGM("bgm_packopen", 2);
    frames(1);
    snd.PlayBGM("bgm_menu", 2);  // still the playing clip: the fade and its target stay
    frames(1);
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
    // The volume is 0.5 here, so two more frames of 0.25 bring it to 0 and start the waiting
    // track.
    frames(2);
    EXPECT_EQ(track(), "bgm_packopen");
    EXPECT_EQ(playsOf("bgm_menu"), 1);
}

TEST_F(SoundTest, ALaterRequestDuringTheFadeReplacesTheNextTrack) {
    snd.init();
    snd.PlayBGM("bgm_menu", 2);
    snd.PlayBGM("bgm_packopen", 2);
    frames(1);
    snd.PlayBGM("bgm_minigame", 2);
    frames(1);
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f) << "the fade goes on from where it was";
    frames(2);
    EXPECT_EQ(track(), "bgm_minigame");
    EXPECT_EQ(playsOf("bgm_packopen"), 0);
}

// Effects that find every channel busy are dropped, not queued. The ten clips start together and
// end together after four frames, which frees channel 1 first in the search order.
TEST_F(SoundTest, TenEffectChannelsAtMostAndTheFirstFreeOneIsUsed) {
    snd.init();
    for (int i = 0; i < 11; ++i)
        snd.PlaySE("m_oky", 0);
    ASSERT_EQ(mix.plays.size(), 10u) << "the eleventh effect is dropped";
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(mix.plays[size_t(i)].channel, i + 1);
        EXPECT_FALSE(mix.plays[size_t(i)].loop);
    }
    frames(1);  // 0.125 s: all ten still sound
    snd.PlaySE("m_back", 0);
    EXPECT_EQ(playsOf("m_back"), 0);
    frames(3);  // 0.5 s: every clip has ended
    snd.PlaySE("m_back", 0);
    // Exactly one start also shows that the request refused earlier was not kept for later.
    ASSERT_EQ(playsOf("m_back"), 1);
    EXPECT_EQ(mix.plays.back().channel, 1);
}

// No frame passes between the calls and the checks, so an effect with delay 0 has to start inside
// PlaySE itself.
TEST_F(SoundTest, TwoEffectsInOneFramePlayAsTwoClips) {
    snd.init();
    snd.PlaySE("m_oky", 0);
    snd.PlaySE("i_touch1", 0);
    ASSERT_EQ(mix.plays.size(), 2u);
    EXPECT_EQ(mix.plays[0].clip, "m_oky");
    EXPECT_EQ(mix.plays[0].channel, 1);
    EXPECT_EQ(mix.plays[1].clip, "i_touch1");
    EXPECT_EQ(mix.plays[1].channel, 2);
}

TEST_F(SoundTest, ADelayedEffectPlaysItsOwnClipOnceItsTimeHasCome) {
    snd.init();
    snd.PlaySE("m_back", 0.25f);
    snd.PlaySE("m_oky", 0);
    frames(1);
    EXPECT_EQ(playsOf("m_back"), 0);
    frames(1);
    ASSERT_EQ(playsOf("m_back"), 1);
    // m_back was requested first, but m_oky took channel 1 in the meantime and still sounds at
    // 0.25 s, so the delayed effect gets channel 2.
    EXPECT_EQ(mix.plays.back().channel, 2) << "the channel is chosen when it plays";
    frames(10);
    EXPECT_EQ(playsOf("m_back"), 1);
}

// The missing music is requested while a track change is waiting, because a lookup done too late
// could already have overwritten the waiting track or the fade.
TEST_F(SoundTest, AMissingClipIsLoggedAndChangesNothing) {
    snd.init();
    snd.PlayBGM("bgm_menu", 2);
    snd.PlayBGM("bgm_packopen", 2);
    struct Case {
        void (*call)(libSound&);
        const char* line;
    } cases[] = {
        {[](libSound& s) { s.PlaySE("se_none", 0); }, "se_noneという名前のSEがありません"},
        {[](libSound& s) { s.PlayBGM("bgm_none", 2); }, "bgm_noneという名前のBGMがありません"},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that the count covers the messages of this call alone.
        log.lines.clear();
        c.call(snd);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0], c.line);
    }
    EXPECT_EQ(mix.plays.size(), 1u);
    // No frame ran during the cases, so the fade still starts from volume 1 and needs all four
    // frames.
    frames(4);
    EXPECT_EQ(track(), "bgm_packopen") << "the pending track change survived";
}

TEST_F(SoundTest, AfterStopTheNextTrackStartsAtOnceAtTheStoredVolume) {
    snd.init();
    snd.ChangeVolume(0.8f, 1);
    snd.PlayBGM("bgm_menu", 3);
    snd.StopBGM();
    EXPECT_EQ(track(), "");
    EXPECT_FLOAT_EQ(musicVolume(), 0.8f);
    // The same track counts as a new request after a stop, as the channel is silent; hence two
    // starts below.
    snd.PlayBGM("bgm_menu", 3);
    EXPECT_EQ(track(), "bgm_menu");
    EXPECT_EQ(playsOf("bgm_menu"), 2);
    EXPECT_FLOAT_EQ(musicVolume(), 0.8f);
}

// Stopping for a video must not let a fade in progress start the next track over the video.
TEST_F(SoundTest, StopDuringAFadeCancelsTheTrackChange) {
    snd.init();
    snd.PlayBGM("bgm_menu", 2);
    snd.PlayBGM("bgm_packopen", 2);
    frames(1);
    snd.StopBGM();
    EXPECT_FLOAT_EQ(musicVolume(), 1) << "the level the fade took is back";
    // One second, twice what the whole fade would have taken, so a track change left waiting would
    // show up.
    frames(8);
    EXPECT_EQ(track(), "");
    EXPECT_EQ(playsOf("bgm_packopen"), 0);
    snd.PlayBGM("bgm_minigame", 2);
    EXPECT_EQ(track(), "bgm_minigame");
    EXPECT_FLOAT_EQ(musicVolume(), 1);
}

// Values are clamped to 0-1 before they reach either the channels or the store: 1.5 is stored as 1
// and -1 as 0.
TEST_F(SoundTest, ChangeVolumeSetsEveryChannelAndStoresBoth) {
    snd.init();
    snd.PlayBGM("bgm_menu", 3);
    struct Case {
        float bgm, se, wantBgm, wantSe;
    } cases[] = {
        {0, 0, 0, 0},  // muted, but the music keeps playing
        {0.4f, 0.6f, 0.4f, 0.6f},
        {1.5f, -1, 1, 0},
    };
    for (const Case& c : cases) {
        snd.ChangeVolume(c.bgm, c.se);
        EXPECT_FLOAT_EQ(musicVolume(), c.wantBgm);
        for (int ch : snd.effectChannels())
            EXPECT_FLOAT_EQ(mix.volume(ch), c.wantSe);
        EXPECT_FLOAT_EQ(prefs.floats.at("BGM_VOLUME_KEY"), c.wantBgm);
        EXPECT_FLOAT_EQ(prefs.floats.at("SE_VOLUME_KEY"), c.wantSe);
        EXPECT_EQ(track(), "bgm_menu");
    }
}

TEST_F(SoundTest, FadeOutWithoutStopThenFadeInBackToTheStoredVolume) {
    snd.init();
    // Fades asked for on a silent channel must not be remembered. If they were, the volume would
    // have moved by the check two frames after the music starts.
    snd.FadeOutBGM(2, false);  // silent channel: nothing to fade
    snd.FadeInBGM(2);
    snd.PlayBGM("bgm_menu", 3);
    frames(2);
    EXPECT_FLOAT_EQ(musicVolume(), 1);

    snd.FadeOutBGM(4, false);
    // At 4 a second the volume falls by 0.5 a frame and reaches 0 after two; the third frame shows
    // that it stays there.
    frames(3);
    EXPECT_FLOAT_EQ(musicVolume(), 0);
    EXPECT_EQ(track(), "bgm_menu") << "a fade without stop keeps the track playing";

    // Written straight to the store because ChangeVolume would set the channel at once and leave
    // no fade-in to watch.
    prefs.floats["BGM_VOLUME_KEY"] = 0.75f;
    snd.FadeInBGM(2);
    std::vector<float> got;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        got.push_back(musicVolume());
    }
    // The values are compared exactly, which works because steps of 0.25 have no rounding error.
    EXPECT_EQ(got, (std::vector<float>{0.25f, 0.5f, 0.75f, 0.75f, 0.75f}));
}

TEST_F(SoundTest, AFadeOutOverridesARunningFadeIn) {
    snd.init();
    snd.PlayBGM("bgm_menu", 3);
    snd.ChangeVolume(0.5f, 1);
    // The channel stays at 0.5 while the stored level becomes 1, which gives the fade-in room to
    // rise.
    prefs.floats["BGM_VOLUME_KEY"] = 1;
    snd.FadeInBGM(2);
    frames(1);
    EXPECT_FLOAT_EQ(musicVolume(), 0.75f);
    snd.FadeOutBGM(2, false);
    frames(1);
    // If both fades ran at the same speed they would cancel out and leave 0.75, so 0.5 shows that
    // only the fade-out is left.
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
}

// On a live object the player runs its fades from the frame loop, in real time.
TEST(SoundBehaviour, FadesFollowTheFrameClockWhateverTheTimeScale) {
    for (float scale : {1.0f, 0.25f}) {
        SCOPED_TRACE(scale);
        test::MemoryPrefStore prefs;
        test::RecordingMixer mix;
        mix.addClip("Audio/BGM", "bgm_menu", 30);
        mix.addClip("Audio/BGM", "bgm_packopen", 30);
        // Created after the store and the mixer so that it is destroyed first, together with the
        // player that refers to them.
        Engine engine;
        engine.setTimeScale(scale);
        Object* holder = engine.world().create("libSound");
        holder->keepAcrossScenes();
        libSound* snd = holder->add<libSound>(prefs, mix);
        snd->init();
        snd->PlayBGM("bgm_menu", 3);
        snd->PlayBGM("bgm_packopen", 3);  // 1/3 s: 20 frames at 60 a second
        int frame = 0;
        // The first start is bgm_menu, so the loop waits for the second. At time scale 0.25 a fade
        // on game time would need about 80 frames and run into the limit of 40.
        while (frame < 40 && mix.plays.size() < 2) {
            engine.runFrame();
            ++frame;
        }
        ASSERT_EQ(mix.plays.size(), 2u);
        EXPECT_EQ(mix.plays[1].clip, "bgm_packopen");
        EXPECT_GE(frame, 20);
        // One frame of slack, since adding up sixtieths of a second may leave the volume just
        // above 0 after frame 20.
        EXPECT_LE(frame, 21);
    }
}

}  // namespace
}  // namespace velandra
