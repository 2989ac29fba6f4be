// IdbSync: FS.syncfs in both directions, with at most one write in flight.
#include "web/IdbSync.h"

#include <emscripten.h>

#include "web/WebPaths.h"

namespace velandra::web {

namespace {

// Held here because the read ends in a JavaScript callback that passes back only a status number;
// loadSaveFolder sets it before the read starts.
void (*loaded)(bool) = nullptr;
bool writable = true;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void velandra_web_loaded(int ok) {
    if (loaded) loaded(ok != 0);
}

void loadSaveFolder(void (*done)(bool ok)) {
    loaded = done;
    // clang-format off
    EM_ASM({
        const mount = UTF8ToString($0);
        try { FS.mkdir(mount); } catch (e) {}
        FS.mount(IDBFS, {}, mount);
        FS.syncfs(true, function(err) {
            // A failed read still calls back, with 0, so done runs either way.
            if (err) console.error('velandra: the saved game could not be read:', err);
            _velandra_web_loaded(err ? 0 : 1);
        });
    }, kSaveMount);
    // clang-format on
}

void setSaveWritable(bool w) {
    writable = w;
}

// If three flushes come in quick succession, the first starts a run and the other two set the same
// flag, so two runs happen in all.
void saveSaveFolder() {
    if (!writable) return;
    // clang-format off
    EM_ASM({
        const s = Module.velandraSync || (Module.velandraSync = {running: false, again: false});
        if (s.running) { s.again = true; return; }
        const run = function() {
            s.running = true;
            // Cleared before the write begins, so a request made during it is still seen when it
            // ends.
            s.again = false;
            FS.syncfs(false, function(err) {
                s.running = false;
                if (err) console.error('velandra: the game could not be saved to IndexedDB:', err);
                else Module.velandraSaves = (Module.velandraSaves || 0) + 1;
                if (s.again) run();
            });
        };
        run();
    });
    // clang-format on
}

}  // namespace velandra::web
