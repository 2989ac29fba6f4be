// Save slots and stamps: first run, write-through and flush, stamp text format, bad stamps.
#include <regex>

#include "StateFixture.h"

namespace velandra::testing {
namespace {

// A stamp's text is a 64-bit number with the ticks in the low 62 bits and the kind in the top two.
// This is the bit for UTC, 4611686018427387904 in decimal.
constexpr int64_t kKindUtc = int64_t(1) << 62;

// These tests call libSave::dataInit directly instead of gmDat::init(), so slots start at 0
// without the game's defaults, and the two arguments set how many slots and stamps exist.
class LibSaveTest : public StateTest {};

TEST_F(LibSaveTest, FirstRunCreatesMarkerAndIdThenSecondStartKeepsThem) {
    // Returns 1 when the marker is absent and 0 when it is found, which tells the caller whether
    // to fill in its defaults.
    ASSERT_EQ(libSave::dataInit(2048, 4), 1);
    EXPECT_EQ(libSave::otherd_max, 2048);
    EXPECT_EQ(libSave::time_dat_max, 4);
    for (int i = 0; i < 2048; ++i)
        ASSERT_EQ(libSave::otherdGet(i), 0) << i;
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(libSave::timeSpanGet(t), 0) << "stamp " << t << " should be the start time";
    EXPECT_EQ(store_.getInt("data_init"), 1);
    EXPECT_EQ(store_.flushes, 0) << "the caller flushes once, after its defaults";
    const std::string id = libSave::getMyID();
    // The form is that of a random UUID: the fixed 4 is the version and the digit from 8 to b
    // carries the variant.
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;

    clock_.advance(5 * kTicksPerSecond);
    EXPECT_EQ(libSave::dataInit(2048, 4), 0);
    EXPECT_EQ(libSave::getMyID(), id);
    EXPECT_EQ(store_.flushes, 0);
}

TEST_F(LibSaveTest, InstallIdsDiffer) {
    const std::string a = libSave::newInstallId(), b = libSave::newInstallId();
    EXPECT_EQ(a.size(), 36u);
    EXPECT_NE(a, b);
}

TEST_F(LibSaveTest, AnInstallWithMarkerButNoIdKeepsNoId) {
    // The marker alone decides whether this is a first run, so a missing id is left empty and not
    // made up later.
    store_.setInt("data_init", 1);
    EXPECT_EQ(libSave::dataInit(2048, 4), 0);
    EXPECT_EQ(libSave::getMyID(), "");
}

TEST_F(LibSaveTest, SlotWritesGoThroughAtOnceAndOutOfRangeIndexesAreInert) {
    libSave::dataInit(2048, 4);
    libSave::otherdSet(499, 3001);
    EXPECT_EQ(libSave::otherdGet(499), 3001);
    EXPECT_EQ(store_.getInt("other_data499"), 3001);
    // Counting the keys beforehand shows that a write to a bad index does not create a stray entry
    // in the store either.
    const size_t keys = store_.values().size();
    for (int bad : {-1, 2048, 1 << 30}) {
        libSave::otherdSet(bad, 7);
        EXPECT_EQ(libSave::otherdGet(bad), 0);
    }
    EXPECT_EQ(store_.values().size(), keys);
    EXPECT_EQ(libSave::timeSpanGet(-1), 0);
    EXPECT_EQ(libSave::timeSpanGet(4), 0);
    libSave::timeReset(4);
    libSave::timeSave(4);
    EXPECT_FALSE(store_.hasKey("time_data4"));
}

TEST_F(LibSaveTest, SlotSurvivesRestartOnlyAfterFlush) {
    PrefMap disk;
    {
        DiskStore fs(disk);
        libSave::setStore(&fs);
        libSave::dataInit(2048, 4);
        libSave::simpleDataSave();  // as the first start does, once its defaults are in
        // Never flushed, so this value is lost together with the store object at the end of the
        // block.
        libSave::otherdSet(499, 3001);
    }
    {
        DiskStore fs(disk);
        libSave::setStore(&fs);
        EXPECT_EQ(libSave::dataInit(2048, 4), 0);
        EXPECT_EQ(libSave::otherdGet(499), 0) << "no flush: the write stayed in memory";
        libSave::otherdSet(499, 3001);
        libSave::simpleDataSave();
    }
    DiskStore fs(disk);
    libSave::setStore(&fs);
    libSave::dataInit(2048, 4);
    EXPECT_EQ(libSave::otherdGet(499), 3001);
    // The local store and disk are about to be destroyed, so libSave is pointed back at the
    // fixture's store first.
    libSave::setStore(&store_);
}

TEST_F(LibSaveTest, TimeResetWithoutTimeSaveLeavesTheStoredStampInForce) {
    libSave::dataInit(2048, 4);
    libSave::timeSave(0);
    clock_.advance(3600 * kTicksPerSecond);
    libSave::timeReset(0);
    EXPECT_EQ(libSave::timeSpanGet(0), 0);
    // Flushes the store but does not write the stamps held in memory, so the reload below finds
    // the one from timeSave and the full hour counts again.
    libSave::simpleDataSave();
    libSave::dataInit(2048, 4);  // restart from the same store
    EXPECT_EQ(libSave::timeSpanGet(0), 3600 * kTicksPerSecond);
}

TEST_F(LibSaveTest, StampTextIsTicksPlusKindBitsAndReadsBack) {
    // The samples are the first instant, a present-day one and the last tick of the year 9999, the
    // two ends of what a stamp can hold.
    for (UtcTicks t : {UtcTicks(0), kStartTicks, UtcTicks(3'155'378'975'999'999'999)}) {
        const std::string text = libSave::timeToText(t);
        EXPECT_EQ(text, std::to_string(t + kKindUtc));
        UtcTicks back = -1;
        ASSERT_TRUE(libSave::timeFromText(text, back)) << text;
        EXPECT_EQ(back, t);
    }
    libSave::dataInit(2048, 4);
    // 42 ticks are far less than a second, so the stored text must keep single ticks. Only stamp 2
    // is reset, and stamp 0 still carries the start time.
    clock_.advance(42);
    libSave::timeReset(2);
    libSave::dataSave();
    EXPECT_EQ(store_.getString("time_data2"), std::to_string(kStartTicks + 42 + kKindUtc));
    EXPECT_EQ(store_.getString("time_data0"), std::to_string(kStartTicks + kKindUtc));
}

TEST_F(LibSaveTest, StoredStampsLoadAndBadOnesReadAsNow) {
    struct Case {
        const char* text;
        bool valid;
        UtcTicks ticks;
    };
    const UtcTicks hourAgo = kStartTicks - 3600 * kTicksPerSecond;
    // Top bits 00 and 01 are accepted, while -1 has 11 and the lowest 64-bit number has 10, and
    // both are refused. The entry past the year 9999 is just one tick beyond the last valid stamp.
    // Spaces, a plus sign and hex are refused too, so the text must be plain decimal.
    const Case cases[] = {
        {"", false, 0},
        {"abc", false, 0},
        {" 4611686018427387904", false, 0},
        {"4611686018427387904 ", false, 0},
        {"+4611686018427387904", false, 0},
        {"0x10", false, 0},
        {"99999999999999999999", false, 0},  // beyond 64 bits
        {"-1", false, 0},                    // local-time kind
        {"-9223372036854775808", false, 0},  // kind 2
        {"7767064994427387904", false, 0},   // UTC kind, but past the year 9999
        {"4611686018427387904", true, 0},    // the first instant
        {"1000", true, 1000},                // unspecified kind reads as UTC
    };
    for (const Case& c : cases) {
        UtcTicks t = -1;
        EXPECT_EQ(libSave::timeFromText(c.text, t), c.valid) << '"' << c.text << '"';
        if (c.valid) {
            EXPECT_EQ(t, c.ticks) << c.text;
        }
    }
    store_.setString("time_data0", std::to_string(hourAgo + kKindUtc));
    store_.setString("time_data1", "garbage");
    store_.setInt("time_data2", 5);  // the wrong type reads as missing
    libSave::dataInit(2048, 4);
    EXPECT_EQ(libSave::timeSpanGet(0), 3600 * kTicksPerSecond);
    EXPECT_EQ(libSave::timeSpanGet(1), 0);
    EXPECT_EQ(libSave::timeSpanGet(2), 0);
    EXPECT_EQ(libSave::timeSpanGet(3), 0);
}

TEST_F(LibSaveTest, ClockGoingBackGivesNegativeSpanAndSecondsAreTheComponent) {
    libSave::dataInit(2048, 4);
    // 125 s is 2 minutes 5 seconds, and timeSpanSeconds gives just the 5, not the total.
    clock_.advance(125 * kTicksPerSecond + 5);
    EXPECT_EQ(libSave::timeSpanSeconds(0), 5);
    clock_.set(kStartTicks - 10 * kTicksPerSecond);
    EXPECT_EQ(libSave::timeSpanGet(0), -10 * kTicksPerSecond);
    EXPECT_EQ(libSave::timeSpanSeconds(0), -10);
}

TEST_F(LibSaveTest, DataSaveWritesEverythingAndDataDeleteErasesEverything) {
    libSave::dataInit(2048, 4);
    // This also removes the marker and the id. The count after dataSave is exactly 2048 slots plus
    // 4 stamps, so it writes neither of those back.
    store_.deleteAll();
    libSave::dataSave();
    EXPECT_EQ(store_.values().size(), 2048u + 4u);
    EXPECT_EQ(store_.flushes, 1);
    libSave::dataDelete();
    EXPECT_TRUE(store_.values().empty());
}

}  // namespace
}  // namespace velandra::testing
