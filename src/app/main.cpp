// The game binary: the desktop game, the headless driver and the save tool behind one command.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/SaveTool.h"
#include "shell/GameOptions.h"
#include "shell/HeadlessDriver.h"

namespace {

void printHelp() {
    std::printf(
        "velandra %s\n"
        "usage: velandra [--help] [--version]\n"
        "       velandra --headless --script FILE [common flags]\n"
        "       velandra save show|export FILE|import FILE|check [--data-dir D]\n"
        "\n"
        "--headless --script FILE runs the game without a window on a virtual clock, one\n"
        "script command per line: frames N, tap X Y, tap @NAME, down X Y, move X Y, up, back,\n"
        "clock +S, clock -S, until STATE [N], dump state|slots|tree, shot FILE, pause,\n"
        "resume, quit ('#' comments). It exits 1 at the first failing command.\n"
        "\n"
        "common flags:\n%s",
        VELANDRA_VERSION, velandra::commonFlagsHelp());
}

int usage(const std::string& why) {
    std::fprintf(stderr, "velandra: %s (try --help)\n", why.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && !std::strcmp(argv[1], "save"))
        return velandra::runSaveTool(std::vector<std::string>(argv + 2, argv + argc));

    const std::vector<std::string> args(argv + 1, argv + argc);
    velandra::GameOptions options;
    bool headless = false;
    std::string script;
    for (size_t i = 0; i < args.size();) {
        std::string err;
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
        } else if (a == "--script") {
            if (i + 1 >= args.size()) return usage("--script needs a file");
            script = args[i + 1];
            i += 2;
        } else {
            return usage("unknown argument \"" + a + "\"");
        }
    }
    if (!headless) {
        // The window build comes with the desktop backend.
        if (!script.empty()) return usage("--script runs with --headless");
        printHelp();
        return 0;
    }
    if (script.empty()) return usage("--headless needs --script FILE");
    velandra::HeadlessDriver driver(options, std::cout, std::cerr);
    if (!driver.start()) return 1;
    return driver.runFile(script);
}
