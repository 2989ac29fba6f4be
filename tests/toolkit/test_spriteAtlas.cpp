// The atlas index: sprites with their pages and native sizes, stand-ins while the atlas is not
// baked, damaged entries skipped with one clear line, and one parse per resource path.
#include <gtest/gtest.h>

#include <fstream>

#include "SpriteTestKit.h"
#include "platform/render/SpriteAtlas.h"

namespace velandra {
namespace {

using test::freshPath;
using test::kToolkitData;
using test::LogCatcher;

// The stream is a temporary that is destroyed at the end of its statement. This flushes and closes
// the file, so the text is on disk before the path is returned.
std::string writeFile(const std::string& stem, const std::string& text) {
    const std::string path = freshPath(stem);
    std::ofstream(path) << text;
    return path;
}

TEST(SpriteAtlas, IndexGivesPagesPlacesAndNativeSizes) {
    auto atlas = SpriteAtlas::load(kToolkitData + "/img/gameparts.json");
    ASSERT_TRUE(atlas->loaded());
    EXPECT_EQ(atlas->pages(), (std::vector<std::string>{"gameparts_0.png", "gameparts_1.png"}));
    // The reported size is the number of sprites, not of pages.
    EXPECT_EQ(atlas->size(), atlas->sprites().size());
    struct Case {
        const char* name;
        bool found;
        int page;
        Vec2 size;
    } cases[] = {
        {"list_card_0empty", true, 0, {88, 128}},
        {"list_card_6secret_19_01", true, 1, {88, 128}},
        {"list_number_sub_3", true, 0, {7, 11}},
        {"particle storm_get_1", true, 1, {24, 24}},
        {"ach_bg", false, -1, {}},            // a table name the index lacks
        {"LIST_CARD_0EMPTY", false, -1, {}},  // names are exact
        {"", false, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed lookup returns an empty value with page -1, not a null pointer, so callers test
        // the result as a bool before using its page.
        const AtlasSprite got = atlas->find(c.name);
        EXPECT_EQ(bool(got), c.found);
        EXPECT_EQ(got.name, c.found ? c.name : "");
        EXPECT_EQ(got.page, c.page);
        EXPECT_EQ(got.size, c.size);
    }
    // The fields are name, page, x, y and size, so this sprite lies at x 90, y 0 on page 0.
    EXPECT_EQ(atlas->find("list_card_1normal"),
              (AtlasSprite{"list_card_1normal", 0, 90, 0, {88, 128}}));
}

TEST(SpriteAtlas, AnAtlasNotBakedYetGivesStandInsAndSaysSoOnce) {
    LogCatcher log;
    const std::string path = freshPath("missing_atlas");
    auto atlas = SpriteAtlas::load(path);
    EXPECT_FALSE(atlas->loaded());
    EXPECT_EQ(atlas->size(), 0u);
    const AtlasSprite s = atlas->find("list_card_1normal");
    EXPECT_EQ(s.name, "list_card_1normal");
    EXPECT_EQ(s.size, SpriteAtlas::kStandInSize);
    EXPECT_EQ(s.page, -1);
    EXPECT_FALSE(atlas->find("")) << "the empty name is no sprite, even as a stand-in";
    // The second load of the same path must stay silent, which leaves the single log line expected
    // below.
    SpriteAtlas::load(path);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("stand-in"), std::string::npos) << log.lines[0];
}

TEST(SpriteAtlas, FilesThatAreNoIndexAreNotLoaded) {
    // The texts are cut-off JSON, an array as the root, sprites given as an array, an index
    // without pages and an empty file.
    const char* texts[] = {
        "{ \"pages\": [", "[]", "{\"pages\": [], \"sprites\": []}", "{\"sprites\": {}}", "",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // A catcher made inside the loop counts the lines of this one text.
        LogCatcher log;
        auto atlas = SpriteAtlas::load(writeFile("bad_atlas", text));
        EXPECT_FALSE(atlas->loaded());
        EXPECT_EQ(atlas->find("a").size, SpriteAtlas::kStandInSize);
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST(SpriteAtlas, DamagedEntriesAreSkippedWithOneLineNamingTheFirst) {
    LogCatcher log;
    const std::string path = writeFile("damaged_atlas", R"({
 "pages": ["p0.png"],
 "sprites": {
  "good": {"page": 0, "x": 1, "y": 2, "w": 30.5, "h": 40},
  "no_page": {"page": 1, "x": 0, "y": 0, "w": 1, "h": 1},
  "neg_w": {"page": 0, "x": 0, "y": 0, "w": -1, "h": 1},
  "no_y": {"page": 0, "x": 0, "w": 1, "h": 1},
  "frac_x": {"page": 0, "x": 0.5, "y": 0, "w": 1, "h": 1},
  "text": "page 0"
 }
})");
    auto atlas = SpriteAtlas::load(path);
    ASSERT_TRUE(atlas->loaded());
    EXPECT_EQ(atlas->size(), 1u);
    // Fractional sizes are accepted, as the width of 30.5 shows, while a fractional x gets the
    // entry skipped.
    EXPECT_EQ(atlas->find("good"), (AtlasSprite{"good", 0, 1, 2, {30.5f, 40}}));
    for (const char* bad : {"no_page", "neg_w", "no_y", "frac_x", "text"})
        EXPECT_FALSE(atlas->find(bad)) << bad;
    ASSERT_EQ(log.lines.size(), 1u);
    // Entries are checked in name order: the first damaged one is "frac_x" on line 8.
    EXPECT_NE(log.lines[0].find(path + ":8:"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("5 entries skipped"), std::string::npos) << log.lines[0];
}

TEST(SpriteAtlas, ResourcePathsAreFoundInTheBakedFolderAndParsedOnce) {
    setBakedDir(kToolkitData);
    auto first = SpriteAtlas::resource("img/gameparts");
    EXPECT_TRUE(first->loaded());
    EXPECT_EQ(first->file(), kToolkitData + "/img/gameparts.json");
    // Comparing addresses proves that the parsed atlas is shared, where comparing contents would
    // also accept a second parse.
    EXPECT_EQ(SpriteAtlas::resource("img/gameparts").get(), first.get());
    // The folder is a process-wide setting, so this call puts the built-in one back for later
    // tests.
    setBakedDir("");
    EXPECT_EQ(bakedDir(), VELANDRA_BAKED_DIR);
    // The first atlas is still held here, so its address can't have been reused and a different
    // pointer really means a different atlas.
    EXPECT_NE(SpriteAtlas::resource("img/gameparts").get(), first.get())
        << "another folder is another file";
}

}  // namespace
}  // namespace velandra
