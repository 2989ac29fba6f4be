// Draw lists built from small worlds: order, opacity, fills, viewport fitting, the 3D pass and
// particles - all without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "platform/render/FillGeometry.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAtlas.h"

namespace velandra {
namespace {

const PixelRect kView{0, 0, 640, 960};

Color tag(int i) {
    return {float(i) / 16.0f, 0.5f, 0.25f, 1};
}

Object* picture(World& w, Object* parent, const char* name, int colourTag, Vec2 size = {10, 10}) {
    Object* o = w.create(name, parent);
    o->setSize(size);
    o->add<Picture>()->color = tag(colourTag);
    return o;
}

Object* canvas(World& w, const char* name, int order) {
    Object* o = w.create(name);
    o->add<Canvas>()->sortingOrder = order;
    return o;
}

// The colour tags of the drawn pictures, in drawing order (one per run of equal colours).
std::vector<int> drawnTags(const DrawList& list) {
    std::vector<int> out;
    for (const DrawVertex& v : list.vertices) {
        const int t = int(std::lround(v.color.r * 16));
        if (out.empty() || out.back() != t) out.push_back(t);
    }
    return out;
}

DrawList build(const World& w, const SpriteAtlas* atlas = nullptr,
               const ParticleSystem* ps = nullptr, PixelRect vp = kView) {
    DrawList list;
    FrameBuilder(atlas, ps).build(w, vp, list);
    return list;
}

TEST(DrawOrder, CanvasesBySortingOrderThenTreeOrder) {
    World w;
    Object* late = canvas(w, "late", 5);
    Object* early = canvas(w, "early", 0);
    Object* back = canvas(w, "back", -1);
    picture(w, late, "l", 1);
    Object* parent = picture(w, early, "parent", 2);
    picture(w, parent, "child", 3);
    picture(w, early, "sibling", 4);
    picture(w, back, "b", 5);
    // A world picture drawn by the camera between the backdrop and the other canvases.
    Object* cam = w.create("cam");
    cam->setLocalPosition({0, 0, 10});
    cam->add<Camera>();
    Object* world = picture(w, nullptr, "world", 6, {1, 1});
    (void)world;
    EXPECT_EQ(drawnTags(build(w)), (std::vector<int>{5, 6, 2, 3, 4, 1}));
}

TEST(DrawOrder, FirstClearingCameraGivesTheBackground) {
    World w;
    Object* a = w.create("a");
    auto* ca = a->add<Camera>();
    ca->depth = 2;
    ca->clearColor = {1, 0, 0, 1};
    Object* b = w.create("b");
    auto* cb = b->add<Camera>();
    cb->depth = 1;
    cb->clearColor = {0, 1, 0, 1};
    EXPECT_EQ(build(w).background, (Color{0, 1, 0, 1}));
    cb->clear = false;
    EXPECT_EQ(build(w).background, (Color{1, 0, 0, 1}));
}

// Only a list that draws the very same picture lets a window skip its frame.
TEST(DrawList, DrawsSameOnlyForTheSamePicture) {
    World w;
    Object* root = canvas(w, "c", 0);
    picture(w, root, "a", 1);
    picture(w, root, "b", 2)->setLocalPosition({50, 0, 0});
    DrawList base = build(w);
    base.textureSlot("wood");
    TextRun run;
    run.text = "12";
    base.addText(run);
    ASSERT_EQ(base.batches.size(), 2u);
    EXPECT_TRUE(base.drawsSame(base));
    EXPECT_TRUE(build(w).drawsSame(build(w))) << "the same world builds the same list";

    struct Case {
        const char* what;
        void (*change)(DrawList&);
    };
    const Case cases[] = {
        {"background", [](DrawList& l) { l.background = Color::white(); }},
        {"viewport", [](DrawList& l) { l.viewport.w += 1; }},
        {"last vertex colour", [](DrawList& l) { l.vertices.back().color.g = 0; }},
        {"first vertex place", [](DrawList& l) { l.vertices.front().pos.x += 0.5f; }},
        {"text", [](DrawList& l) { l.texts.back().text = "13"; }},
        {"one batch fewer", [](DrawList& l) { l.batches.pop_back(); }},
        {"one batch more",
         [](DrawList& l) {
             TextRun more;
             l.addText(more);
         }},
    };
    for (const Case& c : cases) {
        DrawList changed = base;
        c.change(changed);
        EXPECT_FALSE(changed.drawsSame(base)) << c.what;
        EXPECT_FALSE(base.drawsSame(changed)) << c.what;
    }
    // Two empty frames differ by where they are and what shows behind them.
    DrawList empty, moved;
    moved.viewport = {0, 0, 10, 10};
    EXPECT_TRUE(empty.drawsSame(DrawList{}));
    EXPECT_FALSE(empty.drawsSame(moved));
}

TEST(DrawOpacity, GroupsMultiplyDownTheTree) {
    struct Case {
        float outer, inner, pictureAlpha;
        bool innerActive;
        float expected;  // alpha of the drawn vertices; 0: nothing drawn
    };
    const Case cases[] = {
        {1, 1, 1, true, 1}, {0.5f, 0.5f, 1, true, 0.25f}, {0.5f, 1, 0.5f, true, 0.25f},
        {0, 1, 1, true, 0}, {1, 0.5f, 0, true, 0},        {1, 1, 1, false, 0},
    };
    for (const Case& c : cases) {
        World w;
        Object* root = canvas(w, "c", 0);
        Object* outer = w.create("outer", root);
        outer->add<OpacityGroup>()->setAlpha(c.outer);
        Object* inner = w.create("inner", outer);
        inner->add<OpacityGroup>()->setAlpha(c.inner);
        inner->setActive(c.innerActive);
        picture(w, inner, "p", 1)->get<Picture>()->color.a = c.pictureAlpha;
        const DrawList list = build(w);
        SCOPED_TRACE(testing::Message() << c.outer << " x " << c.inner << " x " << c.pictureAlpha);
        if (c.expected == 0) {
            EXPECT_TRUE(list.vertices.empty());
            continue;
        }
        ASSERT_FALSE(list.vertices.empty());
        for (const DrawVertex& v : list.vertices)
            EXPECT_FLOAT_EQ(v.color.a, c.expected);
    }
}

TEST(DrawCanvas, CentredUnitsWithYUpScaledToTheViewport) {
    World w;
    Object* root = canvas(w, "c", 0);
    Object* p = picture(w, root, "p", 1, {20, 10});
    p->setLocalPosition({100, 200, 0});
    // A 1280 x 1920 surface doubles the 640 x 960 reference.
    const DrawList list = build(w, nullptr, nullptr, {0, 0, 1280, 1920});
    ASSERT_EQ(list.vertices.size(), 4u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const DrawVertex& v : list.vertices) {
        minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
        minY = std::min(minY, v.pos.y), maxY = std::max(maxY, v.pos.y);
    }
    EXPECT_FLOAT_EQ(minX, 640 + 180);
    EXPECT_FLOAT_EQ(maxX, 640 + 220);
    EXPECT_FLOAT_EQ(minY, 960 - 410);  // y up: above the centre is a smaller pixel row
    EXPECT_FLOAT_EQ(maxY, 960 - 390);
}

TEST(DrawCanvas, ClipsToTheViewport) {
    World w;
    picture(w, canvas(w, "c", 0), "huge", 1, {4000, 4000});
    const DrawList list = build(w, nullptr, nullptr, {10, 20, 100, 200});
    ASSERT_FALSE(list.vertices.empty());
    for (const DrawVertex& v : list.vertices) {
        EXPECT_GE(v.pos.x, 10);
        EXPECT_LE(v.pos.x, 110);
        EXPECT_GE(v.pos.y, 20);
        EXPECT_LE(v.pos.y, 220);
    }
}

// A scrolled list of banners (a picture with a caption each, 138 units apart): only the ones
// the screen shows, wholly or in part, get geometry, and exactly what a list of just those
// would get.
TEST(DrawCanvas, ListItemsOffTheScreenGetNoGeometry) {
    auto list = [](float scroll, int first, int count) {
        auto w = std::make_unique<World>();
        Object* items = w->create("list", canvas(*w, "c", 0));
        items->setLocalPosition({0, scroll, 0});
        for (int i = first; i < first + count; ++i) {
            Object* banner = picture(*w, items, "banner", i % 16, {600, 130});
            banner->setLocalPosition({0, 400 - 138.0f * float(i), 0});
            Object* caption = w->create("caption", banner);
            caption->setSize({500, 40});
            caption->add<Text>()->text = "achievement " + std::to_string(i);
        }
        return w;
    };
    struct Case {
        float scroll;
        int firstShown, shown, captions;
    };
    // Banner i covers pixel rows 15 + 138 i - scroll to 145 + 138 i - scroll, its caption the
    // middle 40 of them; at 1000 the last banner shows its top edge and not its caption.
    const Case cases[] = {
        {0, 0, 7, 7}, {100, 0, 8, 8}, {1000, 7, 8, 7}, {20000, 0, 0, 0}, {-2000, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        const DrawList all = build(*list(c.scroll, 0, 100));
        const DrawList shown = build(*list(c.scroll, c.firstShown, c.shown));
        EXPECT_EQ(all.vertices.size(), size_t(4 * c.shown));
        EXPECT_EQ(all.texts.size(), size_t(c.captions));
        EXPECT_TRUE(all.vertices == shown.vertices);
        EXPECT_TRUE(all.indices == shown.indices);
        EXPECT_TRUE(all.texts == shown.texts);
    }
}

// Clipping objects: their subtree is cut to their rectangle (nested ones to the overlap), what
// lies wholly outside gets nothing, texts carry the window, and siblings after are whole again.
TEST(DrawCanvas, ClippingObjectsCutTheirSubtree) {
    World w;
    Object* root = canvas(w, "c", 0);
    Object* outer = w.create("outer", root);
    outer->setSize({200, 100});  // pixels 220-420 x 430-530
    outer->add<ClipRect>();
    Object* inner = w.create("inner", outer);
    inner->setSize({100, 400});
    inner->setLocalPosition({100, 0, 0});  // 370-470 x 280-680: overlap 370-420 x 430-530
    inner->add<ClipRect>();
    picture(w, inner, "wide", 1, {1000, 1000});
    Object* caption = w.create("caption", inner);
    caption->setSize({300, 40});
    caption->add<Text>()->text = "cut";
    picture(w, outer, "gone", 2, {10, 10})->setLocalPosition({0, 300, 0});
    // Wider than the viewport, not as tall: an opaque picture over all of it would hide the rest.
    picture(w, root, "after", 3, {1000, 600});
    const DrawList list = build(w);
    EXPECT_EQ(drawnTags(list), (std::vector<int>{1, 3}));
    for (const DrawVertex& v : list.vertices) {
        if (int(std::lround(v.color.r * 16)) != 1) continue;
        EXPECT_GE(v.pos.x, 370);
        EXPECT_LE(v.pos.x, 420);
        EXPECT_GE(v.pos.y, 430);
        EXPECT_LE(v.pos.y, 530);
    }
    ASSERT_EQ(list.texts.size(), 1u);
    ASSERT_TRUE(list.texts[0].clip);
    EXPECT_EQ(*list.texts[0].clip, (PixelRect{370, 430, 50, 100}));
    // The last picture is cut to the viewport only.
    const DrawVertex& last = list.vertices.back();
    EXPECT_TRUE(last.pos.x == 0 || last.pos.x == 640);

    // A window scrolled off the screen skips its subtree; one switched off clips nothing.
    outer->setLocalPosition({0, 2000, 0});
    EXPECT_EQ(drawnTags(build(w)), (std::vector<int>{3}));
    outer->setLocalPosition({0, 0, 0});
    outer->get<ClipRect>()->enabled = false;
    inner->get<ClipRect>()->enabled = false;
    EXPECT_EQ(drawnTags(build(w)), (std::vector<int>{1, 2, 3}));
}

TEST(DrawCanvas, SpritesFromTheAtlas) {
    const auto atlas =
        SpriteAtlas::load(std::string(VELANDRA_TEST_DATA) + "/render/img/gameparts.json");
    ASSERT_TRUE(atlas->loaded());
    // Entries past their page or naming no page are left out.
    EXPECT_EQ(atlas->size(), 2u);
    EXPECT_EQ(atlas->drawable("outside"), nullptr);
    World w;
    Object* root = canvas(w, "c", 0);
    Object* native = w.create("native", root);
    auto* pic = native->add<Picture>();
    pic->sprite = "block";
    pic->nativeSize = true;
    native->setSize({300, 300});
    Object* missing = w.create("missing", root);
    missing->add<Picture>()->sprite = "no_such_sprite";
    const DrawList list = build(w, atlas.get());
    ASSERT_EQ(list.batches.size(), 1u);  // the missing sprite draws nothing
    EXPECT_EQ(list.batches[0].source, DrawSource::AtlasPage);
    float minX = 1e9f, maxX = -1e9f, minU = 1, maxU = 0;
    for (const DrawVertex& v : list.vertices) {
        minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
        minU = std::min(minU, v.uv.x), maxU = std::max(maxU, v.uv.x);
    }
    EXPECT_FLOAT_EQ(maxX - minX, 16);  // the sprite's own size, not the object's
    EXPECT_FLOAT_EQ(minU, 0.5f);       // the right half of the 32-pixel page
    EXPECT_FLOAT_EQ(maxU, 1.0f);
}

TEST(DrawCover, AnOpaqueRectangleOverTheViewportHidesWhatCameBeforeAndNamesItsPages) {
    const auto atlas =
        SpriteAtlas::load(std::string(VELANDRA_TEST_DATA) + "/render/img/gameparts.json");
    ASSERT_TRUE(atlas->loaded());
    struct Case {
        const char* what;
        float alpha;
        Vec2 size;
        bool hides;
    } cases[] = {
        {"the dark cover", 1, {2000, 2000}, true},
        {"a cover fading", 0.99f, {2000, 2000}, false},
        {"a panel smaller than the screen", 1, {600, 2000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        Object* root = canvas(w, "c", 0);
        w.create("sprite", root)->add<Picture>()->sprite = "block";
        Object* cover = picture(w, root, "cover", 3, c.size);
        cover->get<Picture>()->color.a = c.alpha;
        picture(w, root, "above", 5);
        const DrawList list = build(w, atlas.get());
        const std::vector<int> drawn = c.hides ? std::vector<int>{3, 5} : std::vector<int>{16, 3, 5};
        const std::vector<int> hidden = c.hides ? std::vector<int>{0} : std::vector<int>{};
        EXPECT_EQ(drawnTags(list), drawn);
        EXPECT_EQ(list.upcomingPages, hidden);
    }
    // A muted sprite draws from the muted page, and is one the cover notes as such.
    {
        World w;
        Object* root = canvas(w, "c", 0);
        auto* pic = w.create("off", root)->add<Picture>();
        pic->sprite = "block";
        pic->muted = true;
        DrawList list = build(w, atlas.get());
        ASSERT_EQ(list.batches.size(), 1u);
        EXPECT_EQ(list.batches[0].source, DrawSource::MutedPage);
        picture(w, root, "cover", 3, {2000, 2000});
        list = build(w, atlas.get());
        EXPECT_EQ(list.upcomingMutedPages, std::vector<int>{0});
        EXPECT_TRUE(list.upcomingPages.empty());
    }
    // A screen about to come names its sprites; their pages are wanted, nothing is drawn.
    World w;
    w.expectSprites({"block", "no_such_sprite", "block"});
    const DrawList list = build(w, atlas.get());
    EXPECT_TRUE(list.batches.empty());
    EXPECT_EQ(list.upcomingPages, std::vector<int>{0});
}

// Area of a fan (a star-shaped polygon around vertex 0 or a convex one).
float fanArea(const FillShape& s) {
    float a = 0;
    for (int i = 1; i + 1 < s.count; ++i) {
        const Vec2 p = s.v[i].pos - s.v[0].pos, q = s.v[i + 1].pos - s.v[0].pos;
        a += 0.5f * std::fabs(p.x * q.y - p.y * q.x);
    }
    return a;
}

Vec2 fanCentroid(const FillShape& s) {
    Vec2 c;
    for (int i = 0; i < s.count; ++i)
        c += s.v[i].pos;
    return c * (1.0f / float(s.count));
}

TEST(DrawFill, CoveredPartOfTheRectangle) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;        // fraction of the rectangle
        int sideX, sideY;  // sign of the filled part's centroid (0: centred)
    };
    // Radial amounts at eighths land on corners, where the covered share equals the amount.
    const Case cases[] = {
        {FillMethod::None, 0, true, 0.3f, 1, 0, 0},
        {FillMethod::Horizontal, 0, true, 0.25f, 0.25f, -1, 0},
        {FillMethod::Horizontal, 1, true, 0.25f, 0.25f, 1, 0},
        {FillMethod::Vertical, 0, true, 0.5f, 0.5f, 0, -1},
        {FillMethod::Vertical, 1, true, 0.5f, 0.5f, 0, 1},
        {FillMethod::Horizontal, 0, true, 0, 0, 0, 0},
        {FillMethod::Radial360, 0, true, 0.25f, 0.25f, -1, -1},  // from the bottom, clockwise
        {FillMethod::Radial360, 0, false, 0.25f, 0.25f, 1, -1},
        {FillMethod::Radial360, 2, true, 0.5f, 0.5f, 1, 0},  // from the top: the right half
        {FillMethod::Radial360, 1, true, 0.125f, 0.125f, 1, -1},
        {FillMethod::Radial360, 3, true, 0.875f, 0.875f, 0, 0},
        {FillMethod::Radial360, 0, true, 1, 1, 0, 0},
    };
    const Vec2 size{200, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << int(c.method) << " origin " << c.origin
                                        << " amount " << c.amount);
        const FillShape s = fillPolygon(size, {}, c.method, c.origin, c.clockwise, c.amount);
        if (c.area == 0) {
            EXPECT_EQ(s.count, 0);
            continue;
        }
        EXPECT_NEAR(fanArea(s) / (size.x * size.y), c.area, 1e-4f);
        if (c.sideX == 0 && c.sideY == 0) continue;
        const Vec2 centre = fanCentroid(s);
        if (c.sideX != 0) {
            EXPECT_GT(centre.x * float(c.sideX), 0);
        }
        if (c.sideY != 0) {
            EXPECT_GT(centre.y * float(c.sideY), 0);
        }
    }
}

TEST(DrawFill, TextureStaysInPlaceAsItFills) {
    // Half a horizontal fill shows the left half of the sprite at its own place.
    const FillShape s =
        fillPolygon({100, 50}, {0.2f, 0.1f, 0.6f, 0.5f}, FillMethod::Horizontal, 0, true, 0.5f);
    ASSERT_EQ(s.count, 4);
    for (int i = 0; i < s.count; ++i) {
        const float fx = (s.v[i].pos.x + 50) / 100, fy = (s.v[i].pos.y + 25) / 50;
        EXPECT_FLOAT_EQ(s.v[i].uv.x, 0.2f + 0.4f * fx);
        EXPECT_FLOAT_EQ(s.v[i].uv.y, 0.5f - 0.4f * fy);  // v0 at the top edge
        EXPECT_LE(s.v[i].pos.x, 0.0f);
    }
}

TEST(DrawViewport, FitsTheScreenInTheSurface) {
    struct Case {
        Vec2 surface, screen;
        PixelRect expected;
    };
    const Case cases[] = {
        {{640, 960}, {640, 960}, {0, 0, 640, 960}},
        {{1280, 960}, {640, 960}, {320, 0, 640, 960}},  // pillarbox
        {{640, 1200}, {640, 960}, {0, 120, 640, 960}},  // letterbox
        {{614, 921}, {1125, 2436}, {94, 0, 425, 921}},  // a tall phone in a desktop window
        {{640, 960}, {0, 0}, {0, 0, 640, 960}},         // no screen known: all of it
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitViewport(c.surface, c.screen), c.expected);
    // The canvas keeps the whole reference visible and grows in the longer direction.
    EXPECT_FLOAT_EQ(FrameBuilder::canvasScale({640, 960}, {0, 0, 640, 1385}), 1);
    EXPECT_FLOAT_EQ(FrameBuilder::canvasScale({640, 960}, {0, 0, 720, 960}), 1);
    EXPECT_FLOAT_EQ(FrameBuilder::canvasScale({640, 960}, {0, 0, 1125, 2436}), 1125.0f / 640);
}

// --- 3D ---------------------------------------------------------------------------------------

Object* perspectiveCamera(World& w) {
    Object* cam = w.create("cam");
    cam->setLocalPosition({0, 0, 10});
    auto* c = cam->add<Camera>();
    c->projection = Camera::Projection::Perspective;
    c->fovDegrees = 40;
    return cam;
}

Object* model(World& w, const char* name, ModelShape shape, Vec3 size, int front, int back) {
    Object* o = w.create(name);
    auto* m = o->add<Model>();
    m->shape = shape;
    m->size = size;
    m->material.color = tag(front);
    m->backMaterial.color = tag(back);
    return o;
}

TEST(DrawWorld, BoxesShowTheSideTurnedToTheCamera) {
    struct Case {
        float yaw;
        int seen;
    };
    for (const Case& c : {Case{0, 1}, Case{180, 2}, Case{160, 2}, Case{-20, 1}}) {
        World w;
        perspectiveCamera(w);
        // No thickness: the sides (in the front colour) would show when turned.
        model(w, "card", ModelShape::Box, {3, 4, 0}, 1, 2)->setLocalRotation({0, c.yaw, 0});
        const DrawList list = build(w);
        SCOPED_TRACE(c.yaw);
        ASSERT_FALSE(list.vertices.empty());
        // Shading darkens the colour but keeps the red channel's tag ordering per face.
        bool sawFront = false, sawBack = false;
        for (const DrawVertex& v : list.vertices) {
            const float ratio = v.color.r / v.color.g;  // tag / 8 whatever the light
            sawFront |= std::fabs(ratio - 1.0f / 8) < 1e-3f;
            sawBack |= std::fabs(ratio - 2.0f / 8) < 1e-3f;
        }
        EXPECT_EQ(sawFront, c.seen == 1);
        EXPECT_EQ(sawBack, c.seen == 2);
    }
}

TEST(DrawWorld, FacesSortBackToFrontAndPerspectiveQuadsAreSubdivided) {
    World w;
    perspectiveCamera(w);
    model(w, "near", ModelShape::Quad, {1, 1, 0}, 3, 3)->setLocalPosition({0, 0, 2});
    model(w, "far", ModelShape::Quad, {6, 6, 0}, 4, 4)->setLocalPosition({0, 0, -5});
    model(w, "behind", ModelShape::Quad, {1, 1, 0}, 5, 5)->setLocalPosition({0, 0, 20});
    const DrawList list = build(w);
    std::vector<int> seen;
    for (const DrawVertex& v : list.vertices) {
        const int t = int(std::lround(v.color.r / v.color.g * 8));
        if (seen.empty() || seen.back() != t) seen.push_back(t);
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 3}));  // far first; the one behind the camera is gone
    // The big far quad spans hundreds of pixels, so it is a grid, not two triangles.
    EXPECT_GT(list.vertices.size(), 4u + 9u);
}

