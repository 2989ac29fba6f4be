// UiParts: boxes and labels built in code.
#include "toolkit/UiParts.h"

#include <algorithm>

#include "platform/core/Visuals.h"
#include "platform/core/World.h"

namespace velandra::ui {

// Builds simple interface parts as objects in a World. A box is an object with a coloured Picture,
// a label is one with a Text, and a button combines both: an outline box with a face, a light
// strip and a caption as its children. Each function returns the object it created, and for a
// button that is the outline, so moving it carries the other parts along.
Object* box(World& w, const char* name, Object* parent, Vec3 pos, Vec2 size, Color color) {
    Object* o = w.create(name, parent);
    o->setLocalPosition(pos);
    o->setSize(size);
    o->add<Picture>()->color = color;
    return o;
}

Object* label(World& w, const char* name, Object* parent, Vec3 pos, Vec2 size, float fontSize,
              Color color, const std::string& text, bool bold) {
    Object* o = w.create(name, parent);
    o->setLocalPosition(pos);
    o->setSize(size);
    auto* t = o->add<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->bold = bold;
    return o;
}

Object* button(World& w, const char* name, Object* parent, Vec3 pos, Vec2 size, Color face,
               Color ink, const std::string& caption, float fontSize) {
    Object* btn = box(w, name, parent, pos, size, OUTLINE);
    // For a 200 by 80 button the face is 194 by 72 and sits 2 up, leaving an outline of 3 at each
    // side, 2 above and 6 below.
    box(w, "button_face", btn, {0, 2, 0}, size - Vec2{6, 8}, face);
    // Brightens by a quarter and caps at 1: 0.5 becomes 0.625, while 0.9 would reach 1.125 and is
    // held at 1. Alpha is kept.
    const Color lit{std::min(1.0f, face.r * 1.25f), std::min(1.0f, face.g * 1.25f),
                    std::min(1.0f, face.b * 1.25f), face.a};
    // The width needs a size.x above 10 to stay positive. At height 80 the strip is centred at 33,
    // inside the face's top edge at 38.
    box(w, "button_light", btn, {0, size.y / 2 - 7, 0}, {size.x - 10, 4}, lit);
    label(w, "button_text", btn, {0, 2, 0}, size, fontSize, ink, caption, true);
    return btn;
}

}  // namespace velandra::ui
