// WorldPass: the 3D world through one camera - quads and thin boxes of models, pictures placed
// in the world and particles, projected to pixels, subdivided under perspective (an affine
// triangle pair would kink along its diagonal), lit by a light at the camera or by the world's
// point light, sorted back to front.
#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/Visuals.h"
#include "platform/render/FillGeometry.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/ParticleSystem.h"

namespace velandra {

namespace {

Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// A zero vector comes back unchanged to avoid dividing by zero, for instance when a lit point
// coincides with the light.
Vec3 unit(Vec3 v) {
    const float len = v.length();
    return len > 0 ? v * (1 / len) : v;
}

// Faces whose projection spans more pixels get a finer grid, up to kMaxGrid cells a side.
constexpr float kGridCellPx = 48;
// Bounds the cost of one patch: 8 cells a side make 81 vertices and 384 indices.
constexpr int kMaxGrid = 8;
// The light at the camera: a face seen edge-on keeps this much of its colour.
constexpr float kAmbient = 0.55f;

}  // namespace

// What one drawWorld() call needs to take points from the world to view space and on to pixels.
// Visibility, facing, lighting and depth are all worked out in view space, where a perspective
// camera sits at the origin.
struct FrameBuilder::Projector {
    Mat4 view, proj;
    PixelRect vp;
    bool perspective;
    float nearZ;
    Vec3 up;  // the camera's up direction in the world
    const Light* light = nullptr;
    Vec3 lightAt;  // the point light in view space

    // How much of its colour a point p of a face with unit normal n (towards the eye) keeps.
    float lit(Vec3 p, Vec3 n) const {
        // Blinn-Phong: l points to the light, and h lies halfway between l and the direction to
        // the eye. light is dereferenced without a check, so call this only when there is a point
        // light.
        const Vec3 l = unit(lightAt - p);
        const Vec3 h = unit(l + unit(perspective ? p * -1.0f : Vec3{0, 0, 1}));
        const float k = light->ambient + light->diffuse * std::max(0.0f, dot(n, l)) +
                        light->specular * std::pow(std::max(0.0f, dot(n, h)), light->shininess);
        // The highlight can bring a face up to its own colour but not beyond: ambient 0.4, diffuse
        // 0.5 and a full specular of 0.3 add up to 1.2 and are cut to 1.
        return std::clamp(k, 0.0f, 1.0f);
    }