// A point light makes a highlight where the face mirrors it to the eye; it travels with the
// light, and off it the face keeps the light's ambient share.
TEST(DrawWorld, APointLightsHighlightFollowsTheLight) {
    for (const float lightX : {-4.0f, 4.0f}) {
        SCOPED_TRACE(lightX);
        World w;
        perspectiveCamera(w);
        Object* quad = model(w, "card", ModelShape::Quad, {6, 6, 0}, 8, 8);
        quad->get<Model>()->material.color = Color::white();
        Object* lamp = w.create("lamp");
        lamp->setLocalPosition({lightX, 0, 10});
        // No diffuse share, and a highlight too weak to be clamped: its peak is where it is.
        auto* light = lamp->add<Light>();
        light->diffuse = 0;
        light->specular = 0.4f;
        light->shininess = 200;
        const DrawList list = build(w);
        ASSERT_FALSE(list.vertices.empty());
        const DrawVertex* brightest = &list.vertices[0];
        float darkest = 1;
        for (const DrawVertex& v : list.vertices) {
            if (v.color.r > brightest->color.r) brightest = &v;
            darkest = std::min(darkest, v.color.r);
        }
        EXPECT_GT(brightest->color.r, light->ambient + 0.3f);
        // Half-way between the eye over the centre and the light at its height: x = +-2,
        // 132 pixels a unit at this distance, to the nearest vertex of the face's grid.
        EXPECT_NEAR(brightest->pos.x, 320 + (lightX > 0 ? 1 : -1) * 264, 50);
        EXPECT_NEAR(darkest, light->ambient, 0.05f);
    }
}

