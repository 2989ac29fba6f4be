// Loading the picture recipe tables: good tables resolve their styles; bad ones are refused
// with a message that names the file and the sprite.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "baker/Recipes.h"

namespace velandra::baker {
namespace {

namespace fs = std::filesystem;

struct RecipeDir : ::testing::Test {
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's files;
        // tests within one process take turns with the directory.
        dir = fs::temp_directory_path() / ("velandra_recipes_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        // Creates the parent as well as families, since write opens files but makes no
        // directories.
        fs::create_directories(dir / "families");
        write("styles.json", R"({"rarity": {"sr": {"plate": "#E8B93C", "pips": 2}}})");
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& rel, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the whole text is on disk
        // before a following load. Writing the same path again replaces the earlier text.
        std::ofstream(dir / rel) << text;
    }
    bool load(ArtRecipes& art, std::string& error) {
        return loadArtRecipes(dir.string(), art, error);
    }
    fs::path dir;
};

TEST_F(RecipeDir, StylesThenInstanceValuesOverrideDefaults) {
    write("names.json", R"({"sprites": ["tile_sr", "dot"]})");
    // Three layers meet in tile_sr: pips starts at 0 and the style raises it to 2, while k starts
    // at 1 and the item's own value makes it 2.
    write("families/tiles.json", R"({"template": "t.svg", "defaults": {"pips": 0, "k": 1},
        "items": [{"name": "tile_sr", "w": 88, "h": 128, "style": "rarity.sr", "k": 2},
                  {"name": "dot", "w": 4, "h": 4}]})");
    ArtRecipes art;
    std::string error;
    ASSERT_TRUE(load(art, error)) << error;
    std::vector<const PictureRecipe*> atlas;
    ASSERT_TRUE(atlasPictures(art, atlas, error)) << error;
    ASSERT_EQ(atlas.size(), 2u);
    EXPECT_EQ(atlas[0]->name, "tile_sr");
    EXPECT_EQ(atlas[0]->params.at("plate"), "#E8B93C");
    // Parameters are held as text, so the JSON number 2 is compared as "2" and the width 88 as
    // "88".
    EXPECT_EQ(atlas[0]->params.at("pips"), "2");
    EXPECT_EQ(atlas[0]->params.at("k"), "2");
    EXPECT_EQ(atlas[0]->params.at("w"), "88");
    // This item names no style, so the default stands.
    EXPECT_EQ(atlas[1]->params.at("pips"), "0");
}

TEST_F(RecipeDir, ALanguagePictureFollowsTheTableWithItsOwnValues) {
    write("names.json", R"({"sprites": ["title", "dot"]})");
    write("families/labels.json", R"({"template": "t.svg", "defaults": {"size": 30},
        "items": [{"name": "title", "w": 200, "h": 44, "text": "RESULTS",
                   "langs": {"ja": {"text": "購入結果"}}},
                  {"name": "dot", "w": 4, "h": 4}]})");
    ArtRecipes art;
    std::string error;
    ASSERT_TRUE(load(art, error)) << error;
    std::vector<const PictureRecipe*> atlas;
    ASSERT_TRUE(atlasPictures(art, atlas, error)) << error;
    // Two table names give three pictures: the language picture comes after the whole table, not
    // beside its base, so the table's rows keep their positions.
    ASSERT_EQ(atlas.size(), 3u);
    EXPECT_EQ(atlas[0]->params.at("text"), "RESULTS");
    EXPECT_EQ(atlas[1]->name, "dot");
    const PictureRecipe& ja = *atlas[2];
    EXPECT_EQ(ja.name, "title@ja");
    EXPECT_EQ(ja.lang, "ja");
    EXPECT_EQ(ja.params.at("text"), "購入結果");
    // Only the text is replaced for the language; the size from the defaults and the width from
    // the item carry over.
    EXPECT_EQ(ja.params.at("size"), "30");
    EXPECT_EQ(ja.w, 200);

    // All three are valid JSON, so the refusal has to come from the loader's own checks: a list in
    // place of an object, a language code in capitals, and a number in place of the language's
    // values.
    for (const char* langs : {R"("langs": ["ja"])", R"("langs": {"JA": {}})", R"("langs": {"ja": 1})"}) {
        SCOPED_TRACE(langs);
        write("families/labels.json", std::string(R"({"template": "t.svg", "items": [
            {"name": "title", "w": 4, "h": 4, )") + langs + R"(}, {"name": "dot", "w": 4, "h": 4}]})");
        EXPECT_FALSE(load(art, error));
        // The quotes are part of the search, so the message must name the sprite as a quoted word.
        EXPECT_NE(error.find("\"title\""), std::string::npos) << error;
    }
}

TEST_F(RecipeDir, BadTablesAreRefusedWithTheirReason) {
    const struct {
        const char* names;
        const char* family;
        const char* expect;  // a part of the message
    } cases[] = {
        {R"({"sprites": ["a"]})",
         R"({"template": "t.svg", "items": [{"name": "a", "w": 0, "h": 4}]})",
         "needs a name, a size"},
        {R"({"sprites": ["a"]})",
         R"({"template": "t.svg", "items": [{"name": "a", "w": 4, "h": 4}, {"name": "a", "w": 4, "h": 4}]})",
         "defined twice"},
        {R"({"sprites": ["a"]})",
         R"({"template": "t.svg", "items": [{"name": "a", "w": 4, "h": 4, "style": "rarity.ur"}]})",
         "unknown style \"rarity.ur\""},
        {R"({"sprites": ["a", "b"]})",
         R"({"template": "t.svg", "items": [{"name": "a", "w": 4, "h": 4}]})",
         "\"b\" has no recipe"},
        {R"({"sprites": ["a"]})",
         R"({"template": "t.svg", "items": [{"name": "a", "w": 4, "h": 4}, {"name": "z", "w": 4, "h": 4}]})",
         "\"z\" is not a sprite"},
        {R"({"sprites": ["a", "a"]})",
         R"({"template": "t.svg", "items": [{"name": "a", "w": 4, "h": 4}]})", "listed twice"},
        {R"({"sprites": ["a"]})", R"({"template": "t.svg", "items": [)", "not valid JSON"},
    };
    for (const auto& c : cases) {
        // Both files are overwritten in every round, so no table of an earlier case remains to
        // cause the refusal.
        write("names.json", c.names);
        write("families/f.json", c.family);
        ArtRecipes art;
        std::string error;
        std::vector<const PictureRecipe*> atlas;
        // Some faults may show only when the names are matched with the recipes, so a refusal by
        // either step counts. The second runs only if the first succeeded, and error then holds
        // the reason of the one that failed.
        const bool ok = load(art, error) && atlasPictures(art, atlas, error);
        EXPECT_FALSE(ok) << c.family;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace velandra::baker
