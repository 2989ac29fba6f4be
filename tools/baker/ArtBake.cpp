// Atlas, texture and contact-sheet baking.
#include "baker/ArtBake.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "baker/AtlasPacker.h"
#include "baker/Image.h"
#include "baker/JsonFile.h"
#include "baker/Parallel.h"
#include "baker/SvgRenderer.h"

namespace velandra::baker {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// Turns picture recipes into files on disk: packed atlas pages, separate texture files and a
// labelled sheet for viewing. The two bakes first gather pointers to the recipes they need, have
// renderAll draw them on several threads, and then write the results one after another. Recipes
// and pictures are matched by position alone, so the lists must keep the same order from selection
// to writing. The pointers lead into the caller's ArtRecipes, which must stay unchanged meanwhile.
// Reported failures return false with the reason in error.
bool writeText(const fs::path& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) error = path.string() + ": cannot be written";
    return bool(out);
}

// "#RRGGBB" or "#RRGGBBAA" to four floats 0-1; false when malformed.
bool parseColour(const std::string& s, ordered_json& out) {
    // The two allowed lengths guarantee that the loop below always finds whole pairs of digits
    // after the "#".
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    ordered_json c = ordered_json::array();
    for (size_t i = 1; i < s.size(); i += 2) {
        const std::string hex = s.substr(i, 2);
        // Checked before std::stoi, which would throw on "zz" and would accept a sign or a leading
        // space, as in "+f".
        if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
        // Three decimals keep the index short: "80" is 128, and 128 / 255 = 0.50196 becomes 0.502.
        c.push_back(std::round(std::stoi(hex, nullptr, 16) / 255.0 * 1000.0) / 1000.0);
    }
    if (c.size() == 3) c.push_back(1.0);
    out = c;
    return true;
}

// Renders the pictures side by side; each depends only on its recipe.
bool renderAll(const std::vector<const PictureRecipe*>& list, std::vector<Image>& images,
               std::string& error) {
    // Sized before the threads start, so that each job fills its own element and the vector never
    // reallocates under them.
    images.assign(list.size(), Image());
    return runParallel(
        list.size(),
        [&](size_t i, std::string& err) {
            // Each job has its own renderer, so the threads share no renderer state. The result of
            // render is not looked at here: runParallel counts a job as failed only when its err
            // is not empty.
            SvgRenderer renderer;
            renderer.render(*list[i], images[i], err);
        },
        error);
}

}  // namespace

// The lists sprites, images, sizes, groups and placed all share one index, which follows the order
// of the sprite names. Selection, rendering and packing come before any change on disk, so a
// failure in selecting or rendering leaves the previous atlas as it was.
bool bakeAtlas(const ArtRecipes& art, const std::string& outDir, std::string& error) {
    std::vector<const PictureRecipe*> sprites;
    if (!atlasPictures(art, sprites, error)) return false;
    std::vector<Image> images;
    if (!renderAll(sprites, images, error)) return false;
    // What is drawn together shares pages, so that a screen uploads the pages of what it
    // shows and no others: a family (one set of digits, the buttons), split by the first word
    // of the names, which tells the screen ("ach_" the achievements, "chapter_" the menu's
    // header).
    std::vector<std::pair<int, int>> sizes;
    std::vector<int> groups;
    std::map<std::string, int> groupOf;
    for (const PictureRecipe* r : sprites) {
        sizes.emplace_back(r->w, r->h);
        // A sprite "ach_gold" from "badges.json" gets the key "badges.json/ach". Without an
        // underscore find returns npos and the whole name is used, so such a sprite usually forms
        // a group of its own.
        const std::string key = r->family + "/" + r->name.substr(0, r->name.find('_'));
        // The size is taken before the insertion, so new keys are numbered 0, 1, 2 and so on. For
        // a known key emplace inserts nothing and returns the entry with its earlier number.
        groups.push_back(groupOf.emplace(key, int(groupOf.size())).first->second);
    }
    std::vector<PackedRect> placed;
    const std::vector<PageSize> sized =
        packGroups(sizes, groups, kAtlasPageSize, kAtlasPadding, placed);
    const int pageCount = int(sized.size());

    const fs::path imgDir = fs::path(outDir) / "img";
    // Must come before the loop below, because directory_iterator throws when the directory does
    // not exist.
    fs::create_directories(imgDir);
    // Pages of an earlier, larger atlas must not linger next to the new index.
    for (const auto& e : fs::directory_iterator(imgDir))
        if (e.path().filename().string().rfind("gameparts_", 0) == 0) fs::remove(e.path());
    ordered_json index;
    index["pages"] = ordered_json::array();
    // The position in this array is the page number, so the "page" value of a sprite can index it
    // directly.
    for (int p = 0; p < pageCount; ++p)
        index["pages"].push_back("gameparts_" + std::to_string(p) + ".png");
    ordered_json entries = ordered_json::object();
    std::vector<Image> pages;
    // New images start with all pixels zero, so the gaps between sprites stay transparent.
    for (const PageSize& p : sized)
        pages.emplace_back(p.w, p.h);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const PackedRect& r = placed[i];
        // Extrudes by one pixel, which fits in the two pixels of padding. Two neighbours lie at
        // least 4 pixels apart, so at least 2 empty pixels remain between their repeated edges.
        blit(pages[size_t(r.page)], images[i], r.x, r.y, 1);
        entries[sprites[i]->name] = {
            {"page", r.page}, {"x", r.x}, {"y", r.y}, {"w", sprites[i]->w}, {"h", sprites[i]->h}};
    }
    index["sprites"] = entries;
    for (int p = 0; p < pageCount; ++p) {
        const fs::path page = imgDir / index["pages"][size_t(p)].get<std::string>();
        if (!writePng(pages[size_t(p)], page.string())) {
            error = page.string() + ": cannot be written";
            return false;
        }
    }
    // The index goes last: it is the build's witness that the whole atlas is there.
    return writeText(imgDir / "gameparts.json", index.dump(1) + "\n", error);
}

