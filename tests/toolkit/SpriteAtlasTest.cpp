// The atlas index: sprites with their pages and native sizes, stand-ins while the atlas is not
// baked, damaged entries skipped with one clear line, one parse per resource path, and the page
// images' sizes that say which sprites can be drawn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "SpriteTestKit.h"
#include "platform/render/SpriteAtlas.h"

namespace velandra {
namespace {

using test::freshPath;
using test::kToolkitData;
using test::LogCatcher;

// Each call gets a path of its own, because freshPath counts up: a warning that is given once per
// file then shows again, and no text can be answered from an earlier parse. The stream is a
// temporary that closes at the end of its statement, so the bytes are on file before the path is
// returned.
std::string writeFile(const std::string& stem, const std::string& text) {
    const std::string path = freshPath(stem);
    std::ofstream(path) << text;
    return path;
}

TEST(SpriteAtlas, IndexGivesPagesPlacesAndNativeSizes) {
    auto atlas = SpriteAtlas::load(kToolkitData + "/img/gameparts.json");
    ASSERT_TRUE(atlas->loaded());
    // This check must stop the test on a mismatch, since the loop below indexes pages 0 and 1
    // directly.
    ASSERT_EQ(atlas->pages().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const AtlasPage& page = atlas->pages()[size_t(i)];
        const std::string name = "gameparts_" + std::to_string(i) + ".png";
        EXPECT_EQ(page.name, name);
        EXPECT_EQ(page.path, kToolkitData + "/img/" + name);
        EXPECT_EQ(page.width, 0) << "the fixture has no page images";
    }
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
        const AtlasSprite got = atlas->find(c.name);
        EXPECT_EQ(bool(got), c.found);
        EXPECT_EQ(got.name, c.found ? c.name : "");
        EXPECT_EQ(got.page, c.page);
        EXPECT_EQ(got.size, c.size);
        EXPECT_EQ(atlas->drawable(c.name), nullptr) << "its page image cannot be read";
    }
    // Compares the whole entry at once, in the order name, page, x, y, size: this sprite starts at
    // x 90, y 0 on page 0.
    EXPECT_EQ(atlas->find("list_card_1normal"),
              (AtlasSprite{"list_card_1normal", 0, 90, 0, {88, 128}}));
}

TEST(SpriteAtlas, ALanguagePictureStandsInForItsNameInThatLanguageOnly) {
    // Every entry has its own y (0, 50, 100, 150), so the y that comes back tells which picture
    // was chosen. Four entries count as two sprites: "title@ja" belongs to "title", and "@ja" has
    // no name before the mark.
    const std::string file = writeFile("atlas_lang.json", R"({"pages": ["p0.png"], "sprites": {
        "title": {"page": 0, "x": 0, "y": 0, "w": 200, "h": 44},
        "title@ja": {"page": 0, "x": 0, "y": 50, "w": 200, "h": 44},
        "plain": {"page": 0, "x": 0, "y": 100, "w": 20, "h": 20},
        "@ja": {"page": 0, "x": 0, "y": 150, "w": 20, "h": 20}}})");
    auto atlas = SpriteAtlas::load(file);
    ASSERT_TRUE(atlas->loaded());
    EXPECT_EQ(atlas->size(), 2u) << "language pictures are not sprites of their own";
    // The language is one setting shared by all atlases, so it is put back at the end. The checks
    // in the loop are EXPECTs for that reason too: an ASSERT would return early and leave "ja" set
    // for the tests that follow.
    const std::string before = SpriteAtlas::language();
    struct Case {
        const char* lang;
        const char* name;
        int y;  // -1: not found
    } cases[] = {
        {"", "title", 0},      {"ja", "title", 50},     {"en", "title", 0},
        {"ja", "plain", 100},  {"ja", "title@ja", -1},  {"ja", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.name);
        // The language changes after the load and the same atlas answers differently, so the
        // picture is chosen when a sprite is looked up, not when the index is parsed.
        SpriteAtlas::setLanguage(c.lang);
        const AtlasSprite got = atlas->find(c.name);
        EXPECT_EQ(got ? got.y : -1, c.y);
        if (got) {
            EXPECT_EQ(got.name, c.name) << "found under its plain name";
        }
    }
    SpriteAtlas::setLanguage(before);
}

