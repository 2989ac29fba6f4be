// The game binary: the desktop game, the headless driver and the save tool behind one command.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/DesktopApp.h"
#include "app/HeadlessShots.h"
#include "app/ReplayApp.h"
#include "app/SaveTool.h"
#include "platform/render/BakedDir.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SystemInfo.h"
#include "shell/BalanceReport.h"
#include "shell/CoreBot.h"
#include "shell/GameOptions.h"
#include "shell/HeadlessDriver.h"
#include "shell/Monkey.h"

namespace {

// The format takes two arguments in this order: the version for the first line and the shared flag
// text for the last. A literal percent sign added to the text has to be doubled. Limits and
// defaults quoted here are plain words, so a change to the parsing in main has to be repeated by
// hand.
void printHelp() {
    std::printf(
        "velandra %s\n"
        "usage: velandra [--help] [--version]\n"
        "       velandra [window flags] [common flags]\n"
        "       velandra --headless --script FILE [common flags]\n"
        "       velandra --headless --bot core --frames N [common flags]\n"
        "       velandra --headless --monkey FRAMES [common flags]\n"
        "       velandra --headless --bot full [--report FILE] [common flags]\n"
        "       velandra --headless --replay FILE [--shots DIR [--shot-every N]] [--data-dir D]\n"
        "       velandra save show|export FILE|import FILE|check [--data-dir D]\n"
        "\n"
        "--headless --script FILE runs the game without a window on a virtual clock, one\n"
        "script command per line: frames N, tap X Y, tap @NAME, down X Y, move X Y, up, back,\n"
        "clock +S, clock -S, until STATE [N], dump state|slots|tree, shot FILE, pause,\n"
        "resume, quit, cancel [F], tilt X Y (the device's tilt in g), network on|off ('#'\n"
        "comments); down, move and up X Y take a finger number after the point; expect\n"
        "state|slots JSON fails where the dump differs; window W H is the size of the window a\n"
        "recorded run was drawn in. It exits 1 at the first failing command.\n"
        "--headless --bot core --frames N lets a bot play the core loop for N frames (it\n"
        "banks, buys and opens packs by tapping) and prints one JSON line with money,\n"
        "packs unlocked, kinds held and packs bought; --seed S makes another run.\n"
        "--headless --bot full plays three patient players (seeds S, S+1, S+2) from a new\n"
        "save to all 9999 kinds in game time and prints one JSON line each; --report FILE\n"
        "writes the balance report (Markdown) and its curve (FILE with .svg) beside it.\n"
        "--headless --monkey FRAMES plays every screen at random like a careless player\n"
        "(taps, drags, back, pauses, clock jumps, network and ad failures, kills and\n"
        "restarts), checks the save and the screens after every change and stops at the\n"
        "first broken check with its seed and frame. Without --data-dir it uses a new\n"
        "temporary folder; without --seed it draws one and prints it.\n"
        "--headless --replay FILE plays a run recorded in the window (--record) again from\n"
        "the save it began from (FILE.save) with its settings, and fails, naming the line,\n"
        "the frame and what differs, where it parts from the recorded run. --shots DIR\n"
        "writes a screenshot every 60 frames (--shot-every N) into DIR.\n"
        "\n"
        "window flags:\n"
        "  --window W H        window size in pixels (default: the screen fitted to the desktop)\n"
        "  --fullscreen        start in full screen (F11 toggles it)\n"
        "  --touch             touch mode: fingers of a touch screen instead of the mouse\n"
        "  --bench-frames N    run N frames flat out, print timing and memory figures, exit\n"
        "  --shot FILE         with --bench-frames: save the last frame as a PNG\n"
        "  --script FILE       with --bench-frames: play a headless script's taps and waits\n"
        "  --bot core          with --bench-frames: let the bot play\n"
        "  --record FILE       write the run down as FILE, a script --replay plays again, and\n"
        "                      the save it began from as FILE.save\n"
        "  --check-every N     with --record: the state every N frames too, so that a replay\n"
        "                      tells the first frame that went another way\n"
        "In the window: the mouse is the finger, Escape the back key, F11 full screen.\n"
        "\n"
        "--export-icon FILE   write the game's 128 x 128 icon (from the baked atlas) and exit\n"
        "\n"
        "common flags:\n%s",
        VELANDRA_VERSION, velandra::commonFlagsHelp());
}

// Returning the exit code lets main reject a command with a single return statement. Code 2 keeps
// a wrong command line apart from 1, a run that failed, and the message goes to stderr so that
// stdout carries only results.
int usage(const std::string& why) {
    std::fprintf(stderr, "velandra: %s (try --help)\n", why.c_str());
    return 2;
}

// A whole number of at least min, or -1.
int count(const std::string& s, int min) {
    // strtol reports where it stopped, so "12x" leaves end on the x and is refused. An empty
    // string also stops at its terminator, with value 0, which is why the caller's text is tested
    // for emptiness as well.
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    // With min 160, "160" gives 160, while "159" and "100001" give -1. A number too large for long
    // is clamped by strtol and still fails the upper bound, so the cast to int cannot overflow.
    // Callers pass a min of 0 or more, which leaves -1 free as the error value.
    return end && *end == 0 && !s.empty() && v >= min && v <= 100000 ? int(v) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    velandra::DesktopOptions desk;  // its clock starts here: the startup figure counts from it
    // The word counts only in first place; later on the line it is an argument like the others.
    // With nothing after it, both iterators are equal and the tool receives an empty list.
    if (argc > 1 && !std::strcmp(argv[1], "save"))
        return velandra::runSaveTool(std::vector<std::string>(argv + 2, argv + argc));

    const std::vector<std::string> args(argv + 1, argv + argc);
    // This form needs exactly the flag and one file. It is handled before the flag loop, so no
    // common flag can be combined with it.
    if (args.size() == 2 && args[0] == "--export-icon") {
        const std::string index =
            velandra::findDataPaths(velandra::binaryDir()).bakedDir + "/img/gameparts.json";
        const auto atlas = velandra::SpriteAtlas::load(index);
        if (!velandra::exportSpriteSquare(*atlas, "tit_zirovuzeve", 0, 14, 128, 128, args[1])) {
            std::fprintf(stderr, "velandra: the icon cannot be made from %s\n", index.c_str());
            return 1;
        }
        return 0;
    }
    velandra::GameOptions options;
    bool headless = false;
    std::string script;
    bool bot = false;
    bool botFull = false;
    std::string report;
    // -1 stands for "not given", because 0 is a legal value for --frames. The later checks
    // therefore test for >= 0, whereas the monkey count, which starts at 1, is tested for > 0.
    int botFrames = -1;
    long monkeyFrames = -1;
    velandra::ReplayRequest replay;
    std::string settingFlag;  // a common flag a replay takes from its recording instead
    // The loop header does not advance i. Each branch steps over the words it used: 1 for a bare
    // flag, 2 with one value, 3 for --window. A new branch that forgets this would loop forever.
    for (size_t i = 0; i < args.size();) {
        std::string err;
        // These notes are taken before parseCommonFlag moves i past the flag. They record that the
        // flag was typed, which the parsed value alone cannot tell when it equals the default.
        if (args[i] == "--device") desk.deviceGiven = true;
        if (args[i] == "--network") desk.networkGiven = true;
        // When several of these flags are given, the last one is kept, and it is the one named if
        // a replay is refused.
        for (const char* f : {"--seed", "--lang", "--network", "--ads", "--device"})
            if (args[i] == f) settingFlag = f;
        // After Taken the loop continues without touching i, so the parser must have advanced it
        // past the flag and its value.
        switch (velandra::parseCommonFlag(args, i, options, err)) {
            case velandra::FlagParse::Taken:
                continue;
            case velandra::FlagParse::Bad:
                return usage(err);
            case velandra::FlagParse::NotMine:
                break;
        }
        const std::string& a = args[i];
        // Arguments are judged from left to right: --version or --help ends the run as soon as it
        // is reached, but a bad argument before it still gives exit code 2.
        if (a == "--version") {
            std::printf("velandra %s\n", VELANDRA_VERSION);
            return 0;
        }
        if (a == "--help" || a == "-h") {
            printHelp();
            return 0;
        }
        if (a == "--headless") {
            headless = true;
            ++i;
        } else if (a == "--window") {
            // The bounds test comes first, so the values are read only when both exist. For
            // "--window 800 600" alone, i is 0 and size is 3: 2 >= 3 is false and parsing goes on;
            // without the 600 it is 2 >= 2 and the usage error follows.
            if (i + 2 >= args.size() || (desk.windowWidth = count(args[i + 1], 160)) < 0 ||
                (desk.windowHeight = count(args[i + 2], 160)) < 0)
                return usage("--window takes a width and a height of 160 to 100000 pixels");
            i += 3;
        } else if (a == "--fullscreen" || a == "--touch") {
            (a == "--touch" ? desk.touch : desk.fullscreen) = true;
            ++i;
        } else if (a == "--bench-frames") {
            if (i + 1 >= args.size() || (desk.benchFrames = count(args[i + 1], 1)) < 0)
                return usage("--bench-frames takes a number of frames from 1 to 100000");
            i += 2;
        } else if (a == "--shot") {
            if (i + 1 >= args.size()) return usage("--shot needs a file");
            desk.shotFile = args[i + 1];
            i += 2;
        } else if (a == "--bot") {
            if (i + 1 >= args.size() || (args[i + 1] != "core" && args[i + 1] != "full"))
                return usage("--bot takes core or full");
            // Both flags are set together, so they are never true at once, and a repeated --bot
            // replaces the earlier choice.
            bot = args[i + 1] == "core";
            botFull = !bot;
            i += 2;
        } else if (a == "--frames") {
            if (i + 1 >= args.size() || (botFrames = count(args[i + 1], 0)) < 0)
                return usage("--frames takes a number of frames from 0 to 100000");
            i += 2;
        } else if (a == "--monkey") {
            char* end = nullptr;
            // A missing value becomes an empty string, which gives strtol something valid to read
            // and is then refused by the emptiness test.
            const std::string v = i + 1 < args.size() ? args[i + 1] : std::string();
            // count() stops at 100000, so this larger range is parsed here. The usage text spells
            // the limit out and has to follow Monkey::MAX_FRAMES.
            monkeyFrames = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || monkeyFrames < 1 || monkeyFrames > velandra::Monkey::MAX_FRAMES)
                return usage("--monkey takes a number of frames from 1 to 100000000");
            i += 2;
        } else if (a == "--report") {
            if (i + 1 >= args.size()) return usage("--report needs a file");
            report = args[i + 1];
            i += 2;
        } else if (a == "--record" || a == "--replay" || a == "--shots") {
            // Empty names are refused because an empty string is how the later checks recognise
            // that one of these flags was not given.
            if (i + 1 >= args.size() || args[i + 1].empty()) return usage(a + " needs a file");
            (a == "--record"   ? desk.recordFile
             : a == "--replay" ? replay.file
                               : replay.shotsDir) = args[i + 1];
            i += 2;
        } else if (a == "--check-every" || a == "--shot-every") {
            // The reference picks the destination, so one branch serves both flags. A failed count
            // stores -1 there, but the function returns before it is used.
            int& n = a == "--check-every" ? desk.checkEvery : replay.shotEvery;
            if (i + 1 >= args.size() || (n = count(args[i + 1], 1)) < 0)
                return usage(a + " takes a number of frames from 1 to 100000");
            i += 2;
        } else if (a == "--script") {
            if (i + 1 >= args.size()) return usage("--script needs a file");
            script = args[i + 1];
            i += 2;
        } else {
            return usage("unknown argument \"" + a + "\"");
        }
    }
    // The content and the baked pictures beside the binary or in the install prefix, for every
    // part of the game that reads them (sprite sizes, clips, the renderer).
    const velandra::DataPaths paths = velandra::findDataPaths(velandra::binaryDir());
    velandra::setBakedDir(paths.bakedDir);
    // Only a folder still equal to the built-in default is replaced by the one found at run time;
    // a different one is kept.
    if (options.contentDir == VELANDRA_CONTENT_DIR) options.contentDir = paths.contentDir;
    // Flags are accepted in any order, so their combinations can be checked only now that all are
    // read. This block always returns; everything below it is headless.
    if (!headless) {
        if (botFrames >= 0) return usage("--frames runs with --headless");
        if (monkeyFrames > 0) return usage("--monkey runs with --headless");
        if (botFull) return usage("--bot full runs with --headless");
        if (!replay.file.empty() || !replay.shotsDir.empty())
            return usage("--replay and --shots run with --headless");
        if (desk.checkEvery > 0 && desk.recordFile.empty())
            return usage("--check-every goes with --record");
        if (!desk.recordFile.empty() && desk.benchFrames > 0)
            return usage("--record records a run played by hand, not a bench run");
        // A given --bench-frames is at least 1, so <= 0 means it is absent.
        if ((!desk.shotFile.empty() || !script.empty() || bot) && desk.benchFrames <= 0)
            return usage("--shot, --script and --bot go with --bench-frames (or --headless)");
        if (bot && !script.empty()) return usage("--script and --bot cannot both play");
        desk.benchScript = script;
        desk.benchBot = bot;
        // Only the window path calls this. The core and full bots below receive options.seed as
        // the flag parsing left it.
        velandra::seedFromEntropyUnlessGiven(options);
        return velandra::runDesktop(options, desk);
    }
    if (!desk.recordFile.empty()) return usage("--record records a run in the window");
    if (!replay.file.empty()) {
        if (bot || botFull || monkeyFrames > 0 || !script.empty())
            return usage("--replay plays the recording alone");
        if (!settingFlag.empty())
            return usage("--replay runs with the settings it was recorded with, not " +
                         settingFlag);
        // The data folder is the one common option passed on to the replay.
        replay.dataDir = options.dataDir;
        return velandra::runReplay(replay, paths.bakedDir);
    }
    if (!replay.shotsDir.empty()) return usage("--shots goes with --replay");
    if (bot && !script.empty()) return usage("--script and --bot cannot both play");
    if (!report.empty() && !botFull) return usage("--report goes with --bot full");
    // The full bot and the monkey must be dispatched before the script-or-bot test below: both
    // leave bot false and script empty, which that test rejects.
    if (botFull) {
        if (!script.empty() || monkeyFrames > 0 || botFrames >= 0)
            return usage("--bot full plays alone, to the end: no --script, --monkey or --frames");
        return velandra::runFullBot(options, options.seed, report, std::cout, std::cerr);
    }
    if (monkeyFrames > 0) {
        if (bot || !script.empty()) return usage("--monkey plays alone: no --script or --bot");
        return velandra::runMonkey(options, monkeyFrames, std::cout, std::cerr);
    }
    // Equality means neither was given: bot false and an empty script compare false == false. Both
    // together were refused earlier, so exactly one remains past this point.
    if (bot == !script.empty())
        return usage("--headless needs --script FILE, --bot core or --monkey FRAMES");
    // This refuses both mismatches: the core bot without a frame count, and a frame count with a
    // script.
    if (bot != (botFrames >= 0)) return usage("--bot core goes with --frames N");
    velandra::HeadlessDriver driver(options, std::cout, std::cerr);
    velandra::HeadlessShots shots(driver.game(), paths.bakedDir);
    // The callback holds shots by reference, and shots is built over the driver's game, so both
    // must outlive the run; as locals of main they do. The Game argument goes unused for the same
    // reason. It is installed before start so that it is in place when the script runs.
    driver.setShot([&shots](velandra::Game&, const std::string& file, std::string& why) {
        return shots.shot(file, why);
    });
    if (!driver.start()) return 1;
    if (bot) return velandra::runCoreBot(driver, options.seed, botFrames, std::cout, std::cerr);
    return driver.runFile(script);
}
