// The window's bench sequence, stepped here on a headless game: a script plays as the driver
// plays it, the bot's taps land, and what needs the driver's virtual clock is refused up front.
#include <filesystem>
#include <fstream>

#include "FlowKit.h"
#include "shell/BenchSequence.h"
#include "state/gmDat.h"

namespace velandra::shelltest {
namespace {

class BenchSteps : public Flow {
protected:
    // Steps seq before each of up to maxFrames frames, as the window's loop does; the frames
    // run until it was over.
    int step(BenchSequence& seq, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (!seq.beforeFrame(driver_->game(), driver_->input())) return i;
            frames(1);
        }
        return maxFrames;
    }
    std::string file(const std::string& text) {
        const auto path = dir_.path() / "seq.txt";
        std::ofstream(path) << text;
        return path.string();
    }
    TempDir dir_;
};

TEST_F(BenchSteps, AFlowScriptStepsToTheSameDumpsAsTheDriverGives) {
    const std::vector<Json> driven = play("first_purchase");
    ASSERT_EQ(driven.size(), 8u);

    driver_.reset();
    store_.deleteAll();  // a first start again
    boot();
    std::ostringstream dumps;
    BenchSequence seq(dumps);
    std::string why;
    ASSERT_TRUE(seq.loadScript(VELANDRA_TEST_DATA "/flows/first_purchase.txt", why)) << why;
    EXPECT_LT(step(seq, 5000), 5000) << "the script ends";
    EXPECT_FALSE(seq.failed());
    std::vector<Json> stepped;
    std::istringstream in(dumps.str());
    for (std::string l; std::getline(in, l);)
        stepped.push_back(Json::parse(l));
    EXPECT_EQ(stepped, driven) << "frame for frame, tap for tap";
}

// Drags step as the driver plays them: the achievements list flung to its end and back.
TEST_F(BenchSteps, ADragScriptStepsToTheSameDumpsAsTheDriverGives) {
    auto firstPackOpen = [] { gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK, 1); };
    boot();
    firstPackOpen();
    const std::vector<Json> driven = play("achieve_scroll");
    ASSERT_EQ(driven.size(), 4u);

    driver_.reset();
    store_.deleteAll();
    boot();
    firstPackOpen();
    std::ostringstream dumps;
    BenchSequence seq(dumps);
    std::string why;
    ASSERT_TRUE(seq.loadScript(VELANDRA_TEST_DATA "/flows/achieve_scroll.txt", why)) << why;
    EXPECT_LT(step(seq, 5000), 5000) << "the script ends";
    EXPECT_FALSE(seq.failed());
    std::vector<Json> stepped;
    std::istringstream in(dumps.str());
    for (std::string l; std::getline(in, l);)
        stepped.push_back(Json::parse(l));
    EXPECT_EQ(stepped, driven);
}

TEST_F(BenchSteps, TheBotPlaysThroughTheSequence) {
    boot();
    BenchSequence seq(out_);
    seq.useBot(3);
    ASSERT_TRUE(seq.active());
    EXPECT_EQ(step(seq, 1500), 1500) << "the bot plays on";
    EXPECT_FALSE(seq.failed());
    EXPECT_GT(gmDat::otherdGet(gmDat::OTHERD_GET_PACK), 0) << "it bought packs";
}

TEST_F(BenchSteps, CommandsTheWindowCannotRunAreRefusedBeforeTheRun) {
    struct Case {
        const char* script;
        const char* why;
    };
    const Case cases[] = {
        {"until MAINMENU\nclock +3600\n", "line 2: \"clock\" does not run in the window"},
        {"shot x.png\n", "line 1: \"shot\""},
        {"pause\n", "line 1: \"pause\""},
        {"# fine\nframes -4\n", "line 2: \"frames\""},
        {"until NOWHERE\n", "line 1: \"until\""},
        {"tap 3\n", "line 1: \"tap\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        BenchSequence seq(out_);
        std::string why;
        EXPECT_FALSE(seq.loadScript(file(c.script), why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    BenchSequence missing(out_);
    std::string why;
    EXPECT_FALSE(missing.loadScript((dir_.path() / "none.txt").string(), why));
    EXPECT_NE(why.find("cannot read the script"), std::string::npos) << why;
}

TEST_F(BenchSteps, AScreenNotReachedOrAButtonNotThereFailsTheRun) {
    boot();
    for (const char* script : {"until GET_RESULT 100\n", "until MAINMENU\ntap @btn_nowhere\n"}) {
        SCOPED_TRACE(script);
        BenchSequence seq(out_);
        std::string why;
        ASSERT_TRUE(seq.loadScript(file(script), why)) << why;
        EXPECT_LT(step(seq, 1000), 1000);
        EXPECT_TRUE(seq.failed());
    }
}

}  // namespace
}  // namespace velandra::shelltest