TEST(DrawWorld, OrthographicQuadIsTwoTriangles) {
    World w;
    Object* cam = w.create("cam");
    cam->setLocalPosition({0, 0, 10});
    cam->add<Camera>()->orthographicSize = 5;
    model(w, "quad", ModelShape::Quad, {2, 2, 0}, 1, 1);
    const DrawList list = build(w);
    ASSERT_EQ(list.indices.size(), 6u);
    float minX = 1e9f, maxX = -1e9f;
    for (const DrawVertex& v : list.vertices)
        minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
    EXPECT_NEAR(maxX - minX, 2.0f / 10.0f * 960.0f, 1e-3f);  // 2 of the 10 units seen high
}

// --- particles --------------------------------------------------------------------------------

TEST(Particles, BurstRateLoopAndReplay) {
    World w;
    Object* root = canvas(w, "c", 0);
    Object* o = w.create("sparks", root);
    auto* e = o->add<ParticleEmitter>();
    e->burst = 5;
    e->rate = 60;
    e->duration = 0.5f;
    e->lifetime = 2;
    e->maxParticles = 20;
    e->speed = 0;
    ParticleSystem ps;
    ps.step(w, 1.0f / 60);
    ASSERT_NE(ps.particlesOf(o->id()), nullptr);
    EXPECT_EQ(ps.particlesOf(o->id())->size(), 6u);  // the burst and one from the rate
    for (int i = 0; i < 60; ++i)
        ps.step(w, 1.0f / 60);
    // Capped, and a cycle that does not loop switches the emitter off.
    EXPECT_EQ(ps.particlesOf(o->id())->size(), 20u);
    EXPECT_FALSE(e->playing);
    for (int i = 0; i < 120; ++i)
        ps.step(w, 1.0f / 60);
    EXPECT_EQ(ps.particlesOf(o->id()), nullptr);  // all aged out
    e->playing = true;
    ps.step(w, 1.0f / 60);
    EXPECT_EQ(ps.particlesOf(o->id())->size(), 6u);  // switched on again: replays
    // Particles draw on the emitter's canvas; an inactive emitter loses them.
    EXPECT_FALSE(build(w, nullptr, &ps).vertices.empty());
    o->setActive(false);
    ps.step(w, 1.0f / 60);
    EXPECT_EQ(ps.liveCount(), 0u);
}

TEST(Particles, FallUnderGravityInTheirSpace) {
    World w;
    Object* o = w.create("fountain");
    o->setLocalPosition({3, 4, 0});
    auto* e = o->add<ParticleEmitter>();
    e->burst = 1;
    e->rate = 0;
    e->speed = 0;
    e->gravity = 10;
    e->lifetime = 5;
    ParticleSystem ps;
    ps.step(w, 0.1f);
    const Particle first = ps.particlesOf(o->id())->front();
    EXPECT_EQ(first.position, (Vec3{3, 4, 0}));  // born at the emitter, in world units
    o->setLocalPosition({100, 100, 0});          // it does not follow the emitter
    ps.step(w, 0.1f);
    const Particle p = ps.particlesOf(o->id())->front();
    EXPECT_FLOAT_EQ(p.position.x, 3);
    EXPECT_LT(p.position.y, 4);
    EXPECT_FLOAT_EQ(p.velocity.y, -1);
}

}  // namespace
}  // namespace velandra
