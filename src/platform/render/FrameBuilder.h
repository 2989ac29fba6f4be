// FrameBuilder: turns a world into a draw list for one viewport.
//
// Order of drawing: the clear colour of the first clearing camera; canvases with a negative
// sorting order (backdrops); the 3D world through each camera in ascending depth, its quads,
// boxes, pictures and particles sorted back to front; then the other canvases in ascending
// sorting order. Inside a canvas objects draw in tree order (parents before children, siblings
// in order). Opacity groups multiply down the tree; inactive objects draw nothing; a clipping
// object (ClipRect) keeps its subtree inside its rectangle.
//
// A canvas is laid out in centred units, y up, scaled so that its whole reference size fits
// the viewport; it grows in the longer direction.
#pragma once

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/FillGeometry.h"

namespace velandra {

class World;
class Object;
class Camera;
class SpriteAtlas;
class ParticleSystem;
class Picture;
class Model;
class Text;

// The largest rectangle of the screen's aspect centred on a surface (letterbox or pillarbox).
PixelRect fitViewport(Vec2 surface, Vec2 screen);

class FrameBuilder {
public:
    // Either may be null: without an atlas sprites draw nothing, without particles none show.
    FrameBuilder(const SpriteAtlas* atlas, const ParticleSystem* particles)
        : atlas_(atlas), particles_(particles) {}

    void build(const World& world, PixelRect viewport, DrawList& out);

    // Pixels per canvas unit for a canvas of that reference size in the viewport.
    static float canvasScale(Vec2 referenceSize, PixelRect viewport);

private:
    struct CanvasEntry {
        const Object* root;
        float alpha;  // opacity of the groups above the canvas root
        int order;
    };
    // A face of the 3D world waiting to be sorted; its vertices and indices sit in the scratch
    // buffers below.
    struct Face {
        float depth;
        int seq;
        DrawSource source;
        int texture;
        int firstVertex, vertexCount, firstIndex, indexCount;
    };
    struct Projector;

    void collect(const Object& o, float alpha);
    void drawCanvas(const CanvasEntry& c);
    void drawCanvasObject(const Object& o, const Mat4& rootInverse, float alpha);
    void drawWorld(const Camera& cam);
    void worldObject(const Object& o, const Projector& pj, float alpha);
    void worldModel(const Object& o, const Model& m, const Projector& pj, float alpha);
    void worldPicture(const Object& o, const Picture& p, const Projector& pj, float alpha);
    void worldParticles(const Object& o, const Projector& pj, float alpha);
    // A planar patch p(s, t) = origin + s * du + t * dv for s, t in 0-1, subdivided for
    // perspective; culled when cull is set and it faces away.
    void worldPatch(const Projector& pj, const Mat4& m, Vec3 origin, Vec3 du, Vec3 dv, UvRect uv,
                    Color color, DrawSource src, int tex, bool cull, bool shade);
    bool sprite(const std::string& name, UvRect& uv, int& page, Vec2* nativeSize) const;

    const SpriteAtlas* atlas_;
    const ParticleSystem* particles_;
    DrawList* out_ = nullptr;
    PixelRect vp_;
    PixelRect clip_;  // the viewport, narrowed by the clipping objects above the one drawn
    float scale_ = 1;  // of the canvas being drawn
    Vec2 centre_;
    std::vector<CanvasEntry> canvases_;
    std::vector<std::pair<const Object*, float>> worldObjects_;  // with inherited opacity
    const Object* light_ = nullptr;                               // the first active light
    std::vector<Face> faces_;
    std::vector<DrawVertex> faceVerts_;
    std::vector<int> faceIdx_;
};

}  // namespace velandra
