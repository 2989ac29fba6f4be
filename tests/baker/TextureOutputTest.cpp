// The 3D card and pack content: the material set in field order, the textures it names and
// the model sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "BakedFiles.h"

namespace velandra::bakertest {
namespace {

using nlohmann::json;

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
            ASSERT_TRUE(s.ok) << tex;
            const std::string name = field["name"];
            // Pack pictures match the pack model's face (0.344 x 0.512), the card faces the card.
            if (name.rfind("pack_tex", 0) == 0) {
                EXPECT_NEAR(double(s.w) / s.h, 0.344 / 0.512, 0.01) << tex;
            }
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

}  // namespace
}  // namespace velandra::bakertest
