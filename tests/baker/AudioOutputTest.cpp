// The baked sound clips: every music and effect name, 16-bit PCM at 44.1 kHz, music that loops
// without a click, effects that end on silence, and reveal sounds that grow with rarity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "BakedFiles.h"

namespace velandra::bakertest {
namespace {

// Reads the baked WAV files by name and checks their format, the loop point of the music, and the
// loudness, ending and length of the effects. Music sits in the BGM folder and effects in SE; clip
// builds both paths and readWav decodes the samples. The two name lists drive the tests and their
// lengths must match the counts in clips.json, so a new clip has to be added here as well.
const char* const kMusic[] = {"bgm_menu", "bgm_minigame", "bgm_packopen"};
const char* const kEffects[] = {"achieve_touch",
                                "i_fever",
                                "i_make1",
                                "i_make2",
                                "i_make3",
                                "i_time",
                                "i_touch1",
                                "i_touch2",
                                "i_touch3",
                                "i_touch4",
                                "i_touch5",
                                "m_back",
                                "m_okn",
                                "m_oky",
                                "m_selectpack",
                                "m_stormtouch",
                                "mini_congratulations",
                                "pack_1normal",
                                "pack_2rare",
                                "pack_3sr",
                                "pack_4ss",
                                "pack_5sss",
                                "pack_6secret",
                                "pack_open0",
                                "pack_open1",
                                "pack_open2",
                                "pack_open3",
                                "pack_open4"};

std::filesystem::path clip(const char* folder, const char* name) {
    // The name becomes a std::string first so that the extension is joined as text, not as another
    // path component.
    return bakedDir() / "Audio" / folder / (std::string(name) + ".wav");
}

TEST(AudioOutput, EveryClipIsSixteenBitPcmAtCdRate) {
    for (const char* n : kMusic) {
        const Wav w = readWav(clip("BGM", n));
        ASSERT_TRUE(w.ok) << n;
        EXPECT_EQ(w.rate, 44100) << n;
        EXPECT_EQ(w.bits, 16) << n;
        // Music may be stereo, so the loop test steps through it by channel. Effects must be mono,
        // which lets their test treat the samples as one plain sequence.
        EXPECT_TRUE(w.channels == 1 || w.channels == 2) << n;
    }
    for (const char* n : kEffects) {
        const Wav w = readWav(clip("SE", n));
        ASSERT_TRUE(w.ok) << n;
        EXPECT_EQ(w.rate, 44100) << n;
        EXPECT_EQ(w.bits, 16) << n;
        EXPECT_EQ(w.channels, 1) << n;
    }
    const nlohmann::json index = readJson(bakedDir() / "Audio" / "clips.json");
    ASSERT_TRUE(index.is_object());
    // Only the counts are compared with the index; the loops above prove that the named files
    // exist.
    EXPECT_EQ(index["bgm"].size(), std::size(kMusic));
    EXPECT_EQ(index["se"].size(), std::size(kEffects));
}

TEST(AudioOutput, MusicLoopsSeamlessly) {
    for (const char* n : kMusic) {
        const Wav w = readWav(clip("BGM", n));
        ASSERT_TRUE(w.ok) << n;
        // Samples are interleaved, so a frame holds one per channel. A stereo clip of 1411200
        // samples has 705600 frames, which is exactly 16 seconds.
        const size_t frames = w.samples.size() / size_t(w.channels);
        const double seconds = double(frames) / w.rate;
        EXPECT_GE(seconds, 16.0) << n;
        EXPECT_LE(seconds, 30.0) << n;
        // Across the loop point the signal moves no more than it does between most
        // neighbouring samples inside the clip; a cut-off note tail would jump there.
        for (int c = 0; c < w.channels; ++c) {
            std::vector<int> steps;
            for (size_t f = 1; f < frames; ++f)
                steps.push_back(
                    std::abs(w.samples[f * w.channels + c] - w.samples[(f - 1) * w.channels + c]));
            std::sort(steps.begin(), steps.end());
            // After sorting, this is the step that about 99 percent of the others do not exceed.
            // Using it instead of the largest step keeps one sharp attack in the music from
            // excusing a jump at the loop.
            const int p99 = steps[steps.size() * 99 / 100];
            // Compares the first frame with the last one in the same channel, the two that meet
            // when the clip repeats.
            const int seam = std::abs(w.samples[c] - w.samples[(frames - 1) * w.channels + c]);
            EXPECT_LE(seam, p99) << n << " channel " << c;
            // Silence would pass the seam check with 0 <= 0, so the clip must also contain a real
            // movement.
            EXPECT_GT(steps.back(), 300) << n << " is nearly silent";
        }
    }
}

TEST(AudioOutput, EffectsEndOnSilenceAndRevealsGrowWithRarity) {
    for (const char* n : kEffects) {
        const Wav w = readWav(clip("SE", n));
        ASSERT_TRUE(w.ok) << n;
        ASSERT_FALSE(w.samples.empty()) << n;
        // 64 is about 0.2 percent of 16-bit full scale.
        EXPECT_LT(std::abs(w.samples.back()), 64) << n << " stops with a click";
        // The comparison ignores the sign, so the element found may be negative and needs the
        // outer abs.
        const int peak = std::abs(
            *std::max_element(w.samples.begin(), w.samples.end(),
                              [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, 8000) << n << " is too quiet";
    }
    const char* reveals[] = {"pack_1normal", "pack_2rare", "pack_3sr",
                             "pack_4ss",     "pack_5sss",  "pack_6secret"};
    // Each length must be strictly greater than the last. Sample counts stand for durations
    // because effects are mono at one rate, and an unreadable clip counts 0 samples and fails.
    size_t before = 0;
    for (const char* n : reveals) {
        const size_t len = readWav(clip("SE", n)).samples.size();
        EXPECT_GT(len, before) << n << " is not longer than the rarity below it";
        before = len;
    }
}

}  // namespace
}  // namespace velandra::bakertest
