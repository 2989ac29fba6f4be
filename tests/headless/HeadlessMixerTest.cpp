// The headless mixer: clip lengths from WAV headers, the clip table, and channels that stay busy
// for their clip's length as virtual time advances.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/HeadlessMixer.h"

namespace velandra {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Writes the low byte first, the order WAV fields use. The casts keep 8 bits each, so anything
// above 16 bits is dropped: 8000 (0x1F40) goes out as 40 1F.
void put16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// Copies exactly four characters and no terminator, so a shorter tag would be read past its end;
// "fmt " needs its trailing space.
void putTag(Bytes& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

// The defaults make one second of sound: 8000 frames of 2 bytes, 16000 sample bytes behind a
// 44-byte header. A test names just the fields it is about, in declaration order, as designated
// initializers require.
struct Wav {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    uint32_t frames = 8000;
    bool extraChunkFirst = false;  // an odd-sized chunk before "fmt "
    bool dataBeforeFmt = false;
    uint32_t claimedDataSize = 0;  // 0: the true size
    size_t truncateTo = 0;         // 0: whole file

    Bytes bytes() const {
        Bytes fmt, data, b;
        putTag(fmt, "fmt ");
        put32(fmt, 16);
        put16(fmt, format);
        put16(fmt, channels);
        put32(fmt, rate);
        // Bytes in one frame across the channels: stereo at 16 bits gives 2 * 16 / 8 = 4. The
        // division is whole, so bits has to be a multiple of 8.
        const uint32_t align = channels * bits / 8;
        put32(fmt, rate * align);
        put16(fmt, align);
        put16(fmt, bits);
        const uint32_t size = frames * align;
        putTag(data, "data");
        // A claimed size changes this field alone. The samples appended next keep their true size,
        // which is how the header and the file come to disagree.
        put32(data, claimedDataSize ? claimedDataSize : size);
        data.resize(data.size() + size);
        putTag(b, "RIFF");
        put32(b, 0);  // readers ignore the RIFF size; writers that stream leave it open too
        putTag(b, "WAVE");
        // RIFF pads odd chunks to an even length without counting the pad in the size. A reader
        // that skips 3 bytes instead of 4 lands on the pad byte and misses the "fmt " tag after
        // it.
        if (extraChunkFirst) {
            putTag(b, "LIST");
            put32(b, 3);
            b.insert(b.end(), {'a', 'b', 'c', 0});  // 3 bytes and the pad byte
        }
        // Each chunk already carries its own tag and size, so swapping the finished buffers is
        // enough to reverse their order.
        if (dataBeforeFmt) std::swap(fmt, data);
        b.insert(b.end(), fmt.begin(), fmt.end());
        b.insert(b.end(), data.begin(), data.end());
        // The cut comes last and counts from the start of the file, header included: 44 + 8000
        // keeps 8000 of the 16000 sample bytes, half a second.
        if (truncateTo) b.resize(truncateTo);
        return b;
    }
};

// A folder that lives as long as the object. Its name joins the object's address and the running
// test's name, so it can be built only inside a test: outside one, current_test_info() is null.
class TempDir {
public:
    TempDir() {
        path_ = fs::temp_directory_path() /
                ("velandra_mixer_" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An address can come up again in a later run, so leftovers under the same name are
        // cleared before the folder is used.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload reports a failure instead of throwing; an exception leaving a
        // destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string write(const std::string& rel, const Bytes& b) const {
        const fs::path p = path_ / rel;
        fs::create_directories(p.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before the caller gets the path.
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        return p.string();
    }
    std::string str() const { return path_.string(); }

private:
    fs::path path_;
};

TEST(WavLength, ReadsUsableHeadersAndRefusesTheRest) {
    struct Case {
        const char* what;
        Wav wav;
        bool ok;
        float seconds;
    };
    // Seconds are frames over rate: 11025 / 22050 = 0.5 and 2000 / 8000 = 0.25. The 0 in the
    // refused rows is not compared with anything.
    const Case cases[] = {
        {"mono PCM", Wav{}, true, 1.0f},
        {"stereo PCM", Wav{.channels = 2, .rate = 22050, .frames = 11025}, true, 0.5f},
        {"float", Wav{.format = 3, .bits = 32, .frames = 2000}, true, 0.25f},
        {"extensible", Wav{.format = 0xFFFE}, true, 1.0f},
        {"odd chunk before fmt", Wav{.extraChunkFirst = true}, true, 1.0f},
        // Streamed files leave the size open; the file's end bounds the samples.
        {"open data size", Wav{.claimedDataSize = 0xFFFFFFFF}, true, 1.0f},
        {"truncated samples", Wav{.truncateTo = 44 + 8000}, true, 0.5f},  // half on disk
        {"compressed", Wav{.format = 2}, false, 0},
        {"zero rate", Wav{.rate = 0}, false, 0},
        {"data before fmt", Wav{.dataBeforeFmt = true}, false, 0},
        {"cut inside the header", Wav{.truncateTo = 20}, false, 0},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.write("clip.wav", c.wav.bytes());
        // No clip has a negative length, so -1 still being there afterwards shows that nothing was
        // stored.
        float seconds = -1;
        EXPECT_EQ(readWavLength(path, seconds), c.ok);
        EXPECT_FLOAT_EQ(seconds, c.ok ? c.seconds : -1) << "a refused file leaves it untouched";
    }
    float seconds = -1;
    EXPECT_FALSE(readWavLength(dir.str() + "/missing.wav", seconds));
    EXPECT_FALSE(readWavLength(dir.write("text.wav", Bytes{'h', 'e', 'l', 'l', 'o'}), seconds));
}

TEST(HeadlessMixer, LoadsAFolderFromFilesAndTheTable) {
    TempDir dir;
    Wav half;
    half.frames = 4000;
    dir.write("Audio/SE/m_oky.wav", half.bytes());
    // A bare RIFF tag has no header to take a length from. Neither this file nor notes.txt may
    // show up among the two clips expected below.
    dir.write("Audio/SE/broken.wav", Bytes{'R', 'I', 'F', 'F'});
    dir.write("Audio/SE/notes.txt", Bytes{'x'});
    dir.write("Audio/BGM/bgm_menu.wav", Wav{}.bytes());
    HeadlessMixer m(dir.str());
    m.addClip("Audio/SE", "m_oky", 9);    // the file's header wins
    m.addClip("Audio/SE", "a_table", 2);  // no file: the table's length
    const auto se = m.loadFolder("Audio/SE");
    // Two sources, one list: m_oky is both a file and a table entry yet appears once, and a_table
    // comes first by name although it was added last.
    ASSERT_EQ(se.size(), 2u);
    EXPECT_EQ(se[0].name, "a_table");
    EXPECT_EQ(se[1].name, "m_oky");
    EXPECT_FLOAT_EQ(m.clipLength(se[0].id), 2);
    EXPECT_FLOAT_EQ(m.clipLength(se[1].id), 0.5f);
    EXPECT_EQ(m.loadFolder("Audio/SE")[1].id, se[1].id) << "ids stay stable across loads";
    ASSERT_EQ(m.loadFolder("Audio/BGM").size(), 1u);
    EXPECT_TRUE(m.loadFolder("Audio/None").empty());
    EXPECT_FLOAT_EQ(m.clipLength(kNoClip), 0);
}

TEST(HeadlessMixer, OneShotsEndWithTheirClipLoopsDoNot) {
    HeadlessMixer m;
    m.addClip("Audio/SE", "blip", 0.5f);
    m.addClip("Audio/BGM", "tune", 0.5f);
    const ClipId blip = m.loadFolder("Audio/SE")[0].id;
    const ClipId tune = m.loadFolder("Audio/BGM")[0].id;
    const int a = m.addChannel(), b = m.addChannel();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    m.play(a, blip, false);
    m.play(b, tune, true);
    // Two steps of 0.25 add up to exactly 0.5 in binary floating point, so the second check pins
    // the boundary: a one-shot is over once its full length has passed, not later.
    m.advance(0.25f);
    EXPECT_TRUE(m.isPlaying(a));
    m.advance(0.25f);
    EXPECT_FALSE(m.isPlaying(a));
    EXPECT_EQ(m.channelClip(a), blip) << "the last clip is kept for dumps";
    m.advance(10);
    EXPECT_TRUE(m.isPlaying(b));
    m.play(a, blip, false);  // a replay starts from the beginning
    m.advance(0.25f);
    // Half a second passes in total since the first of these two plays. Had the second one not
    // reset the position, the clip would be finished at the check below.
    m.play(a, blip, false);
    m.advance(0.25f);
    EXPECT_TRUE(m.isPlaying(a));
    m.stop(b);
    EXPECT_FALSE(m.isPlaying(b));
}

TEST(HeadlessMixer, VolumesClampAndUnknownChannelsAreIgnored) {
    HeadlessMixer m;
    const int ch = m.addChannel();
    EXPECT_FLOAT_EQ(m.volume(ch), 1);
    // NaN needs its own row: comparisons with it are false, so a plain min/max clamp could let it
    // through instead of giving 0.
    const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {2, 1}, {-1, 0}, {std::nanf(""), 0}};
    for (auto [in, want] : cases) {
        m.setVolume(ch, in);
        EXPECT_FLOAT_EQ(m.volume(ch), want) << in;
    }
    m.addClip("Audio/SE", "blip", 1);
    const ClipId blip = m.loadFolder("Audio/SE")[0].id;
    // Channel 0 is the only one here, so 5 and -1 fall outside on either side. Such calls must
    // change nothing, and an unknown channel reads as idle with volume 0.
    m.play(5, blip, false);
    m.setVolume(-1, 0.5f);
    m.play(ch, kNoClip, false);
    EXPECT_FALSE(m.isPlaying(5));
    EXPECT_FALSE(m.isPlaying(ch));
    EXPECT_FLOAT_EQ(m.volume(5), 0);
}

}  // namespace
}  // namespace velandra
