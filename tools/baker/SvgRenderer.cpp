// SVG recipe rendering through librsvg and cairo, with the text-fitting pass.
#include "baker/SvgRenderer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace velandra::baker {
namespace {

// Settles a recipe's computed parameters, expands and measures its SVG until the text groups fit,
// then draws the last loaded document with cairo. The parameter table carries the fitting state:
// each pass reads the scales that the previous one wrote into it. Template texts are cached by
// path, so pictures that share a template read it from disk once.
const char* const kFitIds[] = {"fit", "fit2", "fit3"};

// Owns one librsvg reference. Ownership moves by swapping h, as render does, because two Handles
// with the same pointer would both unref it.
struct Handle {
    RsvgHandle* h = nullptr;
    ~Handle() {
        if (h) g_object_unref(h);
    }
};

bool loadSvg(const std::string& svg, Handle& handle, std::string& error) {
    GError* err = nullptr;
    handle.h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                         gsize(svg.size()), &err);
    if (!handle.h) {
        error = err ? err->message : "unreadable SVG";
        if (err) g_error_free(err);
        return false;
    }
    return true;
}

}  // namespace

const std::string* SvgRenderer::templateText(const std::string& path, std::string& error) {
    auto it = cache_.find(path);
    if (it != cache_.end()) return &it->second;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return nullptr;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // A std::map does not move its entries, so the returned pointer stays good while later
    // templates are added. A failed read is not cached and is tried again next time.
    return &cache_.emplace(path, ss.str()).first->second;
}

bool SvgRenderer::render(const PictureRecipe& recipe, Image& out, std::string& error,
                         std::vector<TextFit>* fits) {
    const std::string* tpl = templateText(recipe.templatePath, error);
    if (!tpl) return false;
    const int w = recipe.w, h = recipe.h;
    Params params = recipe.params;
    // Parameters written "=expr" are computed from the others (a few rounds, so that one may
    // build on another).
    for (int round = 0; round < 4; ++round) {
        // Values are replaced in place, so later keys see them in the same round. With a "=b+1", b
        // "=c*2" and c "3", round one fails on a but makes b 6, and round two makes a 7.
        for (auto& [key, value] : params) {
            if (value.empty() || value[0] != '=') continue;
            double v = 0;
            if (evalExpr(value.substr(1), params, v)) value = formatNumber(v);
        }
    }
    for (const auto& [key, value] : params) {
        if (!value.empty() && value[0] == '=') {
            error = recipe.name + " (" + recipe.family + "): cannot compute " + key + value;
            return false;
        }
    }
    for (const char* id : kFitIds) {
        const std::string key = id;
        // The template needs a scale before anything has been measured; without this 1 a fit_s
        // placeholder would be reported as unknown.
        if (params.count(key + "_w") && !params.count(key + "_s")) params[key + "_s"] = "1";
    }
    RsvgRectangle viewport{0, 0, double(w), double(h)};
    std::string svg;
    Handle handle;
    // Text width is close to linear in the font size, so a pass or two settles it.
    constexpr int kPasses = 4;
    for (int pass = 0; pass < kPasses; ++pass) {
        std::string expandError;
        svg = expandTemplate(*tpl, params, expandError);
        if (!expandError.empty()) {
            error = recipe.name + " (" + recipe.family + "): " + expandError;
            return false;
        }
        Handle attempt;
        if (!loadSvg(svg, attempt, error)) {
            error = recipe.name + ": " + error;
            return false;
        }
        bool refit = false;
        for (const char* id : kFitIds) {
            const std::string key = id;
            auto maxIt = params.find(key + "_w");
            // The last pass does not measure, so the document that is kept was expanded with the
            // scales now in params.
            if (pass + 1 == kPasses || maxIt == params.end()) continue;
            RsvgRectangle ink{}, logical{};
            const std::string ref = "#" + key;
            if (!rsvg_handle_get_geometry_for_layer(attempt.h, ref.c_str(), &viewport, &ink,
                                                    &logical, nullptr))
                continue;
            double allowed = 0, current = 1;
            evalExpr(maxIt->second, params, allowed);
            evalExpr(params[key + "_s"], params, current);
            if (ink.width > allowed && ink.width > 0) {
                // The ink was measured with the current scale applied, so the correction
                // multiplies it: at scale 1, 125 wide with 100 allowed gives 100 / 125 * 0.995 =
                // 0.796. Text that already fits is not enlarged.
                params[key + "_s"] = formatNumber(current * allowed / ink.width * 0.995);
                refit = true;
            }
        }
        std::swap(handle.h, attempt.h);
        if (!refit) break;
    }
    if (fits) {
        fits->clear();
        for (const char* id : kFitIds) {
            const std::string key = id;
            RsvgRectangle ink{}, logical{};
            if (!rsvg_handle_get_geometry_for_layer(handle.h, ("#" + key).c_str(), &viewport, &ink,
                                                    &logical, nullptr))
                continue;
            TextFit f;
            f.id = key;
            if (params.count(key + "_s")) evalExpr(params[key + "_s"], params, f.scale);
            if (params.count(key + "_w")) evalExpr(params[key + "_w"], params, f.allowed);
            f.x = ink.x;
            f.y = ink.y;
            f.w = ink.width;
            f.h = ink.height;
            fits->push_back(f);
        }
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    GError* err = nullptr;
    const bool ok = rsvg_handle_render_document(handle.h, cr, &viewport, &err);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (!ok) {
        error = recipe.name + ": " + (err ? err->message : "render failed");
        if (err) g_error_free(err);
        cairo_surface_destroy(surface);
        return false;
    }
    out = Image(w, h);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // cairo chooses the stride, so rows are copied one at a time into px, where row y starts at y
    // * w.
    for (int y = 0; y < h; ++y)
        std::memcpy(&out.px[size_t(y) * w], data + size_t(y) * stride, size_t(w) * 4);
    cairo_surface_destroy(surface);
    return true;
}

}  // namespace velandra::baker
