// The SDL mixer on the dummy driver (machines without a sound device): clips load with their
// lengths, channels stay busy for a clip's length, the sound player drops an eleventh effect and
// fades its music out.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/sdl/SdlMixer.h"
#include "platform/store/MemoryStore.h"
#include "toolkit/libSound.h"

namespace velandra {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit 22050 Hz tone of the given length.
void writeWav(const fs::path& file, float seconds) {
    const uint32_t rate = 22050, frames = uint32_t(seconds * float(rate)), bytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < frames; ++i)
        u16(uint16_t(int16_t((i % 50) * 400 - 10000)));
}

class SdlMixerTest : public testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        root_ = fs::temp_directory_path() / ("velandra_mix_" + std::to_string(getpid()));
        fs::create_directories(root_ / "Audio/SE");
        fs::create_directories(root_ / "Audio/BGM");
        writeWav(root_ / "Audio/SE/se_tick.wav", 0.4f);
        writeWav(root_ / "Audio/SE/se_long.wav", 3.0f);
        writeWav(root_ / "Audio/BGM/bgm_menu.wav", 2.0f);
        std::ofstream(root_ / "Audio/SE/broken.wav") << "not a wave";
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(SdlMixerTest, ClipsChannelsAndBusyState) {
    SdlMixer mix(root_.string());
    ASSERT_TRUE(mix.open());
    EXPECT_EQ(mix.driver(), "dummy");
    const auto clips = mix.loadFolder("Audio/SE");
    ASSERT_EQ(clips.size(), 2u);  // the broken file is left out
    EXPECT_EQ(clips[0].name, "se_long");
    EXPECT_NEAR(mix.clipLength(clips[1].id), 0.4f, 0.01f);
    EXPECT_EQ(mix.loadFolder("Audio/SE").size(), 2u);  // loading again adds nothing
    const int ch = mix.addChannel();
    mix.setVolume(ch, 1.5f);
    EXPECT_FLOAT_EQ(mix.volume(ch), 1.0f);
    mix.play(ch, clips[1].id, false);
    EXPECT_TRUE(mix.isPlaying(ch));
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    EXPECT_FALSE(mix.isPlaying(ch));  // a one-shot ends by itself
    mix.play(ch, clips[1].id, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    EXPECT_TRUE(mix.isPlaying(ch));  // a looping one goes on until stopped
    mix.stop(ch);
    EXPECT_FALSE(mix.isPlaying(ch));
    EXPECT_FALSE(mix.isPlaying(ch + 7));  // not a channel
}

// The browser's data file carries its clips as Ogg Vorbis; they load beside wave files.
TEST_F(SdlMixerTest, OggVorbisClipsLoadWithTheirLength) {
    fs::copy_file(fs::path(VELANDRA_TEST_DATA) / "audio/tone_half_second.ogg",
                  root_ / "Audio/SE/se_tone.ogg");
    std::ofstream(root_ / "Audio/SE/notes.txt") << "not a clip";
    SdlMixer mix(root_.string());
    ASSERT_TRUE(mix.open());
    const auto clips = mix.loadFolder("Audio/SE");
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[2].name, "se_tone");
    EXPECT_NEAR(mix.clipLength(clips[2].id), 0.5f, 0.02f);
}

TEST_F(SdlMixerTest, SoundPlayerDropsTheEleventhEffectAndFades) {
    SdlMixer mix(root_.string());
    MemoryStore prefs;
    libSound sound(prefs, mix);
    sound.init();
    for (int i = 0; i < 10; ++i)
        sound.PlaySE("se_long", 0);
    sound.PlaySE("se_tick", 0);
    // Channel 0 is the music. Had the short eleventh effect taken a channel, that channel
    // would be free again once its 0.4 s were over.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    int busy = 0;
    for (int ch = 1; ch <= 10; ++ch)
        busy += mix.isPlaying(ch) ? 1 : 0;
    EXPECT_EQ(busy, 10);
    sound.PlayBGM("bgm_menu", 3);
    ASSERT_TRUE(mix.isPlaying(0));
    sound.FadeOutBGM(3, true);
    for (int i = 0; i < 10; ++i)
        sound.step(1.0f / 60);
    EXPECT_LT(mix.volume(0), 1.0f);
    EXPECT_GT(mix.volume(0), 0.0f);
    for (int i = 0; i < 20; ++i)
        sound.step(1.0f / 60);
    EXPECT_FALSE(mix.isPlaying(0));  // faded out in a third of a second and stopped
}

}  // namespace
}  // namespace velandra
