// Screenshot: read-back of a renderer, the software frame buffer, PNG writing.
#include "platform/sdl/Screenshot.h"

#include <SDL_image.h>

namespace velandra {

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
        IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

OffscreenScreen::OffscreenScreen(int width, int height, DrawAssets& assets,
                                 const ParticleSystem* particles) {
    if (width <= 0 || height <= 0) return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) return;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) return;
    draw_ = std::make_unique<SdlDraw>(renderer_, assets, particles);
}

OffscreenScreen::~OffscreenScreen() {
    draw_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenScreen::draw(const World& world) {
    if (!draw_) return;
    draw_->draw(world, {0, 0, float(surface_->w), float(surface_->h)});
    SDL_RenderFlush(renderer_);
}

bool OffscreenScreen::savePng(const std::string& path) const {
    return surface_ && IMG_SavePNG(surface_, path.c_str()) == 0;
}

}  // namespace velandra
