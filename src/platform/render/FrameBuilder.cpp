// FrameBuilder: the frame's order, the canvas pass and shared quad helpers (the 3D pass is in
// WorldPass.cpp).
#include "platform/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/core/Camera.h"
#include "platform/core/World.h"
#include "platform/render/FillGeometry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAtlas.h"

namespace velandra {

// Takes the smaller of the two ratios so that neither side overflows. A 1080 x 1920 screen on a
// 1920 x 1080 surface gets s = 0.5625, so w = round(607.5) = 608, h = 1080 and x = (1920 - 608) /
// 2 = 656. The negated tests also catch NaN: an unusable surface gives an empty rectangle, an
// unusable screen the whole surface.
PixelRect fitViewport(Vec2 surface, Vec2 screen) {
    if (!(surface.x > 0 && surface.y > 0)) return {};
    if (!(screen.x > 0 && screen.y > 0)) return {0, 0, surface.x, surface.y};
    const float s = std::min(surface.x / screen.x, surface.y / screen.y);
    // Rounding up could pass a surface with a fractional size, hence the min.
    const float w = std::min(std::round(screen.x * s), surface.x);
    const float h = std::min(std::round(screen.y * s), surface.y);
    // The floor keeps the origin on whole pixels; an odd leftover pixel goes to the right or
    // bottom.
    return {std::floor((surface.x - w) / 2), std::floor((surface.y - h) / 2), w, h};
}

// With a 1080 x 1920 reference in a 1080 x 2400 viewport the ratios are 1 and 1.25; the smaller
// wins and the canvas shows 2400 units of height. Unusable sizes give 1, so callers never multiply
// by zero or infinity here.
float FrameBuilder::canvasScale(Vec2 ref, PixelRect vp) {
    if (!(ref.x > 0 && ref.y > 0) || !(vp.w > 0 && vp.h > 0)) return 1;
    return std::min(vp.w / ref.x, vp.h / ref.y);
}

// On false the outputs are untouched, so callers must not use uv or page then. Texel positions are
// divided by the page size: x = 256 and width 128 on a 1024 page give u from 0.25 to 0.375.
bool FrameBuilder::sprite(const std::string& name, UvRect& uv, int& page, Vec2* nativeSize) const {
    const AtlasSprite* s = atlas_ ? atlas_->drawable(name) : nullptr;
    if (!s) return false;
    const AtlasPage& p = atlas_->pages()[size_t(s->page)];
    const float w = float(p.width), h = float(p.height);
    uv = {float(s->x) / w, float(s->y) / h, (float(s->x) + s->size.x) / w,
          (float(s->y) + s->size.y) / h};
    page = s->page;
    if (nativeSize) *nativeSize = s->size;
    return true;
}

namespace {

Color withAlpha(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

float groupAlpha(const Object& o) {
    const auto* g = o.get<OpacityGroup>();
    return g ? g->alpha() : 1.0f;
}

// Whether the box around the points, grown by margin pixels, meets the clip rectangle: what
// cannot show gets no geometry (a long list off the screen costs its walk, not its triangles).
bool meets(std::initializer_list<Vec2> pts, float margin, const PixelRect& clip) {
    // Starts inside out so that the first point sets all four bounds.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec2& p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Strict comparisons: a box that only touches the clip edge does not count, unless the margin
    // carries it across.
    return x1 + margin > clip.x && x0 - margin < clip.x + clip.w && y1 + margin > clip.y &&
           y0 - margin < clip.y + clip.h;
}

}  // namespace

// Sorting needs the whole tree first, so collect only fills canvases_, worldObjects_ and light_,
// and drawing follows from those lists. They hold pointers into the world, which must not change
// during the call.
void FrameBuilder::build(const World& world, PixelRect viewport, DrawList& out) {
    out.clear();
    out.viewport = viewport;
    out_ = &out;
    vp_ = viewport;
    clip_ = viewport;
    canvases_.clear();
    worldObjects_.clear();
    light_ = nullptr;
    for (const auto& root : world.roots())
        collect(*root, 1.0f);
    for (const std::string& name : world.expectedSprites()) {
        const AtlasSprite* s = atlas_ ? atlas_->drawable(name) : nullptr;
        if (s && std::find(out.upcomingPages.begin(), out.upcomingPages.end(), s->page) ==
                     out.upcomingPages.end())
            out.upcomingPages.push_back(s->page);
    }

    std::vector<const Camera*> cameras;
    for (const auto& root : world.roots())
        root->walk(
            [&](Object& o) {
                if (const Camera* c = o.get<Camera>()) cameras.push_back(c);
            },
            false);
    // Stable, so cameras of equal depth keep the order in which the walk found them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* c : cameras)
        if (c->clear) {
            out.background = c->clearColor;
            break;
        }

    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const CanvasEntry& a, const CanvasEntry& b) { return a.order < b.order; });
    // One iterator serves both canvas loops and relies on the sort above: orders 5, -1, 0 draw as
    // -1, the 3D world, 0, 5.
    auto c = canvases_.begin();
    for (; c != canvases_.end() && c->order < 0; ++c)
        drawCanvas(*c);
    for (const Camera* cam : cameras)
        drawWorld(*cam);
    for (; c != canvases_.end(); ++c)
        drawCanvas(*c);
    // The list belongs to the caller, so no pointer to it is kept between frames.
    out_ = nullptr;
}