    Vec3 toView(Vec3 world) const { return view.transformPoint(world); }
    // In front of the near plane (the camera looks down its -Z).
    bool visible(Vec3 viewPt) const { return viewPt.z < -nearZ; }
    // Maps -1..1 to the viewport and flips y, as pixel rows grow downward. In a viewport 800 wide
    // starting at 0, an x of 0.5 lands on pixel 600. Callers first test visible() on the points
    // they place.
    Vec2 toPixels(Vec3 viewPt) const {
        const Vec3 ndc = proj.transformPoint(viewPt);
        return {vp.x + (ndc.x + 1) * 0.5f * vp.w, vp.y + (1 - ndc.y) * 0.5f * vp.h};
    }
};

void FrameBuilder::drawWorld(const Camera& cam) {
    // Written as a negated test so that a NaN size is refused too; the height is a divisor in the
    // aspect ratio below.
    if (worldObjects_.empty() || !(vp_.w > 0 && vp_.h > 0)) return;
    Projector pj;
    pj.view = cam.view();
    pj.proj = cam.projectionMatrix(vp_.w / vp_.h);
    pj.vp = vp_;
    pj.perspective = cam.projection == Camera::Projection::Perspective;
    pj.nearZ = cam.nearClip;
    // The camera object may be scaled. Normalising keeps that scale out of the particle sizes,
    // which are measured along this vector.
    Vec3 up = cam.object()->worldMatrix().transformVector({0, 1, 0});
    const float len = up.length();
    pj.up = len > 0 ? up * (1 / len) : Vec3{0, 1, 0};
    if (light_) {
        pj.light = light_->get<Light>();
        pj.lightAt = pj.toView(light_->worldMatrix().transformPoint({0, 0, 0}));
    }

    // The faces of all objects share these buffers. A Face stores offsets and not pointers,
    // because the vectors may reallocate while later faces are added.
    faces_.clear();
    faceVerts_.clear();
    faceIdx_.clear();
    for (const auto& [o, alpha] : worldObjects_)
        worldObject(*o, pj, alpha);
    // Farthest first, so nearer faces paint over farther ones. std::sort is not stable; seq breaks
    // ties so that faces of equal depth keep the order in which they were added.
    std::sort(faces_.begin(), faces_.end(), [](const Face& a, const Face& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.seq < b.seq;
    });
    for (const Face& f : faces_)
        out_->addTriangles(f.source, f.texture, &faceVerts_[size_t(f.firstVertex)], f.vertexCount,
                           &faceIdx_[size_t(f.firstIndex)], f.indexCount);
}

void FrameBuilder::worldObject(const Object& o, const Projector& pj, float alpha) {
    if (const auto* m = o.get<Model>()) worldModel(o, *m, pj, alpha);
    if (const auto* p = o.get<Picture>()) worldPicture(o, *p, pj, alpha);
    if (o.get<ParticleEmitter>()) worldParticles(o, pj, alpha);
}

void FrameBuilder::worldModel(const Object& o, const Model& m, const Projector& pj, float alpha) {
    const Mat4& w = o.worldMatrix();
    auto source = [&](const Material& mat, int& tex) {
        tex = mat.texture.empty() ? -1 : out_->textureSlot(mat.texture);
        return mat.texture.empty() ? DrawSource::Color : DrawSource::Texture;
    };
    const UvRect full;
    const float hx = m.size.x * 0.5f, hy = m.size.y * 0.5f, hz = m.size.z * 0.5f;
    Color front = m.material.color;
    front.a *= alpha;
    int tex;
    DrawSource src = source(m.material, tex);
    // A quad is a single patch without culling, so it shows from both sides with the same front
    // material.
    if (m.shape == ModelShape::Quad) {
        worldPatch(pj, w, {-hx, -hy, 0}, {2 * hx, 0, 0}, {0, 2 * hy, 0}, full, front, src, tex,
                   false, true);
        return;
    }
    // A closed box: faces turned away are dropped, so sorting only has to order what shows.
    worldPatch(pj, w, {-hx, -hy, hz}, {2 * hx, 0, 0}, {0, 2 * hy, 0}, full, front, src, tex, true,
               true);
    Color back = m.backMaterial.color;
    back.a *= alpha;
    int backTex;
    const DrawSource backSrc = source(m.backMaterial, backTex);
    // Starts at the right edge and runs towards -X, which turns the normal to -Z, out of the box.
    // It also keeps the back's texture unmirrored when seen from behind.
    worldPatch(pj, w, {hx, -hy, -hz}, {-2 * hx, 0, 0}, {0, 2 * hy, 0}, full, back, backSrc, backTex,
               true, true);
    // With no thickness the front and back coincide, and culling shows whichever one faces the
    // camera.
    if (hz <= 0) return;
    // Each row is an origin, du and dv, ordered so that the cross product of du and dv points out
    // of the box: right, left, top, bottom. Swapping two edges would make culling drop the side
    // when it should show.
    const Vec3 sides[4][3] = {{{hx, -hy, hz}, {0, 0, -2 * hz}, {0, 2 * hy, 0}},
                              {{-hx, -hy, -hz}, {0, 0, 2 * hz}, {0, 2 * hy, 0}},
                              {{-hx, hy, hz}, {2 * hx, 0, 0}, {0, 0, -2 * hz}},
                              {{-hx, -hy, -hz}, {2 * hx, 0, 0}, {0, 0, 2 * hz}}};
    for (const auto& s : sides)
        worldPatch(pj, w, s[0], s[1], s[2], full, front, DrawSource::Color, -1, true, true);
}

// Draws the parallelogram spanned by du and dv from origin, given in the space of m. It takes the
// corners to view space, drops the patch if it cannot show, fixes its shading and grid, then
// appends vertices, indices and one Face for drawWorld() to sort.
void FrameBuilder::worldPatch(const Projector& pj, const Mat4& m, Vec3 origin, Vec3 du, Vec3 dv,
                              UvRect uv, Color color, DrawSource src, int tex, bool cull,
                              bool shade) {
    if (color.a <= 0) return;
    const Vec3 p0 = pj.toView(m.transformPoint(origin));
    const Vec3 pu = pj.toView(m.transformPoint(origin + du));
    const Vec3 pv = pj.toView(m.transformPoint(origin + dv));
    const Vec3 puv = pj.toView(m.transformPoint(origin + du + dv));
    // There is no clipping: a patch with even one corner at or before the near plane is left out
    // whole, as such a point has no usable projection.
    if (!pj.visible(p0) || !pj.visible(pu) || !pj.visible(pv) || !pj.visible(puv)) return;
    // Taken from the transformed corners, so the normal stays right under uneven scaling without a
    // separate normal matrix.
    const Vec3 normal = cross(pu - p0, pv - p0);
    const float nlen = normal.length();
    if (nlen <= 0) return;  // collapsed to a line
    const Vec3 centre = (p0 + puv) * 0.5f;
    // From the face towards the camera (at the view-space origin, or straight along +Z).
    Vec3 toEye = pj.perspective ? centre * -1.0f : Vec3{0, 0, 1};
    const float eyeLen = toEye.length();
    if (eyeLen > 0) toEye = toEye * (1 / eyeLen);
    // The cosine between normal and eye direction: 1 when seen face on, 0 edge on, negative from
    // behind.
    const float facing = dot(normal, toEye) / nlen;
    if (cull && facing <= 0) return;
    const bool pointLit = shade && pj.light;
    if (shade && !pointLit) {
        // The absolute value lights an unculled quad equally from both sides. A face turned 60
        // degrees away has a facing of 0.5 and keeps 0.55 + 0.45 * 0.5 = 0.775 of its colour.
        const float light = kAmbient + (1 - kAmbient) * std::fabs(facing);
        color.r *= light;
        color.g *= light;
        color.b *= light;
    }

    int n = 1;
    if (pj.perspective) {
        const Vec2 a = pj.toPixels(p0), b = pj.toPixels(pu), c = pj.toPixels(pv),
                   d = pj.toPixels(puv);
        // The longest projected edge sets the grid: 100 pixels give int(100 / 48) + 1 = 3 cells a
        // side, and the limit of 8 is reached at 336 pixels. An orthographic view keeps one cell,
        // since its mapping is already affine.
        const float span =
            std::max({std::hypot(b.x - a.x, b.y - a.y), std::hypot(c.x - a.x, c.y - a.y),
                      std::hypot(d.x - b.x, d.y - b.y), std::hypot(d.x - c.x, d.y - c.y)});
        n = std::clamp(int(span / kGridCellPx) + 1, 1, kMaxGrid);
    }
    // A highlight needs the finest grid to travel smoothly across the face.
    if (pointLit) n = kMaxGrid;
    // The camera looks down -Z, so the negated z grows with distance. The counts must match the
    // loops below: for n = 2 they are 9 vertices and 24 indices.
    Face f{-centre.z,         int(faces_.size()),   src,      tex, int(faceVerts_.size()),
           (n + 1) * (n + 1), int(faceIdx_.size()), 6 * n * n};
    for (int j = 0; j <= n; ++j) {
        const float t = float(j) / float(n);
        for (int i = 0; i <= n; ++i) {
            const float s = float(i) / float(n);
            // Bilinear in view space is exact for a planar patch.
            const Vec3 p = p0 + (pu - p0) * s + (pv - p0) * t;
            Color c = color;
            if (pointLit) {
                // Dividing by nlen makes the normal a unit vector, and the sign turns it towards
                // the eye, so a quad seen from behind is lit on the side that shows.
                const float k = pj.lit(p, normal * ((facing < 0 ? -1.0f : 1.0f) / nlen));
                c.r *= k, c.g *= k, c.b *= k;
            }
            // v runs from v1 to v0 as t rises, because dv points up the face while v grows
            // downward in the picture.
            faceVerts_.push_back(
                {pj.toPixels(p), {uv.u0 + (uv.u1 - uv.u0) * s, uv.v1 + (uv.v0 - uv.v1) * t}, c});
        }
    }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Indices count from the face's own first vertex, which is where drawWorld() points
            // addTriangles(). For n = 2, the cell i = 1, j = 0 has the corners 1, 2, 4 and 5.
            const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            for (int k : {a, b, d, a, d, c})
                faceIdx_.push_back(k);
        }
    faces_.push_back(f);
}

