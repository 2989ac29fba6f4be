// SvgRenderer: turns one picture recipe into pixels at its native size with librsvg.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/Image.h"
#include "baker/Recipes.h"

namespace velandra::baker {

// Where a text group ended up after fitting, in sprite pixels.
struct TextFit {
    std::string id;                     // "fit", "fit2" or "fit3"
    double scale = 1;                   // the fit_s the group was drawn with
    double allowed = -1;                // its fit_w, or -1 when the recipe sets none
    double x = 0, y = 0, w = 0, h = 0;  // ink box; w = h = 0 for an empty text
};

class SvgRenderer {
public:
    // Renders the recipe at w x h pixels. A text element with id "fit" (or "fit2", "fit3")
    // whose recipe sets fit_w (fit2_w, fit3_w) is measured first and, when it is wider, the
    // template is expanded again with fit_s (fit2_s, fit3_s) = allowed / measured width.
    // Returns false with a message naming the sprite when the template or the SVG is bad.
    // With `fits`, also tells where each text group of the picture was drawn.
    bool render(const PictureRecipe& recipe, Image& out, std::string& error,
                std::vector<TextFit>* fits = nullptr);

private:
    const std::string* templateText(const std::string& path, std::string& error);
    std::map<std::string, std::string> cache_;
};

}  // namespace velandra::baker
