// SdlDraw: textures, text runs and geometry submission.
#include "platform/sdl/SdlDraw.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Visuals.h"

namespace velandra {

namespace {

// Texts not drawn for this many frames give their texture back.
constexpr uint64_t kTextKeepFrames = 120;
// SDL's software rasteriser overflows its texture coordinate arithmetic on large textured
// triangles (wrong texels, even reads past the texture); it gets them no longer than this on
// any side.
constexpr float kSoftwareMaxEdge = 192;

// Colours round half up, so 10 and 13 give 12. The result is the same with a and b swapped, so two
// triangles sharing an edge get the same new vertex on it and no crack opens between them.
SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto half = [](Uint8 x, Uint8 y) { return Uint8((int(x) + int(y) + 1) / 2); };
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {half(a.color.r, b.color.r), half(a.color.g, b.color.g), half(a.color.b, b.color.b),
             half(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

float longestEdge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    auto len = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        return std::hypot(p.position.x - q.position.x, p.position.y - q.position.y);
    };
    return std::max({len(a, b), len(b, c), len(c, a)});
}

// Splits a triangle into four at its edge midpoints until every piece is small enough.
void splitTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                   std::vector<SDL_Vertex>& out, int depth = 0) {
    // Each level halves the edges: a longest edge of 700 becomes 350, then 175, so 16 pieces come
    // out. The depth limit caps the output at 4096 pieces and also ends the recursion for
    // coordinates that never get small; six halvings bring edges of up to 12288 pixels down to the
    // limit.
    if (depth >= 6 || longestEdge(a, b, c) <= kSoftwareMaxEdge) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    // Three corner pieces and the middle one, each wound in the same direction as the original
    // triangle.
    splitTriangle(a, ab, ca, out, depth + 1);
    splitTriangle(ab, b, bc, out, depth + 1);
    splitTriangle(ca, bc, c, out, depth + 1);
    splitTriangle(ab, bc, ca, out, depth + 1);
}

// Clamped first because a value outside 0..1 would wrap round in a Uint8; 0.5 becomes 127.5 and
// rounds to 128.
Uint8 channel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color sdlColor(const Color& c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_Surface* muteForOff(SDL_Surface* s) {
    return muteSurface(s, Picture::kMutedSaturation);
}

}  // namespace

SdlDraw::SdlDraw(SDL_Renderer* renderer, DrawAssets& assets, const ParticleSystem* particles)
    : renderer_(renderer),
      assets_(assets),
      loader_(kDecodeWorkers),
      builder_(assets.atlas.get(), particles) {
    if (!TTF_WasInit()) TTF_Init();
    pages_.assign(assets.atlas->pages().size(), nullptr);
    pageTried_.assign(pages_.size(), false);
    pageUsed_.assign(pages_.size(), 0);
    muted_.assign(pages_.size(), nullptr);
    mutedTried_.assign(pages_.size(), false);
    mutedUsed_.assign(pages_.size(), 0);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
                std::string_view(info.name) == "software";
    layerOn_ = !software_ && SDL_RenderTargetSupported(renderer);
    for (const std::string& name : assets.warmTextures) {
        loader_.request(assets.texturePath(name));
        waitingTextures_.push_back(name);
    }
}

// The textures belong to the renderer, so this object must be destroyed before its renderer is.
SdlDraw::~SdlDraw() {
    releaseTextures();
    for (auto& [size, f] : fonts_)
        TTF_CloseFont(f);
}

void SdlDraw::releaseTextures() {
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = nullptr;
    layerW_ = layerH_ = 0;
    layerBatches_ = 0;
    for (std::vector<SDL_Texture*>* set : {&pages_, &muted_})
        for (SDL_Texture*& t : *set)
            if (t) SDL_DestroyTexture(std::exchange(t, nullptr));
    pageTried_.assign(pages_.size(), false);
    mutedTried_.assign(pages_.size(), false);
    for (auto& [name, t] : textures_)
        if (t) SDL_DestroyTexture(t);
    textures_.clear();
    for (auto& [key, t] : texts_)
        SDL_DestroyTexture(t.texture);
    texts_.clear();
}

void SdlDraw::draw(const World& world, PixelRect viewport) {
    builder_.build(world, viewport, list_);
    prepare(list_);
    submit(list_);
    shown_ = true;
}

bool SdlDraw::drawChanged(const World& world, PixelRect viewport) {
    builder_.build(world, viewport, next_);
    prepare(next_);
    if (shown_ && next_.drawsSame(list_)) return false;
    std::swap(list_, next_);
    submit(list_);
    shown_ = true;
    return true;
}

// The layer texture itself is still valid and only its contents are gone; a batch count of zero
// makes drawLayer paint it again.
void SdlDraw::targetsLost() {
    shown_ = false;
    layerBatches_ = 0;
}

void SdlDraw::deviceLost() {
    shown_ = false;
    releaseTextures();
}

SDL_Texture* SdlDraw::upload(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* SdlDraw::page(int index) {
    if (index < 0 || index >= int(pages_.size())) return nullptr;
    if (!pageTried_[size_t(index)]) {
        pageTried_[size_t(index)] = true;
        const std::string path = assets_.pagePath(index);
        // Decoded when a frame first needs it unless the loader has it (or is at it), and its
        // pixels go once the texture has them.
        pages_[size_t(index)] = upload(loader_.requested(path) ? loader_.take(path)
                                                                : assets_.decodePage(index));
        if (!pages_[size_t(index)])
            logWarning(assets_.atlas->pages()[size_t(index)].path +
                       ": atlas page cannot be loaded: " + IMG_GetError());
    }
    return pages_[size_t(index)];
}

std::string SdlDraw::mutedKey(int index) const {
    return assets_.pagePath(index) + "#muted";
}

SDL_Texture* SdlDraw::mutedPage(int index) {
    if (index < 0 || index >= int(muted_.size())) return nullptr;
    if (!mutedTried_[size_t(index)]) {
        mutedTried_[size_t(index)] = true;
        const std::string key = mutedKey(index);
        SDL_Surface* s = loader_.requested(key) ? loader_.take(key)
                                                : muteForOff(assets_.decodePage(index));
        muted_[size_t(index)] = upload(s);
    }
    return muted_[size_t(index)];
}

SDL_Texture* SdlDraw::mutedOrPlain(int index) {
    if (index < 0 || index >= int(muted_.size())) return nullptr;
    if (mutedTried_[size_t(index)]) return muted_[size_t(index)];
    if (!mutedLate_) return mutedPage(index);
    if (loader_.ready(mutedKey(index))) {
        targetsLost();  // the layer may hold the plain page drawn in its place
        return mutedPage(index);
    }
    // Not decoded yet: the page as it is for the frame or two until it is (a button going off
    // fades meanwhile), rather than a frame that waits for a whole page to inflate.
    if (!loader_.requested(mutedKey(index)) && !assets_.pagePath(index).empty()) {
        loader_.request(mutedKey(index), assets_.pagePath(index), muteForOff);
        waitingMuted_.push_back(index);
    }
    return page(index);
}

SDL_Texture* SdlDraw::loadTexture(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    const std::string path = assets_.texturePath(name);
    SDL_Texture* t =
        upload(loader_.requested(path) ? loader_.take(path) : IMG_Load(path.c_str()));
    if (!t) logWarning(path + ": texture cannot be loaded: " + IMG_GetError());
    return textures_.emplace(name, t).first->second;
}

SDL_Texture* SdlDraw::texture(int index, const DrawList& list) {
    if (index < 0 || index >= int(list.textures.size())) return nullptr;
    return loadTexture(list.textures[size_t(index)]);
}

void SdlDraw::prepare(const DrawList& list) {
    for (int p : list.upcomingPages) {
        if (p < 0 || p >= int(pages_.size())) continue;
        pageUsed_[size_t(p)] = frame_;  // wanted again soon: not given back meanwhile
        if (pageTried_[size_t(p)] ||
            std::find(waitingPages_.begin(), waitingPages_.end(), p) != waitingPages_.end())
            continue;
        const std::string path = assets_.pagePath(p);
        if (path.empty()) continue;
        loader_.request(path);
        waitingPages_.push_back(p);
    }
    for (int p : list.upcomingMutedPages) {
        if (p < 0 || p >= int(muted_.size())) continue;
        mutedUsed_[size_t(p)] = frame_;
        if (mutedTried_[size_t(p)] ||
            std::find(waitingMuted_.begin(), waitingMuted_.end(), p) != waitingMuted_.end())
            continue;
        if (assets_.pagePath(p).empty()) continue;
        loader_.request(mutedKey(p), assets_.pagePath(p), muteForOff);
        waitingMuted_.push_back(p);
    }
    for (const std::string& name : list.upcomingTextures) {
        if (textures_.count(name) ||
            std::find(waitingTextures_.begin(), waitingTextures_.end(), name) !=
                waitingTextures_.end())
            continue;
        loader_.request(assets_.texturePath(name));
        waitingTextures_.push_back(name);
    }
    uploadDecoded();
}

void SdlDraw::uploadDecoded() {
    // One upload of a large page costs a few milliseconds; more wait for the next frame.
    const Uint64 start = SDL_GetPerformanceCounter();
    const Uint64 budget = SDL_GetPerformanceFrequency() * kUploadBudgetMs / 1000;
    auto spent = [&] { return SDL_GetPerformanceCounter() - start >= budget; };
    for (auto it = waitingPages_.begin(); it != waitingPages_.end() && !spent();) {
        if (pageTried_[size_t(*it)]) {  // a frame needed it first and took it
            it = waitingPages_.erase(it);
            continue;
        }
        if (!loader_.ready(assets_.pagePath(*it))) {
            ++it;
            continue;
        }
        page(*it);
        it = waitingPages_.erase(it);
    }
    for (auto it = waitingMuted_.begin(); it != waitingMuted_.end() && !spent();) {
        if (!mutedTried_[size_t(*it)] && !loader_.ready(mutedKey(*it))) {
            ++it;
            continue;
        }
        // Frames drew the plain page in its place; the next one, and the layer, draw again.
        if (!mutedTried_[size_t(*it)]) targetsLost();
        mutedPage(*it);
        it = waitingMuted_.erase(it);
    }
    for (auto it = waitingTextures_.begin(); it != waitingTextures_.end() && !spent();) {
        if (!textures_.count(*it) && !loader_.ready(assets_.texturePath(*it))) {
            ++it;
            continue;
        }
        loadTexture(*it);
        it = waitingTextures_.erase(it);
    }
}

SDL_Texture* SdlDraw::source(const DrawBatch& b, const DrawList& list) {
    switch (b.source) {
        case DrawSource::AtlasPage:
            return page(b.texture);
        case DrawSource::MutedPage:
            return mutedOrPlain(b.texture);
        case DrawSource::Texture:
            return texture(b.texture, list);
        default:
            return nullptr;
    }
}

void SdlDraw::setLayerCache(bool on) {
    layerOn_ = on;
    // Whatever the layer held counts as stale after a switch either way, so the next frame that
    // uses it paints it first.
    layerBatches_ = 0;
    if (!on && layer_) {
        SDL_DestroyTexture(layer_);
        layer_ = nullptr;
    }
}

void SdlDraw::clearScreen(const DrawList& list) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const PixelRect& vp = list.viewport;
    const SDL_Rect clip{int(vp.x), int(vp.y), int(vp.w), int(vp.h)};
    SDL_RenderSetClipRect(renderer_, &clip);
    const SDL_Color bg = sdlColor(list.background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &clip);
    // Plain colour batches draw with the draw blend mode: a see-through shade must blend as
    // textured pictures do, not overwrite what lies under it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool SdlDraw::drawLayer(const DrawList& list) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The layer must match the output pixel for pixel, so a new output size means a new texture
    // with nothing in it yet.
    if (!layer_ || w != layerW_ || h != layerH_) {
        if (layer_) SDL_DestroyTexture(layer_);
        layer_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, w, h);
        layerW_ = w;
        layerH_ = h;
        layerBatches_ = 0;
        if (!layer_) {
            layerOn_ = false;  // no render targets here: frames are drawn whole
            return false;
        }
        // The layer is a finished opaque picture of the output's own size, so it replaces what
        // lies beneath and needs no filtering.
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
    }
    // The layer always holds the first layerBatches_ batches. Say it holds 30: a frame sharing 35
    // with the one before uses it as it is and draws from batch 30 on, while a frame sharing only
    // 12 repaints it with those 12. It does not grow back by itself; only a reset to zero lets a
    // longer prefix in.
    const size_t same = list.samePrefix(previous_);
    if (same == 0) {
        layerBatches_ = 0;
        return false;
    }
    // A frame that keeps fewer batches than the layer holds redraws it with what it keeps.
    if (layerBatches_ == 0 || same < layerBatches_) {
        // If the target cannot be set, the layer counts as empty and submit draws the whole frame
        // directly.
        if (SDL_SetRenderTarget(renderer_, layer_) != 0) {
            layerBatches_ = 0;
            return false;
        }
        clearScreen(list);
        drawBatches(list, 0, same);
        SDL_SetRenderTarget(renderer_, nullptr);
        layerBatches_ = same;
    }
    // Cleared first although the copy covers it: software GL otherwise loads every tile's old
    // pixels before drawing over them (about a tenth of the frame under Xvfb).
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
    // The clip was lifted for the full copy; the batches after the layer need it again, just as
    // clearScreen leaves it.
    const PixelRect& vp = list.viewport;
    const SDL_Rect clip{int(vp.x), int(vp.y), int(vp.w), int(vp.h)};
    SDL_RenderSetClipRect(renderer_, &clip);
    return true;
}

