// SvgRenderer: turns one picture recipe into pixels at its native size with librsvg.
#pragma once

#include <map>
#include <string>

#include "baker/Image.h"
#include "baker/Recipes.h"

namespace velandra::baker {

class SvgRenderer {
public:
    // Renders the recipe at w x h pixels. A text element with id "fit" (or "fit2", "fit3")
    // whose recipe sets fit_w (fit2_w, fit3_w) is measured first and, when it is wider, the
    // template is expanded again with fit_s (fit2_s, fit3_s) = allowed / measured width.
    // Returns false with a message naming the sprite when the template or the SVG is bad.
    bool render(const PictureRecipe& recipe, Image& out, std::string& error);

    // Renders at another size than the recipe's own (the contact sheet and textures of one
    // family at two sizes use this); the parameters w and h follow the new size.
    bool renderAt(const PictureRecipe& recipe, int w, int h, Image& out, std::string& error);

private:
    const std::string* templateText(const std::string& path, std::string& error);
    std::map<std::string, std::string> cache_;
};

}  // namespace velandra::baker
