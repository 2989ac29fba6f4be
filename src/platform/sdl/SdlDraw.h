// SdlDraw: submits draw lists to an SDL renderer - atlas pages and textures loaded on first
// use, texts rasterised with SDL_ttf and kept while they are shown, axis-aligned textured
// rectangles as scaled copies and every other triangle through SDL_RenderGeometry, so that any
// SDL renderer (GPU or software) draws the same picture.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/sdl/SurfaceLoader.h"

namespace velandra {

class World;
class ParticleSystem;

// Where the baked pictures are: the atlas index and the textures folder.
struct DrawAssets {
    std::shared_ptr<const SpriteAtlas> atlas = std::make_shared<const SpriteAtlas>();  // never null
    std::string textureDir;  // "<baked>/textures": model textures are "<name>.png" in it
    std::string fontPath;    // a face with Japanese glyphs; empty: texts draw nothing

    // Reads "<baked>/img/gameparts.json" and finds the font. A missing atlas or an unreadable
    // page is reported in error but is not fatal (pictures without sprites still draw; sprites
    // of a page that cannot be read draw nothing). No page is decoded here: the pages are
    // 40-odd MiB of pixels in all, a screen needs the few its families sit on, and a run that
    // draws nothing needs none of them.
    bool load(const std::string& bakedDir, std::string* error);
    // The decoded image of a page (the caller owns it and frees it once it is uploaded);
    // nullptr when it cannot be read.
    SDL_Surface* decodePage(int index) const;
    // The file of a page ("" for none), and of a texture as draw lists name it.
    std::string pagePath(int index) const;
    std::string texturePath(const std::string& name) const;

    // Textures every pack opening draws within its first seconds - the card faces of the five
    // rarities and the card digits - as draw lists name them. They are decoded ahead.
    std::vector<std::string> warmTextures;
};

// The picture with its colours' saturation scaled (0 grey, 1 as it is), as RGBA32; takes s.
SDL_Surface* muteSurface(SDL_Surface* s, float saturation);

class SdlDraw {
public:
    SdlDraw(SDL_Renderer* renderer, DrawAssets& assets, const ParticleSystem* particles);
    ~SdlDraw();
    SdlDraw(const SdlDraw&) = delete;
    SdlDraw& operator=(const SdlDraw&) = delete;

    // Builds the world's frame for the viewport and submits it: the whole output is cleared to
    // black, the viewport to the frame's background. Does not present.
    void draw(const World& world, PixelRect viewport);
    // As draw, unless the frame draws exactly what the one before drew and the output still
    // shows that: then nothing is drawn, false comes back, and there is nothing to present.
    bool drawChanged(const World& world, PixelRect viewport);
    // The output no longer shows the last frame (the window was exposed or resized, or the
    // frame is wanted in the back buffer for a screenshot): the next drawChanged draws.
    void invalidate() { shown_ = false; }
    // The renderer lost the pixels of its render targets: the layer is drawn again too.
    void targetsLost();
    // The renderer lost every texture: pages, textures, texts and the layer are made again
    // as frames need them.
    void deviceLost();
    void submit(const DrawList& list);
    const DrawList& lastFrame() const { return list_; }

    // Text textures kept from earlier frames (for tests and the memory figures).
    size_t cachedTexts() const { return texts_.size(); }
    // A page no drawn frame has used (itself or through the layer) for this many frames gives
    // its texture back, so that a long run keeps the pages of the screens it shows now;
    // coming back to a screen decodes its pages again.
    static constexpr uint64_t kPageKeepFrames = 600;
    size_t uploadedPages() const;
    // Threads that decode pictures ahead, and the time a frame may spend uploading them.
#ifdef __EMSCRIPTEN__
    static constexpr int kDecodeWorkers = 0;  // the page runs without threads
#else
    static constexpr int kDecodeWorkers = 2;
#endif
    static constexpr int kUploadBudgetMs = 3;

