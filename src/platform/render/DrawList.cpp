// DrawList: batching of triangles by source, text runs, texture slots.
#include "platform/render/DrawList.h"

#include <algorithm>

namespace velandra {

void DrawList::clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    textures.clear();
    texts.clear();
    background = Color::black();
}

int DrawList::openBatch(DrawSource source, int texture) {
    if (batches.empty() || batches.back().source != source || batches.back().texture != texture)
        batches.push_back({source, texture, int(indices.size()), 0});
    return int(vertices.size());
}

namespace {

DrawVertex mix(const DrawVertex& a, const DrawVertex& b, float t) {
    return {a.pos + (b.pos - a.pos) * t, a.uv + (b.uv - a.uv) * t, lerp(a.color, b.color, t)};
}

// Keeps the part of a convex polygon on the inner side of one edge of the clip rectangle; a
// triangle grows to at most 3 + 4 vertices over the four edges.
int clipEdge(const DrawVertex* in, int n, DrawVertex* out, int axis, float limit, bool keepBelow) {
    auto coord = [axis](const DrawVertex& v) { return axis == 0 ? v.pos.x : v.pos.y; };
    auto inside = [&](const DrawVertex& v) {
        return keepBelow ? coord(v) <= limit : coord(v) >= limit;
    };
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const DrawVertex& a = in[i];
        const DrawVertex& b = in[(i + 1) % n];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out[m++] = a;
        if (ia != ib) out[m++] = mix(a, b, (limit - coord(a)) / (coord(b) - coord(a)));
    }
    return m;
}

}  // namespace

void DrawList::addTriangles(DrawSource source, int texture, const DrawVertex* v, int vertexCount,
                            const int* index, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    const float x0 = viewport.x, y0 = viewport.y, x1 = x0 + viewport.w, y1 = y0 + viewport.h;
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
    // Triangles reaching past the viewport are cut to it: less to fill, and rasterisers keep
    // their precision on what shows.
    for (int t = 0; t + 2 < indexCount; t += 3) {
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
        if (n < 3) continue;
        const int base = openBatch(source, texture);
        vertices.insert(vertices.end(), a, a + n);
        for (int i = 1; i + 1 < n; ++i)
            for (int k : {0, i, i + 1})
                indices.push_back(base + k);
        batches.back().indexCount += (n - 2) * 3;
    }
}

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
    batches.push_back({DrawSource::Text, int(texts.size()), int(indices.size()), 0});
    texts.push_back(std::move(run));
}

int DrawList::textureSlot(const std::string& name) {
    auto it = std::find(textures.begin(), textures.end(), name);
    if (it != textures.end()) return int(it - textures.begin());
    textures.push_back(name);
    return int(textures.size()) - 1;
}

}  // namespace velandra
