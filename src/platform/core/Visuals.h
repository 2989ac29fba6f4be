// Visuals: the data components the renderer reads - pictures, texts, opacity groups, canvases,
// 3D models and particle emitters. They hold settings only; drawing is the backend's job.
#pragma once

#include <string>

#include "platform/core/Object.h"

namespace velandra {

class ContentRegistry;

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A sprite from the atlas drawn in the object's layout rectangle.
class Picture final : public ComponentOf<Picture> {
public:
    std::string sprite;  // atlas sprite name; empty draws a plain rectangle in color
    Color color;
    FillMethod fillMethod = FillMethod::None;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    // 2 top, 3 left - the edge the fill starts from.
    int fillOrigin = 0;
    bool fillClockwise = true;  // Radial360 only
    bool nativeSize = false;    // the object's size follows the sprite's size in the atlas
    // Drawn at kMutedSaturation of its colours' saturation: the look of a control that is off.
    bool muted = false;
    static constexpr float kMutedSaturation = 0.45f;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f);  // clamped to 0-1
    void setAlpha(float a) { color.a = a; }

private:
    float fillAmount_ = 1;
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// A line or block of text laid out in the object's rectangle.
class Text final : public ComponentOf<Text> {
public:
    std::string text;     // UTF-8
    float fontSize = 24;  // reference units
    Color color;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool bold = false;
};

// Multiplies the alpha of everything drawn in this subtree; groups nest by multiplication.
class OpacityGroup final : public ComponentOf<OpacityGroup> {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a);  // clamped to 0-1
    // Product of the groups on o and its ancestors (1 when there are none); 0 when any is 0.
    static float combinedAlpha(const Object& o);

private:
    float alpha_ = 1;
};

// Clips what its object and the objects below it draw on a canvas to the object's layout
// rectangle (on screen, the rectangle's bounding box): a scrolling list shows only what lies
// in its window, and what lies wholly outside it costs no geometry.
class ClipRect final : public ComponentOf<ClipRect> {
public:
    bool enabled = true;
};

// The root of a screen-space layout in centred reference units (origin at the centre, y up).
// The backend scales it so that the whole reference stays visible and the canvas grows in the
// longer direction of the screen. Canvases draw in ascending sortingOrder, over the 3D world.
class Canvas final : public ComponentOf<Canvas> {
public:
    Vec2 referenceSize{640, 960};
    int sortingOrder = 0;
    bool receivesTouches = true;
};

enum class ModelShape { Quad, Box };

struct Material {
    std::string texture;  // texture name; empty: colour only
    Color color;
};

// A textured quad (in the local XY plane, facing +Z) or thin box, centred on the object.
class Model final : public ComponentOf<Model> {
public:
    ModelShape shape = ModelShape::Quad;
    Vec3 size{1, 1, 0};  // local extent; z is the box's thickness
    Material material;
    // For a box: the back face material (a card's back); the sides use material.
    Material backMaterial;
};

// A point light at its object. While one is active, the world's models are shaded by it at
// every vertex of their faces (so a highlight can travel across a card) instead of by the
// light at the camera. Pictures and particles are not lit. Shade = ambient + diffuse * (n.l)
// + specular * (n.h)^shininess, at most 1: a light can only keep or darken a colour.
class Light final : public ComponentOf<Light> {
public:
    float ambient = 0.5f;
    float diffuse = 0.3f;
    float specular = 0.6f;
    float shininess = 20;
};

// A simple emitter; the backend simulates and draws its particles.
class ParticleEmitter final : public ComponentOf<ParticleEmitter> {
public:
    std::string sprite;
    bool playing = true;
    bool loop = false;
    float duration = 1;         // seconds of emission per cycle
    float rate = 20;            // particles per second while emitting
    int burst = 0;              // particles emitted at once when a cycle starts
    float lifetime = 1;         // seconds
    float speed = 1;            // initial speed, world units per second
    float spreadDegrees = 360;  // cone around local +Y
    float gravity = 0;          // world units per second squared, downward
    float startSize = 0.2f;
    float endSize = 0;
    Color startColor;
    Color endColor = Color::clear();
    int maxParticles = 100;
};

// Registers "picture", "text", "opacity", "clip_rect", "canvas", "model", "light" and
// "particles".
void registerVisualComponents(ContentRegistry& registry);

}  // namespace velandra
