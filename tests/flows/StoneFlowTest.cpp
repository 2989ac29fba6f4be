// The stone screen played from the main menu by scripts, checked from the screen's fields in
// the dumps: the countdown and fevers, offline fevers and the house picture, the native video
// and the short countdowns it earns, and the way home.
#include "FlowKit.h"
#include "services/AdStandIn.h"

namespace velandra::shelltest {
namespace {

class StoneFlow : public Flow {
protected:
    void TearDown() override {
        Flow::TearDown();
        setAdFill(AdFill::ok);
    }
    // The fields that tell where the screen is in its cycle.
    static Json cycle(const Json& dump) {
        const Json& f = dump["fields"];
        Json out;
        for (const char* k : {"next_fever_ctt", "next_fever_time", "fever_now_ctt", "fever_now_max",
                              "fever_bonus", "time_out_ctt"})
            out[k] = f[k];
        return out;
    }
    static Json cycleOf(int ctt, int time, int fever, int feverMax, int bonus, int timeouts) {
        return {{"next_fever_ctt", ctt},     {"next_fever_time", time}, {"fever_now_ctt", fever},
                {"fever_now_max", feverMax}, {"fever_bonus", bonus},    {"time_out_ctt", timeouts}};
    }
};

TEST_F(StoneFlow, TheFirstFeverComesAfter900FramesAndDropsAStoneOnEachOfIts20) {
    options_.ads = AdFill::never;
    const std::vector<Json> d = play("stone_fevers");
    ASSERT_EQ(d.size(), 6u);
    EXPECT_EQ(d[0]["screen"], "IMAGELITE");
    EXPECT_EQ(d[0]["scene"], "ccStone");
    EXPECT_EQ(d[0]["before"], "MAINMENU");
    const Json expected[] = {
        cycleOf(0, 900, 0, 30, 0, 0), cycleOf(899, 900, 0, 30, 0, 0), cycleOf(0, 900, 20, 20, 4, 1),
        cycleOf(0, 900, 0, 20, 4, 1), cycleOf(1, 900, 0, 20, 4, 1),
    };
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(cycle(d[i]), expected[i]) << "dump " << i;
    // A stone every 90 frames of the countdown, then one on every frame of the fever.
    EXPECT_EQ(d[1]["fields"]["stones"], 9);
    EXPECT_EQ(d[2]["fields"]["stones"], 10);
    EXPECT_EQ(d[3]["fields"]["stones"], 30);
    EXPECT_EQ(d[4]["fields"]["stones"], 30);
    EXPECT_EQ(d[3]["money"], d[0]["money"]) << "untouched stones pay nothing";
    EXPECT_TRUE(d[1]["fields"]["house_ad"]) << "no video came: the house picture";

    EXPECT_EQ(d[5]["screen"], "MAINMENU");
    EXPECT_EQ(d[5]["before"], "IMAGELITE");
}

TEST_F(StoneFlow, OfflineEachFeverLastsOneFrameAndTheHousePictureShowsAndStays) {
    const std::vector<Json> d = play("stone_offline");
    ASSERT_EQ(d.size(), 7u);
    EXPECT_FALSE(d[0]["fields"]["house_ad"]) << "not before 180 frames have passed";
    EXPECT_EQ(d[0]["fields"]["first_timeout_c"], 0);
    EXPECT_TRUE(d[1]["fields"]["house_ad"]);
    EXPECT_EQ(d[1]["fields"]["first_timeout_c"], -1);

    EXPECT_EQ(cycle(d[2]), cycleOf(0, 900, 1, 1, 0, 1));
    EXPECT_EQ(cycle(d[3]), cycleOf(0, 900, 0, 1, 0, 1));
    EXPECT_EQ(cycle(d[4]), cycleOf(0, 900, 1, 1, 0, 2)) << "the bonus does not grow offline";
    // Exactly one extra stone per countdown.
    EXPECT_EQ(d[2]["fields"]["stones"], 10);
    EXPECT_EQ(d[3]["fields"]["stones"], 11);
    EXPECT_EQ(d[4]["fields"]["stones"], 21);

    // Online again: the third fever is a full one and asks for a video, which then plays.
    EXPECT_EQ(cycle(d[5]), cycleOf(0, 900, 20, 20, 4, 0));
    EXPECT_TRUE(d[5]["fields"]["native_wait"]);
    EXPECT_TRUE(d[6]["fields"]["native_playing"]);
    EXPECT_FALSE(d[6]["fields"]["native_wait"]);
    for (size_t i = 1; i < d.size(); ++i)
        EXPECT_TRUE(d[i]["fields"]["house_ad"]) << "dump " << i;
}

TEST_F(StoneFlow, AVideoWatchedToItsEndShortensTheCountdownsUntilItIsLoadedAgain) {
    const std::vector<Json> d = play("stone_native");
    ASSERT_EQ(d.size(), 5u);
    const Json& playing = d[0]["fields"];
    EXPECT_TRUE(playing["native_playing"]);
    EXPECT_FALSE(playing["native_wait"]);
    EXPECT_EQ(playing["first_timeout_c"], -1) << "a video got ready: no house picture";

    // The clip ended before the first fever: 300 frames to the next one.
    const int endedFor = d[1]["fields"]["movend_ctt"];
    const int clipFrames = int(AdStandIn::NATIVE_VIDEO_SECONDS * 60);
    EXPECT_GT(endedFor, 0);
    EXPECT_LE(endedFor, 900 - clipFrames);
    EXPECT_TRUE(d[1]["fields"]["native_mov_end"]);
    EXPECT_EQ(cycle(d[1]), cycleOf(0, 300, 20, 20, 4, 1));

    // 300 more non-fever frames since its end: loaded again, and 900 frames to the next fever.
    EXPECT_EQ(cycle(d[2]), cycleOf(0, 900, 24, 24, 8, 0));
    EXPECT_TRUE(d[2]["fields"]["native_wait"]);
    EXPECT_FALSE(d[2]["fields"]["native_mov_end"]);
    EXPECT_EQ(d[2]["fields"]["movend_ctt"], 0);

    EXPECT_TRUE(d[3]["fields"]["native_playing"]);
    EXPECT_EQ(cycle(d[4]), cycleOf(0, 300, 28, 28, 12, 1));
    for (const Json& dump : d)
        EXPECT_FALSE(dump["fields"]["house_ad"]);
}

}  // namespace
}  // namespace velandra::shelltest
