// The game binary: the desktop game, the headless driver and the save tool behind one command.
#include <cstdio>
#include <cstring>

namespace {
void printHelp() {
    std::printf(
        "velandra %s\n"
        "usage: velandra [--help] [--version]\n",
        VELANDRA_VERSION);
}
}  // namespace

int main(int argc, char** argv) {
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