void SdlDraw::submit(const DrawList& list) {
    shown_ = false;  // the output shows this list, which need not be list_
    ++frame_;
    verts_.resize(list.vertices.size());
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const DrawVertex& v = list.vertices[i];
        verts_[i] = {{v.pos.x, v.pos.y}, sdlColor(v.color), {v.uv.x, v.uv.y}};
    }
    layerUsed_ = 0;
    if (layerOn_ && drawLayer(list))
        layerUsed_ = layerBatches_;
    else
        clearScreen(list);
    drawBatches(list, layerUsed_, list.batches.size());
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (layerOn_) previous_ = list;
    for (const DrawBatch& b : list.batches)  // the layer's batches count: it may be redrawn
        if ((b.source == DrawSource::AtlasPage || b.source == DrawSource::MutedPage) &&
            b.texture >= 0 && size_t(b.texture) < pageUsed_.size())
            (b.source == DrawSource::AtlasPage ? pageUsed_ : mutedUsed_)[size_t(b.texture)] =
                frame_;
    evictUnused();
}

// Draws the batches from `from` up to but not including `to`. verts_ must already hold this list's
// vertices, as submit arranges.
void SdlDraw::drawBatches(const DrawList& list, size_t from, size_t to) {
    const PixelRect& vp = list.viewport;
    for (size_t k = from; k < to; ++k) {
        const DrawBatch& b = list.batches[k];
        // For a text batch the texture field is an index into list.texts.
        if (b.source == DrawSource::Text) {
            if (b.texture >= 0 && b.texture < int(list.texts.size()))
                drawText(list.texts[size_t(b.texture)], vp);
            continue;
        }
        SDL_Texture* tex = source(b, list);
        // A batch whose image could not be loaded draws nothing, rather than appearing as plain
        // coloured shapes.
        if (b.source != DrawSource::Color && !tex) continue;
        // Rectangles are copied; the triangles between them go in runs.
        const int end = b.firstIndex + b.indexCount;
        int run = b.firstIndex;
        DrawRect rect;
        for (int i = b.firstIndex; i + 2 < end;) {
            if (tex && i + 6 <= end && list.rectAt(i, rect) && copyRect(tex, rect, vp)) {
                triangles(tex, verts_.data(), int(verts_.size()), list.indices.data() + run,
                          i - run);
                // Both positions step past the six indices, so the copied rectangle is not sent
                // again as two triangles.
                i += 6;
                run = i;
            } else {
                // One triangle further, not two: a rectangle may start at any triangle of the
                // batch.
                i += 3;
            }
        }
        // A batch that ends with a rectangle leaves an empty run, which triangles ignores.
        triangles(tex, verts_.data(), int(verts_.size()), list.indices.data() + run, end - run);
    }
}

