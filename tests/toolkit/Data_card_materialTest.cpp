// The card material set: fixed lengths with canonical names, the baked index read field by
// field, pack pictures by code and language, and the content loader.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "SpriteTestKit.h"
#include "platform/core/Content.h"
#include "platform/core/ContentNode.h"
#include "toolkit/Data_card_material.h"

namespace velandra {
namespace {

using test::kToolkitData;
using test::LogCatcher;
using test::seen;

// The names of a list: a material's texture or the texture name itself.
template <size_t N>
std::vector<std::string> names(const std::array<Material, N>& list) {
    // Both overloads return the same vector type, so lists of materials and lists of plain names
    // fit in one table of cases.
    std::vector<std::string> out;
    for (const Material& m : list)
        out.push_back(m.texture);
    return out;
}
template <size_t N>
std::vector<std::string> names(const std::array<std::string, N>& list) {
    return {list.begin(), list.end()};
}

// A canonical name is the field's name, an underscore and the index, such as "mt_cardbg_secret_7".
// A set that has loaded nothing already holds these names.
TEST(DataCardMaterial, EveryListHasItsLengthAndCanonicalNames) {
    const Data_card_material m;
    const struct {
        const char* field;
        size_t length;
        std::vector<std::string> got;
    } cases[] = {
        {"mt_card_number_main", 5, names(m.mt_card_number_main)},
        {"mt_card_number_sub", 5, names(m.mt_card_number_sub)},
        {"mt_list_number_main", 5, names(m.mt_list_number_main)},
        {"mt_list_number_sub", 5, names(m.mt_list_number_sub)},
        {"mt_cardbg_rare", 5, names(m.mt_cardbg_rare)},
        {"mt_cardbg_secret", 19, names(m.mt_cardbg_secret)},
        {"tex_number_main", 10, names(m.tex_number_main)},
        {"tex_number_sub", 10, names(m.tex_number_sub)},
        {"pack_tex_jp", 19, names(m.pack_tex_jp)},
        {"pack_tex_en", 19, names(m.pack_tex_en)},
        {"pack_tex_common", 2, names(m.pack_tex_common)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Fatal, because the loop below indexes up to the expected length.
        ASSERT_EQ(c.got.size(), c.length);
        for (size_t i = 0; i < c.length; ++i)
            EXPECT_EQ(c.got[i], std::string(c.field) + "_" + std::to_string(i));
    }
    EXPECT_EQ(m.mt_cardbg_secret[7].color, Color::white());
}

TEST(DataCardMaterial, TheBakedIndexFillsWhatItHasAndTheRestStaysCanonical) {
    LogCatcher log;
    Data_card_material m;
    const std::string file = kToolkitData + "/textures.json";
    // Loading succeeds although the file has a bad item and a field of the wrong kind: such parts
    // are skipped and logged, and the rest is applied.
    ASSERT_TRUE(m.loadIndex(file));
    // Named fields; a null texture is none.
    EXPECT_EQ(seen(m.mt_card_number_main[0]), seen({"", {0.5f, 0.6f, 0.7f, 1}}));
    EXPECT_EQ(seen(m.mt_card_number_main[1]), seen({"textures/foil_r.png", Color::white()}));
    // The file's list ends before this index, so the entry keeps the name it had before loading.
    EXPECT_EQ(m.mt_card_number_main[2].texture, "mt_card_number_main_2") << "a short list";
    // A field without a name is the field at its position: the second is mt_card_number_sub.
    EXPECT_EQ(seen(m.mt_card_number_sub[0]), seen({"", {0.25f, 0.25f, 0.25f, 0.5f}}));
    EXPECT_EQ(m.mt_card_number_sub[1].texture, "mt_card_number_sub_1");
    // A bad item is skipped; the items after it are still read.
    EXPECT_EQ(m.tex_number_main[1], "textures/number_main_1.png");
    // Entry 2 was read and has no texture, while entry 3 was skipped and keeps its canonical name.
    // The two outcomes must stay distinct.
    EXPECT_EQ(m.tex_number_main[2], "");
    EXPECT_EQ(m.tex_number_main[3], "tex_number_main_3");
    EXPECT_EQ(m.tex_number_main[4], "textures/number_main_4.png");
    // Items beyond a list's length are ignored.
    EXPECT_EQ(m.pack_tex_common[1], "textures/pack_fav.png");
    // A field of the wrong kind is skipped whole.
    EXPECT_EQ(m.pack_tex_jp[0], "pack_tex_jp_0");
    ASSERT_EQ(log.lines.size(), 1u) << "one line for the file, naming its first problem";
    EXPECT_NE(log.lines[0].find(file + ":10:"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("tex_number_main"), std::string::npos) << log.lines[0];
    // Loading the same file again adds no second line, so the complaint is made once per file and
    // not once per load.
    m.loadIndex(file);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(DataCardMaterial, AMissingOrForeignIndexLeavesTheCanonicalSet) {
    // The first case writes no file at all; the others are an index with no fields, a root that is
    // not an object, and an object without the expected key.
    const std::string texts[] = {"", "{\"fields\": {}}", "[1, 2]", "{\"materials\": []}"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // The path has to differ from case to case: a file already complained about stays quiet on
        // the next load, and the count of one line below would fail.
        const std::string file = test::freshPath("textures");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // loadIndex opens the file.
        if (!text.empty()) std::ofstream(file) << text;
        LogCatcher log;
        Data_card_material m;
        // Unlike a single bad item, a file with nothing usable makes the load return false, still
        // with one log line naming the file.
        EXPECT_FALSE(m.loadIndex(file));
        EXPECT_EQ(m.tex_number_sub[9], "tex_number_sub_9");
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(file), std::string::npos) << log.lines[0];
    }
}

// Codes 0 to 18 pick from the 19 pictures of the chosen language. From 19 on the language no
// longer matters: the index into the common list is the code minus 19, held at the last entry, so
// 19 gives 0, 20 gives 1 and 21 still gives 1.
TEST(DataCardMaterial, PackPicturesByCodeAndLanguage) {
    const Data_card_material m;
    struct Case {
        int no;
        bool jp;
        const char* want;
    } cases[] = {
        {0, true, "pack_tex_jp_0"},
        {0, false, "pack_tex_en_0"},
        {18, true, "pack_tex_jp_18"},
        {18, false, "pack_tex_en_18"},
        {19, true, "pack_tex_common_0"},
        {19, false, "pack_tex_common_0"},
        {20, true, "pack_tex_common_1"},
        {20, false, "pack_tex_common_1"},
        {21, false, "pack_tex_common_1"},
        {INT_MAX, true, "pack_tex_common_1"},
        // Codes below 0 come only from a damaged save: the first pack.
        {-1, true, "pack_tex_jp_0"},
        {INT_MIN, false, "pack_tex_en_0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m.packTex(c.no, c.jp), c.want) << c.no << (c.jp ? " jp" : " en");
    // pick holds an index inside its list at both ends: with five entries, -3 becomes 0 and 5
    // becomes 4.
    EXPECT_EQ(Data_card_material::pick(m.mt_cardbg_rare, -3).texture, "mt_cardbg_rare_0");
    EXPECT_EQ(Data_card_material::pick(m.mt_cardbg_rare, 5).texture, "mt_cardbg_rare_4");
}

TEST(DataCardMaterial, ContentPlacesTheSetWithItsIndex) {
    Engine engine(VELANDRA_CONTENT_DIR);
    // The component type must be in the registry before any content that names it is built.
    registerCardPictureContent(engine.content().registry());
    setBakedDir(kToolkitData);
    // Wraps one component in a minimal object. The parse check is an EXPECT because the fatal
    // ASSERT form needs a function returning void. The document ends with the call, so the object
    // returned must not depend on it.
    auto build = [&](const std::string& component, ContentError& err) {
        JsonDoc doc;
        EXPECT_TRUE(JsonDoc::parse(
            "{\"name\": \"card_material_data\", \"components\": [" + component + "]}", "inline",
            doc, err));
        return engine.content().buildObject(ContentNode(doc, err));
    };
    ContentError err;
    auto defaulted = build(R"({"type": "Data_card_material"})", err);
    ASSERT_NE(defaulted, nullptr) << err.describe();
    EXPECT_EQ(defaulted->get<Data_card_material>()->tex_number_main[0],
              "textures/number_main_0.png")
        << "textures.json of the baked folder";
    LogCatcher log;
    // An index given in the content replaces the default textures.json. This one does not exist,
    // so the object is still built, with canonical names.
    auto named = build(
        R"({"type": "Data_card_material", "index": ")" + kToolkitData + R"(/no_such_index.json"})",
        err);
    ASSERT_NE(named, nullptr) << "a missing index is no content error";
    EXPECT_EQ(named->get<Data_card_material>()->tex_number_main[0], "tex_number_main_0");
    // A misspelt field is treated more strictly than a missing file: nothing is built, and the
    // error names the field.
    EXPECT_EQ(build(R"({"type": "Data_card_material", "indx": "x"})", err), nullptr);
    EXPECT_NE(err.message.find("indx"), std::string::npos) << err.describe();
    // The baked folder is set outside the engine object and would outlast it, so it is reset by
    // hand for the tests that follow.
    setBakedDir("");
}

}  // namespace
}  // namespace velandra
