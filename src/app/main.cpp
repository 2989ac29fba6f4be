// The game binary: the desktop game, the headless driver and the save tool behind one command.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/SaveTool.h"

namespace {
void printHelp() {
    std::printf(
        "velandra %s\n"
        "usage: velandra [--help] [--version]\n"
        "       velandra save show|export FILE|import FILE|check [--data-dir D]\n",
        VELANDRA_VERSION);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && !std::strcmp(argv[1], "save"))
        return velandra::runSaveTool(std::vector<std::string>(argv + 2, argv + argc));
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--version")) {
            std::printf("velandra %s\n", VELANDRA_VERSION);
            return 0;
        }
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            printHelp();
            return 0;
        }
    }
    printHelp();
    return 0;
}
