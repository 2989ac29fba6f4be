// DrawList: one frame as textured triangles in output pixels, plus the text runs the backend
// rasterises itself. Built without any window (testable); a backend only submits it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Visuals.h"

namespace velandra {

// Pixels of the output surface: origin top-left, y down.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// The overlap of two rectangles; an empty one (w or h 0) when they do not meet.
PixelRect intersect(const PixelRect& a, const PixelRect& b);

struct DrawVertex {
    Vec2 pos;  // output pixels
    Vec2 uv;   // 0-1 across the texture
    Color color;
    bool operator==(const DrawVertex&) const = default;
};

// What a batch samples: nothing (flat colour), an atlas page, a named texture, or a text run.
// MutedPage is an atlas page drawn at the muted saturation (Picture::muted).
enum class DrawSource : uint8_t { Color, AtlasPage, Texture, Text, MutedPage };

struct DrawBatch {
    DrawSource source = DrawSource::Color;
    int texture = -1;  // page number, index into DrawList::textures, or index into texts
    int firstIndex = 0;
    int indexCount = 0;  // Text batches have none: the backend builds their quad
};

// An axis-aligned rectangle in one colour whose texture coordinates follow its axes (u with x,
// v with y): a backend may draw it as a scaled copy of a part of its texture.
struct DrawRect {
    float left = 0, top = 0, right = 0, bottom = 0;  // pixels; left < right, top < bottom
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;            // at the left, top, right and bottom edges
    Color color;
};

// The rectangle that four vertices in fan order make, if they make one (corners within a
// thousandth of a pixel, one colour, texture coordinates along the axes).
bool rectOf(const DrawVertex* v, DrawRect& out);

// A text laid out by the backend inside a box that may be rotated or scaled: corners are the
// box's top-left, top-right and bottom-left in pixels; sizes are in pixels.
struct TextRun {
    std::string text;
    float pixelSize = 24;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    Color color;
    Vec2 topLeft, topRight, bottomLeft;
    float boxWidth = 0, boxHeight = 0;
    // Where on the surface the run may show; none: the whole viewport.
    std::optional<PixelRect> clip;
    bool operator==(const TextRun&) const = default;
};

struct DrawList {
    PixelRect viewport;  // the device screen on the output surface; drawing is clipped to it
    // A narrower window inside the viewport that triangles are cut to while it is set (a
    // clipping object's rectangle); none: the viewport.
    std::optional<PixelRect> cut;
    Color background = Color::black();
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawBatch> batches;
    std::vector<std::string> textures;  // names of the textures batches refer to
    std::vector<TextRun> texts;
    // Pages and textures frames will want soon, so that a backend can get them ready while
    // nothing shows them: what an opaque rectangle over the whole viewport hid (the screen
    // change's dark cover), and the pictures of a screen about to come.
    std::vector<int> upcomingPages;
    std::vector<int> upcomingMutedPages;
    std::vector<std::string> upcomingTextures;

    void clear();
    // The rectangle triangles are cut to now: the viewport, narrowed by cut.
    PixelRect cutArea() const;
    // Appends a triangle list cut to the viewport; joins the last batch when it samples the
    // same source. Indices are relative to v.
    void addTriangles(DrawSource source, int texture, const DrawVertex* v, int vertexCount,
                      const int* index, int indexCount);
    // A polygon of up to 16 vertices as a fan around its first vertex.
    void addFan(DrawSource source, int texture, const DrawVertex* v, int vertexCount);
    void addText(TextRun run);
    // The rectangle drawn by the two triangles from indices[firstIndex], if they are one.
    bool rectAt(int firstIndex, DrawRect& out) const;
    int textureSlot(const std::string& name);
    // How many leading batches draw exactly the same in both lists (0 when their viewports or
    // backgrounds differ).
    size_t samePrefix(const DrawList& other) const;
    // Whether both lists draw exactly the same picture.
    bool drawsSame(const DrawList& other) const;

private:
    int openBatch(DrawSource source, int texture);  // returns the first new vertex's index
    // Drops everything drawn so far, noting its pages and textures as hidden.
    void hideAll();
    void addRect(DrawSource source, int texture, const DrawRect& r);  // cut to the viewport
};

}  // namespace velandra
