// HeadlessShots: offscreen frames for scripts and capture requests.
#include "app/HeadlessShots.h"

#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/sdl/Screenshot.h"
#include "shell/Game.h"

namespace velandra {

HeadlessShots::HeadlessShots(Game& game, const std::string& bakedDir) : game_(game) {
    particles_.attach(game.engine());
    assets_.load(bakedDir, nullptr);
    setScreenCapture(this);
    // Requests are served in the Input phase of a running frame, so one made later in a frame
    // waits for the next. A failed shot is only logged and the game goes on.
    hook_ = game.engine().addHook(FramePhase::Input, [this](const FrameTime&) {
        if (const std::string path = take(); !path.empty()) {
            std::string why;
            if (!shot(path, why)) logWarning("screenshot " + path + ": " + why);
        }
    });
}

// The hook holds this object's pointer, so it must go first; the game has to outlive this object.
HeadlessShots::~HeadlessShots() {
    game_.engine().removeHook(hook_);
    setScreenCapture(nullptr);
}

bool HeadlessShots::shot(const std::string& file, std::string& why) {
    const BootDisplay& d = game_.display();
    // Built at the first shot and reused, so a run without shots creates no offscreen screen.
    if (!screen_)
        screen_ =
            std::make_unique<OffscreenScreen>(d.renderWidth, d.renderHeight, assets_, &particles_);
    if (!screen_->ok()) {
        why = std::string("no frame buffer: ") + SDL_GetError();
        return false;
    }
    screen_->draw(game_.engine().world());
    if (!screen_->savePng(file)) {
        why = std::string("cannot be written: ") + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace velandra
