// Recipes: the sprite and texture instance tables under content/art, resolved into one flat
// list of pictures to render (name, size, template, parameters).
#pragma once

#include <string>
#include <vector>

#include "baker/Template.h"

namespace velandra::baker {

enum class Output { Atlas, Texture };

struct PictureRecipe {
    std::string name;  // sprite name in the atlas, or texture file stem
    Output output = Output::Atlas;
    int w = 0, h = 0;  // native size in reference units (= pixels)
    std::string templatePath;
    std::string family;  // the family file it came from, for messages
    Params params;       // family defaults < styles < the instance's own values
    // A picture with text in one language: "<name>@<lang>" of the table's name <name>, drawn in
    // place of it while the game runs in that language.
    std::string lang;
    std::string base;
};

struct ArtRecipes {
    std::vector<std::string> spriteNames;  // the atlas's names in table order
    std::vector<PictureRecipe> pictures;   // in family file order, then item order
};

// Loads content/art: names.json, styles.json and every families/*.json. Returns false with a
// message naming the file and the problem when anything is missing, duplicated or malformed.
bool loadArtRecipes(const std::string& artDir, ArtRecipes& out, std::string& error);

// Sprites of the atlas in table order, then the language pictures of those sprites; false when a
// listed name has no recipe or a recipe names a sprite that the table does not list.
bool atlasPictures(const ArtRecipes& art, std::vector<const PictureRecipe*>& out,
                   std::string& error);

}  // namespace velandra::baker
