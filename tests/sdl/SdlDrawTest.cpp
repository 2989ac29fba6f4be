// Draw lists through SDL's software renderer: pictures reaching past the screen cover all of
// it and nothing beside it, copied rectangles show the texel under each pixel, a tint stays on
// the picture that has it, the layer draws what a full frame draws, and a frame like the one
// shown is not drawn again.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "platform/sdl/SdlDraw.h"

namespace velandra {
namespace {

namespace fs = std::filesystem;

constexpr int kPage = 64;

// Texel (x, y) of the page: red and green tell where it is, blue is never dark.
SDL_Color texel(int x, int y) {
    return {Uint8(4 * x + 2), Uint8(4 * y + 2), 160, 255};
}

// A frame buffer like the headless screenshots' (no alpha) with its own drawer and assets.
class Screen {
public:
    Screen(const fs::path& baked, int w, int h) {
        loaded_ = assets_.load(baked.string(), nullptr);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_) draw_ = std::make_unique<SdlDraw>(renderer_, assets_, nullptr);
    }
    ~Screen() {
        draw_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return loaded_ && draw_; }
    SdlDraw& draw() { return *draw_; }
    std::vector<Uint32> pixels() const {
        std::vector<Uint32> out;
        for (int y = 0; y < surface_->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
            out.insert(out.end(), row, row + surface_->w);
        }
        return out;
    }
    void submit(const DrawList& list) {
        draw_->submit(list);
        SDL_RenderFlush(renderer_);
    }
    bool drawChanged(const World& world) {
        const bool drawn =
            draw_->drawChanged(world, {0, 0, float(surface_->w), float(surface_->h)});
        SDL_RenderFlush(renderer_);
        return drawn;
    }
    void scribble() { SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 255, 0, 255)); }
    SDL_Color at(int x, int y) const {
        const Uint32 px = *reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4);
        SDL_Color c{0, 0, 0, 255};
        SDL_GetRGB(px, surface_->format, &c.r, &c.g, &c.b);
        return c;
    }

private:
    DrawAssets assets_;
    bool loaded_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDraw> draw_;
};

