// The headless driver: scripts in-process (commands, dumps, failures with their line) and the
// game binary itself (flags, exit codes, a damaged save, the example scripts).
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "ShellTestKit.h"
#include "cards/cardInfo.h"
#include "state/gmDat.h"

namespace velandra::shelltest {
namespace {

using Json = nlohmann::json;

// Checks the headless driver from inside the process and from outside it. Tests on this fixture
// boot a driver, pass it script text through run(), and compare its dumps with live game data such
// as gmDat. The GameBinary tests start the built executable through runBinary() and judge it by
// its exit code, its two output streams and the files it leaves in a temporary folder. Dumps are
// read back as JSON, mostly by picking out the lines that begin with a brace.
class Driver : public ShellGame {
protected:
    // Both streams are emptied first, so out_ and err_ hold the output of the latest script only.
    // A driver must have been booted before, and its game carries on from one run to the next.
    int run(const std::string& script) {
        out_.str("");
        err_.str("");
        return driver_->runScript(script);
    }
    // Lines that do not begin with a brace, such as the notice a shot prints, are skipped. A line
    // that does begin with one but is not whole JSON makes the parse throw, which fails the test.
    std::vector<Json> outputJson() {
        std::vector<Json> lines;
        std::istringstream in(out_.str());
        for (std::string l; std::getline(in, l);)
            if (!l.empty() && l[0] == '{') lines.push_back(Json::parse(l));
        return lines;
    }
};

TEST_F(Driver, ABadCommandFailsWithItsLine) {
    boot();
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames x", "script line 1: frames takes a count"},
        {"# comment\n\nbogus 1", "script line 3: unknown command \"bogus\""},
        {"frames 1\nuntil NOWHERE", "script line 2: unknown screen state \"NOWHERE\""},
        {"until OPTION 5", "script line 1: OPTION not reached within 5 frames"},
        {"tap @no_such_button", "no active object \"no_such_button\""},
        {"tap 10", "\"tap\" takes 2 arguments"},
        {"clock 5", "clock takes +S or -S"},
        {"tilt 0.1 up", "\"tilt\" takes an acceleration X Y (in g)"},
        {"tilt 0.1", "\"tilt\" takes 2 arguments"},
        {"dump everything", "dump takes state, slots or tree"},
        {"pause now", "\"pause\" takes 0 arguments"},
        {"down 10 20 12", "takes a finger number from 0 to 9"},
        {"expect state {\"money\":", "expect state: what follows is not whole JSON"},
        {"expect money 5", "expect takes state or slots"},
        {"window 0 960", "window takes a width and a height"},
    };
    // One driver runs all the cases, so a failed script must neither stop the next one nor shift
    // its line numbers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(run(c.script), 1);
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    }
}

TEST_F(Driver, DumpsAreOneJsonLineEach) {
    boot();
    ASSERT_EQ(run("until MAINMENU\ndump state\ndump slots\ndump tree\n"), 0) << err_.str();
    const std::vector<Json> lines = outputJson();
    // The dumps come out in the order of the commands: 0 is the state, 1 the slots and 2 the tree.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["screen"], "MAINMENU");
    EXPECT_EQ(lines[0]["frame"], kMenuFrame);
    EXPECT_EQ(lines[0]["money"], gmDat::FIRST_MONEY);
    EXPECT_EQ(lines[0]["pending_save"], false);
    EXPECT_EQ(lines[0]["reward_network"], "A");
    EXPECT_EQ(lines[0]["seed"], 1) << "the headless default";
    EXPECT_TRUE(lines[0]["fields"].is_object()) << "the running screen's own fields";
    EXPECT_FALSE(lines[0].contains("purchase")) << "no purchase yet";
    ASSERT_EQ(lines[1]["slots"].size(), 2048u);
    EXPECT_EQ(lines[1]["slots"][gmDat::OTHERD_MY_MONEY], gmDat::FIRST_MONEY);
    // The tree holds the scene and the kept objects, with the buttons' animator states.
    EXPECT_EQ(lines[2]["scene"], "ccMainMenu");
    // The checks below run only if the loops find the button set, so without this flag a tree that
    // lacks it would pass unnoticed.
    bool sawButton = false;
    for (const Json& root : lines[2]["roots"]) {
        if (root["name"] != "canvas") continue;
        EXPECT_EQ(root["kept"], false);
        for (const Json& child : root["children"])
            if (child["name"] == "btn_obj_set") {
                EXPECT_EQ(child["children"].size(), 6u);
                EXPECT_EQ(child["children"][0]["anim"]["tag"], "wait");
                sawButton = true;
            }
    }
    EXPECT_TRUE(sawButton);
}

