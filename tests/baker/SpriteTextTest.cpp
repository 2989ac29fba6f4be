// Text in the sprites: the fitting pass keeps every label inside its picture, and the digit
// cells hold their whole glyph at one shared size per family.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "BakedFiles.h"
#include "baker/Parallel.h"
#include "baker/Recipes.h"
#include "baker/SvgRenderer.h"

namespace velandra::baker {
namespace {

namespace fs = std::filesystem;

// Renders recipes with SvgRenderer and judges the text by the TextFit reports or by the alpha of
// the border pixels. The first test uses a small template of its own; the other two take the real
// recipes from loadContent and render them in parallel. There each job has its own renderer and
// fills only its own slot, and the checks run after all jobs are done.
ArtRecipes loadContent() {
    ArtRecipes art;
    std::string error;
    EXPECT_TRUE(loadArtRecipes((bakertest::contentDir() / "art").string(), art, error)) << error;
    return art;
}

bool templateHasFitGroups(const std::string& path) {
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The closing quote is left out of the search so that ids which merely begin with fit match as
    // well.
    return text.find("id=\"fit") != std::string::npos;
}

TEST(SpriteText, FittingShrinksOnlyWhatIsTooWideMeasuredInSpritePixels) {
    const fs::path dir = fs::temp_directory_path() / ("velandra_fit_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Drawn on a grid of its own and scaled by k, as the pack pictures are.
    std::ofstream(dir / "t.svg") << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{{w}}"
        height="{{h}}"><g transform="scale({{k}})"><g id="fit" transform="translate(4 30)">
        <text font-family="IPAPGothic" font-size="{{28*fit_s}}">{{label}}</text></g></g></svg>)svg";
    // Each label runs at two scales, because the result must depend on the label alone and not on
    // the template's grid.
    const struct {
        const char* label;
        double k;
        bool shrinks;
    } cases[] = {
        {"Hi", 1, false},
        {"Hi", 2, false},
        {"A label far too long for it", 1, true},
        {"A label far too long for it", 2, true},
    };
    SvgRenderer renderer;
    for (const auto& c : cases) {
        PictureRecipe r;
        r.name = "label";
        r.w = int(200 * c.k);
        r.h = int(40 * c.k);
        r.templatePath = (dir / "t.svg").string();
        // The leading equals sign marks an expression: 190*k gives an allowed width of 190 at k 1
        // and 380 at k 2, in sprite pixels.
        r.params = {{"w", std::to_string(r.w)},
                    {"h", std::to_string(r.h)},
                    {"k", formatNumber(c.k)},
                    {"label", c.label},
                    {"fit_w", "=190*k"}};
        Image img;
        std::vector<TextFit> fits;
        std::string error;
        ASSERT_TRUE(renderer.render(r, img, error, &fits)) << error;
        ASSERT_EQ(fits.size(), 1u);
        const TextFit& f = fits[0];
        EXPECT_EQ(f.id, "fit");
        EXPECT_NEAR(f.allowed, 190 * c.k, 1e-9);
        EXPECT_EQ(f.scale < 1, c.shrinks) << c.label << " at k " << c.k;
        // The group starts 4 grid units in, so at k 2 the text must end by 8 + 380 + 0.5 = 388.5
        // in a picture 400 wide.
        EXPECT_LE(f.x + f.w, 4 * c.k + f.allowed + 0.5) << c.label << " at k " << c.k;
        if (c.shrinks) {
            // At k 1 a shrunk label must still be wider than 171 of the 190 pixels.
            EXPECT_GT(f.w, 0.9 * f.allowed) << "shrunk further than needed";
        }
    }
    fs::remove_all(dir);
}

TEST(SpriteText, EveryLabelStaysInsideItsPictureAndItsWidth) {
    const ArtRecipes art = loadContent();
    std::vector<const PictureRecipe*> list;
    std::map<std::string, bool> hasFit;
    for (const PictureRecipe& r : art.pictures) {
        // Many recipes can share a template, so each file is searched once and the answer kept.
        if (!hasFit.count(r.templatePath))
            hasFit[r.templatePath] = templateHasFitGroups(r.templatePath);
        // The pointers refer into art.pictures, so art must stay alive and unchanged while list is
        // in use.
        if (hasFit[r.templatePath]) list.push_back(&r);
    }
    ASSERT_GT(list.size(), 200u);
    // Sized before the jobs start, so each one writes to its own element and the vector never
    // reallocates under them.
    std::vector<std::vector<TextFit>> fits(list.size());
    std::string error;
    ASSERT_TRUE(runParallel(
        list.size(),
        [&](size_t i, std::string& err) {
            SvgRenderer renderer;
            Image img;
            renderer.render(*list[i], img, err, &fits[i]);
        },
        error))
        << error;
    size_t measured = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const PictureRecipe& r = *list[i];
        for (const TextFit& f : fits[i]) {
            if (f.w <= 0) continue;  // an empty text
            ++measured;
            const std::string where = r.name + " #" + f.id;
            // Half a pixel of tolerance on each side absorbs rounding in the measured boxes.
            EXPECT_GE(f.x, -0.5) << where;
            EXPECT_GE(f.y, -0.5) << where;
            EXPECT_LE(f.x + f.w, r.w + 0.5) << where;
            EXPECT_LE(f.y + f.h, r.h + 0.5) << where;
            // A negative value means the text has no width limit; it then only has to stay inside
            // the picture.
            if (f.allowed >= 0) {
                EXPECT_LE(f.w, f.allowed + 0.5) << where;
            }
        }
    }
    // Guards against passing because nothing was measured.
    EXPECT_GT(measured, 200u);
}

TEST(SpriteText, DigitCellsHoldTheirWholeGlyphAndShareOneSize) {
    const ArtRecipes art = loadContent();
    std::vector<const PictureRecipe*> list;
    for (const PictureRecipe& r : art.pictures)
        if (fs::path(r.templatePath).filename() == "digit.svg") list.push_back(&r);
    ASSERT_GT(list.size(), 100u);
    std::vector<Image> images(list.size());
    std::string error;
    ASSERT_TRUE(runParallel(
        list.size(),
        [&](size_t i, std::string& err) {
            SvgRenderer renderer;
            renderer.render(*list[i], images[i], err);
        },
        error))
        << error;
    std::map<std::string, std::set<std::pair<int, int>>> digitCells;  // family -> sizes
    for (size_t i = 0; i < list.size(); ++i) {
        const PictureRecipe& r = *list[i];
        const std::string c = r.params.count("char") ? r.params.at("char") : "";
        // Only single digits count towards the shared size; other characters of the family may
        // have cells of their own.
        if (c.size() == 1 && c[0] >= '0' && c[0] <= '9') digitCells[r.family].insert({r.w, r.h});
        // A glyph or outline that reaches the border has been cut off there (a quarter-covered
        // pixel is antialiasing; more is ink that did not fit).
        const Image& img = images[i];
        // Collects the strongest alpha on the four borders; alpha is the top byte of a pixel. The
        // limit of 64 is a quarter of 255, so 63 passes and 64 fails.
        int edge = 0;
        for (int x = 0; x < img.w; ++x)
            edge = std::max({edge, int(img.at(x, 0) >> 24), int(img.at(x, img.h - 1) >> 24)});
        for (int y = 0; y < img.h; ++y)
            edge = std::max({edge, int(img.at(0, y) >> 24), int(img.at(img.w - 1, y) >> 24)});
        EXPECT_LT(edge, 64) << r.name << " (" << r.family << ") is clipped at its edge";
    }
    EXPECT_GE(digitCells.size(), 10u);
    // The set drops repeated sizes, so a family whose digits agree has one entry, while cells of
    // 24 by 40 and 26 by 40 would leave two.
    for (const auto& [family, cells] : digitCells)
        EXPECT_EQ(cells.size(), 1u) << family << ": digits of one family need one cell size";
}

}  // namespace
}  // namespace velandra::baker