TTF_Font* SdlDraw::font(int pixelSize) {
    if (assets_.fontPath.empty()) return nullptr;
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(assets_.fontPath.c_str(), pixelSize);
    if (!f) logWarning(assets_.fontPath + ": font cannot be opened: " + TTF_GetError());
    // A null font is remembered as well, so a size that cannot be opened is warned about once.
    fonts_.emplace(pixelSize, f);
    return f;
}

const SdlDraw::TextTexture* SdlDraw::text(const TextRun& run) {
    // The size becomes a whole number of pixels between 1 and 512, so 23.6 and 24.2 share one
    // font. The wrap width is rounded up so that lines never break earlier than the box demands.
    const int px = std::clamp(int(std::lround(run.pixelSize)), 1, 512);
    const int wrap = std::max(0, int(std::ceil(run.boxWidth)));
    // The key holds what shapes the picture. Colour is left out: texts are rendered white and
    // tinted when drawn, so the same words in two colours share a texture.
    TextKey key{run.text, px, run.bold, wrap, int(run.align)};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* f = font(px);
        if (!f) return nullptr;
        // Bold and regular texts of one size share a font object, so style and line alignment are
        // set before every render and not left over from the last.
        TTF_SetFontStyle(f, run.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        TTF_SetFontWrappedAlign(f, run.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                   : run.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                   : TTF_WRAPPED_ALIGN_CENTER);
        SDL_Surface* s =
            TTF_RenderUTF8_Blended_Wrapped(f, run.text.c_str(), {255, 255, 255, 255}, Uint32(wrap));
        TextTexture t;
        if (s) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
        }
        // Failures are not stored, so such a text is tried again the next time it is drawn.
        if (!t.texture) return nullptr;
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        it = texts_.emplace(std::move(key), t).first;
    }
    // The pointer stays good for the rest of the frame: adding to a std::map does not move its
    // entries, and evictUnused runs only after the drawing.
    it->second.lastUsed = frame_;
    return &it->second;
}

