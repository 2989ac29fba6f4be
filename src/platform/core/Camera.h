// Camera: how the 3D world is seen - orthographic (size = half the view height in world
// units) or perspective (vertical field of view). It looks down its object's local -Z.
#pragma once

#include "platform/core/Object.h"

namespace velandra {

class ContentRegistry;

class Camera final : public ComponentOf<Camera> {
public:
    enum class Projection { Orthographic, Perspective };

    Projection projection = Projection::Orthographic;
    float orthographicSize = 5;
    float fovDegrees = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    int depth = 0;     // cameras draw in ascending depth
    bool main = true;  // candidate for World::mainCamera
    bool clear = true;
    Color clearColor = Color::black();

    Mat4 view() const;  // inverse of the object's world matrix
    Mat4 projectionMatrix(float aspect) const;
    // A screen position in pixels (origin bottom-left, y up) to the world point on the plane
    // at distance `depth` in front of the camera (orthographic: depth only moves along view).
    Vec3 screenToWorld(Vec2 screen, Vec2 screenSize, float depth = 0) const;
    Vec2 worldToScreen(Vec3 world, Vec2 screenSize) const;
};

// Registers "camera".
void registerCameraComponent(ContentRegistry& registry);

}  // namespace velandra