    // The layer: the leading batches that a frame shares with the one before are drawn once
    // into a texture of the output's size, and later frames start with one opaque copy of it
    // instead of blending them again. On by default except on the software renderer, where a
    // frame is drawn once per screenshot.
    void setLayerCache(bool on);
    // A muted picture whose page has no muted copy yet is drawn plain until the copy is
    // decoded (true), or the frame waits for the copy (false, the default: every frame exact,
    // as screenshots and tests want).
    void setMutedLate(bool late) { mutedLate_ = late; }
    // Batches of the last frame that came from the layer (0: all were drawn).
    size_t layerBatches() const { return layerUsed_; }

private:
    struct TextKey {
        std::string text;
        int pixelSize;
        bool bold;
        int wrap;
        int align;
        // Spelled out: the browser build's standard library has no <=> for strings.
        bool operator<(const TextKey& o) const {
            return std::tie(text, pixelSize, bold, wrap, align) <
                   std::tie(o.text, o.pixelSize, o.bold, o.wrap, o.align);
        }
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    void clearScreen(const DrawList& list);
    void drawBatches(const DrawList& list, size_t from, size_t to);
    // Brings the layer up to date with the list and copies it to the output; false when the
    // list shares no leading batch with the frame before (nothing is drawn then).
    bool drawLayer(const DrawList& list);
    SDL_Texture* source(const DrawBatch& b, const DrawList& list);
    SDL_Texture* page(int index);
    SDL_Texture* mutedPage(int index);
    SDL_Texture* mutedOrPlain(int index);
    std::string mutedKey(int index) const;
    SDL_Texture* texture(int index, const DrawList& list);
    SDL_Texture* upload(SDL_Surface* s);  // frees s
    // Asks the loader for what the list hid and the textures to warm, and uploads what is
    // decoded within a small time budget, so that the frames after a dark cover find their
    // pages ready.
    void prepare(const DrawList& list);
    void uploadDecoded();
    SDL_Texture* loadTexture(const std::string& name);
    TTF_Font* font(int pixelSize);
    const TextTexture* text(const TextRun& run);
    void drawText(const TextRun& run, const PixelRect& viewport);
    // The run inside clip, which the renderer's clip rectangle is set to.
    void drawTextIn(const TextRun& run, const PixelRect& clip);
    // Draws the rectangle as a copy of whole texels of tex; false when it cannot be one
    // exactly (mirrored, or cut between texels away from the viewport's edge).
    bool copyRect(SDL_Texture* tex, const DrawRect& r, const PixelRect& viewport);
    void triangles(SDL_Texture* tex, const SDL_Vertex* v, int vertexCount, const int* index,
                   int indexCount);
    void evictUnused();
    void releaseTextures();

    SDL_Renderer* renderer_;
    DrawAssets& assets_;
    SurfaceLoader loader_;
    // Asked of the loader and not uploaded yet: pages by number, textures by name.
    std::vector<int> waitingPages_, waitingMuted_;
    std::vector<std::string> waitingTextures_;
    FrameBuilder builder_;
    DrawList list_, next_;
    bool mutedLate_ = false;
    bool shown_ = false;  // the output shows list_ (drawChanged may skip a frame like it)
    std::vector<SDL_Vertex> verts_;
    std::vector<SDL_Vertex> split_;  // software renderer: triangles cut small
    bool software_ = false;
    std::vector<SDL_Texture*> pages_, muted_;
    std::vector<bool> pageTried_, mutedTried_;
    std::vector<uint64_t> pageUsed_, mutedUsed_;  // the last frame that drew from each page
    std::map<std::string, SDL_Texture*, std::less<>> textures_;  // nullptr: missing, not retried
    std::map<int, TTF_Font*> fonts_;
    std::map<TextKey, TextTexture> texts_;
    uint64_t frame_ = 0;
    bool layerOn_ = false;
    SDL_Texture* layer_ = nullptr;
    int layerW_ = 0, layerH_ = 0;
    size_t layerBatches_ = 0;  // leading batches of previous_ drawn into the layer
    size_t layerUsed_ = 0;
    DrawList previous_;
};

}  // namespace velandra