void SdlDraw::drawText(const TextRun& run, const PixelRect& viewport) {
    if (!run.clip) {
        drawTextIn(run, viewport);
        return;
    }
    // The renderer clips to whole pixels: the window's edges go to the nearest pixel edge,
    // where the triangles cut to it cover pixel centres up to.
    const PixelRect w = intersect(viewport, *run.clip);
    const int x0 = int(std::lround(w.x)), y0 = int(std::lround(w.y));
    const int x1 = int(std::lround(w.x + w.w)), y1 = int(std::lround(w.y + w.h));
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &clip);
    drawTextIn(run, {float(x0), float(y0), float(x1 - x0), float(y1 - y0)});
    const SDL_Rect whole{int(viewport.x), int(viewport.y), int(viewport.w), int(viewport.h)};
    SDL_RenderSetClipRect(renderer_, &whole);
}

void SdlDraw::drawTextIn(const TextRun& run, const PixelRect& viewport) {
    const TextTexture* t = text(run);
    if (!t || run.boxWidth <= 0 || run.boxHeight <= 0) return;
    // The box's axes, one pixel long; the text sits in the box by its alignment and may
    // overflow it.
    const Vec2 ax = (run.topRight - run.topLeft) * (1 / run.boxWidth);
    const Vec2 ay = (run.bottomLeft - run.topLeft) * (1 / run.boxHeight);
    const float w = float(t->w), h = float(t->h);
    const float ox = run.align == TextAlign::Left    ? 0
                     : run.align == TextAlign::Right ? run.boxWidth - w
                                                     : (run.boxWidth - w) * 0.5f;
    const float oy = run.valign == TextVAlign::Top      ? 0
                     : run.valign == TextVAlign::Bottom ? run.boxHeight - h
                                                        : (run.boxHeight - h) * 0.5f;
    auto at = [&](float x, float y) {
        const Vec2 p = run.topLeft + ax * (ox + x) + ay * (oy + y);
        return SDL_FPoint{p.x, p.y};
    };
    const SDL_Color c = sdlColor(run.color);
    const SDL_Vertex v[4] = {
        {at(0, 0), c, {0, 0}}, {at(w, 0), c, {1, 0}}, {at(w, h), c, {1, 1}}, {at(0, h), c, {0, 1}}};
    DrawVertex corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = {
            {v[i].position.x, v[i].position.y}, {v[i].tex_coord.x, v[i].tex_coord.y}, run.color};
    DrawRect rect;
    if (rectOf(corners, rect) && copyRect(t->texture, rect, viewport)) return;
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    triangles(t->texture, v, 4, idx, 6);
}

