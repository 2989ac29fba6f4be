// DesktopApp: a desktop run - set up, loop, flush, and the bench figures when asked for.
#include "app/DesktopApp.h"

#include "app/BenchRun.h"
#include "app/DesktopSession.h"
#include "app/FrameLoop.h"

namespace velandra {

int runDesktop(GameOptions options, const DesktopOptions& desk) {
    DesktopSession session;
    if (const int status = session.open(options, desk); status != 0) return status;
    BenchRun bench(desk.benchFrames, desk.started);
    FrameLoop(session, desk, bench).run();
    session.game().setPaused(true);  // the save is flushed as when a phone sends the game away
    if (bench.active())
        bench.print(session.rendererInfo().name, session.drawableWidth(), session.drawableHeight(),
                    options.device.screenWidth, options.device.screenHeight);
    return 0;
}

}  // namespace velandra
