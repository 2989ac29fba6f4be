// DrawList: batching of triangles by source, text runs, texture slots.
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace velandra {

// Also forgets the upcoming lists, which hideAll() keeps, and drops the cut, so that a new list
// starts unclipped. The viewport is left as it is.
void DrawList::clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    textures.clear();
    texts.clear();
    cut.reset();
    upcomingPages.clear();
    upcomingMutedPages.clear();
    upcomingTextures.clear();
    background = Color::black();
}

// Rectangles that do not meet give a zero size, not a negative one: x from 0 to 10 against x from
// 20 to 25 yields l = 20, r = 10 and so width 0. The negated test also sends NaN that way.
PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const float l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    const float r = std::min(a.x + a.w, b.x + b.w), bt = std::min(a.y + a.h, b.y + b.h);
    if (!(l < r && t < bt)) return {l, t, 0, 0};
    return {l, t, r - l, bt - t};
}

PixelRect DrawList::cutArea() const {
    return cut ? intersect(viewport, *cut) : viewport;
}

// Drops all that was drawn so far but remembers, once each, the pages and textures it used. The
// notes must be taken before the clearing, because a texture batch holds only a slot into
// textures; they are kept by name since slots start again from 0.
void DrawList::hideAll() {
    auto note = [](std::vector<int>& pages, int p) {
        if (std::find(pages.begin(), pages.end(), p) == pages.end()) pages.push_back(p);
    };
    for (const DrawBatch& b : batches) {
        if (b.source == DrawSource::MutedPage) note(upcomingMutedPages, b.texture);
        if (b.source == DrawSource::AtlasPage &&
            std::find(upcomingPages.begin(), upcomingPages.end(), b.texture) == upcomingPages.end())
            upcomingPages.push_back(b.texture);
        if (b.source == DrawSource::Texture && b.texture >= 0 && b.texture < int(textures.size()) &&
            std::find(upcomingTextures.begin(), upcomingTextures.end(), textures[size_t(b.texture)]) ==
                upcomingTextures.end())
            upcomingTextures.push_back(textures[size_t(b.texture)]);
    }
    vertices.clear();
    indices.clear();
    batches.clear();
    textures.clear();
    texts.clear();
}

// Continues the last batch when source and texture match, otherwise starts one; only the last is
// looked at, so the drawing order holds. Returns the number the next vertex will get. The caller
// must call this before adding vertices and then raise the batch's indexCount by what it adds.
int DrawList::openBatch(DrawSource source, int texture) {
    if (batches.empty() || batches.back().source != source || batches.back().texture != texture)
        batches.push_back({source, texture, int(indices.size()), 0});
    return int(vertices.size());
}

namespace {

// Position, texture coordinates and colour move together, so a cut edge shows the same picture as
// the uncut one at that point.
DrawVertex mix(const DrawVertex& a, const DrawVertex& b, float t) {
    return {a.pos + (b.pos - a.pos) * t, a.uv + (b.uv - a.uv) * t, lerp(a.color, b.color, t)};
}

// Keeps the part of a convex polygon on the inner side of one edge of the clip rectangle; a
// triangle grows to at most 3 + 4 vertices over the four edges.
int clipEdge(const DrawVertex* in, int n, DrawVertex* out, int axis, float limit, bool keepBelow) {
    auto coord = [axis](const DrawVertex& v) { return axis == 0 ? v.pos.x : v.pos.y; };
    // A point on the limit counts as inside, so a polygon that merely touches the edge is not
    // split.
    auto inside = [&](const DrawVertex& v) {
        return keepBelow ? coord(v) <= limit : coord(v) >= limit;
    };
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const DrawVertex& a = in[i];
        const DrawVertex& b = in[(i + 1) % n];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out[m++] = a;
        // An edge that crosses the limit adds the crossing point: from x = -2 to x = 6 with limit
        // 0, t is 2 / 8 = 0.25. One end is inside and the other is not, so the coordinates differ
        // and the divisor is not 0.
        if (ia != ib) out[m++] = mix(a, b, (limit - coord(a)) / (coord(b) - coord(a)));
    }
    return m;
}

