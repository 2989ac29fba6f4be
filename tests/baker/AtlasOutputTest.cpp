// The baked atlas "img/gameparts": every sprite of the table, at its recipe's size, on pages
// that hold them without overlap.
#include <gtest/gtest.h>

#include <map>

#include "BakedFiles.h"
#include "baker/ArtBake.h"
#include "baker/Recipes.h"

namespace velandra::bakertest {
namespace {

using nlohmann::json;

struct AtlasFixture : ::testing::Test {
    void SetUp() override {
        index = readJson(bakedDir() / "img" / "gameparts.json");
        names = readJson(contentDir() / "art" / "names.json");
        ASSERT_TRUE(index.is_object()) << "baked/img/gameparts.json is missing or broken";
        ASSERT_TRUE(names.is_object());
    }
    json index, names;
};

TEST_F(AtlasFixture, TableHasTheFourHundredAndFourNamesInOrder) {
    const json& list = names["sprites"];
    ASSERT_EQ(list.size(), 404u);
    // Spot checks on rows that code computes from (the table itself is compared with the
    // code's copy elsewhere).
    const std::pair<size_t, const char*> rows[] = {
        {0, "ach_bg"},
        {3, "ach_icon1_1normal"},
        {10, "ach_icon1_pack_01_83"},
        {153, "font_1_40px_0"},
        {168, "font_2_26px_0"},
        {179, "font_2_26px_question"},
        {193, "list_card_6secret_01_83"},
        {212, "list_number_main_0"},
        {222, "list_number_sub_0"},
        {294, "packtitle_name_01_83_en"},
        {295, "packtitle_name_01_83_jp"},
        {336, "packtitle_vertical_bg01"},
        {358, "particle storm_get_1"},
        {403, "tit_zirovuzeve"},
    };
    for (const auto& [row, name] : rows)
        EXPECT_EQ(list[row], name) << "row " << row;
    std::set<std::string> unique;
    for (const json& n : list)
        EXPECT_TRUE(unique.insert(n.get<std::string>()).second) << n;
}

TEST_F(AtlasFixture, EveryTableNameIsInTheAtlasAtItsRecipeSize) {
    baker::ArtRecipes art;
    std::string error;
    ASSERT_TRUE(baker::loadArtRecipes((contentDir() / "art").string(), art, error)) << error;
    std::vector<const baker::PictureRecipe*> sprites;
    ASSERT_TRUE(baker::atlasPictures(art, sprites, error)) << error;
    const json& entries = index["sprites"];
    EXPECT_EQ(entries.size(), 404u) << "the atlas holds sprites the table does not list";
    for (const baker::PictureRecipe* r : sprites) {
        ASSERT_TRUE(entries.contains(r->name)) << "missing from the atlas: " << r->name;
        const json& e = entries[r->name];
        EXPECT_EQ(e["w"], r->w) << r->name;
        EXPECT_EQ(e["h"], r->h) << r->name;
    }
}

TEST_F(AtlasFixture, PagesExistAndSpritesStayApartOnThem) {
    const json& pages = index["pages"];
    ASSERT_GE(pages.size(), 1u);
    for (const json& p : pages) {
        const PngSize s = pngSize(bakedDir() / "img" / p.get<std::string>());
        ASSERT_TRUE(s.ok) << p;
        EXPECT_EQ(s.w, uint32_t(baker::kAtlasPageSize));
        EXPECT_EQ(s.h, uint32_t(baker::kAtlasPageSize));
    }
    struct Rect {
        std::string name;
        int x, y, w, h;
    };
    std::map<int, std::vector<Rect>> byPage;
    for (auto it = index["sprites"].begin(); it != index["sprites"].end(); ++it) {
        const json& e = it.value();
        const int page = e["page"];
        ASSERT_GE(page, 0);
        ASSERT_LT(page, int(pages.size())) << it.key();
        Rect r{it.key(), e["x"], e["y"], e["w"], e["h"]};
        const int pad = baker::kAtlasPadding;
        EXPECT_GE(r.x, pad) << r.name;
        EXPECT_GE(r.y, pad) << r.name;
        EXPECT_LE(r.x + r.w + pad, baker::kAtlasPageSize) << r.name;
        EXPECT_LE(r.y + r.h + pad, baker::kAtlasPageSize) << r.name;
        byPage[page].push_back(r);
    }
    // Each sprite keeps its padding clear of every other sprite (edge texels are repeated into
    // it, so a neighbour there would bleed under filtering).
    const int gap = 2 * baker::kAtlasPadding;
    for (const auto& [page, rects] : byPage) {
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const Rect& a = rects[i];
                const Rect& b = rects[j];
                const bool apart = a.x + a.w + gap <= b.x || b.x + b.w + gap <= a.x ||
                                   a.y + a.h + gap <= b.y || b.y + b.h + gap <= a.y;
                EXPECT_TRUE(apart) << a.name << " and " << b.name << " touch on page " << page;
            }
        }
    }
}

TEST_F(AtlasFixture, PagesCarryNoTimeStamp) {
    for (const json& p : index["pages"]) {
        for (const std::string& chunk : pngChunks(bakedDir() / "img" / p.get<std::string>()))
            EXPECT_TRUE(chunk != "tIME" && chunk != "tEXt" && chunk != "zTXt" && chunk != "iTXt")
                << chunk;
    }
}

}  // namespace
}  // namespace velandra::bakertest
