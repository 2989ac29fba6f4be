// Screenshot: frames to PNG files - read back from a window's renderer, or drawn without any
// window by SDL's software renderer into a surface of the rendering resolution.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/SdlDraw.h"

namespace velandra {

// What the renderer last drew (call before presenting) to a PNG; false when reading or
// writing fails.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& path);

// A square of an atlas sprite (side pixels, top-left corner at x, y of the sprite) scaled to
// size x size pixels, as a PNG: the game's icon is cut from its baked title this way.
bool exportSpriteSquare(const SpriteAtlas& atlas, const std::string& sprite, int x, int y, int side,
                        int size, const std::string& path);

// A frame buffer in memory with its own software renderer; the whole surface is the screen.
class OffscreenScreen {
public:
    OffscreenScreen(int width, int height, DrawAssets& assets, const ParticleSystem* particles);
    ~OffscreenScreen();
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;

    bool ok() const { return draw_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    void draw(const World& world);
    bool savePng(const std::string& path) const;
    SDL_Surface* surface() const { return surface_; }
    const DrawList& lastFrame() const { return draw_->lastFrame(); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDraw> draw_;
};

}  // namespace velandra