bool bakeTextures(const ArtRecipes& art, const std::string& artDir, const std::string& outDir,
                  std::string& error) {
    const fs::path texDir = fs::path(outDir) / "textures";
    // This happens before rendering, so a failed run can leave the directory empty or partly
    // filled.
    fs::remove_all(texDir);  // a renamed texture must not linger
    fs::create_directories(texDir);
    std::vector<const PictureRecipe*> list;
    for (const PictureRecipe& r : art.pictures)
        if (r.output == Output::Texture) list.push_back(&r);
    std::vector<Image> images;
    if (!renderAll(list, images, error)) return false;
    std::set<std::string> made;
    for (size_t i = 0; i < list.size(); ++i) {
        const fs::path file = texDir / (list[i]->name + ".png");
        if (!writePng(images[i], file.string())) {
            error = file.string() + ": cannot be written";
            return false;
        }
        made.insert(list[i]->name);
    }

    ordered_json recipe;
    if (!readJsonFile(fs::path(artDir) / "materials.json", recipe, error)) return false;
    // Turns a texture name into the path stored in the index. An empty name means no texture and
    // becomes null; a name that this run did not write is an error, so the index cannot point to a
    // missing file.
    auto texturePath = [&](const std::string& name, ordered_json& out) {
        if (name.empty()) {
            out = nullptr;
            return true;
        }
        if (!made.count(name)) {
            error = "materials.json: the texture \"" + name + "\" has no recipe";
            return false;
        }
        out = "textures/" + name + ".png";
        return true;
    };
    ordered_json index;
    index["fields"] = ordered_json::array();
    for (const ordered_json& field : recipe.value("fields", ordered_json::array())) {
        ordered_json f;
        f["name"] = field.value("name", "");
        f["kind"] = field.value("kind", "");
        f["items"] = ordered_json::array();
        for (const ordered_json& item : field.value("items", ordered_json::array())) {
            ordered_json tex;
            // In a field of kind "textures" the items are plain names and each becomes a path or
            // null. In other fields the items are objects with a name, a texture and a colour.
            if (f["kind"] == "textures") {
                if (!texturePath(item.get<std::string>(), tex)) return false;
                f["items"].push_back(tex);
                continue;
            }
            ordered_json m, colour;
            m["name"] = item.value("name", "");
            if (!texturePath(item.value("texture", ""), tex)) return false;
            m["texture"] = tex;
            // An item without a colour is white, stored as four times 1.0.
            if (!parseColour(item.value("colour", "#FFFFFF"), colour)) {
                error = "materials.json: bad colour in \"" + m["name"].get<std::string>() + "\"";
                return false;
            }
            m["colour"] = colour;
            f["items"].push_back(m);
        }
        index["fields"].push_back(f);
    }
    ordered_json models;
    // Parsed and written again rather than copied, so that broken JSON stops the bake;
    // ordered_json keeps the keys in the order of the source.
    if (!readJsonFile(fs::path(artDir) / "models.json", models, error)) return false;
    return writeText(fs::path(outDir) / "models.json", models.dump(1) + "\n", error) &&
           writeText(fs::path(outDir) / "textures.json", index.dump(1) + "\n", error);
}

