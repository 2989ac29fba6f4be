// Screenshot: read-back of a renderer, the software frame buffer, PNG writing.
#include "platform/sdl/Screenshot.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/PrivateFile.h"

namespace velandra {

namespace {

// A screenshot may land in the data folder beside the save: the player's alone, like the rest.
bool savePrivatePng(SDL_Surface* s, const std::string& path) {
    // A failure of either openPrivate or fdopen ends in the same branch, and fd tells the two
    // apart: only a descriptor that was opened needs closing by hand.
    const int fd = openPrivate(path, O_TRUNC);
    FILE* f = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!f) {
        // errno is read before close, which may overwrite it.
        SDL_SetError("%s", std::strerror(errno));
        if (fd >= 0) ::close(fd);
        return false;
    }
    // SDL_TRUE hands the FILE to the stream, which closes it along with the descriptor. If no
    // stream is made, nothing has taken the FILE over and it is closed here.
    SDL_RWops* out = SDL_RWFromFP(f, SDL_TRUE);
    if (!out) {
        std::fclose(f);
        return false;
    }
    // The 1 makes SDL_image close the stream whether or not the write succeeds, so no path here
    // closes it again.
    return IMG_SavePNG_RW(s, out, 1) == 0;
}

}  // namespace

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
        savePrivatePng(s, path);
    SDL_FreeSurface(s);
    return ok;
}

bool exportSpriteSquare(const SpriteAtlas& atlas, const std::string& sprite, int x, int y, int side,
                        int size, const std::string& path) {
    const AtlasSprite* s = atlas.drawable(sprite);
    // The square must lie wholly inside the sprite, or pixels of its neighbours on the page would
    // come along: with a 256 wide sprite, x 200 and side 64 reach 264 and are refused.
    if (!s || side <= 0 || size <= 0 || x < 0 || y < 0 || float(x + side) > s->size.x ||
        float(y + side) > s->size.y)
        return false;
    SDL_Surface* page = IMG_Load(atlas.pages()[size_t(s->page)].path.c_str());
    if (!page) return false;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect from{s->x + x, s->y + y, side, side};
    SDL_Rect to{0, 0, size, size};
    bool ok = out != nullptr;
    if (ok) {
        // Without blending the page's alpha is copied as it is; blended onto the empty output,
        // half-transparent pixels would come out darkened.
        SDL_SetSurfaceBlendMode(page, SDL_BLENDMODE_NONE);
        ok = SDL_BlitScaled(page, &from, out, &to) == 0 && IMG_SavePNG(out, path.c_str()) == 0;
    }
    if (out) SDL_FreeSurface(out);
    SDL_FreeSurface(page);
    return ok;
}

// Each failed step returns with the later members still null, so ok() is true only when all three
// exist.
OffscreenScreen::OffscreenScreen(int width, int height, DrawAssets& assets,
                                 const ParticleSystem* particles) {
    if (width <= 0 || height <= 0) return;
    // A screen has no alpha: blending onto one that had it would leave its pixels short of
    // opaque wherever SDL's blitters round, and the PNG would show them so.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!surface_) return;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) return;
    draw_ = std::make_unique<SdlDraw>(renderer_, assets, particles);
}

OffscreenScreen::~OffscreenScreen() {
    // Torn down in reverse order of creation: SdlDraw's textures belong to the renderer, and the
    // renderer draws into the surface.
    draw_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenScreen::draw(const World& world) {
    if (!draw_) return;
    draw_->draw(world, {0, 0, float(surface_->w), float(surface_->h)});
    // SDL may still hold the drawing commands in a queue; the flush puts them into the surface
    // before savePng or surface() reads it.
    SDL_RenderFlush(renderer_);
}

bool OffscreenScreen::savePng(const std::string& path) const {
    return surface_ && savePrivatePng(surface_, path);
}

}  // namespace velandra