// One opaque 64 x 64 page in a baked folder of its own.
class SdlDrawTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("velandra_sdldraw_" + std::to_string(getpid()));
        fs::create_directories(dir_ / "img");
        SDL_Surface* page =
            SDL_CreateRGBSurfaceWithFormat(0, kPage, kPage, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < kPage; ++y)
            for (int x = 0; x < kPage; ++x) {
                const SDL_Color c = texel(x, y);
                auto* p = static_cast<Uint8*>(page->pixels) + y * page->pitch + x * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        ASSERT_EQ(IMG_SavePNG(page, (dir_ / "img/gameparts_0.png").string().c_str()), 0);
        SDL_FreeSurface(page);
        std::ofstream(dir_ / "img/gameparts.json")
            << R"({"pages": ["gameparts_0.png"], "sprites": {"all": {"page": 0, "x": 0, "y": 0,)"
            << R"( "w": 64, "h": 64}}})";
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

// The whole page on a rectangle in fan order from its bottom-left corner, turned by degrees
// about its centre; shaded darkens the bottom edge (so that it is no rectangle to copy).
void addPicture(DrawList& list, float l, float t, float r, float b, float degrees = 0,
                bool shaded = false) {
    const Color top = Color::white(), bottom = shaded ? Color{0.6f, 0.6f, 0.6f, 1} : top;
    DrawVertex v[4] = {{{l, b}, {0, 1}, bottom},
                       {{r, b}, {1, 1}, bottom},
                       {{r, t}, {1, 0}, top},
                       {{l, t}, {0, 0}, top}};
    const float c = std::cos(degrees * 3.14159265f / 180),
                s = std::sin(degrees * 3.14159265f / 180);
    const Vec2 centre{(l + r) / 2, (t + b) / 2};
    for (DrawVertex& x : v) {
        const Vec2 d = x.pos - centre;
        x.pos = centre + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
    }
    list.addFan(DrawSource::AtlasPage, 0, v, 4);
}

TEST_F(SdlDrawTest, PicturesPastTheScreenCoverItAllAndNothingBesideIt) {
    struct Case {
        const char* name;
        int w, h;
        PixelRect viewport;
        float l, t, r, b, degrees;
        bool shaded;
    };
    // A backdrop a little larger than the screen, as a tall phone shows it.
    const Case cases[] = {
        {"tall", 640, 1385, {0, 0, 640, 1385}, -40.5f, -132.5f, 680.5f, 1517.5f, 0, false},
        {"tall, shaded", 640, 1385, {0, 0, 640, 1385}, -40.5f, -132.5f, 680.5f, 1517.5f, 0, true},
        {"reference, shaded",
         640,
         960,
         {0, 0, 640, 960},
         -37.5f,
         -61.25f,
         677.5f,
         1021.25f,
         0,
         true},
        {"turned", 640, 1385, {0, 0, 640, 1385}, -150, -150, 790, 1535, 3, false},
        {"pillarboxed", 800, 960, {80, 0, 640, 960}, 42.5f, -61.25f, 757.5f, 1021.25f, 0, false},
        {"pillarboxed, shaded",
         800,
         960,
         {80, 0, 640, 960},
         42.5f,
         -61.25f,
         757.5f,
         1021.25f,
         0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen(dir_, c.w, c.h);
        ASSERT_TRUE(screen.ok());
        DrawList list;
        list.viewport = c.viewport;
        addPicture(list, c.l, c.t, c.r, c.b, c.degrees, c.shaded);
        screen.submit(list);
        int uncovered = 0, spilt = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const SDL_Color p = screen.at(x, y);
                const bool black = p.r == 0 && p.g == 0 && p.b == 0;
                const bool inside = x >= c.viewport.x && x < c.viewport.x + c.viewport.w &&
                                    y >= c.viewport.y && y < c.viewport.y + c.viewport.h;
                uncovered += inside && black;
                spilt += !inside && !black;
            }
        EXPECT_EQ(uncovered, 0);
        EXPECT_EQ(spilt, 0);
    }
}

TEST_F(SdlDrawTest, CopiedRectanglesShowTheTexelUnderEachPixel) {
    struct Case {
        const char* name;
        float x, y;  // top-left corner
        int scale;
        PixelRect viewport;
    };
    const Case cases[] = {
        {"native size", 100, 200, 1, {0, 0, 320, 480}},
        {"doubled", 101, 203, 2, {0, 0, 320, 480}},
        // Cut by the screen's edge half-way through a texel.
        {"past the left edge", -10.5f, 300, 1, {0, 0, 320, 480}},
        {"past the top of a letterboxed screen", 40, 10.5f, 3, {0, 40, 320, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen(dir_, 320, 480);
        ASSERT_TRUE(screen.ok());
        DrawList list;
        list.viewport = c.viewport;
        const float size = float(kPage * c.scale);
        addPicture(list, c.x, c.y, c.x + size, c.y + size);
        screen.submit(list);
        int wrong = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 320; ++x) {
                const SDL_Color p = screen.at(x, y);
                const bool inViewport = x >= c.viewport.x && x < c.viewport.x + c.viewport.w &&
                                        y >= c.viewport.y && y < c.viewport.y + c.viewport.h;
                const float sx = (float(x) + 0.5f - c.x) / float(c.scale);
                const float sy = (float(y) + 0.5f - c.y) / float(c.scale);
                if (!inViewport || sx < 0 || sy < 0 || sx >= kPage || sy >= kPage) {
                    wrong += p.r != 0 || p.g != 0 || p.b != 0;
                    continue;
                }
                const SDL_Color e = texel(int(sx), int(sy));
                wrong += p.r != e.r || p.g != e.g || p.b != e.b;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(SdlDrawTest, TintAndFadeStayOnTheirOwnPicture) {
    Screen screen(dir_, 320, 160);
    ASSERT_TRUE(screen.ok());
    DrawList list;
    list.viewport = {0, 0, 320, 160};
    list.background = {0.2f, 0.4f, 0.6f, 1};
    const Color tint{1, 0.5f, 0.25f, 0.5f};
    DrawVertex v[4] = {{{0, 64}, {0, 1}, tint},
                       {{64, 64}, {1, 1}, tint},
                       {{64, 0}, {1, 0}, tint},
                       {{0, 0}, {0, 0}, tint}};
    list.addFan(DrawSource::AtlasPage, 0, v, 4);
    // Then, from the same page, an untinted picture drawn as triangles (the page turned).
    addPicture(list, 100, 0, 164, 64, 90);
    screen.submit(list);
    const SDL_Color bg{51, 102, 153, 255};
    int tintedWrong = 0, plainWrong = 0;
    for (int y = 4; y < 60; ++y)
        for (int x = 4; x < 60; ++x) {
            const SDL_Color p = screen.at(x, y), t = texel(x, y);
            auto blend = [](int tex, float mod, int under) {
                return (float(tex) * mod * 0.5f + float(under) * 0.5f);
            };
            tintedWrong += std::fabs(float(p.r) - blend(t.r, 1, bg.r)) > 3 ||
                           std::fabs(float(p.g) - blend(t.g, 0.5f, bg.g)) > 3 ||
                           std::fabs(float(p.b) - blend(t.b, 0.25f, bg.b)) > 3;
            // The turned picture's texels lie elsewhere; its blue is the page's own.
            plainWrong += std::abs(int(screen.at(x + 100, y).b) - 160) > 2;
        }
    EXPECT_EQ(tintedWrong, 0);
    EXPECT_EQ(plainWrong, 0);
}

// A see-through plain colour (a dialog's shade) blends with what lies under it.
TEST_F(SdlDrawTest, APlainColourThatIsSeeThroughBlends) {
    Screen screen(dir_, 160, 120);
    ASSERT_TRUE(screen.ok());
    DrawList list;
    list.viewport = {0, 0, 160, 120};
    list.background = {0.2f, 0.4f, 0.6f, 1};
    const Color shade{0, 0, 0, 0.5f};
    const DrawVertex v[4] = {
        {{0, 120}, {}, shade}, {{80, 120}, {}, shade}, {{80, 0}, {}, shade}, {{0, 0}, {}, shade}};
    list.addFan(DrawSource::Color, -1, v, 4);
    screen.submit(list);
    const SDL_Color under = screen.at(40, 60), beside = screen.at(120, 60);
    EXPECT_EQ(beside.b, 153);
    EXPECT_NEAR(under.b, 153 / 2, 3) << "half the background shows through";
    EXPECT_NEAR(under.g, 102 / 2, 3);
}

// A turned, shaded picture under a tinted flat rectangle whose colour is the frame's own.
DrawList layeredFrame(Color rect, Color background = {0.2f, 0.4f, 0.6f, 1}) {
    DrawList list;
    list.viewport = {0, 0, 160, 120};
    list.background = background;
    addPicture(list, 20, 10, 120, 110, 7, true);
    const DrawVertex v[4] = {
        {{30, 90}, {}, rect}, {{150, 90}, {}, rect}, {{150, 40}, {}, rect}, {{30, 40}, {}, rect}};
    list.addFan(DrawSource::Color, -1, v, 4);
    return list;
}

TEST_F(SdlDrawTest, TheLayerKeepsWhatFramesShareAndDrawsTheSame) {
    const DrawList a = layeredFrame({1, 0, 0, 0.5f}), b = layeredFrame({0, 1, 0, 0.7f});
    const DrawList moved = layeredFrame({0, 1, 0, 0.7f}, {0.1f, 0.1f, 0.1f, 1});
    Screen direct(dir_, 160, 120), layered(dir_, 160, 120);
    ASSERT_TRUE(direct.ok() && layered.ok());
    layered.draw().setLayerCache(true);
    struct Step {
        const DrawList* list;
        size_t fromLayer;
    };
    // The first frame has nothing to share; a frame that changes its last batch keeps the
    // first; a new background shares nothing.
    const Step steps[] = {{&a, 0}, {&a, 2}, {&b, 1}, {&b, 1}, {&a, 1}, {&moved, 0}, {&moved, 2}};
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(n++);
        direct.submit(*s.list);
        layered.submit(*s.list);
        EXPECT_EQ(layered.draw().layerBatches(), s.fromLayer);
        EXPECT_EQ(direct.draw().layerBatches(), 0u);
        EXPECT_TRUE(layered.pixels() == direct.pixels());
    }
}

// The window's loop skips frames that would show what it shows; whatever else reached the
// output in between, or a call to invalidate, makes the next one draw.
TEST_F(SdlDrawTest, AFrameLikeTheOneShownIsNotDrawnAgain) {
    Screen screen(dir_, 160, 120);
    ASSERT_TRUE(screen.ok());
    World w;
    Object* root = w.create("canvas");
    root->add<Canvas>();
    Object* pic = w.create("pic", root);
    pic->setSize({300, 300});
    Picture* p = pic->add<Picture>();
    p->color = {0, 1, 0, 1};
    ASSERT_TRUE(screen.drawChanged(w));
    const std::vector<Uint32> shown = screen.pixels();
    screen.scribble();
    const std::vector<Uint32> scribbled = screen.pixels();
    ASSERT_FALSE(scribbled == shown);
    EXPECT_FALSE(screen.drawChanged(w));
    EXPECT_TRUE(screen.pixels() == scribbled) << "an unchanged frame drew something";

    screen.draw().invalidate();
    EXPECT_TRUE(screen.drawChanged(w));
    EXPECT_TRUE(screen.pixels() == shown);
    EXPECT_FALSE(screen.drawChanged(w));

    p->color = {0, 0, 1, 1};
    EXPECT_TRUE(screen.drawChanged(w));
    EXPECT_FALSE(screen.pixels() == shown);
    p->color = {0, 1, 0, 1};
    EXPECT_TRUE(screen.drawChanged(w));
    EXPECT_TRUE(screen.pixels() == shown);

    screen.submit(layeredFrame({1, 0, 0, 1}));  // another picture reached the output
    EXPECT_TRUE(screen.drawChanged(w));
    EXPECT_TRUE(screen.pixels() == shown);
    screen.draw().targetsLost();
    EXPECT_TRUE(screen.drawChanged(w));
}

// A long run keeps the pages of what it shows now: one unused for kPageKeepFrames drawn
// frames goes, one the layer still holds stays, and one drawn again comes back the same, as
// do all of them after the renderer lost its textures.
TEST_F(SdlDrawTest, PagesNoFrameDrawsFromAreGivenBack) {
    DrawList picture;
    picture.viewport = {0, 0, 160, 120};
    addPicture(picture, 20, 10, 120, 110);
    DrawList plain = layeredFrame({1, 0, 0, 1});
    plain.batches.erase(plain.batches.begin());  // the flat rectangle alone
    ASSERT_EQ(plain.batches.size(), 1u);
    ASSERT_EQ(plain.batches[0].source, DrawSource::Color);

    Screen screen(dir_, 160, 120);
    ASSERT_TRUE(screen.ok());
    screen.draw().setLayerCache(true);
    screen.submit(picture);
    const std::vector<Uint32> first = screen.pixels();
    EXPECT_EQ(screen.draw().uploadedPages(), 1u);
    for (uint64_t i = 0; i < SdlDraw::kPageKeepFrames + 10; ++i)
        screen.submit(picture);
    EXPECT_GT(screen.draw().layerBatches(), 0u);
    EXPECT_EQ(screen.draw().uploadedPages(), 1u) << "a page the layer draws from went";
    for (uint64_t i = 0; i < SdlDraw::kPageKeepFrames; ++i)
        screen.submit(plain);
    EXPECT_EQ(screen.draw().uploadedPages(), 1u) << "given back too early";
    screen.submit(plain);
    EXPECT_EQ(screen.draw().uploadedPages(), 0u);
    screen.submit(picture);
    EXPECT_EQ(screen.draw().uploadedPages(), 1u);
    EXPECT_TRUE(screen.pixels() == first);

    // A renderer that lost its textures gets them again as frames need them.
    screen.draw().deviceLost();
    EXPECT_EQ(screen.draw().uploadedPages(), 0u);
    screen.submit(layeredFrame({1, 0, 0, 1}));
    screen.submit(picture);
    EXPECT_EQ(screen.draw().uploadedPages(), 1u);
    EXPECT_TRUE(screen.pixels() == first);
}

// A clipping object keeps whatever its subtree draws, pictures and texts alike, inside its
// rectangle, and what follows it draws unclipped again.
TEST_F(SdlDrawTest, AClippingObjectsWindowHoldsItsPicturesAndTexts) {
    struct Case {
        const char* name;
        bool picture, text;
    };
    for (const Case c : {Case{"picture", true, false}, Case{"text", false, true}}) {
        SCOPED_TRACE(c.name);
        World w;
        Object* root = w.create("canvas");
        root->add<Canvas>();
        Object* mask = w.create("mask", root);
        mask->setSize({100, 60});
        mask->add<ClipRect>();
        Object* inside = w.create("inside", mask);
        inside->setSize({400, 400});
        if (c.picture) inside->add<Picture>()->sprite = "all";
        if (c.text) {
            auto* t = inside->add<Text>();
            t->text = "WWWWWWWWWW";
            t->fontSize = 90;
            t->bold = true;
        }
        Object* after = w.create("after", root);  // a sibling below the window, 20 x 20
        after->setSize({20, 20});
        after->setLocalPosition({0, -100, 0});
        after->add<Picture>()->sprite = "all";

        Screen screen(dir_, 640, 960);
        ASSERT_TRUE(screen.ok());
        screen.drawChanged(w);
        // The window covers pixels 270-369 x 450-509, the sibling 310-329 x 570-589.
        int inWindow = 0, spilt = 0, sibling = 0;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 640; ++x) {
                const SDL_Color p = screen.at(x, y);
                const bool drawn = p.r || p.g || p.b;
                const bool window = x >= 270 && x < 370 && y >= 450 && y < 510;
                const bool below = x >= 310 && x < 330 && y >= 570 && y < 590;
                inWindow += window && drawn;
                sibling += below && drawn;
                spilt += !window && !below && drawn;
            }
        EXPECT_EQ(spilt, 0);
        EXPECT_GT(inWindow, c.picture ? 100 * 60 - 1 : 500);
        EXPECT_EQ(sibling, 20 * 20);
    }
}

TEST_F(SdlDrawTest, AMutedPictureKeepsItsBrightnessAndLosesMostOfItsColour) {
    DrawList picture;
    picture.viewport = {0, 0, 160, 120};
    addPicture(picture, 0, 0, 64, 64);
    DrawList muted = picture;
    muted.batches[0].source = DrawSource::MutedPage;
    Screen screen(dir_, 160, 120);
    ASSERT_TRUE(screen.ok());
    screen.draw().setMutedLate(true);
    screen.submit(picture);
    const SDL_Color first = screen.at(40, 10);
    // Until its muted copy is decoded the page is drawn as it is: no frame waits for it.
    screen.submit(muted);
    EXPECT_EQ(screen.at(40, 10).r, first.r);
    for (int i = 0; i < 200 && screen.at(40, 10).r == first.r; ++i) {
        SDL_Delay(1);
        screen.submit(muted);
    }
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{40, 10}, std::pair{63, 63}}) {
        screen.submit(picture);
        const SDL_Color c = screen.at(x, y);
        screen.submit(muted);
        const SDL_Color m = screen.at(x, y);
        const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        for (const auto& [full, off] : {std::pair{c.r, m.r}, std::pair{c.g, m.g}, std::pair{c.b, m.b}})
            EXPECT_NEAR(off, grey + (full - grey) * Picture::kMutedSaturation, 1.5) << x << "," << y;
    }
    EXPECT_EQ(screen.draw().uploadedPages(), 1u) << "the page itself stays as it is";

    Screen exact(dir_, 160, 120);  // the default: the first frame is already muted
    ASSERT_TRUE(exact.ok());
    exact.submit(muted);
    EXPECT_EQ(exact.at(40, 10).r, screen.at(40, 10).r);
}

TEST_F(SdlDrawTest, APageAFrameExpectsIsDecodedAheadAndUploadedBeforeAnythingDrawsIt) {
    Screen screen(dir_, 160, 120);
    ASSERT_TRUE(screen.ok());
    World world;  // nothing to draw: only the sprite a coming screen will show
    world.expectSprites({"all"});
    for (int i = 0; i < 200 && screen.draw().uploadedPages() == 0; ++i) {
        screen.drawChanged(world);
        SDL_Delay(1);
    }
    EXPECT_EQ(screen.draw().uploadedPages(), 1u) << "the page never came";
    world.expectSprites({});
    DrawList picture;
    picture.viewport = {0, 0, 160, 120};
    addPicture(picture, 20, 10, 120, 110);
    screen.submit(picture);
    EXPECT_EQ(screen.at(20, 10).r, texel(0, 0).r) << "the uploaded page is the one drawn from";
    EXPECT_EQ(screen.draw().uploadedPages(), 1u);
}

}  // namespace
}  // namespace velandra
