// Visuals: clamped setters, the opacity product, and the content loaders of the visual
// components.
#include "platform/core/Visuals.h"

#include <algorithm>

#include "platform/core/ContentRegistry.h"

namespace velandra {

// Sets and combines visual state, and turns content nodes into visual components on an Object.
// registerVisualComponents ties each content type name to a file-local loader. A loader first
// rejects unknown keys, then adds its component and reads values into it, returning false as soon
// as a step fails. Fill amount and alpha go through clamping setters, so an out-of-range number
// such as 1.5 is stored as 1 instead of failing the load.
void Picture::setFillAmount(float f) {
    fillAmount_ = std::clamp(f, 0.0f, 1.0f);
}

void OpacityGroup::setAlpha(float a) {
    alpha_ = std::clamp(a, 0.0f, 1.0f);
}

// Walks from o up to its root, multiplying the alpha of the first OpacityGroup found on each
// object; an object without one counts as 1. With 0.5 on o and 0.5 on its parent the result is
// 0.25. The walk ends early once the product reaches 0, since no ancestor can raise it again.
float OpacityGroup::combinedAlpha(const Object& o) {
    float alpha = 1;
    for (const Object* p = &o; p && alpha > 0; p = p->parent())
        if (const auto* g = p->get<OpacityGroup>()) alpha *= g->alpha();
    return alpha;
}

namespace {

bool loadPicture(Object& o, const ContentNode& n) {
    if (!n.onlyKeys({"type", "sprite", "color", "fill_method", "fill_origin", "fill_clockwise",
                     "fill_amount", "native_size"}))
        return false;
    auto* p = o.add<Picture>();
    int method = 0;
    float amount = 1;
    if (!n.read("sprite", p->sprite) || !n.read("color", p->color) ||
        !n.readEnum("fill_method", {"none", "horizontal", "vertical", "radial360"}, method) ||
        !n.read("fill_origin", p->fillOrigin) || !n.read("fill_clockwise", p->fillClockwise) ||
        !n.read("fill_amount", amount) || !n.read("native_size", p->nativeSize))
        return false;
    // The cast relies on the names given to readEnum standing in the same order as FillMethod's
    // values.
    p->fillMethod = FillMethod(method);
    p->setFillAmount(amount);
    // The allowed origins depend on the method, so this check has to follow the reads: 3 passes
    // for a radial fill (0-3) but fails for the others (0-1).
    const int origins = p->fillMethod == FillMethod::Radial360 ? 4 : 2;
    if (p->fillOrigin < 0 || p->fillOrigin >= origins)
        return n["fill_origin"].fail("\"fill_origin\" out of range for this fill method");
    return true;
}

bool loadText(Object& o, const ContentNode& n) {
    if (!n.onlyKeys({"type", "text", "font_size", "color", "align", "valign", "bold"}))
        return false;
    auto* t = o.add<Text>();
    // Starting from the component's own values keeps Text the one place that sets the default
    // alignment.
    int align = int(t->align), valign = int(t->valign);
    if (!n.read("text", t->text) || !n.read("font_size", t->fontSize) ||
        !n.read("color", t->color) || !n.readEnum("align", {"left", "center", "right"}, align) ||
        !n.readEnum("valign", {"top", "middle", "bottom"}, valign) || !n.read("bold", t->bold))
        return false;
    t->align = TextAlign(align);
    t->valign = TextVAlign(valign);
    return true;
}

bool loadOpacity(Object& o, const ContentNode& n) {
    if (!n.onlyKeys({"type", "alpha"})) return false;
    float alpha = 1;
    if (!n.read("alpha", alpha)) return false;
    // Added only after alpha was read, so a failed read leaves no group on the object.
    o.add<OpacityGroup>()->setAlpha(alpha);
    return true;
}

bool loadClipRect(Object& o, const ContentNode& n) {
    if (!n.onlyKeys({"type", "enabled"})) return false;
    return n.read("enabled", o.add<ClipRect>()->enabled);
}

bool loadCanvas(Object& o, const ContentNode& n) {
    if (!n.onlyKeys({"type", "reference_size", "sorting_order", "receives_touches"})) return false;
    auto* c = o.add<Canvas>();
    return n.read("reference_size", c->referenceSize) && n.read("sorting_order", c->sortingOrder) &&
           n.read("receives_touches", c->receivesTouches);
}

bool loadModel(Object& o, const ContentNode& n) {
    if (!n.onlyKeys({"type", "shape", "size", "texture", "color", "back_texture", "back_color"}))
        return false;
    auto* m = o.add<Model>();
    int shape = 0;
    if (!n.readEnum("shape", {"quad", "box"}, shape) || !n.read("size", m->size) ||
        !n.read("texture", m->material.texture) || !n.read("color", m->material.color))
        return false;
    m->shape = ModelShape(shape);
    // The copy belongs between the front and back reads: a back value that is not overwritten
    // below then matches the front. Any earlier, and it would miss the front's texture and color.
    m->backMaterial = m->material;
    return n.read("back_texture", m->backMaterial.texture) &&
           n.read("back_color", m->backMaterial.color);
}

bool loadLight(Object& o, const ContentNode& n) {
    if (!n.onlyKeys({"type", "ambient", "diffuse", "specular", "shininess"})) return false;
    auto* l = o.add<Light>();
    return n.read("ambient", l->ambient) && n.read("diffuse", l->diffuse) &&
           n.read("specular", l->specular) && n.read("shininess", l->shininess);
}

bool loadParticles(Object& o, const ContentNode& n) {
    if (!n.onlyKeys({"type", "sprite", "playing", "loop", "duration", "rate", "burst", "lifetime",
                     "speed", "spread", "gravity", "start_size", "end_size", "start_color",
                     "end_color", "max_particles"}))
        return false;
    auto* p = o.add<ParticleEmitter>();
    if (!(n.read("sprite", p->sprite) && n.read("playing", p->playing) && n.read("loop", p->loop) &&
          n.read("duration", p->duration) && n.read("rate", p->rate) && n.read("burst", p->burst) &&
          n.read("lifetime", p->lifetime) && n.read("speed", p->speed) &&
          n.read("spread", p->spreadDegrees) && n.read("gravity", p->gravity) &&
          n.read("start_size", p->startSize) && n.read("end_size", p->endSize) &&
          n.read("start_color", p->startColor) && n.read("end_color", p->endColor) &&
          n.read("max_particles", p->maxParticles)))
        return false;
    // Both ends are allowed, and the error is raised on the key's own node; the check below covers
    // four fields, so it fails on the whole component.
    if (p->maxParticles < 0 || p->maxParticles > 10000)
        return n["max_particles"].fail("\"max_particles\" must be 0-10000");
    if (p->duration < 0 || p->rate < 0 || p->burst < 0 || p->lifetime < 0)
        return n.fail("particle times, rates and counts must not be negative");
    return true;
}

}  // namespace

// The loaders have internal linkage, so a new one can be reached from content only once it is
// registered here. The name is the component's "type" value, which is why every loader accepts
// that key without reading it.
void registerVisualComponents(ContentRegistry& registry) {
    registry.registerComponent("picture", loadPicture);
    registry.registerComponent("text", loadText);
    registry.registerComponent("opacity", loadOpacity);
    registry.registerComponent("clip_rect", loadClipRect);
    registry.registerComponent("canvas", loadCanvas);
    registry.registerComponent("model", loadModel);
    registry.registerComponent("light", loadLight);
    registry.registerComponent("particles", loadParticles);
}

}  // namespace velandra