// Two triangles sharing the diagonal 0-2 of a quad whose corners run around it. addRect() writes
// this pattern; rectAt() and addTriangles() know a rectangle by it.
constexpr int kFan4[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

// Accepts four vertices in order around an upright rectangle of one colour, whose texture
// coordinates follow its sides. Any corner may come first. out is written only on success.
bool rectOf(const DrawVertex* v, DrawRect& out) {
    constexpr float kPos = 1e-3f, kUv = 1e-6f;
    auto near = [](float a, float b, float e) { return std::fabs(a - b) <= e; };
    const DrawVertex& a = v[0];
    const DrawVertex& c = v[2];  // the opposite corner
    // Thinner than kPos on either axis is no rectangle; this also keeps the widths that addRect()
    // divides by away from 0.
    if (!(std::fabs(a.pos.x - c.pos.x) > kPos && std::fabs(a.pos.y - c.pos.y) > kPos)) return false;
    const bool aLeft = a.pos.x < c.pos.x, aTop = a.pos.y < c.pos.y;
    DrawRect r;
    r.left = aLeft ? a.pos.x : c.pos.x;
    r.right = aLeft ? c.pos.x : a.pos.x;
    r.top = aTop ? a.pos.y : c.pos.y;
    r.bottom = aTop ? c.pos.y : a.pos.y;
    // u0 belongs to the left side and v0 to the top, whichever corner came first. A mirrored
    // picture therefore has u0 greater than u1, which is valid.
    r.u0 = aLeft ? a.uv.x : c.uv.x;
    r.u1 = aLeft ? c.uv.x : a.uv.x;
    r.v0 = aTop ? a.uv.y : c.uv.y;
    r.v1 = aTop ? c.uv.y : a.uv.y;
    r.color = a.color;
    auto corner = [&](const DrawVertex& p, bool left, bool top) {
        return near(p.pos.x, left ? r.left : r.right, kPos) &&
               near(p.pos.y, top ? r.top : r.bottom, kPos) &&
               near(p.uv.x, left ? r.u0 : r.u1, kUv) && near(p.uv.y, top ? r.v0 : r.v1, kUv) &&
               p.color == r.color;
    };
    // The other two corners come in either order (either winding).
    const bool ok =
        c.color == r.color && ((corner(v[1], aLeft, !aTop) && corner(v[3], !aLeft, aTop)) ||
                               (corner(v[1], !aLeft, aTop) && corner(v[3], aLeft, !aTop)));
    if (ok) out = r;
    return ok;
}

// first is a position in indices, not a vertex number. The six entries there must be the quad
// pattern shifted by the quad's first vertex: 4, 5, 6, 4, 6, 7 for base 4.
bool DrawList::rectAt(int first, DrawRect& out) const {
    if (first < 0 || size_t(first) + 6 > indices.size()) return false;
    const int base = indices[size_t(first)];
    if (base < 0 || size_t(base) + 4 > vertices.size()) return false;
    for (int k = 0; k < 6; ++k)
        if (indices[size_t(first + k)] != base + kFan4[k]) return false;
    return rectOf(&vertices[size_t(base)], out);
}

void DrawList::addRect(DrawSource source, int texture, const DrawRect& r) {
    const PixelRect area = cutArea();
    const float l = std::max(r.left, area.x), t = std::max(r.top, area.y);
    const float rt = std::min(r.right, area.x + area.w);
    const float b = std::min(r.bottom, area.y + area.h);
    // Nothing is left inside the area, so no batch is opened either.
    if (!(l < rt && t < b)) return;
    // Texture coordinates are taken from the uncut rectangle: with sides 0 and 10, u from 0 to 1
    // and a cut at 2, the new left side gets u = 0.2. Cutting trims the picture instead of
    // squeezing it.
    auto u = [&](float x) { return r.u0 + (r.u1 - r.u0) * ((x - r.left) / (r.right - r.left)); };
    auto v = [&](float y) { return r.v0 + (r.v1 - r.v0) * ((y - r.top) / (r.bottom - r.top)); };
    const int base = openBatch(source, texture);
    vertices.push_back({{l, t}, {u(l), v(t)}, r.color});
    vertices.push_back({{rt, t}, {u(rt), v(t)}, r.color});
    vertices.push_back({{rt, b}, {u(rt), v(b)}, r.color});
    vertices.push_back({{l, b}, {u(l), v(b)}, r.color});
    for (int k : kFan4)
        indices.push_back(base + k);
    batches.back().indexCount += 6;
}

void DrawList::addTriangles(DrawSource source, int texture, const DrawVertex* v, int vertexCount,
                            const int* index, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    const PixelRect area = cutArea();
    if (!(area.w > 0 && area.h > 0)) return;
    const float x0 = area.x, y0 = area.y, x1 = x0 + area.w, y1 = y0 + area.h;
    // An opaque colour over the whole viewport hides all drawn before it; inside a clip window
    // it covers only the window.
    DrawRect cover;
    if (!cut && source == DrawSource::Color && vertexCount == 4 && indexCount == 6 &&
        std::equal(index, index + 6, kFan4) && rectOf(v, cover) && cover.color.a >= 1 &&
        cover.left <= x0 && cover.top <= y0 && cover.right >= x1 && cover.bottom >= y1)
        hideAll();
    // Triangles wholly inside are copied as they are, with their indices shifted: 0, 1, 2 become
    // 4, 5, 6 when the list already holds 4 vertices.
    bool inside = true;
    for (int i = 0; i < vertexCount && inside; ++i)
        inside = v[i].pos.x >= x0 && v[i].pos.x <= x1 && v[i].pos.y >= y0 && v[i].pos.y <= y1;
    if (inside) {
        const int base = openBatch(source, texture);
        vertices.insert(vertices.end(), v, v + vertexCount);
        for (int i = 0; i < indexCount; ++i)
            indices.push_back(base + index[i]);
        batches.back().indexCount += indexCount;
        return;
    }
    // Triangles reaching past the viewport (or the cut inside it) are cut to it: less to fill, and
    // rasterisers keep their precision on what shows. A rectangle stays one, so that it can still
    // be copied.
    DrawRect rect;
    if (vertexCount == 4 && indexCount == 6 && std::equal(index, index + 6, kFan4) &&
        rectOf(v, rect)) {
        addRect(source, texture, rect);
        return;
    }
    for (int t = 0; t + 2 < indexCount; t += 3) {
        // Four cuts can grow 3 vertices to 7, so 8 places suffice. The passes swap the two
        // buffers, and after an even number of them the result is back in a.
        DrawVertex a[8], b[8];
        for (int k = 0; k < 3; ++k) {
            const int i = index[t + k];
            if (i < 0 || i >= vertexCount) return;
            a[k] = v[i];
        }
        int n = clipEdge(a, 3, b, 0, x0, false);
        n = clipEdge(b, n, a, 0, x1, true);
        n = clipEdge(a, n, b, 1, y0, false);
        n = clipEdge(b, n, a, 1, y1, true);
        // A triangle wholly outside ends up with no vertices, and one batch must not be opened for
        // it.
        if (n < 3) continue;
        const int base = openBatch(source, texture);
        vertices.insert(vertices.end(), a, a + n);
        // The cut piece is still convex, so a fan from its first vertex fills it: 5 vertices give
        // 3 triangles and 9 indices.
        for (int i = 1; i + 1 < n; ++i)
            for (int k : {0, i, i + 1})
                indices.push_back(base + k);
        batches.back().indexCount += (n - 2) * 3;
    }
}

// Takes a convex polygon with its vertices in order; fewer than 3 or more than kMaxFan draw
// nothing. Four vertices give exactly the kFan4 pattern, so addTriangles() can still treat them as
// a rectangle or a full cover.
void DrawList::addFan(DrawSource source, int texture, const DrawVertex* v, int vertexCount) {
    constexpr int kMaxFan = 16;
    if (vertexCount < 3 || vertexCount > kMaxFan) return;
    int idx[(kMaxFan - 2) * 3];
    for (int i = 1; i + 1 < vertexCount; ++i) {
        idx[(i - 1) * 3] = 0;
        idx[(i - 1) * 3 + 1] = i;
        idx[(i - 1) * 3 + 2] = i + 1;
    }
    addTriangles(source, texture, v, vertexCount, idx, (vertexCount - 2) * 3);
}

void DrawList::addText(TextRun run) {
    // Each run gets its own batch, whose texture field is the run's place in texts; hence the
    // batch goes in before the run. It has no indices, but it keeps its turn in the drawing order,
    // and triangles added after it start a new batch.
    batches.push_back({DrawSource::Text, int(texts.size()), int(indices.size()), 0});
    texts.push_back(std::move(run));
}

// The same name gets the same slot again. Slots hold until clear() or hideAll() empties the list,
// so one must not be kept across those.
int DrawList::textureSlot(const std::string& name) {
    auto it = std::find(textures.begin(), textures.end(), name);
    if (it != textures.end()) return int(it - textures.begin());
    textures.push_back(name);
    return int(textures.size()) - 1;
}

// Counts the leading batches that draw the same in both lists. A different viewport or background
// changes the whole picture, so then none count.
size_t DrawList::samePrefix(const DrawList& o) const {
    if (!(viewport == o.viewport && background == o.background)) return 0;
    // Batches are appended in order: when the first ones match, so do the vertices before
    // the next one's.
    size_t vertexEnd = 0;
    const size_t n = std::min(batches.size(), o.batches.size());
    for (size_t i = 0; i < n; ++i) {
        const DrawBatch &a = batches[i], &b = o.batches[i];
        if (a.source != b.source || a.firstIndex != b.firstIndex || a.indexCount != b.indexCount)
            return i;
        // Slots may differ between the lists while their contents agree, so the entries behind
        // them are compared and not the numbers.
        auto same = [&](const auto& mine, const auto& theirs) {
            return a.texture >= 0 && b.texture >= 0 && size_t(a.texture) < mine.size() &&
                   size_t(b.texture) < theirs.size() &&
                   mine[size_t(a.texture)] == theirs[size_t(b.texture)];
        };
        if (a.source == DrawSource::Text) {
            if (!same(texts, o.texts)) return i;
            continue;
        }
        if (a.source == DrawSource::Texture ? !same(textures, o.textures) : a.texture != b.texture)
            return i;
        const auto first = indices.begin() + a.firstIndex, last = first + a.indexCount;
        if (!std::equal(first, last, o.indices.begin() + b.firstIndex)) return i;
        // Only vertices not yet compared are checked: with vertexEnd 4 and a highest index of 7,
        // end is 8 and vertices 4 to 7 are compared. The index values were just found equal, so
        // the range holds for both lists.
        size_t end = vertexEnd;
        for (auto it = first; it != last; ++it)
            end = std::max(end, size_t(*it) + 1);
        if (end > vertices.size() || end > o.vertices.size() ||
            !std::equal(vertices.begin() + std::ptrdiff_t(vertexEnd),
                        vertices.begin() + std::ptrdiff_t(end),
                        o.vertices.begin() + std::ptrdiff_t(vertexEnd)))
            return i;
        vertexEnd = end;
    }
    return n;
}

bool DrawList::drawsSame(const DrawList& o) const {
    // Viewport and background are tested here as well, because samePrefix() answers 0 when they
    // differ, and that would pass for a match between two empty lists.
    return viewport == o.viewport && background == o.background &&
           batches.size() == o.batches.size() && samePrefix(o) == batches.size();
}

}  // namespace velandra
