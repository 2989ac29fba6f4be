// UiParts: boxes and labels built in code.
#include "toolkit/UiParts.h"

#include "platform/core/Visuals.h"
#include "platform/core/World.h"

namespace velandra::ui {

// The Picture gets a colour and no sprite name. The object is created through w, and the caller
// receives a plain pointer to it.
Object* box(World& w, const char* name, Object* parent, Vec3 pos, Vec2 size, Color color) {
    Object* o = w.create(name, parent);
    o->setLocalPosition(pos);
    o->setSize(size);
    o->add<Picture>()->color = color;
    return o;
}

// Built like box(), with a Text component in place of the Picture; Text settings not assigned here
// keep their defaults.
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

}  // namespace velandra::ui