void FrameBuilder::collect(const Object& o, float alpha) {
    if (!o.activeSelf()) return;
    // Comes before groupAlpha because drawCanvasObject applies the root's own group; multiplying
    // here too would turn 0.5 into 0.25. The return keeps everything below a canvas out of the 3D
    // world, its lights included.
    if (const auto* canvas = o.get<Canvas>()) {
        canvases_.push_back({&o, alpha, canvas->sortingOrder});
        return;
    }
    alpha *= groupAlpha(o);
    // A fully faded group drops its whole subtree, so a light below it is not picked either.
    if (alpha <= 0) return;
    if (o.get<Model>() || o.get<Picture>() || o.get<ParticleEmitter>())
        worldObjects_.emplace_back(&o, alpha);
    if (!light_ && o.get<Light>()) light_ = &o;
    for (const auto& ch : o.children())
        collect(*ch, alpha);
}

// --- canvases --------------------------------------------------------------------------------

void FrameBuilder::drawCanvas(const CanvasEntry& c) {
    scale_ = canvasScale(c.root->get<Canvas>()->referenceSize, vp_);
    centre_ = {vp_.x + vp_.w * 0.5f, vp_.y + vp_.h * 0.5f};
    // The inverse makes coordinates relative to the canvas root, so the root's own position,
    // rotation and scale cancel out.
    Mat4 inv;
    if (!c.root->worldMatrix().inverse(inv)) return;  // scaled to nothing
    drawCanvasObject(*c.root, inv, c.alpha);
}

