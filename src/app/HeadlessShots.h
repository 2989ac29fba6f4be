// HeadlessShots: screenshots of a game run without a window - the script's "shot FILE" and the
// game's own capture requests - drawn by the software renderer at the rendering resolution.
#pragma once

#include <memory>
#include <string>

#include "platform/render/ParticleSystem.h"
#include "platform/render/ScreenCapture.h"
#include "platform/sdl/SdlDraw.h"

namespace velandra {

class Game;
class OffscreenScreen;

class HeadlessShots final : public PendingCapture {
public:
    // Runs the game's particles from now on and serves its capture requests at the start of the
    // frame after each request. bakedDir: where the atlas and textures are.
    HeadlessShots(Game& game, const std::string& bakedDir);
    ~HeadlessShots() override;
    HeadlessShots(const HeadlessShots&) = delete;
    HeadlessShots& operator=(const HeadlessShots&) = delete;

    // The current frame to a PNG file; false with why when it cannot be drawn or written.
    bool shot(const std::string& file, std::string& why);

private:
    Game& game_;
    ParticleSystem particles_;
    DrawAssets assets_;
    std::unique_ptr<OffscreenScreen> screen_;  // made at the first shot: boot fixes its size
    HookId hook_;
};

}  // namespace velandra
