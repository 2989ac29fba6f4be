// The game binary: the desktop game, the headless driver and the save tool behind one command.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/DesktopApp.h"
#include "app/HeadlessShots.h"
#include "app/SaveTool.h"
#include "platform/render/BakedDir.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SystemInfo.h"
#include "shell/CoreBot.h"
#include "shell/GameOptions.h"
#include "shell/HeadlessDriver.h"

namespace {

void printHelp() {
    std::printf(
        "velandra %s\n"
        "usage: velandra [--help] [--version]\n"
        "       velandra [window flags] [common flags]\n"
        "       velandra --headless --script FILE [common flags]\n"
        "       velandra --headless --bot core --frames N [common flags]\n"
        "       velandra save show|export FILE|import FILE|check [--data-dir D]\n"
        "\n"
        "--headless --script FILE runs the game without a window on a virtual clock, one\n"
        "script command per line: frames N, tap X Y, tap @NAME, down X Y, move X Y, up, back,\n"
        "clock +S, clock -S, until STATE [N], dump state|slots|tree, shot FILE, pause,\n"
        "resume, quit, network on|off ('#' comments). It exits 1 at the first failing\n"
        "command.\n"
        "--headless --bot core --frames N lets a bot play the core loop for N frames (it\n"
        "banks, buys and opens packs by tapping) and prints one JSON line with money,\n"
        "packs unlocked, kinds held and packs bought; --seed S makes another run.\n"
        "\n"
        "window flags:\n"
        "  --window W H        window size in pixels (default: the screen fitted to the desktop)\n"
        "  --fullscreen        start in full screen (F11 toggles it)\n"
        "  --touch             touch mode: fingers of a touch screen instead of the mouse\n"
        "  --bench-frames N    run N frames flat out, print timing and memory figures, exit\n"
        "  --shot FILE         with --bench-frames: save the last frame as a PNG\n"
        "  --script FILE       with --bench-frames: play a headless script's taps and waits\n"
        "  --bot core          with --bench-frames: let the bot play\n"
        "In the window: the mouse is the finger, Escape the back key, F11 full screen.\n"
        "\n"
        "--export-icon FILE   write the game's 128 x 128 icon (from the baked atlas) and exit\n"
        "\n"
        "common flags:\n%s",
        VELANDRA_VERSION, velandra::commonFlagsHelp());
}

int usage(const std::string& why) {
    std::fprintf(stderr, "velandra: %s (try --help)\n", why.c_str());
    return 2;
}

// A whole number of at least min, or -1.
int count(const std::string& s, int min) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    return end && *end == 0 && !s.empty() && v >= min && v <= 100000 ? int(v) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    velandra::DesktopOptions desk;  // its clock starts here: the startup figure counts from it
    if (argc > 1 && !std::strcmp(argv[1], "save"))
        return velandra::runSaveTool(std::vector<std::string>(argv + 2, argv + argc));

    const std::vector<std::string> args(argv + 1, argv + argc);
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
    int botFrames = -1;
    for (size_t i = 0; i < args.size();) {
        std::string err;
        if (args[i] == "--device") desk.deviceGiven = true;
        if (args[i] == "--network") desk.networkGiven = true;
        switch (velandra::parseCommonFlag(args, i, options, err)) {
            case velandra::FlagParse::Taken:
                continue;
            case velandra::FlagParse::Bad:
                return usage(err);
            case velandra::FlagParse::NotMine:
                break;
        }
        const std::string& a = args[i];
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
            if (i + 1 >= args.size() || args[i + 1] != "core") return usage("--bot takes core");
            bot = true;
            i += 2;
        } else if (a == "--frames") {
            if (i + 1 >= args.size() || (botFrames = count(args[i + 1], 0)) < 0)
                return usage("--frames takes a number of frames from 0 to 100000");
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
    if (options.contentDir == VELANDRA_CONTENT_DIR) options.contentDir = paths.contentDir;
    if (!headless) {
        if (botFrames >= 0) return usage("--frames runs with --headless");
        if ((!desk.shotFile.empty() || !script.empty() || bot) && desk.benchFrames <= 0)
            return usage("--shot, --script and --bot go with --bench-frames (or --headless)");
        if (bot && !script.empty()) return usage("--script and --bot cannot both play");
        desk.benchScript = script;
        desk.benchBot = bot;
        velandra::seedFromEntropyUnlessGiven(options);
        return velandra::runDesktop(options, desk);
    }
    if (bot == !script.empty()) return usage("--headless needs --script FILE or --bot core");
    if (bot != (botFrames >= 0)) return usage("--bot core goes with --frames N");
    velandra::HeadlessDriver driver(options, std::cout, std::cerr);
    velandra::HeadlessShots shots(driver.game(), paths.bakedDir);
    driver.setShot([&shots](velandra::Game&, const std::string& file, std::string& why) {
        return shots.shot(file, why);
    });
    if (!driver.start()) return 1;
    if (bot) return velandra::runCoreBot(driver, options.seed, botFrames, std::cout, std::cerr);
    return driver.runFile(script);
}
