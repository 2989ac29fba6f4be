// The 3D card and pack content: the material set in field order, the textures it names, the
// model sizes, and rarities that stay apart by colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "BakedFiles.h"
#include "baker/Recipes.h"
#include "baker/SvgRenderer.h"

namespace velandra::bakertest {
namespace {

using nlohmann::json;

// Checks the baker's results from two sides. The first three tests read the JSON and PNG files
// already in the baked directory, so baking has to come before them; the last one loads the art
// recipes and renders the rarity tiles itself. There, look reduces each picture to four numbers,
// and the distance between two such sets stands for how different the tiles appear.
TEST(TextureOutput, MaterialSetHasEveryFieldInOrderWithItsLength) {
    const json index = readJson(bakedDir() / "textures.json");
    ASSERT_TRUE(index.is_object());
    const std::pair<const char*, size_t> fields[] = {
        {"mt_card_number_main", 5}, {"mt_card_number_sub", 5}, {"mt_list_number_main", 5},
        {"mt_list_number_sub", 5},  {"mt_cardbg_rare", 5},     {"mt_cardbg_secret", 19},
        {"tex_number_main", 10},    {"tex_number_sub", 10},    {"pack_tex_jp", 19},
        {"pack_tex_en", 19},        {"pack_tex_common", 2},
    };
    const json& got = index["fields"];
    // Stops the test on a wrong count, because the loop below indexes got[i] and a const json
    // array must not be read past its end.
    ASSERT_EQ(got.size(), std::size(fields));
    for (size_t i = 0; i < std::size(fields); ++i) {
        EXPECT_EQ(got[i]["name"], fields[i].first);
        EXPECT_EQ(got[i]["items"].size(), fields[i].second) << fields[i].first;
    }
}

TEST(TextureOutput, EveryNamedTextureIsAPngOfTheExpectedShape) {
    const json index = readJson(bakedDir() / "textures.json");
    ASSERT_TRUE(index.is_object());
    for (const json& field : index["fields"]) {
        // The kind decides the item's form: a material is an object with a colour and a texture,
        // any other item is the texture path itself.
        const bool materials = field["kind"] == "materials";
        for (const json& item : field["items"]) {
            const json tex = materials ? item["texture"] : item;
            if (materials) {
                ASSERT_EQ(item["colour"].size(), 4u) << item["name"];
                for (const json& c : item["colour"]) {
                    EXPECT_GE(c.get<double>(), 0.0);
                    EXPECT_LE(c.get<double>(), 1.0);
                }
            }
            if (tex.is_null()) continue;  // digit materials get their texture at run time
            const PngSize s = pngSize(bakedDir() / tex.get<std::string>());
            // Must hold before the ratios below, which divide by the height read from the file.
            ASSERT_TRUE(s.ok) << tex;
            const std::string name = field["name"];
            // Pack pictures match the pack model's face (0.344 x 0.512), the card faces the card.
            if (name.rfind("pack_tex", 0) == 0) {
                EXPECT_NEAR(double(s.w) / s.h, 0.344 / 0.512, 0.01) << tex;
            }
            // The card shape 0.6875 and the pack shape 0.344 / 0.512 = 0.6719 differ by about
            // 0.016. The tolerance of 0.01 is smaller than that, so a picture made in the other
            // shape fails.
            if (name.rfind("mt_cardbg", 0) == 0) {
                EXPECT_NEAR(double(s.w) / s.h, 0.6875, 0.01) << tex;
            }
        }
    }
}

TEST(TextureOutput, ModelsGiveCardAndPackSizes) {
    const json m = readJson(bakedDir() / "models.json");
    ASSERT_TRUE(m.is_object());
    EXPECT_GT(m["card"]["width"].get<double>(), 4 * 0.6) << "four large digits must fit";
    EXPECT_NEAR(m["card"]["width"].get<double>() / m["card"]["height"].get<double>(), 0.6875, 0.01);
    EXPECT_DOUBLE_EQ(m["pack"]["width"].get<double>(), 0.344);
    EXPECT_DOUBLE_EQ(m["pack"]["height"].get<double>(), 0.512);
}

// What the eye takes in at a glance: the mean colour and how colourful the picture is (mean
// chroma, so a rainbow does not average away into grey), weighted by coverage.
std::array<double, 4> look(const baker::Image& img) {
    // Colours are summed premultiplied and divided by the summed alpha at the end. A red pixel at
    // half coverage adds 0.5 to both r and a, so it still counts as full red. An image with no
    // covered pixel gives 0 / 0, and the NaN fails the distance check.
    double r = 0, g = 0, b = 0, chroma = 0, a = 0;
    for (uint32_t p : img.px) {
        const double al = (p >> 24) / 255.0;
        if (al <= 0) continue;
        const double pr = ((p >> 16) & 255) / 255.0, pg = ((p >> 8) & 255) / 255.0,
                     pb = (p & 255) / 255.0;  // premultiplied, so already weighted
        r += pr;
        g += pg;
        b += pb;
        // Taken per pixel, before averaging: one red, one green and one blue pixel average to
        // grey, yet each has chroma 1, so the mean chroma stays 1.
        chroma += std::max({pr, pg, pb}) - std::min({pr, pg, pb});
        a += al;
    }
    return {r / a, g / a, b / a, chroma / a};
}

TEST(TextureOutput, RarityTilesAreFarApartInColour) {
    baker::ArtRecipes art;
    std::string error;
    ASSERT_TRUE(baker::loadArtRecipes((contentDir() / "art").string(), art, error)) << error;
    const char* tiles[] = {"list_card_1normal", "list_card_2rare", "list_card_3sr",
                           "list_card_4ss",     "list_card_5sss",  "list_card_6secret_01_83"};
    std::vector<std::array<double, 4>> means;
    baker::SvgRenderer renderer;
    for (const char* name : tiles) {
        // The name alone does not decide, since the output must be Atlas too. The pointer refers
        // into art.pictures, which stays unchanged while it is used.
        const baker::PictureRecipe* recipe = nullptr;
        for (const baker::PictureRecipe& r : art.pictures)
            if (r.name == name && r.output == baker::Output::Atlas) recipe = &r;
        ASSERT_NE(recipe, nullptr) << name;
        baker::Image img;
        ASSERT_TRUE(renderer.render(*recipe, img, error)) << error;
        means.push_back(look(img));
    }
    // Compares each pair once, 15 pairs for six tiles. means[i] belongs to tiles[i], because a
    // failed lookup or render ends the test before a gap can arise. A difference of 0.07 in all
    // four values gives sqrt(4 * 0.0049) = 0.14 and passes.
    for (size_t i = 0; i < means.size(); ++i) {
        for (size_t j = i + 1; j < means.size(); ++j) {
            double d = 0;
            for (int k = 0; k < 4; ++k)
                d += (means[i][k] - means[j][k]) * (means[i][k] - means[j][k]);
            d = std::sqrt(d);
            EXPECT_GT(d, 0.12) << tiles[i] << " and " << tiles[j] << " look alike: " << d;
        }
    }
}

}  // namespace
}  // namespace velandra::bakertest
