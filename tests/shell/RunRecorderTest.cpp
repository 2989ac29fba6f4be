// Runs recorded as the window records them and replayed headless: the replay ends in the same
// state and slots, the recording reads as what happened, a replay that parts from the run says
// at which frame, and a damaged recording gives one error with its line.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "../services/ServiceFakes.h"
#include "RecordKit.h"
#include "cards/cardInfo.h"
#include "state/gmDat.h"
#include "state/libSave.h"

namespace velandra::recordtest {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Records game runs through DeskRun, plays the written files back with replay() and compares exit
// status, output and error text. The fixture keeps one temporary folder for a whole test, so a
// later DeskRun starts from what an earlier one saved under "window", while the recordings lie
// beside that folder. A run is finished and its block left before its file is read, because
// finish() completes the recording. The text helpers then look up lines, or change one and write
// the file again to see what the replay reports.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
// Replaces the whole file. The stream is a temporary that closes at the end of the statement, so a
// replay can open the file straight afterwards, and binary mode keeps each newline one byte.
void writeText(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}
// Entry i is line i + 1 of the file. A newline at the very end adds no empty entry.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}
// The JSON of the last "expect state" line: the window run's final state.
Json finalState(const std::string& text) {
    // Stays null when no such line exists. Later matches overwrite earlier ones, so the periodic
    // checks of a run with checkEvery are dropped in favour of the last; 13 is the length of
    // "expect state " with its space.
    Json j;
    for (const std::string& l : linesOf(text))
        if (l.rfind("expect state ", 0) == 0) j = Json::parse(l.substr(13));
    return j;
}

// Gives each test a fixed seed and language and a data folder that its runs share, so that what is
// recorded depends on the test's own input and on the saves made before it.
class RecordedRun : public ::testing::Test {
protected:
    void SetUp() override {
        options_.lang = "en";
        options_.seed = 7;
        options_.dataDir = (dir_.path() / "window").string();
    }
    std::string file(const char* name) const { return (dir_.path() / name).string(); }

    // A new player's first minutes, recorded: to the menu, the glass filled and banked.
    void recordFirstMinutes(const std::string& rec, int checkEvery = 0) {
        DeskRun run(options_, rec, checkEvery);
        run.until("MAINMENU");
        // 900 frames are 15 seconds at 60 frames per second, time for the glass to gather
        // something before the click banks it.
        run.frames(900);
        run.click("btn_storm_grass");
        run.frames(240);
        run.finish();
        // Read after finish(), so that a failure while writing the closing lines is caught too.
        EXPECT_EQ(run.error(), "");
    }

    testing::TempDir dir_;
    GameOptions options_;
};

TEST_F(RecordedRun, APurchaseReplaysToTheSameMoneyCardsAndRecords) {
    const std::string first = file("first.txt"), second = file("second.txt");
    recordFirstMinutes(first);
    {
        // Started again from what the first run saved, an hour later in real time.
        DeskRun run(options_, second);
        run.until("MAINMENU");
        // The hour passes while recorder and game are paused and no frame runs, so the replay can
        // learn of it only from the recording.
        run.away(3600);
        run.frames(30);
        // The purchase button leads to the new-pack screen first, as a pack is ready to unlock at
        // this point; its OK button then opens the pack selection.
        run.click("btn_cardbuy");
        run.until("GET_NEWPACK");
        run.click("btn_ok");
        run.until("GET_PACKSELE");
        run.frames(30);
        run.click("btn_pack1");
        // The way from the pack to the result gets 2000 frames instead of the usual 600; until()
        // returns as soon as the screen is there.
        run.until("GET_RESULT", 2000);
        run.frames(60);
        run.click("btn_ok");
        run.until("GET_PACKSELE");
        run.back();
        run.until("MAINMENU");
        run.finish();
    }
    const std::string text = readText(second);
    EXPECT_NE(text.find("# save second.txt.save\n"), std::string::npos);
    const Json end = finalState(text);
    ASSERT_TRUE(end.contains("purchase")) << "the run bought a pack";
    EXPECT_EQ(end["purchase"]["card_num"].size(), 3u);

    // Both recordings are replayed after both runs are over. By then the window folder holds the
    // later save, so the first replay cannot match by reading it and has to start from its own
    // recording.
    for (const std::string& rec : {first, second}) {
        SCOPED_TRACE(rec);
        const Replayed r = replay(rec);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("the same state and slots as the recorded run"), std::string::npos)
            << r.out;
    }
    EXPECT_NE(readText(first).find("# save none\n"), std::string::npos) << "a first start";
}

