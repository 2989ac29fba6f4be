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

void DrawList::addTriangles(DrawSource source, int texture, const DrawVertex* v, int vertexCount,
                            const int* index, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    const int base = openBatch(source, texture);
    vertices.insert(vertices.end(), v, v + vertexCount);
    for (int i = 0; i < indexCount; ++i)
        indices.push_back(base + index[i]);
    batches.back().indexCount += indexCount;
}

void DrawList::addFan(DrawSource source, int texture, const DrawVertex* v, int vertexCount) {
    if (vertexCount < 3) return;
    const int base = openBatch(source, texture);
    vertices.insert(vertices.end(), v, v + vertexCount);
    for (int i = 1; i + 1 < vertexCount; ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
    batches.back().indexCount += (vertexCount - 2) * 3;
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