// Draws the pictures one at a time with a single renderer, straight into one cairo surface.
// Textures appear in recipe order and sprites in the order of the name list.
bool writeContactSheet(const ArtRecipes& art, bool textures, const std::string& path,
                       std::string& error) {
    std::vector<const PictureRecipe*> list;
    if (textures) {
        for (const PictureRecipe& r : art.pictures)
            if (r.output == Output::Texture) list.push_back(&r);
    } else if (!atlasPictures(art, list, error)) {
        // Still draw what there is, in table order, so work in progress can be looked at.
        std::fprintf(stderr, "velandra_baker: %s\n", error.c_str());
        // An incomplete atlas is only a warning here, so its message must not remain in error when
        // the sheet succeeds.
        error.clear();
        std::map<std::string, const PictureRecipe*> byName;
        for (const PictureRecipe& r : art.pictures)
            if (r.output == Output::Atlas) byName[r.name] = &r;
        // atlasPictures may have filled part of the list before it failed. The rebuilt list leaves
        // out names without a recipe and recipes whose name is not listed.
        list.clear();
        for (const std::string& n : art.spriteNames)
            if (byName.count(n)) list.push_back(byName[n]);
    }
    const int cell = 150, label = 14, cols = 14;
    // Rounds up, so that a last row that is only partly filled gets its space: 15 pictures give
    // (15 + 13) / 14 = 2 rows.
    const int rows = int((list.size() + cols - 1) / cols);
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * cell, rows * (cell + label));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    SvgRenderer renderer;
    for (size_t i = 0; i < list.size(); ++i) {
        const int cx = int(i % cols) * cell, cy = int(i / cols) * (cell + label);
        // Checker squares show where a sprite is transparent.
        for (int q = 0; q < 16; ++q) {
            // Adding q / 4 shifts the pattern by one in each row; without it the squares would
            // form vertical stripes. Square 0 is dark, while square 4 below it gives 4 + 1 = 5 and
            // is light.
            const double v = (q + q / 4) % 2 ? 0.30 : 0.24;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, cx + 3 + (q % 4) * 36, cy + 3 + (q / 4) * 36, 36, 36);
            cairo_fill(cr);
        }
        const PictureRecipe& r = *list[i];
        // Small sprites are drawn up to three times larger so that their detail can be judged.
        const double s = std::min(3.0, std::min(144.0 / r.w, 144.0 / r.h));
        Image img;
        if (!renderer.render(r, img, error)) {
            cairo_destroy(cr);
            cairo_surface_destroy(sheet);
            return false;
        }
        // The surface uses the pixels of img without copying them, so img must outlive it. The row
        // length of w * 4 bytes holds because Image has no padding between rows.
        cairo_surface_t* pic =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(img.px.data()),
                                                CAIRO_FORMAT_ARGB32, img.w, img.h, img.w * 4);
        cairo_save(cr);
        // Centres the picture in the 144 pixel square: at 48 pixels wide it starts (144 - 48) / 2
        // = 48 in. The translation comes before the scaling, so the offset counts in sheet pixels.
        cairo_translate(cr, cx + 3 + (144 - r.w * s) / 2, cy + 3 + (144 - r.h * s) / 2);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, pic, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(pic);
        char text[160];
        std::snprintf(text, sizeof text, "%zu %s %dx%d", i, r.name.c_str(), r.w, r.h);
        // A long name is cut at its cell rather than run into the next one.
        cairo_save(cr);
        // Covers the label strip and the 4 pixels above it, 2 pixels narrower than the cell. A
        // clip can only shrink until it is restored, so without the save and restore around it the
        // next label would be clipped away.
        cairo_rectangle(cr, cx, cy + cell - 4, cell - 2, label + 4);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 0.85, 0.88, 0.95);
        cairo_move_to(cr, cx + 3, cy + cell + 8);
        cairo_show_text(cr, text);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    if (!ok) error = path + ": cannot be written";
    return ok;
}

}  // namespace velandra::baker
