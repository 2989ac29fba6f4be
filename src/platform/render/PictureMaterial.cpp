// PictureMaterial: the content loader.
#include "platform/render/PictureMaterial.h"

#include "platform/core/ContentRegistry.h"

namespace velandra {

// Adds a loader that refuses nodes with other keys before it creates the component, then fails if
// the texture or the colour cannot be read.
void registerPictureMaterial(ContentRegistry& registry) {
    registry.registerComponent("picture_material", [](Object& o, const ContentNode& n) {
        if (!n.onlyKeys({"type", "texture", "color"})) return false;
        auto* m = o.add<PictureMaterial>();
        return n.read("texture", m->material.texture) && n.read("color", m->material.color);
    });
}

}  // namespace velandra