TEST_F(Driver, AfterAPurchaseTheDumpCarriesItsResults) {
    boot();
    ASSERT_EQ(run("until MAINMENU"), 0) << err_.str();
    // The purchase is made by direct calls between two scripts, so the dump has to take its
    // results from the game's data and not from anything a script command recorded.
    gmDat::moneyPush(100000, true);
    cardInfo::packOpen_flgset(cardInfo::GCPACK::P83);
    cardInfo::buyPack(cardInfo::GCPACK::P83, 10, false, false);
    ASSERT_EQ(run("dump state"), 0) << err_.str();
    const Json p = outputJson().at(0).at("purchase");
    EXPECT_EQ(p["pack_no"], int(cardInfo::GCPACK::P83));
    EXPECT_EQ(p["pack_num"], 10);
    // Ten packs of three cards make 30 entries.
    ASSERT_EQ(p["card_num"].size(), 30u) << "three cards a pack, no more";
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(p["card_num"][i], gmDat::get_card_num[i]);
        // A card number belongs to this pack if 83 divides it: 166 would pass, 167 would leave 1
        // and fail.
        EXPECT_EQ(p["card_num"][i].get<int>() % 83, 0) << "a card of the pack of 83";
    }
    EXPECT_EQ(p["card_sortnum"].size(), 30u);
    EXPECT_EQ(p["amari_card"].size(), size_t(gmDat::GET_AMARI_MAX));
}

// Without --seed the desktop draws its seed from the system, so a fresh game's first ten-pack
// differs from launch to launch; the seed in the log and in dump state replays it.
TEST_F(Driver, TheDesktopSeedsFromTheSystemUnlessGiven) {
    // The options and the emptied store must be in place before boot(), which starts the game from
    // them. The 30 card numbers are copied out because the next call buys again into the same
    // array.
    auto firstPack = [&](const GameOptions& o) {
        options_ = o;
        store_.deleteAll();  // a fresh game every time
        boot();
        gmDat::otherdSet(gmDat::OTHERD_MY_MONEY, 1000000);
        cardInfo::buyPack(cardInfo::GCPACK::P83, 10, false, false);
        return std::vector<int>(gmDat::get_card_num.begin(), gmDat::get_card_num.begin() + 30);
    };
    GameOptions first = options_, second = options_;
    seedFromEntropyUnlessGiven(first);
    seedFromEntropyUnlessGiven(second);
    EXPECT_FALSE(first.seedGiven);
    EXPECT_NE(first.seed, second.seed);
    EXPECT_TRUE(log_.has("rng seed " + std::to_string(first.seed) + " (--seed replays"));
    const std::vector<int> pack = firstPack(first);
    // This call also leaves the game booted with the second seed, and the dump below relies on
    // that.
    EXPECT_NE(firstPack(second), pack);

    ASSERT_EQ(run("dump state"), 0);
    EXPECT_EQ(outputJson().at(0)["seed"], second.seed);

    // firstPack() stores its argument in options_, so this copy starts with the second seed and
    // the parsed flag has to replace it with the first.
    GameOptions replay = options_;
    size_t i = 0;
    std::string err;
    const std::vector<std::string> args = {"--seed", std::to_string(first.seed)};
    // Going through the flag parser, rather than setting the seed directly, is what tests that a
    // seed from the command line counts as given and survives the next call.
    ASSERT_EQ(parseCommonFlag(args, i, replay, err), FlagParse::Taken) << err;
    seedFromEntropyUnlessGiven(replay);
    EXPECT_EQ(replay.seed, first.seed) << "a given seed is kept";
    EXPECT_EQ(firstPack(replay), pack);

    GameOptions headless = options_;  // the driver's fixed default: every run repeats
    EXPECT_EQ(firstPack(headless), firstPack(headless));
}

