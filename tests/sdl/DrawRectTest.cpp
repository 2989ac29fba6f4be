// Rectangles in draw lists: told apart exactly from quads that only look like one, and cut to
// the viewport as rectangles with their texture coordinates in place.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/DrawList.h"

namespace velandra {
namespace {

// A 100 x 50 quad at (10, 20) in fan order from its top-left corner, clockwise on the screen,
// showing the texture's u 0.25-0.75 and v 0.5-1.
struct Quad {
    DrawVertex v[4] = {{{10, 20}, {0.25f, 0.5f}, Color::white()},
                       {{110, 20}, {0.75f, 0.5f}, Color::white()},
                       {{110, 70}, {0.75f, 1.0f}, Color::white()},
                       {{10, 70}, {0.25f, 1.0f}, Color::white()}};
};

TEST(DrawRect, OnlyAxisAlignedQuadsWithTheTextureAlongTheAxes) {
    struct Case {
        const char* name;
        void (*change)(Quad&);
        bool rect;
    };
    const Case cases[] = {
        {"as built", [](Quad&) {}, true},
        {"other winding", [](Quad& q) { std::swap(q.v[1], q.v[3]); }, true},
        {"starting at another corner",
         [](Quad& q) {
             const Quad o = q;
             for (int i = 0; i < 4; ++i)
                 q.v[i] = o.v[(i + 2) % 4];
         },
         true},
        {"mirrored texture",
         [](Quad& q) { std::swap(q.v[0].uv, q.v[1].uv), std::swap(q.v[2].uv, q.v[3].uv); }, true},
        {"a hair off level", [](Quad& q) { q.v[1].pos.y += 0.0005f; }, true},
        {"turned a degree",
         [](Quad& q) {
             const float c = std::cos(0.01745f), s = std::sin(0.01745f);
             for (DrawVertex& v : q.v) {
                 const Vec2 d = v.pos - Vec2{60, 45};
                 v.pos = Vec2{60 + d.x * c - d.y * s, 45 + d.x * s + d.y * c};
             }
         },
         false},
        // Two corners swapped: the bow tie of the same four points.
        {"crossed", [](Quad& q) { std::swap(q.v[2], q.v[3]); }, false},
        // A parallelogram with upright sides and a level edge in common.
        {"sheared", [](Quad& q) { q.v[1].pos.y += 50, q.v[2].pos.y += 50; }, false},
        {"texture turned a quarter",
         [](Quad& q) {
             const Vec2 first = q.v[0].uv;
             for (int i = 0; i < 3; ++i)
                 q.v[i].uv = q.v[i + 1].uv;
             q.v[3].uv = first;
         },
         false},
        {"texture sheared", [](Quad& q) { q.v[2].uv.x += 0.01f; }, false},
        {"colour gradient",
         [](Quad& q) {
             q.v[3].color = {0.5f, 0.5f, 0.5f, 1};
         },
         false},
        {"no height", [](Quad& q) { q.v[2].pos.y = q.v[3].pos.y = 20; }, false},
        {"not a number", [](Quad& q) { q.v[2].pos.x = std::nanf(""); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quad q;
        c.change(q);
        DrawRect r;
        ASSERT_EQ(rectOf(q.v, r), c.rect);
        if (!c.rect) continue;
        EXPECT_NEAR(r.left, 10, 1e-3f);
        EXPECT_NEAR(r.top, 20, 1e-3f);
        EXPECT_NEAR(r.right, 110, 1e-3f);
        EXPECT_NEAR(r.bottom, 70, 1e-3f);
        const bool mirrored = std::string(c.name) == "mirrored texture";
        EXPECT_FLOAT_EQ(r.u0, mirrored ? 0.75f : 0.25f);
        EXPECT_FLOAT_EQ(r.u1, mirrored ? 0.25f : 0.75f);
        EXPECT_FLOAT_EQ(r.v0, 0.5f);
        EXPECT_FLOAT_EQ(r.v1, 1.0f);
    }
}

TEST(DrawRect, CutToTheViewportItStaysOneRectangle) {
    struct Case {
        PixelRect viewport;
        float left, top, right, bottom, u0, v0, u1, v1;  // expected
    };
    const Case cases[] = {
        {{0, 0, 640, 960}, 10, 20, 110, 70, 0.25f, 0.5f, 0.75f, 1.0f},  // inside: as it was
        {{60, 0, 640, 960}, 60, 20, 110, 70, 0.5f, 0.5f, 0.75f, 1.0f},  // cut on the left
        {{0, 0, 85, 45}, 10, 20, 85, 45, 0.25f, 0.5f, 0.625f, 0.75f},   // right and bottom
        {{20, 30, 20, 20}, 20, 30, 40, 50, 0.3f, 0.6f, 0.4f, 0.8f},     // a window in it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewport.x << "," << c.viewport.y << " "
                                        << c.viewport.w << "x" << c.viewport.h);
        DrawList list;
        list.viewport = c.viewport;
        Quad q;
        list.addFan(DrawSource::AtlasPage, 0, q.v, 4);
        ASSERT_EQ(list.vertices.size(), 4u);
        ASSERT_EQ(list.indices.size(), 6u);
        DrawRect r;
        ASSERT_TRUE(list.rectAt(0, r));
        EXPECT_FLOAT_EQ(r.left, c.left);
        EXPECT_FLOAT_EQ(r.top, c.top);
        EXPECT_FLOAT_EQ(r.right, c.right);
        EXPECT_FLOAT_EQ(r.bottom, c.bottom);
        EXPECT_NEAR(r.u0, c.u0, 1e-6f);
        EXPECT_NEAR(r.v0, c.v0, 1e-6f);
        EXPECT_NEAR(r.u1, c.u1, 1e-6f);
        EXPECT_NEAR(r.v1, c.v1, 1e-6f);
    }
    // Wholly outside: nothing.
    DrawList list;
    list.viewport = {200, 200, 10, 10};
    Quad q;
    list.addFan(DrawSource::AtlasPage, 0, q.v, 4);
    EXPECT_TRUE(list.indices.empty());
}

TEST(DrawRect, FoundOnlyWhereTwoTrianglesMakeIt) {
    DrawList list;
    list.viewport = {0, 0, 640, 960};
    Quad q;
    list.addFan(DrawSource::AtlasPage, 0, q.v, 4);
    // A sheared quad of the same page joins the batch after the rectangle.
    q.v[1].pos.y += 50, q.v[2].pos.y += 50;
    list.addFan(DrawSource::AtlasPage, 0, q.v, 4);
    ASSERT_EQ(list.batches.size(), 1u);
    ASSERT_EQ(list.indices.size(), 12u);
    DrawRect r;
    EXPECT_TRUE(list.rectAt(0, r));
    EXPECT_FALSE(list.rectAt(3, r));  // the rectangle's second half and the next quad's first
    EXPECT_FALSE(list.rectAt(6, r));
    EXPECT_FALSE(list.rectAt(9, r));  // runs past the end
    EXPECT_FALSE(list.rectAt(-1, r));
}

}  // namespace
}  // namespace velandra
