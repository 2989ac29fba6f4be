// ObjectTweens: tweens of an object's transform, opacity and colours. Each tween is bound to
// the object, so it stops (without callbacks) once the object is destroyed, and it reaches the
// object through its id on every step, never through a kept pointer. A detached object (a
// template being prepared) has no id and gets a null tween.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/core/ObjectId.h"
#include "platform/tween/Tween.h"

namespace velandra {

class Object;
class TweenManager;

// The target key that binds a tween to an object; 0 for the null id.
uint64_t tweenTarget(ObjectId id);
// The manager's target check for object keys: the object exists and is not being destroyed.
bool tweenTargetAlive(uint64_t target);

enum class Axis : uint8_t { X, Y, Z };

enum class RotateMode : uint8_t {
    Euler,     // each angle runs straight to its end value: 0 -> 360 is a full turn
    Shortest,  // each angle takes the shorter way round: 350 -> 10 turns 20 degrees
};

// The end angle that reaches `to` from `from` the shorter way round; an exact half turn goes
// the negative way.
float shortestAngleEnd(float from, float to);

Tween tweenMove(TweenManager& m, Object& o, Vec3 worldPosition, float seconds);
Tween tweenLocalMove(TweenManager& m, Object& o, Vec3 localPosition, float seconds);
// One coordinate of the local position; the other two stay free for other tweens.
Tween tweenLocalMoveAxis(TweenManager& m, Object& o, Axis axis, float value, float seconds);
Tween tweenLocalScale(TweenManager& m, Object& o, Vec3 scale, float seconds);
Tween tweenLocalRotate(TweenManager& m, Object& o, Vec3 eulerDegrees, float seconds,
                       RotateMode mode = RotateMode::Euler);
// The alpha of the object's opacity group (the whole subtree fades).
Tween tweenOpacity(TweenManager& m, Object& o, float alpha, float seconds);
// The alpha of the object's picture colour; red, green and blue are kept.
Tween tweenPictureAlpha(TweenManager& m, Object& o, float alpha, float seconds);
Tween tweenPictureColor(TweenManager& m, Object& o, Color color, float seconds);
// The colour of the object's 3D model material (its front face).
Tween tweenModelColor(TweenManager& m, Object& o, Color color, float seconds);

}  // namespace velandra
