// Camera: view and projection matrices, screen <-> world conversion, content loader.
#include "platform/core/Camera.h"

#include <cmath>
#include <numbers>

#include "platform/core/ContentRegistry.h"

namespace velandra {

// Turns a camera's settings and its object's world matrix into view and projection matrices, and
// maps points between screen and world. worldToScreen multiplies the two matrices, while
// screenToWorld rebuilds the point in camera space by hand and then applies the object's matrix.
// The loader fills a new camera from content and rejects values these formulas cannot use.
Mat4 Camera::view() const {
    Mat4 inv;
    if (object()) object()->worldMatrix().inverse(inv);
    return inv;
}

Mat4 Camera::projectionMatrix(float aspect) const {
    if (aspect <= 0) aspect = 1;
    if (projection == Projection::Perspective)
        return Mat4::perspective(fovDegrees, aspect, nearClip, farClip);
    // Half extents: size 5 at aspect 2 spans -10 to 10 across and -5 to 5 up.
    const float h = orthographicSize, w = orthographicSize * aspect;
    return Mat4::orthographic(-w, w, -h, h, nearClip, farClip);
}

Vec3 Camera::screenToWorld(Vec2 screen, Vec2 screenSize, float depth) const {
    if (!object() || screenSize.x <= 0 || screenSize.y <= 0) return {};
    const float aspect = screenSize.x / screenSize.y;
    // Normalised device coordinates -1..1.
    const float nx = screen.x / screenSize.x * 2 - 1;
    const float ny = screen.y / screenSize.y * 2 - 1;
    Vec3 local;
    if (projection == Projection::Perspective) {
        // Dividing by 360 rather than 180 halves the angle. At 60 degrees and depth 10, t is
        // tan(30°) * 10, about 5.77, half the visible height there.
        const float t = std::tan(fovDegrees * float(std::numbers::pi) / 360.0f) * depth;
        local = {nx * t * aspect, ny * t, -depth};
    } else {
        local = {nx * orthographicSize * aspect, ny * orthographicSize, -depth};
    }
    return object()->worldMatrix().transformPoint(local);
}

Vec2 Camera::worldToScreen(Vec3 world, Vec2 screenSize) const {
    const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
    const Vec3 ndc = (projectionMatrix(aspect) * view()).transformPoint(world);
    return {(ndc.x + 1) * 0.5f * screenSize.x, (ndc.y + 1) * 0.5f * screenSize.y};
}

namespace {
bool loadCamera(Object& o, const ContentNode& n) {
    if (!n.onlyKeys({"type", "projection", "size", "fov", "near", "far", "depth", "main", "clear",
                     "clear_color"}))
        return false;
    auto* c = o.add<Camera>();
    int projection = 0;
    if (!(n.readEnum("projection", {"orthographic", "perspective"}, projection) &&
          n.read("size", c->orthographicSize) && n.read("fov", c->fovDegrees) &&
          n.read("near", c->nearClip) && n.read("far", c->farClip) && n.read("depth", c->depth) &&
          n.read("main", c->main) && n.read("clear", c->clear) &&
          n.read("clear_color", c->clearColor)))
        return false;
    c->projection = Camera::Projection(projection);
    // Checked after reading, so defaults count too: "near" 2000 alone fails against the default
    // far plane of 1000. The rejected camera is already on o, and buildObject drops that whole
    // tree.
    if (c->orthographicSize <= 0) return n["size"].fail("\"size\" must be above 0");
    if (c->fovDegrees <= 0 || c->fovDegrees >= 180) return n["fov"].fail("\"fov\" must be 0-180");
    if (c->nearClip <= 0 || c->farClip <= c->nearClip)
        return n.fail("clip planes need 0 < near < far");
    return true;
}
}  // namespace

void registerCameraComponent(ContentRegistry& registry) {
    registry.registerComponent("camera", loadCamera);
}

}  // namespace velandra