TEST_F(RecordedRun, AHighLowGameReplaysToTheSameMoneyAndRecords) {
    {
        // A save on which the mini-games are open: the packs up to P7 unlocked.
        std::ostringstream sink;
        // Uses the same data folder as the DeskRun below, which is how the unlocked packs reach
        // the recorded run.
        HeadlessDriver driver(options_, sink, sink);
        ASSERT_TRUE(driver.start());
        driver.frames(5);
        for (int p = 0; p <= int(cardInfo::GCPACK::P7); ++p)
            gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + p, 1);
        // The slots changed above live in memory, so they must be written out before this driver
        // goes.
        ASSERT_TRUE(gmDat::dataSave());
    }
    const std::string rec = file("highlow.txt");
    int moneyBefore = 0;
    {
        DeskRun run(options_, rec);
        run.until("MAINMENU");
        // Taken before the stake is placed, as the reference for the check on the final money.
        moneyBefore = gmDat::moneyGet();
        run.click("btn_minig_menu");
        run.until("MNG_MENU");
        run.frames(30);
        run.click("btn_highlow");
        run.until("MNG_HIGHLOW");
        run.frames(60);
        run.click("btn_p1_coin1");
        run.frames(120);
        run.click("btn_p2_high");
        run.frames(200);
        // Won: take the winnings; lost: back to the menu.
        const Object* ok = run.game().engine().world().find("btn_p3_ok");
        // The button may exist in the scene while hidden, so finding it is not enough: it counts
        // as a win when it is also active.
        if (ok && ok->activeInHierarchy()) {
            run.click("btn_p3_ok");
            run.frames(90);
            run.click("btn_p5_end");
        } else {
            run.click("btn_p4_menu");
        }
        run.until("MNG_MENU");
        run.finish();
        EXPECT_EQ(run.error(), "");
    }
    const Json end = finalState(readText(rec));
    // The test does not assume which way the guess went. A win and a loss both move the money, so
    // a difference shows that the game was really played.
    EXPECT_NE(end["money"].get<int>(), moneyBefore) << "the stake went, or the winnings came";
    const Replayed r = replay(rec);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("the same state and slots as the recorded run"), std::string::npos)
        << r.out;
}