TEST_F(Driver, ScriptedTapsPressButtonsOnAnyDevice) {
    addScene("ccOption");
    // The script names its targets as objects and not as coordinates, so the same text has to work
    // on each of these screen sizes.
    for (const BootDevice device : {BootDevice{640, 960, 0, 0}, BootDevice{1080, 1920, 0, 0},
                                    BootDevice{1125, 2436, 132, 102}}) {
        SCOPED_TRACE(device.screenWidth);
        options_.device = device;
        boot();
        // A new player's card list button is off; the options button leads on.
        EXPECT_EQ(run("until MAINMENU\ntap @btn_cardlist\nuntil LIST_PACKSELE 90"), 1);
        // The failed wait before this leaves the game running in the main menu, so this script
        // goes on from there without a new boot.
        EXPECT_EQ(run("tap @btn_options\nuntil OPTION 90\ndump state"), 0) << err_.str();
        ASSERT_EQ(outputJson().size(), 1u);
        EXPECT_EQ(outputJson()[0]["before"], "MAINMENU");
        driver_.reset();
    }
}

TEST_F(Driver, ClockPauseShotAndQuit) {
    boot();
    // No frame runs between the two clock readings, so the difference is exactly 3600 - 0.5 =
    // 3599.5 seconds.
    const UtcTicks t0 = driver_->clock().nowUtc();
    ASSERT_EQ(run("clock +3600\nclock -0.5"), 0);
    EXPECT_EQ(driver_->clock().nowUtc() - t0, 3600 * kTicksPerSecond - kTicksPerSecond / 2);

    ASSERT_EQ(run("until MAINMENU\npause"), 0);
    EXPECT_TRUE(engine().paused());
    ASSERT_EQ(run("resume"), 0);
    EXPECT_FALSE(engine().paused());

    EXPECT_EQ(run("shot /tmp/x.png\nframes 2\ndump state"), 0);
    EXPECT_NE(out_.str().find("shot /tmp/x.png: not available"), std::string::npos);
    EXPECT_EQ(outputJson().size(), 1u) << "the script goes on after a shot";

    // The unknown command after quit would make the result 1 if it were reached, so 0 shows that
    // the script ends at quit.
    EXPECT_EQ(run("quit\nbogus"), 0);
    EXPECT_TRUE(driver_->quit());
}

// 292 centuries of "clock +S" would overflow a plain sum; the game runs on at the last instant.
TEST_F(Driver, AClockPushedPastTheEndOfTimeStaysThere) {
    bootToMenu();
    std::string script;
    // Each step is 3153600000 seconds, or 36500 days, so 300 steps come to about 300 centuries and
    // pass the limit of 292.
    for (int i = 0; i < 300; ++i)
        script += "clock +3153600000\n";
    ASSERT_EQ(run(script + "frames 5\ndump state\nclock -1\nframes 5"), 0) << err_.str();
    // The clock must stop exactly at its maximum for one second back to give this value. A sum
    // that wrapped round would land somewhere else entirely.
    EXPECT_EQ(driver_->clock().nowUtc(), kMaxUtcTicks - kTicksPerSecond);
    EXPECT_EQ(outputJson().at(0)["screen"], "MAINMENU");
}

