// The baked atlas "img/gameparts": every sprite of the table, at its recipe's size, on pages
// that hold them without overlap.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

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
    // Beside the table's names only their language pictures: "<name>@<lang>".
    const std::set<std::string> table(art.spriteNames.begin(), art.spriteNames.end());
    size_t localised = 0;
    for (const auto& [name, e] : entries.items()) {
        const size_t at = name.find('@');
        EXPECT_TRUE(table.count(name.substr(0, at))) << "not a sprite of the table: " << name;
        localised += at != std::string::npos;
    }
    EXPECT_EQ(entries.size(), 404u + localised);
    // Pictures whose text is English otherwise, on the screens of buying and opening packs.
    for (const char* name : {"chapter_main", "chapter_cardget", "chapter_result", "btn_buy_pack1",
                             "btn_buy_pack10", "btn_back", "btn_skip", "btn_cardget"})
        EXPECT_TRUE(entries.contains(std::string(name) + "@ja")) << name;
    // A screen must not pull in the pages of what it does not show: a page holds one family's
    // sprites whose names start with the same word.
    std::map<int, std::string> groupOfPage;
    for (const baker::PictureRecipe* r : sprites) {
        ASSERT_TRUE(entries.contains(r->name)) << "missing from the atlas: " << r->name;
        const json& e = entries[r->name];
        EXPECT_EQ(e["w"], r->w) << r->name;
        EXPECT_EQ(e["h"], r->h) << r->name;
        const std::string group = r->family + " " + r->name.substr(0, r->name.find('_'));
        const std::string& onPage = groupOfPage.emplace(e["page"], group).first->second;
        EXPECT_EQ(onPage, group) << r->name << " shares page " << e["page"] << " with " << onPage;
    }
}

TEST_F(AtlasFixture, PagesExistAndSpritesStayApartOnThem) {
    const json& pages = index["pages"];
    ASSERT_GE(pages.size(), 1u);
    std::vector<PngSize> sizes;
    for (const json& p : pages) {
        sizes.push_back(pngSize(bakedDir() / "img" / p.get<std::string>()));
        ASSERT_TRUE(sizes.back().ok) << p;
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
        EXPECT_LE(r.x + r.w + pad, int(sizes[size_t(page)].w)) << r.name;
        EXPECT_LE(r.y + r.h + pad, int(sizes[size_t(page)].h)) << r.name;
        byPage[page].push_back(r);
    }
    // Pages hold no more than a page's size unless they hold one larger sprite alone.
    for (const auto& [page, rects] : byPage) {
        const PngSize& s = sizes[size_t(page)];
        if (rects.size() == 1) continue;
        EXPECT_LE(s.w, uint32_t(baker::kAtlasPageSize)) << "page " << page;
        EXPECT_LE(s.h, uint32_t(baker::kAtlasPageSize)) << "page " << page;
    }
    EXPECT_EQ(byPage.size(), pages.size()) << "a page holds no sprite";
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

// What the eye takes in at a glance: the mean colour and how colourful the picture is (mean
// chroma, so that a rainbow does not average away into grey), over its covered pixels.
std::array<double, 4> look(cairo_surface_t* page, int x0, int y0, int w, int h) {
    const unsigned char* data = cairo_image_surface_get_data(page);
    const int stride = cairo_image_surface_get_stride(page);
    double r = 0, g = 0, b = 0, chroma = 0, a = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            uint32_t p;
            std::memcpy(&p, data + size_t(y) * stride + size_t(x) * 4, 4);
            const double al = (p >> 24) / 255.0;
            // premultiplied, so already weighted by coverage
            const double pr = ((p >> 16) & 255) / 255.0, pg = ((p >> 8) & 255) / 255.0,
                         pb = (p & 255) / 255.0;
            r += pr;
            g += pg;
            b += pb;
            chroma += std::max({pr, pg, pb}) - std::min({pr, pg, pb});
            a += al;
        }
    }
    return {r / a, g / a, b / a, chroma / a};
}

TEST_F(AtlasFixture, RarityTilesLookApart) {
    const char* tiles[] = {"list_card_1normal", "list_card_2rare", "list_card_3sr",
                           "list_card_4ss",     "list_card_5sss",  "list_card_6secret_01_83"};
    std::map<int, cairo_surface_t*> pages;
    std::vector<std::array<double, 4>> looks;
    for (const char* name : tiles) {
        const json& e = index["sprites"][name];
        const int page = e["page"];
        if (!pages.count(page)) {
            const std::string file =
                (bakedDir() / "img" / index["pages"][size_t(page)].get<std::string>()).string();
            pages[page] = cairo_image_surface_create_from_png(file.c_str());
            ASSERT_EQ(cairo_surface_status(pages[page]), CAIRO_STATUS_SUCCESS) << file;
        }
        looks.push_back(look(pages[page], e["x"], e["y"], e["w"], e["h"]));
    }
    for (auto& [n, s] : pages)
        cairo_surface_destroy(s);
    for (size_t i = 0; i < looks.size(); ++i) {
        for (size_t j = i + 1; j < looks.size(); ++j) {
            double d = 0;
            for (int k = 0; k < 4; ++k)
                d += (looks[i][k] - looks[j][k]) * (looks[i][k] - looks[j][k]);
            EXPECT_GT(std::sqrt(d), 0.12) << tiles[i] << " and " << tiles[j] << " look alike";
        }
    }
}

}  // namespace
}  // namespace velandra::bakertest
