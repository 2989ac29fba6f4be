// The asset name tables: sizes, rows the code computes, and the naming rules that tie each
// constant to its text.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "toolkit/ListAnimParam.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/ListAudio.h"
#include "toolkit/ListObjccMainMenu.h"
#include "toolkit/ListObjccMinigMenu.h"
#include "toolkit/ListObjccSplash.h"
#include "toolkit/ListResDir.h"
#include "toolkit/ListResFile.h"
#include "toolkit/ListSA.h"
#include "toolkit/ListSceneName.h"

namespace velandra {
namespace {

// Upper case, with everything but letters, digits and underscores dropped.
std::string constantPart(const std::string& name) {
    // Spaces and punctuation vanish instead of turning into underscores: "particle storm_get_1"
    // becomes "PARTICLESTORM_GET_1". Two names that differ only in case or in a dropped character
    // would therefore give the same constant.
    std::string out;
    // The casts to unsigned char matter because isalnum and toupper are undefined for negative
    // values, which a plain char can hold for bytes above 127.
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
            out += char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Three literal rows, the first, one inside and the last, pin the order without leaning on the
// constants. A row inserted or removed before row 358 shifts it and fails here as well as in the
// size check.
TEST(ListSA, HasEveryRowOnceInOrder) {
    const auto names = ListSA::names();
    ASSERT_EQ(names.size(), 404u);
    EXPECT_EQ(ListSA::COUNT, 404);
    EXPECT_STREQ(ListSA::getn(0), "ach_bg");
    EXPECT_STREQ(ListSA::getn(358), "particle storm_get_1");
    EXPECT_STREQ(ListSA::getn(403), "tit_zirovuzeve");
    // A set keeps one copy of equal names, so its size falls below the list's as soon as a name
    // repeats.
    std::set<std::string> seen(names.begin(), names.end());
    EXPECT_EQ(seen.size(), names.size()) << "a sprite name appears twice";
}

// 404 is the first number past the last row, 403. EXPECT_STREQ tells a null pointer from an empty
// string, so the lookup has to return real text even when it finds nothing.
TEST(ListSA, OutOfRangeNumbersFindNoName) {
    EXPECT_STREQ(ListSA::getn(-1), "");
    EXPECT_STREQ(ListSA::getn(404), "");
}

// The list macro is expanded a second time here, with a ROW of this test's own, so constants,
// texts and positions can be compared row by row.
TEST(ListSA, EveryConstantIsNamedAfterItsRowAndValuedWithIt) {
    struct Row {
        const char* id;
        const char* name;
        int value;
    };
    // For one list line, #id gives the identifier as text and GAMEPARTS_##id gives the constant's
    // value. A line without a matching constant does not compile.
    static const Row rows[] = {
#define ROW(id, name) {#id, name, ListSA::GAMEPARTS_##id},
        VELANDRA_LIST_SA(ROW)
#undef ROW
    };
    // This has to be fatal: the loop below indexes 404 rows, and a shorter array would be read
    // past its end.
    ASSERT_EQ(std::size(rows), 404u);
    for (int i = 0; i < 404; ++i) {
        SCOPED_TRACE(rows[i].name);
        // The value must equal the row's position, so a new sprite needs its line at the right
        // place in the list and not merely a free number.
        EXPECT_EQ(rows[i].value, i);
        EXPECT_EQ(rows[i].id, constantPart(rows[i].name));
        EXPECT_STREQ(ListSA::getn(i), rows[i].name);
    }
    // These numbers are written out by hand, so they still catch a change that moves the list and
    // the constants together.
    EXPECT_EQ(ListSA::GAMEPARTS_ACH_BG, 0);
    EXPECT_EQ(ListSA::GAMEPARTS_PARTICLESTORM_GET_1, 358);
    EXPECT_EQ(ListSA::GAMEPARTS_TIT_ZIROVUZEVE, 403);
}

// The sprite numbers that screens compute from a digit, rarity, pack or language.
TEST(ListSA, ComputedSpriteNumbersLandOnTheirFamilies) {
    // The last member of a family sits at first + (count - 1) * stride. For the English titles
    // that is 294 + 20 * 2 = 334.
    struct Family {
        int first;
        int count;
        int stride;
        const char* firstName;
        const char* lastName;
    };
    // English and Japanese titles alternate, hence the stride of 2: even rows 294 to 334 are
    // English, odd rows 295 to 335 are Japanese, and the vertical backgrounds start right after
    // them at 336.
    const Family families[] = {
        {3, 6, 1, "ach_icon1_1normal", "ach_icon1_6secret"},          // achievement icon by rarity
        {10, 19, 1, "ach_icon1_pack_01_83", "ach_icon1_pack_19_01"},  // by pack
        {59, 6, 1, "ach_title_1normal", "ach_title_6secret"},         // title by rarity
        {153, 10, 1, "font_1_40px_0", "font_1_40px_9"},               // large digits
        {168, 10, 1, "font_2_26px_0", "font_2_26px_9"},               // small digits
        {212, 10, 1, "list_number_main_0", "list_number_main_9"},
        {222, 10, 1, "list_number_sub_0", "list_number_sub_9"},
        {294, 21, 2, "packtitle_name_01_83_en", "packtitle_name_21_00_en"},  // English titles
        {295, 21, 2, "packtitle_name_01_83_jp", "packtitle_name_21_00_jp"},  // Japanese titles
        {336, 21, 1, "packtitle_vertical_bg01", "packtitle_vertical_bg21"},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(f.firstName);
        EXPECT_STREQ(ListSA::getn(f.first), f.firstName);
        EXPECT_STREQ(ListSA::getn(f.first + (f.count - 1) * f.stride), f.lastName);
    }
    // Several of these rows border a family, where an off-by-one shows first: 9 lies between the
    // rarity icons, which end at 8, and the pack icons, which start at 10; 29 follows the last
    // pack icon, 28.
    const std::pair<int, const char*> singles[] = {
        {8, "ach_icon1_6secret"},  {9, "ach_icon1_kind"},         {29, "ach_icon1_zandu"},
        {31, "ach_icon2_change"},  {32, "ach_icon2_get"},         {33, "ach_icon2_kind"},
        {35, "ach_icon2_secret"},  {36, "ach_icon2_unlock"},      {43, "ach_text_en_cards"},
        {49, "ach_text_en_rate2"}, {65, "ach_title_kindecard"},   {66, "ach_title_zandu"},
        {177, "font_2_26px_9"},    {179, "font_2_26px_question"},
    };
    for (const auto& [no, name] : singles)
        EXPECT_STREQ(ListSA::getn(no), name) << no;
}

// The prefix is added even when the clip name already starts with it, which is why "bgm_menu" has
// the constant BGM_BGM_MENU.
TEST(ListAudio, ConstantsAreTheClipNamesWithTheirFolderPrefix) {
    // Fatal size checks also keep front() and back() at the end of the test from being called on
    // an empty list.
    ASSERT_EQ(ListAudio::bgm().size(), 3u);
    ASSERT_EQ(ListAudio::se().size(), 28u);
    for (const NamedText& t : ListAudio::bgm())
        EXPECT_EQ(t.id, "BGM_" + constantPart(t.value));
    for (const NamedText& t : ListAudio::se())
        EXPECT_EQ(t.id, "SE_" + constantPart(t.value));
    EXPECT_STREQ(ListAudio::BGM_BGM_MENU, "bgm_menu");
    EXPECT_STREQ(ListAudio::BGM_BGM_PACKOPEN, "bgm_packopen");
    EXPECT_STREQ(ListAudio::BGM_BGM_MINIGAME, "bgm_minigame");
    EXPECT_STREQ(ListAudio::se().front().value, "achieve_touch");
    EXPECT_STREQ(ListAudio::se().back().value, "pack_open4");
}

// The clip paths of the file table point into the right folder at a clip the audio table has.
TEST(ListResFile, ClipPathsNameKnownClipsInTheirFolders) {
    ASSERT_EQ(ListResFile::entries().size(), 34u);
    // The comparison is by text, not by pointer, because one side is a std::string.
    auto known = [](std::span<const NamedText> list, const std::string& name) {
        for (const NamedText& t : list)
            if (name == t.value) return true;
        return false;
    };
    int clips = 0;
    for (const NamedText& f : ListResFile::entries()) {
        const std::string id = f.id, path = f.value;
        // rfind with position 0 can match only at the start, so this is a prefix test; entries for
        // other kinds of file are passed over.
        if (id.rfind("AUDIO_", 0) != 0) continue;
        ++clips;
        // Takes what follows the last slash. Without a slash, rfind returns npos, and npos + 1
        // wraps to 0, so the whole path is kept.
        const std::string clip = path.substr(path.rfind('/') + 1);
        EXPECT_EQ(id, "AUDIO_" + constantPart(clip));
        // The slash is part of the prefix, so a folder whose name merely begins with the same
        // letters does not count as this one.
        if (path.rfind(std::string(ListResDir::AUDIO_BGM) + "/", 0) == 0)
            EXPECT_TRUE(known(ListAudio::bgm(), clip)) << path;
        else if (path.rfind(std::string(ListResDir::AUDIO_SE) + "/", 0) == 0)
            EXPECT_TRUE(known(ListAudio::se(), clip)) << path;
        else
            ADD_FAILURE() << path << " is outside both clip folders";
    }
    // Counting guards against a loop that skips everything and passes. The check runs one way
    // only: the audio tables hold 3 + 28 = 31 clips and 29 have a path here, so a clip without a
    // path is no failure.
    EXPECT_EQ(clips, 29);
    EXPECT_STREQ(ListResFile::ATLAS_GAMEPARTS, "img/gameparts");
    EXPECT_STREQ(ListResFile::TEMPLATE_APP_SCRIPT_SET, "Prefabs/app_script_set");
    EXPECT_STREQ(ListResFile::TEMPLATE_DISPLAYFADE_SIMPLE, "Prefabs/displayfade_simple");
}

TEST(NameTables, SizesAndKeyRows) {
    EXPECT_EQ(ListResDir::entries().size(), 6u);
    EXPECT_STREQ(ListResDir::TEMPLATES, "Prefabs");
    EXPECT_EQ(ListAnimParam::entries().size(), 27u);
    EXPECT_STREQ(ListAnimParam::BTN_HIT, "hit");
    EXPECT_STREQ(ListAnimParam::BTN_OFF, "off");
    EXPECT_EQ(ListAnimTag::entries().size(), 103u);
    EXPECT_STREQ(ListAnimTag::BTN_WAIT, "wait");
    EXPECT_STREQ(ListAnimTag::EXCLAMATION_, "");
    EXPECT_STREQ(ListAnimTag::LIST_CARD_SYOUSAI_1_SPIN, "1_spin");
    EXPECT_STREQ(ListAnimTag::TEST_CARD_ANM_KAITEN, "kaiten");
    EXPECT_EQ(ListSceneName::screens().size(), 16u);
    for (const NamedText& s : ListSceneName::screens())
        EXPECT_STREQ(s.id, s.value);
    for (const NamedText& s : ListSceneName::contentOnly())
        EXPECT_STREQ(s.id, s.value);
}

// Whether each scene's table mirrors its content is the content contract's to check.
TEST(ListObj, ConstantsAreTheObjectNamesWithTheirPrefix) {
    // A braced list in a range-for needs one common type, so the five calls must keep returning
    // the same one.
    for (const auto table :
         {ListObjCommon::root(), ListObjCommon::header(), ListObjccMainMenu::entries(),
          ListObjccMinigMenu::entries(), ListObjccSplash::entries()}) {
        // As an example, "Main Camera" loses its space and becomes OBJ_MAINCAMERA.
        for (const NamedText& t : table)
            EXPECT_EQ(t.id, "OBJ_" + constantPart(t.value)) << t.value;
    }
    EXPECT_STREQ(ListObjccMainMenu::OBJ_CANVAS, "canvas");
    EXPECT_STREQ(ListObjccMinigMenu::OBJ_MAINCAMERA, "Main Camera");
    EXPECT_STREQ(ListObjccMainMenu::OBJ_SCENE_COMMON_CHAPTER_MONEY, "scene_common_chapter_money");
}

}  // namespace
}  // namespace velandra