void FrameBuilder::worldPicture(const Object& o, const Picture& p, const Projector& pj,
                                float alpha) {
    Color col = p.color;
    col.a *= alpha;
    UvRect uv;
    int page = -1;
    Vec2 size = o.size(), native;
    const bool plain = p.sprite.empty();
    // A picture without a sprite name is a plain coloured shape; one whose named sprite cannot be
    // found draws nothing.
    if (col.a <= 0 || !(plain || sprite(p.sprite, uv, page, &native))) return;
    if (!plain && p.nativeSize) size = native;
    const FillShape shape =
        fillPolygon(size, uv, p.fillMethod, p.fillOrigin, p.fillClockwise, p.fillAmount());
    if (shape.count < 3) return;
    const Mat4& m = o.worldMatrix();
    // The depth is a placeholder until all the vertices have been added up.
    Face f{0,
           int(faces_.size()),
           plain ? DrawSource::Color : DrawSource::AtlasPage,
           page,
           int(faceVerts_.size()),
           shape.count,
           int(faceIdx_.size()),
           3 * (shape.count - 2)};
    Vec3 sum;
    for (int i = 0; i < shape.count; ++i) {
        const Vec3 v = pj.toView(m.transformPoint(Vec3(shape.v[i].pos)));
        if (!pj.visible(v)) {
            // Takes back the vertices already added for this picture. No index or Face has been
            // stored yet, so nothing else needs undoing.
            faceVerts_.resize(size_t(f.firstVertex));
            return;
        }
        sum += v;
        faceVerts_.push_back({pj.toPixels(v), shape.v[i].uv, col});
    }
    // A fan around vertex 0: five points give the triangles 0 1 2, 0 2 3 and 0 3 4, the 9 indices
    // announced by 3 * (count - 2).
    for (int i = 1; i + 1 < shape.count; ++i)
        for (int k : {0, i, i + 1})
            faceIdx_.push_back(k);
    f.depth = -sum.z / float(shape.count);
    faces_.push_back(f);
}