bool SdlDraw::copyRect(SDL_Texture* tex, const DrawRect& r, const PixelRect& vp) {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
    if (!(r.u1 > r.u0 && r.v1 > r.v0)) return false;  // mirrored: left to the triangles
    // Texel edges; a rectangle cut between texels (a sprite reaching past the screen) is
    // widened to whole texels where the clip rectangle trims the widening off again.
    float x0 = r.left, y0 = r.top, x1 = r.right, y1 = r.bottom;
    float s0 = r.u0 * float(tw), t0 = r.v0 * float(th), s1 = r.u1 * float(tw),
          t1 = r.v1 * float(th);
    // Output pixels per texel, taken before the edges move, so that widening a side by part of a
    // texel shifts it by the matching distance. The divisors are positive because mirrored
    // rectangles have already left.
    const float perTexelX = (x1 - x0) / (s1 - s0), perTexelY = (y1 - y0) / (t1 - t0);
    auto edge = [](float& texel, float& pixel, float perTexel, bool low, bool trimmed) {
        constexpr float kTexelSnap = 0.01f;
        const float whole = std::round(texel);
        if (std::fabs(texel - whole) <= kTexelSnap) {
            texel = whole;
            return true;
        }
        // An example of the widening: a left edge on the viewport's border at texel 10.4, with 2
        // pixels per texel, goes back to texel 10 and moves 0.8 pixels left, outside the clip.
        // Anywhere else that extra strip would be seen, so the copy is refused and the triangles
        // draw the rectangle.
        if (!trimmed) return false;
        const float widened = low ? std::floor(texel) : std::ceil(texel);
        pixel += (widened - texel) * perTexel;
        texel = widened;
        return true;
    };
    constexpr float kOnEdge = 1e-3f;
    if (!edge(s0, x0, perTexelX, true, x0 <= vp.x + kOnEdge) ||
        !edge(s1, x1, perTexelX, false, x1 >= vp.x + vp.w - kOnEdge) ||
        !edge(t0, y0, perTexelY, true, y0 <= vp.y + kOnEdge) ||
        !edge(t1, y1, perTexelY, false, y1 >= vp.y + vp.h - kOnEdge))
        return false;
    if (s0 < 0 || t0 < 0 || s1 > float(tw) || t1 > float(th)) return false;
    const SDL_Rect src{int(s0), int(t0), int(s1 - s0), int(t1 - t0)};
    if (software_) {
        // Its copies cut positions to whole pixels; round them as a rasteriser covers pixel
        // centres instead, so that neighbours meet without a gap.
        x0 = std::ceil(x0 - 0.5f), x1 = std::ceil(x1 - 0.5f);
        y0 = std::ceil(y0 - 0.5f), y1 = std::ceil(y1 - 0.5f);
        // True although nothing is drawn: the rectangle is dealt with, and false would send it to
        // the triangles.
        if (!(x1 > x0 && y1 > y0)) return true;  // covers no pixel centre
    }
    const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    const SDL_Color c = sdlColor(r.color);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_RenderCopyF(renderer_, tex, &src, &dst);
    SDL_SetTextureColorMod(tex, 255, 255, 255);  // triangles carry their own colours
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

void SdlDraw::triangles(SDL_Texture* tex, const SDL_Vertex* v, int vertexCount, const int* index,
                        int indexCount) {
    if (indexCount < 3) return;
    if (!software_) {
        SDL_RenderGeometry(renderer_, tex, v, vertexCount, index, indexCount);
        return;
    }
    // One triangle a call: within a call SDL's software renderer redraws pairs of triangles
    // that look like a rectangle as a rectangle, and takes some that are not (two halves of a
    // cut triangle sharing a level edge) for one, leaving a wedge undrawn.
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const SDL_Vertex tri[3] = {v[index[i]], v[index[i + 1]], v[index[i + 2]]};
        if (!tex) {
            // Not split, since the overflow concerns texture coordinates and there are none here.
            SDL_RenderGeometry(renderer_, nullptr, tri, 3, nullptr, 0);
            continue;
        }
        split_.clear();
        splitTriangle(tri[0], tri[1], tri[2], split_);
        for (size_t k = 0; k + 2 < split_.size(); k += 3)
            SDL_RenderGeometry(renderer_, tex, &split_[k], 3, nullptr, 0);
    }
}

size_t SdlDraw::uploadedPages() const {
    return size_t(std::count_if(pages_.begin(), pages_.end(), [](SDL_Texture* t) { return t; }));
}

void SdlDraw::evictUnused() {
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i] && frame_ - pageUsed_[i] > kPageKeepFrames) {
            SDL_DestroyTexture(pages_[i]);
            pages_[i] = nullptr;
            pageTried_[i] = false;
        }
        if (muted_[i] && frame_ - mutedUsed_[i] > kPageKeepFrames) {
            SDL_DestroyTexture(muted_[i]);
            muted_[i] = nullptr;
            mutedTried_[i] = false;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace velandra