TEST_F(RecordedRun, TheRecordingReadsAsWhatHappenedAndKeepsNoInstallId) {
    const std::string rec = file("rec.txt");
    // With an earlier save in the folder the second recording gets a .save file beside it, which
    // the search for the id needs.
    recordFirstMinutes(file("before.txt"));  // a save to start from
    std::string id;
    {
        DeskRun run(options_, rec);
        id = libSave::getMyID();
        run.until("MAINMENU");
        run.drag({320, 400}, {400, 420}, 3);
        run.back();
        run.frames(10);
        run.away(30);
        run.frames(10);
        // No frame runs during the stall. The recorder meets the jump when it looks at the clock
        // before the next frame, hence the frames that follow.
        run.stall(3);
        run.frames(2);
        run.finish();
    }
    const std::string text = readText(rec);
    // The events in the order they came, each on its own line.
    const std::vector<std::string> wanted = {
        "window 640 960", "down 320 400", "move",       "up 400 420",   "back",         "pause",
        "clock +30.0",    "resume",       "clock +3.0", "expect state", "expect slots", "quit"};
    size_t from = 0;
    for (const std::string& w : wanted) {
        const size_t at = text.find("\n" + w, from);
        ASSERT_NE(at, std::string::npos) << "no \"" << w << "\" after byte " << from << ":\n"
                                         << text;
        // Moves past the newline just matched but not the one that ends this line, so the next
        // wanted event may stand on the very next line but not on an earlier one.
        from = at + 1;
    }
    // Makes sure a full id was read, since a search for an empty string would match at once and
    // say nothing about the file.
    ASSERT_EQ(id.size(), 36u);
    EXPECT_EQ(text.find(id), std::string::npos);
    EXPECT_EQ(readText(rec + ".save").find(id), std::string::npos);
    const Replayed r = replay(rec);
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(RecordedRun, ATouchScreenRunWithTwoFingersReplaysToTheSameState) {
    const std::string rec = file("rec.txt");
    {
        // State checks every 30 frames compare the replay along the way as well as at the end.
        DeskRun run(options_, rec, 30, true);
        run.until("MAINMENU");
        // The system's finger ids are arbitrary; the recording numbers fingers from 0 and leaves
        // the 0 out. So 9001 becomes finger 0 and 42, pressed while it is held, becomes finger 1.
        run.down({320, 400}, 9001);  // held on the glass
        run.frames(20);
        run.down({120, 820}, 42);  // a second finger on the purchase button, then both lift
        run.frames(2);
        run.up({120, 820}, 42);
        run.up({330, 410}, 9001);
        run.frames(3);
        // Id 42 was finger 1 before. With both fingers lifted it now gets 0, so the number follows
        // what is free and not the system's id.
        run.down({320, 400}, 42);  // the lowest free number again
        run.up({320, 400}, 42);
        run.frames(3);
        run.down({500, 600}, 5);
        run.down({320, 400}, 6);
        run.frames(2);
        run.cancel(6);  // the system took the second finger away
        run.frames(2);
        run.up({500, 600}, 5);
        run.frames(120);
        run.finish();
    }
    const std::string text = readText(rec);
    EXPECT_NE(text.find("\n# input touch\n"), std::string::npos);
    EXPECT_NE(text.find("\ndown 120 820 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nup 330 410\n"), std::string::npos) << text;
    // The up line is the proof, because the first finger already wrote a down line at this same
    // point.
    EXPECT_NE(text.find("\nup 320 400\n"), std::string::npos) << "finger 0 is free again\n" << text;
    EXPECT_NE(text.find("\ncancel 1\n"), std::string::npos) << text;
    const Replayed r = replay(rec);
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(RecordedRun, AReplayThatPartsFromTheRunNamesTheFirstCheckedFrameThatDiffers) {
    const std::string rec = file("rec.txt");
    recordFirstMinutes(rec, 60);
    // Without the bank tap the replay goes another way from the frame that took it.
    std::vector<std::string> lines = linesOf(readText(rec));
    uint64_t frame = 0, tapFrame = 0;
    std::string cut;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Adds up the frames run before the current line, so an event takes effect in the frame
        // after that sum.
        if (lines[i].rfind("frames ", 0) == 0) frame += std::stoull(lines[i].substr(7));
        if (lines[i].rfind("down ", 0) == 0 && !tapFrame) {
            tapFrame = frame + 1;
            // Replaced by a remark instead of removed, so the lines after it keep their numbers.
            lines[i] = "# the tap, cut";
        }
        cut += lines[i] + "\n";
    }
    ASSERT_GT(tapFrame, 0u);
    writeText(rec, cut);
    // Rounds up to the next multiple of 60, the first check that can see the missing tap: 961
    // gives 1020 / 60 = 17 and so frame 1020, while 960 stays 960.
    const uint64_t firstCheck = (tapFrame + 59) / 60 * 60;
    const Replayed r = replay(rec);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(rec + ":"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("the state differs at frame " + std::to_string(firstCheck) + ": "),
              std::string::npos)
        << r.err;
}

TEST_F(RecordedRun, ADamagedRecordingGivesOneErrorWithItsLine) {
    const std::string rec = file("rec.txt");
    recordFirstMinutes(file("before.txt"));
    {
        DeskRun run(options_, rec);
        run.until("MAINMENU");
        run.click("btn_storm_grass");
        run.frames(120);
        run.finish();
    }
    const std::string good = readText(rec);
    const std::vector<std::string> lines = linesOf(good);
    // Gives the 1-based number of the first line with this start, or 0 when there is none, which
    // the assertion in the loop below turns into a failure.
    auto lineOf = [&](const std::string& start) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0) return int(i + 1);
        return 0;
    };
    const int lastState = [&] {
        int n = 0;
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind("expect state", 0) == 0) n = int(i + 1);
        return n;
    }();
    const Json end = finalState(good);
    Json edited = end;
    const int money = end["money"];
    // Still whole JSON, so the line is accepted when read and the error has to come from comparing
    // it with the game.
    edited["money"] = money + 1;
    struct Case {
        const char* what;
        int line;             // replaced
        std::string by;       // the damaged line
        std::string message;  // after "rec.txt:LINE: "
        // Differs for the lost header line: that gap shows only when the header ends, at the first
        // event, so the error names the "window" line.
        int reported = 0;     // LINE, when not the damaged one
    };
    const Case cases[] = {
        {"not a recording", 1, "# a script", "not a recording"},
        {"a bad seed", lineOf("# seed"), "# seed -4", "\"seed\" takes a whole number"},
        {"a lost header line", lineOf("# device"), "# a remark",
         "the header has no \"# device\" line", lineOf("window")},
        {"a bad start time", lineOf("# started"), "# started yesterday",
         "\"started\" takes a UTC time"},
        {"a damaged tap", lineOf("down"), "down 320", "\"down\" takes 2 to 3 arguments"},
        {"a line cut short", lastState, "expect state {\"before\":\"MAI",
         "expect state: what follows is not whole JSON"},
        {"a file to write", lastState, "shot /tmp/elsewhere.png",
         "a replay writes no file a recording names"},
        {"an edited money", lastState, "expect state " + edited.dump(),
         "money: expected " + std::to_string(money + 1) + ", the game has " +
             std::to_string(money)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(c.line, 0);
        std::string text;
        // Rebuilt from the undamaged lines for every case, so damage does not add up. One line
        // replaces one line, which keeps the reported numbers valid.
        for (size_t i = 0; i < lines.size(); ++i)
            text += (int(i + 1) == c.line ? c.by : lines[i]) + "\n";
        writeText(rec, text);
        const Replayed r = replay(rec);
        EXPECT_EQ(r.status, 1);
        const std::string want =
            rec + ":" + std::to_string(c.reported ? c.reported : c.line) + ": ";
        EXPECT_NE(r.err.find(want), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // The save beside it, cut short.
    writeText(rec, good);
    // The recording was restored just before, so the short save is the one thing wrong. The old
    // content is read completely before writeText() empties the file.
    writeText(rec + ".save", readText(rec + ".save").substr(0, 100));
    const Replayed r = replay(rec);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("rec.txt.save holds 100 bytes"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace velandra::recordtest