// clip_ and out_->cut change together and must be back at their former values on return, since
// siblings draw next with the same state.
void FrameBuilder::drawCanvasObject(const Object& o, const Mat4& rootInverse, float alpha) {
    if (!o.activeSelf()) return;
    alpha *= groupAlpha(o);
    if (alpha <= 0) return;
    const Mat4 m = rootInverse * o.worldMatrix();
    // Canvas units to pixels, with y flipped: at scale 0.5 and centre (540, 960), the point (100,
    // 200) lands on (590, 860).
    auto px = [&](Vec3 local) {
        const Vec3 p = m.transformPoint(local);
        return Vec2{centre_.x + p.x * scale_, centre_.y - p.y * scale_};
    };

    // A clipping object narrows the window for itself and everything below it; a window that
    // shows nothing skips the whole subtree.
    const PixelRect outerClip = clip_;
    if (const auto* cr = o.get<ClipRect>(); cr && cr->enabled) {
        const Vec2 h = o.size() * 0.5f;
        const Vec2 c[4] = {px({-h.x, -h.y, 0}), px({h.x, -h.y, 0}), px({h.x, h.y, 0}),
                           px({-h.x, h.y, 0})};
        // The window is the upright box around the four corners, so a rotated clipping object cuts
        // to its bounding box.
        PixelRect box{c[0].x, c[0].y, 0, 0};
        float x1 = c[0].x, y1 = c[0].y;
        for (const Vec2& p : c) {
            box.x = std::min(box.x, p.x), box.y = std::min(box.y, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        box.w = x1 - box.x;
        box.h = y1 - box.y;
        clip_ = intersect(outerClip, box);
        if (!(clip_.w > 0 && clip_.h > 0)) {
            // out_->cut has not been touched yet, so restoring clip_ is enough.
            clip_ = outerClip;
            return;
        }
        out_->cut = clip_;
    }

    if (const auto* pic = o.get<Picture>()) {
        Color col = withAlpha(pic->color, alpha);
        if (pic->muted && pic->sprite.empty()) {  // a sprite is muted by its page
            // Pulls each channel towards the colour's brightness: a factor of 1 would keep the
            // colour, 0 would leave pure grey.
            const float grey = 0.299f * col.r + 0.587f * col.g + 0.114f * col.b;
            const float k = Picture::kMutedSaturation;
            col = {grey + (col.r - grey) * k, grey + (col.g - grey) * k, grey + (col.b - grey) * k,
                   col.a};
        }
        UvRect uv;
        int page = -1;
        Vec2 size = o.size(), native;
        const bool plain = pic->sprite.empty();
        // The order matters: the atlas is asked only for visible pictures, and a sprite it cannot
        // supply draws nothing. A plain picture keeps page -1.
        if (col.a > 0 && (plain || sprite(pic->sprite, uv, page, &native))) {
            if (!plain && pic->nativeSize) size = native;
            const Vec2 h = size * 0.5f;
            if (meets({px({-h.x, -h.y, 0}), px({h.x, -h.y, 0}), px({h.x, h.y, 0}),
                       px({-h.x, h.y, 0})},
                      0, clip_)) {
                const FillShape shape = fillPolygon(size, uv, pic->fillMethod, pic->fillOrigin,
                                                    pic->fillClockwise, pic->fillAmount());
                // Eight are enough: a radial fill gives at most seven vertices, a strip four. An
                // amount of zero gives none.
                DrawVertex v[8];
                for (int i = 0; i < shape.count; ++i)
                    v[i] = {px(Vec3(shape.v[i].pos)), shape.v[i].uv, col};
                const DrawSource source = plain        ? DrawSource::Color
                                          : pic->muted ? DrawSource::MutedPage
                                                       : DrawSource::AtlasPage;
                out_->addFan(source, page, v, shape.count);
            }
        }
    }

    if (const auto* text = o.get<Text>(); text && !text->text.empty()) {
        const Color col = withAlpha(text->color, alpha);
        if (col.a > 0) {
            const Vec2 half = o.size() * 0.5f;
            TextRun run;
            run.text = text->text;
            run.bold = text->bold;
            run.align = text->align;
            run.valign = text->valign;
            run.color = col;
            run.topLeft = px({-half.x, half.y, 0});
            run.topRight = px({half.x, half.y, 0});
            run.bottomLeft = px({-half.x, -half.y, 0});
            // Lengths are measured along the transformed edges, so a rotated box keeps its true
            // width and height.
            const Vec2 across = run.topRight - run.topLeft, down = run.bottomLeft - run.topLeft;
            run.boxWidth = std::hypot(across.x, across.y);
            run.boxHeight = std::hypot(down.x, down.y);
            // Text scales with the object's vertical axis: font size 40 at y scale 1.5 and canvas
            // scale 0.5 gives 30 pixels.
            const float ys = m.transformVector({0, 1, 0}).length();
            run.pixelSize = text->fontSize * ys * scale_;
            // A word wider than its box or lines taller than it overflow: a margin of one
            // line keeps them.
            const Vec2 bottomRight = run.topRight + down;
            if (run.pixelSize >= 1 &&
                meets({run.topLeft, run.topRight, run.bottomLeft, bottomRight}, run.pixelSize,
                      clip_)) {
                // Left unset when nothing narrows the viewport, which is what an empty clip means
                // to the backend.
                if (!(clip_ == vp_)) run.clip = clip_;
                out_->addText(std::move(run));
            }
        }
    }

    if (const auto* em = o.get<ParticleEmitter>(); em && particles_) {
        if (const auto* list = particles_->particlesOf(o.id())) {
            UvRect uv;
            int page = -1;
            const bool plain = em->sprite.empty();
            if (plain || sprite(em->sprite, uv, page, nullptr)) {
                // Keeps a lifetime of zero from dividing by zero below.
                const float life = std::max(em->lifetime, 1e-6f);
                for (const Particle& p : *list) {
                    const float t = std::clamp(p.age / life, 0.0f, 1.0f);
                    const Color col = withAlpha(lerp(em->startColor, em->endColor, t), alpha);
                    // With sizes 10 to 20 and t = 0.25 the particle is 12.5 units wide, so half is
                    // 6.25.
                    const float half = (em->startSize + (em->endSize - em->startSize) * t) * 0.5f;
                    if (col.a <= 0 || half <= 0) continue;
                    // Positions are used as canvas coordinates directly; the emitter's matrix m is
                    // not applied, so its scale does not change the quads.
                    const Vec2 c{centre_.x + p.position.x * scale_,
                                 centre_.y - p.position.y * scale_};
                    const float h = half * scale_;
                    if (!meets({{c.x - h, c.y - h}, {c.x + h, c.y + h}}, 0, clip_)) continue;
                    // Pixel y runs down, so c.y + h is the bottom edge and takes v1.
                    const DrawVertex v[4] = {{{c.x - h, c.y + h}, {uv.u0, uv.v1}, col},
                                             {{c.x + h, c.y + h}, {uv.u1, uv.v1}, col},
                                             {{c.x + h, c.y - h}, {uv.u1, uv.v0}, col},
                                             {{c.x - h, c.y - h}, {uv.u0, uv.v0}, col}};
                    out_->addFan(plain ? DrawSource::Color : DrawSource::AtlasPage, page, v, 4);
                }
            }
        }
    }

    // Children come after the parent's own drawing and inside its clip. A canvas nested here draws
    // as an ordinary object at the outer canvas's scale.
    for (const auto& ch : o.children())
        drawCanvasObject(*ch, rootInverse, alpha);
    if (!(clip_ == outerClip)) {
        clip_ = outerClip;
        // Back at the full viewport the cut is removed rather than set to an equal rectangle.
        if (clip_ == vp_)
            out_->cut.reset();
        else
            out_->cut = clip_;
    }
}

}  // namespace velandra