TEST(SpriteAtlas, AnAtlasNotBakedYetGivesStandInsAndSaysSoOnce) {
    // The catcher has to be in place before the first load, which is where the warning is
    // expected.
    LogCatcher log;
    const std::string path = freshPath("missing_atlas");
    auto atlas = SpriteAtlas::load(path);
    EXPECT_FALSE(atlas->loaded());
    EXPECT_EQ(atlas->size(), 0u);
    const AtlasSprite s = atlas->find("list_card_1normal");
    EXPECT_EQ(s.name, "list_card_1normal");
    EXPECT_EQ(s.size, SpriteAtlas::kStandInSize);
    EXPECT_EQ(s.page, -1);
    EXPECT_EQ(atlas->drawable("list_card_1normal"), nullptr) << "a stand-in has no pixels";
    EXPECT_FALSE(atlas->find("")) << "the empty name is no sprite, even as a stand-in";
    // A second load of the same path must add no line, which the count of one below proves.
    SpriteAtlas::load(path);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("stand-in"), std::string::npos) << log.lines[0];
}

TEST(SpriteAtlas, FilesThatAreNoIndexAreNotLoaded) {
    // These break at different depths: JSON that is cut off, a list at the top, "sprites" as a
    // list instead of an object, and no "pages" at all.
    const char* texts[] = {
        "{ \"pages\": [", "[]", "{\"pages\": [], \"sprites\": []}", "{\"sprites\": {}}", "",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // A new catcher for each text makes the count below apply to that text alone.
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
    // A width of 30.5 is accepted although an x of 0.5 is not: places must be whole, sizes need
    // not be.
    EXPECT_EQ(atlas->find("good"), (AtlasSprite{"good", 0, 1, 2, {30.5f, 40}}));
    for (const char* bad : {"no_page", "neg_w", "no_y", "frac_x", "text"})
        EXPECT_FALSE(atlas->find(bad)) << bad;
    ASSERT_EQ(log.lines.size(), 1u);
    // Entries are checked in name order: the first damaged one is "frac_x" on line 8.
    EXPECT_NE(log.lines[0].find(path + ":8:"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("5 entries skipped"), std::string::npos) << log.lines[0];
}

TEST(SpriteAtlas, PageImagesGiveSizesAndSayWhichSpritesCanBeDrawn) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("velandra_paged_atlas_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // A 32 x 16 image, a page file that is no image, and one that is not there.
    fs::copy_file(fs::path(VELANDRA_TEST_DATA) / "render/img/gameparts_0.png", dir / "p0.png",
                  fs::copy_options::overwrite_existing);
    std::ofstream(dir / "text.png") << "not an image, but long enough for a PNG header";
    const std::string path = (dir / "atlas.json").string();
    // The sums against the 32 x 16 page: "edge" ends at 16 + 16 = 32 and "part" at 2 + 14 = 16, so
    // both fit, while "past_right" reaches 17 + 16 = 33 and "past_bottom" 1 + 16 = 17. "unread"
    // keeps its x of 900 because a page without a known size gives nothing to check against.
    std::ofstream(path) << R"({
 "pages": ["p0.png", "missing.png", "text.png", 3],
 "sprites": {
  "edge": {"page": 0, "x": 16, "y": 0, "w": 16, "h": 16},
  "part": {"page": 0, "x": 0, "y": 2, "w": 8.5, "h": 14},
  "past_right": {"page": 0, "x": 17, "y": 0, "w": 16, "h": 16},
  "past_bottom": {"page": 0, "x": 0, "y": 1, "w": 16, "h": 16},
  "flat": {"page": 0, "x": 0, "y": 0, "w": 0, "h": 4},
  "unread": {"page": 1, "x": 900, "y": 0, "w": 10, "h": 10},
  "not_png": {"page": 2, "x": 0, "y": 0, "w": 10, "h": 10},
  "nameless_page": {"page": 3, "x": 0, "y": 0, "w": 10, "h": 10}
 }
})";
    LogCatcher log;
    auto atlas = SpriteAtlas::load(path);
    ASSERT_TRUE(atlas->loaded());
    struct Page {
        const char* name;
        int width, height;
    } pages[] = {{"p0.png", 32, 16}, {"missing.png", 0, 0}, {"text.png", 0, 0}, {"", 0, 0}};
    // The page entry that is a number still takes its place in the list, so there are four pages
    // and index 3 stays valid for "nameless_page".
    ASSERT_EQ(atlas->pages().size(), std::size(pages));
    for (size_t i = 0; i < std::size(pages); ++i) {
        SCOPED_TRACE(i);
        const AtlasPage& got = atlas->pages()[i];
        EXPECT_EQ(got.name, pages[i].name);
        EXPECT_EQ(got.path, *pages[i].name ? (dir / pages[i].name).string() : "");
        EXPECT_EQ(got.width, pages[i].width);
        EXPECT_EQ(got.height, pages[i].height);
    }
    struct Case {
        const char* name;
        bool found, drawable;
    } cases[] = {
        {"edge", true, true},          // ends on the page's last column
        {"part", true, true},          // sizes need not be whole pixels
        {"past_right", false, false},  // a known page it does not fit on: left out
        {"past_bottom", false, false},
        {"flat", true, false},    // no area: a size for layouts, nothing to draw
        {"unread", true, false},  // page image missing: size kept, no pixels
        {"not_png", true, false},
        {"nameless_page", true, false},
        {"no_such_sprite", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bool(atlas->find(c.name)), c.found);
        const AtlasSprite* d = atlas->drawable(c.name);
        // Stops before the pointer is used if the answer is not the expected one.
        ASSERT_EQ(d != nullptr, c.drawable);
        if (d) {
            EXPECT_EQ(*d, atlas->find(c.name));
        }
    }
    ASSERT_EQ(log.lines.size(), 1u);
    // "past_bottom" sorts before "past_right", so it is the one named. Only these two count as
    // skipped; the unreadable pages and the flat sprite add neither a line nor to the count.
    EXPECT_NE(log.lines[0].find("\"past_bottom\": reaches past its page"), std::string::npos)
        << log.lines[0];
    EXPECT_NE(log.lines[0].find("2 entries skipped"), std::string::npos) << log.lines[0];
    fs::remove_all(dir);
}

TEST(SpriteAtlas, ResourcePathsAreFoundInTheBakedFolderAndParsedOnce) {
    // The baked folder is shared by the whole program. A resource path is resolved as that folder,
    // the path, then ".json".
    setBakedDir(kToolkitData);
    auto first = SpriteAtlas::resource("img/gameparts");
    EXPECT_TRUE(first->loaded());
    EXPECT_EQ(first->file(), kToolkitData + "/img/gameparts.json");
    // The same address means the second request was answered without another parse.
    EXPECT_EQ(SpriteAtlas::resource("img/gameparts").get(), first.get());
    // An empty folder name brings back the built-in one, which also resets the setting for later
    // tests. The first atlas is still held here, so its address cannot be reused and the
    // comparison of pointers below is meaningful.
    setBakedDir("");
    EXPECT_EQ(bakedDir(), VELANDRA_BAKED_DIR);
    EXPECT_NE(SpriteAtlas::resource("img/gameparts").get(), first.get())
        << "another folder is another file";
}

}  // namespace
}  // namespace velandra