void FrameBuilder::worldParticles(const Object& o, const Projector& pj, float alpha) {
    const auto* em = o.get<ParticleEmitter>();
    const auto* list = particles_ ? particles_->particlesOf(o.id()) : nullptr;
    if (!list) return;
    UvRect uv;
    int page = -1;
    const bool plain = em->sprite.empty();
    if (!plain && !sprite(em->sprite, uv, page, nullptr)) return;
    // The floor avoids a division by zero when an emitter has no lifetime.
    const float life = std::max(em->lifetime, 1e-6f);
    for (const Particle& p : *list) {
        const float t = std::clamp(p.age / life, 0.0f, 1.0f);
        Color col = lerp(em->startColor, em->endColor, t);
        col.a *= alpha;
        const float size = em->startSize + (em->endSize - em->startSize) * t;
        // Particle positions are already in world space, so the emitter's own matrix is not
        // applied.
        const Vec3 v = pj.toView(p.position);
        if (col.a <= 0 || size <= 0 || !pj.visible(v)) continue;
        const Vec2 c = pj.toPixels(v);
        // Projects a second point half a size away along the camera's up. Its distance in pixels
        // becomes the half side of an upright square that faces the camera and shrinks with
        // distance under perspective.
        const Vec2 edge = pj.toPixels(pj.toView(p.position + pj.up * (size * 0.5f)));
        const float h = std::hypot(edge.x - c.x, edge.y - c.y);
        faces_.push_back({-v.z, int(faces_.size()),
                          plain ? DrawSource::Color : DrawSource::AtlasPage, page,
                          int(faceVerts_.size()), 4, int(faceIdx_.size()), 6});
        // Corners run bottom left, bottom right, top right, top left. Adding h to y moves down in
        // pixels, so the lower corners take v1.
        faceVerts_.push_back({{c.x - h, c.y + h}, {uv.u0, uv.v1}, col});
        faceVerts_.push_back({{c.x + h, c.y + h}, {uv.u1, uv.v1}, col});
        faceVerts_.push_back({{c.x + h, c.y - h}, {uv.u1, uv.v0}, col});
        faceVerts_.push_back({{c.x - h, c.y - h}, {uv.u0, uv.v0}, col});
        for (int k : {0, 1, 2, 0, 2, 3})
            faceIdx_.push_back(k);
    }
}

}  // namespace velandra
