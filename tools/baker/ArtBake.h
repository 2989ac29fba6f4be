// ArtBake: the picture outputs of the baker - the sprite atlas, the 3D textures with their
// material index and model sizes, and the contact sheet for looking at the sprites.
#pragma once

#include <string>

#include "baker/Recipes.h"

namespace velandra::baker {

// Pages are at most this size (one larger sprite gets a page of its own), trimmed to what
// they hold: a 1024 x 1024 page is 4 MiB of pixels once decoded.
constexpr int kAtlasPageSize = 1024;
constexpr int kAtlasPadding = 2;

// Writes <out>/img/gameparts.json and the pages <out>/img/gameparts_<n>.png; the sprites of a
// family whose names start with the same word are on pages of their own.
bool bakeAtlas(const ArtRecipes& art, const std::string& outDir, std::string& error);

// Writes <out>/textures/*.png, <out>/textures.json (from art/materials.json) and
// <out>/models.json (from art/models.json).
bool bakeTextures(const ArtRecipes& art, const std::string& artDir, const std::string& outDir,
                  std::string& error);

// Draws every atlas sprite (or, with textures true, every texture) into one labelled sheet.
bool writeContactSheet(const ArtRecipes& art, bool textures, const std::string& path,
                       std::string& error);

}  // namespace velandra::baker