// A FIFO would hang the driver and /dev/zero would eat the memory: both fail at once instead.
TEST_F(Driver, ScriptsAreReadOnlyFromRegularFilesOfBoundedSize) {
    boot();
    TempDir dir;
    const auto fifo = dir.path() / "fifo", big = dir.path() / "big.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // 4 << 20 is 4194304 characters, and the newline makes the file one byte larger than 4 MiB.
    std::ofstream(big) << std::string(4 << 20, '#') << "\n";
    struct Case {
        std::string path;
        const char* why;
    };
    const Case cases[] = {
        {fifo.string(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {big.string(), "larger than 4 MiB"},
        {(dir.path() / "absent").string(), "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        err_.str("");
        // The time limit catches a refusal that comes only after a long read, which the exit code
        // and message alone would not show.
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(driver_->runFile(c.path), 1);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
        EXPECT_NE(err_.str().find("cannot read the script " + c.path + " (" + c.why),
                  std::string::npos)
            << err_.str();
    }
    // The path refused above for its size is now short and must run, which also shows that the
    // refusals left the driver usable.
    std::ofstream(big, std::ios::trunc) << "frames 2\nquit\n";
    EXPECT_EQ(driver_->runFile(big.string()), 0) << err_.str();
    EXPECT_TRUE(driver_->quit());
}

// --- the binary ---------------------------------------------------------------------------------

struct BinaryRun {
    // Stays -1 if the command could not be started, and is set to -1 if the shell was ended by a
    // signal, so it never looks like a real exit code.
    int rc = -1;
    std::string out, err;
};

// Binary mode keeps the bytes as they are, which the PNG check needs. A file that cannot be opened
// gives an empty string, so callers check the size or content.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Standard output comes through the pipe and standard error goes to a file, so there is no second
// pipe that could fill up and block the game. The shell splits args into words, so paths inside it
// must not contain spaces.
BinaryRun runBinary(const TempDir& dir, const std::string& args) {
    const auto errFile = dir.path() / "stderr.txt";
    // Run inside the temporary folder, so relative paths in scripts (shots) land there.
    const std::string cmd = "cd '" + dir.path().string() + "' && " +
                            std::string(VELANDRA_GAME_BINARY) + " " + args + " 2>" +
                            errFile.string();
    BinaryRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    // The output is read to its end before pclose() waits for the process; waiting first could
    // hang once the pipe is full.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        r.out.append(buf, n);
    const int status = ::pclose(p);
    // The status from pclose() packs several things together, and the exit code may be taken from
    // it only if the process ended normally.
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = slurp(errFile);
    return r;
}

TEST(GameBinary, RunsAHeadlessScriptAndReportsFailures) {
    TempDir dir;
    const auto data = dir.path() / "data";
    const auto script = dir.path() / "boot.txt";
    // The bad command stands after the dump, so a single run yields both a state on standard
    // output and a failure on standard error.
    std::ofstream(script) << "until MAINMENU\ndump state\nfrobnicate\n";
    const BinaryRun r = runBinary(dir, "--headless --script " + script.string() + " --data-dir " +
                                           data.string() + " --seed 7 --lang ja --network off");
    EXPECT_EQ(r.rc, 1);
    const Json state = Json::parse(r.out.substr(0, r.out.find('\n')));
    EXPECT_EQ(state["screen"], "MAINMENU");
    EXPECT_NE(r.err.find("script line 3: unknown command \"frobnicate\""), std::string::npos)
        << r.err;
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.dat")) << "the first run saved";

    // A damaged save is kept aside and said so.
    std::ofstream(data / "prefs.dat", std::ios::trunc) << "not a save";
    std::ofstream(script, std::ios::trunc) << "frames 1\n";
    // The same data folder is used again so that this run meets the damaged file. Exit code 0
    // means that the game still starts and plays the script.
    const BinaryRun damaged =
        runBinary(dir, "--headless --script " + script.string() + " --data-dir " + data.string());
    EXPECT_EQ(damaged.rc, 0);
    EXPECT_NE(damaged.err.find("save: "), std::string::npos) << damaged.err;
}

TEST(GameBinary, RunsTheExampleTour) {
    // Under mask 022 a file created with the usual 0666 would end up as 0644, so the 0600 expected
    // below can only come from the binary asking for it.
    const mode_t umask = ::umask(022);  // the binary inherits it
    TempDir dir;
    const BinaryRun r = runBinary(dir, "--headless --script " VELANDRA_TEST_DATA
                                       "/shell/menu_tour.txt --data-dir " +
                                           (dir.path() / "data").string());
    EXPECT_EQ(r.rc, 0) << r.err;
    std::vector<Json> states;
    std::istringstream in(r.out);
    for (std::string l; std::getline(in, l);)
        if (!l.empty() && l[0] == '{') states.push_back(Json::parse(l));
    ASSERT_EQ(states.size(), 3u) << r.out;
    for (const Json& s : states) {
        EXPECT_EQ(s["screen"], "MAINMENU");
        EXPECT_EQ(s["changing"], false);
    }
    EXPECT_EQ(states[1]["frame"], states[0]["frame"].get<int>() + 30);
    EXPECT_EQ(states[2]["before"], "OPTION");
    // The tour ends with a screenshot of the menu, written relative to the working folder.
    const std::string png = slurp(dir.path() / "tour.png");
    ASSERT_GT(png.size(), 8u) << r.out << r.err;
    // A PNG file begins with an eight-byte signature whose first byte is not a letter, so the name
    // is read from the second byte on.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(std::filesystem::status(dir.path() / "tour.png").permissions(),
              std::filesystem::perms(0600))
        << "a screenshot may land in the data folder: it is the player's alone";
    ::umask(umask);
}

TEST(GameBinary, FlagsAreCheckedInOnePlace) {
    TempDir dir;
    struct Case {
        const char* args;
        int rc;
        const char* text;  // in stdout for 0, stderr otherwise
    };
    // Code 2 means that the command line was refused, and 1 that it was accepted but the script
    // failed. The script "x" need not exist, because a bad flag has to be reported before any
    // attempt to read it, which would give 1.
    const Case cases[] = {
        {"--help", 0, "--headless --script FILE"},
        {"--help", 0,
         "drawn from the system in\n                         the window, 1 with --headless"},
        {"--headless", 2, "--headless needs --script FILE"},
        {"--headless --script x --lang fr", 2, "--lang takes ja or en"},
        {"--headless --script x --device 1080 1920 10", 2, "--device needs 4 values"},
        {"--headless --script x --seed -3", 2, "--seed takes a whole number"},
        {"--help", 0, "--ads ok|fail|never"},
        {"--headless --script x --ads maybe", 2, "--ads takes ok, fail or never"},
        {"--headless --script x --service down", 2, "--service takes ok or fail"},
        {"--bogus", 2, "unknown argument \"--bogus\""},
        {"--headless --script /nonexistent/script.txt", 1, "cannot read the script"},
        {"--headless --bot core --frames 300 --seed 2", 0, "\"packs_bought\":"},
        {"--headless --bot core", 2, "--bot core goes with --frames N"},
        {"--headless --bot idle --frames 5", 2, "--bot takes core"},
        {"--headless --bot core --frames 5 --script x", 2, "--script and --bot cannot both play"},
        {"--headless --monkey 0", 2, "--monkey takes a number of frames"},
        {"--headless --monkey 5 --script x", 2, "--monkey plays alone"},
        {"--monkey 5", 2, "--monkey runs with --headless"},
        {"--headless --monkey 300 --seed 4", 0, "\"monkey\":\"clean\""},
        {"--frames 5", 2, "--frames runs with --headless"},
        {"--bot core", 2, "go with --bench-frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string args = "--data-dir " + dir.path().string() + " " + c.args;
        const BinaryRun r = runBinary(dir, args);
        EXPECT_EQ(r.rc, c.rc);
        // A successful run is searched on standard output and a failed one on standard error, so a
        // message on the wrong stream fails the case.
        EXPECT_NE((c.rc == 0 ? r.out : r.err).find(c.text), std::string::npos) << r.out << r.err;
    }
}

// --ads reaches the stand-in networks: a failed load moves the run's videos to network B.
TEST(GameBinary, TheAdsFlagTellsTheNetworksHowToAnswer) {
    TempDir dir;
    const auto script = dir.path() / "ads.txt";
    std::ofstream(script) << "until MAINMENU\nframes 60\ndump state\n";
    // Each mode gets its own data folder, so no save carries over from one to the next.
    for (const char* ads : {"ok", "fail", "never"}) {
        SCOPED_TRACE(ads);
        const BinaryRun r =
            runBinary(dir, "--headless --script " + script.string() + " --data-dir " +
                               (dir.path() / ads).string() + " --ads " + ads);
        ASSERT_EQ(r.rc, 0) << r.err;
        // The whole output is parsed as one JSON value, so any other text on standard output makes
        // this throw. Only "fail" moves to B; a network that never answers stays at A.
        EXPECT_EQ(Json::parse(r.out)["reward_network"], std::string(ads) == "fail" ? "B" : "A");
    }
}

// The screens' example script, on a save brought in with the save tool so that the main
// menu's mini-game button is open.
TEST(GameBinary, RunsTheScreenChangeScriptOnASaveWithTheMiniGameOpen) {
    TempDir dir;
    const std::string data = " --data-dir " + (dir.path() / "data").string();
    const auto empty = dir.path() / "empty.txt";
    const auto payload = dir.path() / "save.bin";
    std::ofstream(empty) << "frames 1\n";
    // This short run creates the save that the export below needs.
    ASSERT_EQ(runBinary(dir, "--headless --script " + empty.string() + data).rc, 0);
    ASSERT_EQ(runBinary(dir, "save export " + payload.string() + data).rc, 0);
    {
        // Opening for both reading and writing keeps the existing content, so only the chosen
        // slots change; writing alone would empty the file.
        std::fstream f(payload, std::ios::in | std::ios::out | std::ios::binary);
        for (auto p : {cardInfo::GCPACK::P83, cardInfo::GCPACK::P7}) {
            const char one[4] = {1, 0, 0, 0};  // the payload's slots are little-endian
            // Each slot takes four bytes, so a slot's index times 4 is its place in the file: slot
            // 10 would start at byte 40. The value 1 is written with its low byte first.
            f.seekp((gmDat::OTHERD_OPEN_PACK + int(p)) * 4);
            f.write(one, 4);
        }
        // One check covers both seeks and writes, as a failed stream stays failed. The block then
        // closes the file, so the bytes are on disk before the import reads them.
        ASSERT_TRUE(f.good());
    }
    ASSERT_EQ(runBinary(dir, "save import " + payload.string() + data).rc, 0);

    const BinaryRun r =
        runBinary(dir, "--headless --script " VELANDRA_TEST_DATA "/shell/screen_change.txt" + data);
    ASSERT_EQ(r.rc, 0) << r.err;
    std::vector<Json> states;
    std::istringstream in(r.out);
    for (std::string l; std::getline(in, l);)
        if (!l.empty() && l[0] == '{') states.push_back(Json::parse(l));
    struct Want {
        const char *screen, *scene;
        bool changing;
    };
    // The five dumps expected in order: the splash before and during its change, the menu, the
    // mini-game menu, and the menu again. The size check below must stop the test first, since the
    // loop and the last two checks index both lists.
    const Want want[] = {
        {"SPLASH", "ccSplash", false},     {"SPLASH", "ccSplash", true},
        {"MAINMENU", "ccMainMenu", false}, {"MNG_MENU", "ccMinigMenu", false},
        {"MAINMENU", "ccMainMenu", false},
    };
    ASSERT_EQ(states.size(), std::size(want)) << r.out;
    for (size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(states[i]["screen"], want[i].screen);
        EXPECT_EQ(states[i]["scene"], want[i].scene);
        EXPECT_EQ(states[i]["changing"], want[i].changing);
        // The first dump has no earlier one to compare with; after it, each frame number must be
        // strictly higher than the last.
        if (i > 0) {
            EXPECT_GT(states[i]["frame"], states[i - 1]["frame"]);
        }
    }
    EXPECT_EQ(states[3]["before"], "MAINMENU");
    EXPECT_EQ(states[4]["before"], "MNG_MENU");
}

}  // namespace
}  // namespace velandra::shelltest
