// DesktopApp: a desktop run - set up, loop, flush, and the bench figures when asked for.
#include "app/DesktopApp.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "app/BenchRun.h"
#include "app/DesktopSession.h"
#include "app/FrameLoop.h"
#include "shell/BenchSequence.h"
#include "shell/RunRecorder.h"

namespace velandra {

int runDesktop(GameOptions options, const DesktopOptions& desk) {
    BenchSequence sequence(std::cout);
    std::string why;
    if (!desk.benchScript.empty() && !sequence.loadScript(desk.benchScript, why)) {
        std::fprintf(stderr, "velandra: %s\n", why.c_str());
        return 1;
    }
    if (desk.benchBot) sequence.useBot(options.seed);
    SystemClock wall;
    std::optional<RunRecorder> recorder;
    if (!desk.recordFile.empty()) recorder.emplace(desk.recordFile, wall, desk.checkEvery);
    DesktopSession session;
    if (const int status = session.open(options, desk, recorder ? &*recorder : nullptr);
        status != 0)
        return status;
    BenchRun bench(desk.benchFrames, desk.started);
    FrameLoop(session, desk, bench, sequence.active() ? &sequence : nullptr,
              recorder ? &*recorder : nullptr)
        .run();
    if (recorder) {
        // What the run ended with, before the closing flush: the replay ends where this does.
        recorder->finish();
        if (!recorder->error().empty())
            std::fprintf(stderr, "velandra: %s\n", recorder->error().c_str());
        else
            std::fprintf(stderr, "velandra: recorded the run in %s\n", desk.recordFile.c_str());
    }
    session.game().setPaused(true);  // the save is flushed as when a phone sends the game away
    if (const std::string notice = session.game().quitNotice(); !notice.empty())
        std::fprintf(stderr, "velandra: %s\n", notice.c_str());
    if (bench.active())
        bench.print(session.rendererInfo().name, session.drawableWidth(), session.drawableHeight(),
                    options.device.screenWidth, options.device.screenHeight);
    return sequence.failed() ? 1 : 0;
}

}  // namespace velandra
