// The game in a browser page. main() reads the flags the page passes (its address's ?lang=),
// then waits for the saved game to come back from IndexedDB; only then does the game start,
// on the page's canvas, and run one frame per animation callback. A few functions are
// exported for the page and its test: the screen shown, where an object is, the frame time.
#include <emscripten.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/DesktopSession.h"
#include "platform/render/BakedDir.h"
#include "platform/store/FileStore.h"
#include "web/IdbSync.h"
#include "web/WebLoop.h"
#include "web/WebPaths.h"

namespace velandra::web {

namespace {

struct Page {
    GameOptions options;
    DesktopOptions desk;
    std::optional<DesktopSession> session;
    std::optional<WebLoop> loop;
    std::string screen;  // what velandra_web_screen() last returned
};
Page page;

void tick(void*) {
    page.loop->tick(emscripten_get_now());
}

// Tells the page why the game is not there; it shows the message over the canvas.
void failed(const std::string& why) {
    std::fprintf(stderr, "velandra: %s\n", why.c_str());
    EM_ASM(
        {
            if (Module.velandraFailed) Module.velandraFailed(UTF8ToString($0));
        },
        why.c_str());
}

void start(bool saveRead) {
    if (!saveRead) {
        setSaveWritable(false);
        EM_ASM({
            if (Module.velandraNotice)
                Module.velandraNotice('The saved game cannot be read in this browser: this ' +
                                      'game will not be kept.');
        });
    }
    page.options.dataDir = kSaveFolder;
    page.options.contentDir = std::string(kDataRoot) + "/content";
    setBakedDir(std::string(kDataRoot) + "/baked");
    // The device is the portrait screen the page letterboxes, not the browser window.
    page.desk.deviceGiven = true;
    seedFromEntropyUnlessGiven(page.options);
    page.session.emplace();
    if (page.session->open(page.options, page.desk) != 0) {
        failed("the game cannot start: " + page.session->game().startError());
        return;
    }
    if (FileStore* store = page.session->game().fileStore())
        store->setFlushed([](bool ok) {
            if (ok) saveSaveFolder();
        });
    page.loop.emplace(*page.session);
    emscripten_set_main_loop_arg(tick, nullptr, 0, 0);
}

}  // namespace

extern "C" {

// "SPLASH", "MAINMENU" ...; "" before the game runs.
EMSCRIPTEN_KEEPALIVE const char* velandra_web_screen() {
    page.screen = page.loop ? page.session->game().screenName() : "";
    return page.screen.c_str();
}

// 1 while a screen change covers the display, else 0.
EMSCRIPTEN_KEEPALIVE int velandra_web_changing() {
    return page.loop && page.session->game().changing() ? 1 : 0;
}

// The named object's centre as fractions of the canvas (x, y from the top-left); -1 when it
// is not on screen.
EMSCRIPTEN_KEEPALIVE float velandra_web_locate(const char* name, int axis) {
    float fx = 0, fy = 0;
    if (!page.loop || !page.loop->locate(name, fx, fy)) return -1;
    return axis == 0 ? fx : fy;
}

EMSCRIPTEN_KEEPALIVE double velandra_web_frame_ms() {
    return page.loop ? page.loop->meanFrameMs() : 0;
}

}  // extern "C"

}  // namespace velandra::web

// SDL's browser code needs runtime helpers that only a caller pulls in (packaging/web/library.js).
extern "C" void velandra_web_keep_sdl_helpers();

int main(int argc, char** argv) {
    using namespace velandra;
    velandra_web_keep_sdl_helpers();
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size();) {
        std::string err;
        if (args[i] == "--device") web::page.desk.deviceGiven = true;
        if (parseCommonFlag(args, i, web::page.options, err) != FlagParse::Taken) {
            web::failed(err.empty() ? "unknown flag " + args[i] : err);
            return 1;
        }
    }
    web::loadSaveFolder(web::start);
    return 0;  // the page goes on: the runtime stays for the callbacks
}
