// ReplayApp: the recording loaded, the driver made from its header, the screenshots on the way.
#include "app/ReplayApp.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/HeadlessShots.h"
#include "shell/HeadlessDriver.h"
#include "shell/Replay.h"

namespace velandra {

int runReplay(const ReplayRequest& request, const std::string& bakedDir) {
    Replay replay(std::cout, std::cerr);
    // Loading comes first because the driver below is built from the recording's options and
    // header.
    if (!replay.load(request.file, request.dataDir)) return 1;
    HeadlessDriver driver(replay.options(), std::cout, std::cerr, nullptr, replay.header().started,
                          replay.header().touch);
    // Declared after the driver so that it is destroyed first, while the game it refers to still
    // exists.
    HeadlessShots shots(driver.game(), bakedDir);
    if (!request.shotsDir.empty()) {
        std::error_code ec;
        // With an error code a failure does not throw; the replay goes on, and shots that cannot
        // be written say so themselves.
        std::filesystem::create_directories(request.shotsDir, ec);
        driver.setAfterFrame([&] {
            const uint64_t frame = driver.game().engine().frameCount();
            // With shotEvery at 60, frame 120 is drawn and frame 121 returns here.
            if (frame % uint64_t(request.shotEvery) != 0) return;
            char name[32];
            // Seven digits is a minimum width; a 20-digit frame number still fits, as 7 + 20 + 4
            // characters and the terminator make 32.
            std::snprintf(name, sizeof name, "/frame-%07llu.png", (unsigned long long)frame);
            std::string why;
            if (!shots.shot(request.shotsDir + name, why))
                std::fprintf(stderr, "velandra: shot of frame %llu: %s\n",
                             (unsigned long long)frame, why.c_str());
        });
    }
    if (!driver.start()) return 1;
    return replay.play(driver);
}

}  // namespace velandra
