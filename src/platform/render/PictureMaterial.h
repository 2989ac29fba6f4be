// PictureMaterial: a material for the picture on the same object - how a flat sprite takes a
// rarity's finish. The colour multiplies the picture's colour; a texture, when named, fills the
// sprite's shape (its alpha) in place of the sprite's own colours.
#pragma once

#include "platform/core/Visuals.h"

namespace velandra {

class PictureMaterial final : public ComponentOf<PictureMaterial> {
public:
    Material material;
};

// Registers "picture_material": {"type": "picture_material", "texture": name, "color": c}.
void registerPictureMaterial(ContentRegistry& registry);

}  // namespace velandra
