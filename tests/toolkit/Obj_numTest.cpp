// The digit display: layout of digits, commas and symbols for every alignment, clamping, the
// sprite numbering of symbols, its own sheet, and redraws only when something changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>

#include "SpriteTestKit.h"
#include "platform/core/Content.h"
#include "platform/core/ContentNode.h"
#include "toolkit/Obj_num.h"

namespace velandra {
namespace {

using test::kToolkitData;

// Digits "d0" ... "d9" 32 wide, "comma", lefts "L1" "L2", rights "R1" "R2".
AtlasSprite testSprite(int k) {
    // The order is the numbering the display relies on: digits 0 to 9, the comma at 10, left
    // symbols at 11 and 12, right symbols at 13 and 14.
    static const char* names[] = {"d0", "d1", "d2",    "d3", "d4", "d5", "d6", "d7",
                                  "d8", "d9", "comma", "L1", "L2", "R1", "R2"};
    // A number outside the table gives an empty sprite. The cast keeps the comparison signed.
    if (k < 0 || k >= int(std::size(names))) return {};
    return {names[k], 0, 0, 0, {k < 10 ? 32.0f : 8.0f, 40}};
}

// The visible slots from left to right as "sprite@x".
std::string shown(const Object& display) {
    // Slots are filled from the units digit leftwards, so the order of the children is not the
    // order on screen; sorting by x restores it.
    std::vector<std::pair<float, std::string>> seen;
    for (const auto& c : display.children()) {
        const Picture* p = c->get<Picture>();
        // Slots left over from a longer number stay as inactive children and must not be listed.
        if (!c->activeSelf() || !p) continue;
        char at[32];
        // %g prints whole positions without decimals, as the expected texts have them. It would
        // print a negative zero as "-0", so a position of zero must come out as plain 0.
        std::snprintf(at, sizeof at, "@%g", double(c->localPosition().x));
        seen.emplace_back(c->localPosition().x, p->sprite + at);
    }
    std::sort(seen.begin(), seen.end());
    std::string out;
    for (const auto& s : seen)
        out += (out.empty() ? "" : " ") + s.second;
    return out;
}

// Each test gets a display with known widths, so the expected positions can be worked out by hand.
class ObjNum : public test::SpriteScene {
protected:
    ObjNum() {
        holder = world().create("num_set", canvas);
        num = holder->add<Obj_num>();
        num->init(true, testSprite);
        // Two left and two right symbols, then the layout widths: digit 32, comma 8, left symbol
        // 8, right symbol 24. The right width differs on purpose from the sprite's own 8, so
        // positions show which of the two the layout uses.
        num->statusSet(2, 2, 32, 8, 8, 24);
    }
    // ll and rr count symbols from 1, with 0 for none. pos 0 centres the number, -1 lets it grow
    // to the right and 1 to the left. paramSet only stores the request; update lays out the slots
    // that shown then reads.
    std::string draw(int value, bool comma = true, int ll = 0, int rr = 0, int pos = 0) {
        num->paramSet(value, comma, ll, rr, pos);
        num->update();
        return shown(*holder);
    }
    // Plain pointers to what the world created; the fixture deletes neither.
    Object* holder = nullptr;
    Obj_num* num = nullptr;
};

// Neighbours stand half of each width apart. For 1000 with a comma the total is 4 * 32 + 8 = 136,
// so the left edge is at -68, the first digit at -68 + 16 = -52 and the comma 16 + 4 = 20 further
// on, at -32.
TEST_F(ObjNum, DigitsCommasAndSymbolsAreLaidOutFromTheUnitsDigitLeftwards) {
    struct Case {
        const char* what;
        int value;
        bool comma;
        // Growing left puts the centre of the rightmost sprite on the origin, be it a digit or a
        // right symbol: 12 alone has d2 at 0, and with a right symbol R2 is at 0 instead.
        int ll, rr, pos;
        const char* want;
    } cases[] = {
        {"one digit, centred", 5, true, 0, 0, 0, "d5@0"},
        {"negative shows 0", -5, true, 0, 0, 0, "d0@0"},
        {"1000 with a comma after the 1", 1000, true, 0, 0, 0,
         "d1@-52 comma@-32 d0@-12 d0@20 d0@52"},
        {"commas off", 1000, false, 0, 0, 0, "d1@-48 d0@-16 d0@16 d0@48"},
        {"too large shows nine nines with two commas", 1234567890, true, 0, 0, 0,
         "d9@-136 d9@-104 d9@-72 comma@-52 d9@-32 d9@0 d9@32 comma@52 d9@72 d9@104 d9@136"},
        {"grows right of the origin", 12, true, 0, 0, -1, "d1@0 d2@32"},
        {"grows left of the origin", 12, true, 0, 0, 1, "d1@-32 d2@0"},
        {"right symbol, centred", 7, true, 0, 1, 0, "d7@-12 R1@16"},
        {"second left symbol, centred", 7, true, 2, 0, 0, "L2@-16 d7@4"},
        {"both symbols growing right", 1234, true, 1, 1, -1,
         "L1@-16 d1@4 comma@24 d2@44 d3@76 d4@108 R1@136"},
        {"a symbol beyond the sheet's count is the first one", 7, true, 5, 9, 0,
         "L1@-28 d7@-8 R1@20"},
        {"grows left with both symbols", 12, true, 1, 2, 1, "L1@-80 d1@-60 d2@-28 R2@0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(draw(c.value, c.comma, c.ll, c.rr, c.pos), c.want);
    }
}

TEST_F(ObjNum, NineDigitsTwoCommasAndBothSymbolsFillAllThirteenSlots) {
    // Nine digits, two commas and two symbols make 13 sprites, 9 * 32 + 2 * 8 + 8 + 24 = 336 wide.
    // The left edge is at -168, which puts L1 at -164 and R1 at 168 - 12 = 156.
    EXPECT_EQ(draw(999999999, true, 1, 1),
              "L1@-164 d9@-144 d9@-112 d9@-80 comma@-60 d9@-40 "
              "d9@-8 d9@24 comma@44 d9@64 d9@96 d9@128 R1@156");
    EXPECT_EQ(holder->childCount(), Obj_num::MAX_NUM_SET);
    // Fewer sprites hide the slots left over, and no slot is ever made twice.
    EXPECT_EQ(draw(42), "d4@-16 d2@16");
    EXPECT_EQ(holder->childCount(), Obj_num::MAX_NUM_SET);
    // Slots are numbered from 0, so pic12 is the thirteenth; it still exists and is merely
    // inactive.
    EXPECT_EQ(holder->findChild("pic12")->activeSelf(), false);
}

// The values go straight into the field, past paramSet, so the clamping has to happen in update.
TEST_F(ObjNum, TheValueIsClampedAndWrittenBack) {
    const int values[][2] = {{-5, 0},
                             {INT_MIN, 0},
                             {1234567890, 999999999},
                             {INT_MAX, 999999999},
                             {999999999, 999999999},
                             {0, 0}};
    for (const auto& v : values) {
        num->now_num = v[0];
        // Asks for a redraw in any case, so a value that happens to equal the last one drawn is
        // processed too.
        num->p_upd = true;
        num->update();
        EXPECT_EQ(num->now_num, v[1]) << v[0];
        // Both fields end at the clamped value. If now_num kept -5 while befnum held 0, they would
        // differ on each later update and force needless redraws.
        EXPECT_EQ(num->befnum, v[1]) << v[0];
    }
}

// Left symbols start after the ten digits and the optional comma, right symbols after the declared
// left ones. With a comma and two lefts, symbol 2 is 11 + 1 = 12 on the left and 13 + 1 = 14 on
// the right.
TEST_F(ObjNum, SymbolSpritesFollowTheSheetsCounts) {
    struct Case {
        bool comma;
        int lefts, rights, n;
        int left, right;
    } cases[] = {
        {true, 2, 2, 1, 11, 13},  {true, 2, 2, 2, 12, 14},  {true, 2, 2, 3, 11, 13},
        {false, 1, 1, 1, 10, 11}, {false, 1, 1, 2, 10, 11}, {true, 0, 3, 2, 11, 12},
    };
    // A symbol number above the sheet's count falls back to the first: with two of each, symbol 3
    // gives 11 and 13. With no lefts declared, the first right symbol takes 11, so right symbol 2
    // is 12.
    for (const Case& c : cases) {
        num->atlas_add_comma = c.comma;
        num->atlas_add_left = c.lefts;
        num->atlas_add_right = c.rights;
        EXPECT_EQ(num->atlasNo_Left(c.n), c.left) << c.lefts << " lefts, symbol " << c.n;
        EXPECT_EQ(num->atlasNo_Right(c.n), c.right) << c.rights << " rights, symbol " << c.n;
    }
    // A sheet without a comma never shows one, whatever now_comma says.
    num->atlas_add_comma = false;
    // Four digits without a comma span 128, hence the first one at -64 + 16 = -48.
    num->atlas_add_left = num->atlas_add_right = 0;
    EXPECT_EQ(draw(1000, true), "d1@-48 d0@-16 d0@16 d0@48");
}

TEST_F(ObjNum, TintsAndScalesGoByPattern) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    num->option_ColorSet(red, green, blue);
    num->option_ScaleSet({0.5f, 0.5f, 1}, {2, 1, 1}, {3, 1, 1});
    draw(1000, true, 1, 1);
    for (const auto& c : holder->children()) {
        if (!c->activeSelf()) continue;
        const std::string& s = c->get<Picture>()->sprite;
        const bool left = s == "L1", right = s == "R1";
        SCOPED_TRACE(s);
        // The comma has no tint or scale of its own: it takes those of the digits.
        EXPECT_EQ(c->get<Picture>()->color, left ? green : right ? blue : red);
        EXPECT_EQ(c->localScale().x, left ? 2 : right ? 3 : 0.5f);
        // Scaling leaves the size alone, and R1 keeps its native 8 although the layout reserves 24
        // for it.
        EXPECT_EQ(c->size(), Vec2(left || right || s == "comma" ? 8 : 32, 40)) << "native size";
    }
}

TEST_F(ObjNum, ItRedrawsOnlyWhenTheValueChangesOrARedrawIsAsked) {
    draw(12);
    // pic0 holds the units digit, here the 2 of 12, so a change from 12 to 13 must show in this
    // slot.
    Object* units = holder->findChild("pic0");
    ASSERT_NE(units, nullptr);
    // The scribbled name acts as a marker: a redraw overwrites it, so finding it again proves that
    // update did nothing.
    units->get<Picture>()->sprite = "scribbled";
    num->update();
    EXPECT_EQ(units->get<Picture>()->sprite, "scribbled") << "same value, no request";
    num->now_num = 13;
    num->update();
    EXPECT_EQ(units->get<Picture>()->sprite, "d3");
    units->get<Picture>()->sprite = "scribbled";
    // The value is still 13, so only the request can cause this redraw. The flag is cleared
    // afterwards, and one request gives one redraw.
    num->p_upd = true;
    num->update();
    EXPECT_EQ(units->get<Picture>()->sprite, "d3");
    EXPECT_FALSE(num->p_upd);
}

TEST_F(ObjNum, ItsOwnSheetIsIndexedInNameOrder) {
    Obj_num* own = world().create("own", canvas)->add<Obj_num>();
    // The sheet has to be in place before init, which builds the sorted name list from it.
    own->num_atlas = SpriteAtlas::load(kToolkitData + "/img/number_sheet.json");
    own->init(false, nullptr);
    EXPECT_TRUE(own->p_upd);
    ASSERT_EQ(own->numSpString.size(), 14u);
    EXPECT_TRUE(std::is_sorted(own->numSpString.begin(), own->numSpString.end()));
    EXPECT_EQ(own->getSp(0).name, "n00");
    EXPECT_EQ(own->getSp(Obj_num::atlasNo_Comma).name, "n10_comma");
    // A digit name such as "n00" and the comma's "n10_comma" sort into the right slots by their
    // number, so sprite numbers depend on the names and not on their order in the sheet. The first
    // symbol number is 11, whatever its name says.
    EXPECT_EQ(own->getSp(own->atlasNo_Right(1)).name, "n11_left_plus")
        << "with no left symbols declared, the first right symbol follows the comma";
    // With 14 sprites the last number is 13, so 14 is one past the end.
    EXPECT_FALSE(own->getSp(14));
    EXPECT_FALSE(own->getSp(-1));
    // With two left symbols declared, number 11 now serves as left symbol 1. The widths add up to
    // 10 + 4 * 30 + 10 = 140, so it stands at -70 + 5 = -65.
    own->statusSet(2, 1, 30, 10, 10, 10);
    own->paramSet(1000, true, 1, 0, 0);
    own->update();
    EXPECT_EQ(shown(*own->object()),
              "n11_left_plus@-65 n01@-45 n10_comma@-25 n00@-5 n00@25 n00@55");
}

TEST_F(ObjNum, ASheetOfTenSpritesOrFewerWithoutAFunctionDrawsNothing) {
    // One sheet is too small and the other does not exist; both must end in the same state.
    for (const char* sheet : {"/img/number_sheet_small.json", "/img/no_such_sheet.json"}) {
        SCOPED_TRACE(sheet);
        test::LogCatcher log;
        Obj_num* small = world().create("small", canvas)->add<Obj_num>();
        small->num_atlas = SpriteAtlas::load(kToolkitData + sheet);
        small->init(false, nullptr);
        // In contrast to a usable sheet, init asks for no redraw and keeps no names. Setting a
        // value and updating afterwards must still work and show nothing.
        EXPECT_FALSE(small->p_upd);
        EXPECT_TRUE(small->numSpString.empty());
        small->paramSet(1234, true, 0, 0, 0);
        small->update();
        EXPECT_EQ(shown(*small->object()), "");
    }
}

TEST_F(ObjNum, StartingKeepsAFunctionGivenInCodeAndReadsASheetGivenInContent) {
    // Made by code: the function set before the first frame survives the start.
    Obj_num* coded = world().create("coded", canvas)->add<Obj_num>();
    // init is not called here; the component's start during the first frame has to find this
    // function and leave it in place.
    coded->sp_func = testSprite;
    engine.runFrame();
    EXPECT_EQ(shown(*coded->object()), "") << "nothing asked for yet";
    coded->paramSet(12, true, 0, 0, 0);
    engine.runFrame();
    EXPECT_EQ(shown(*coded->object()), "d1@-16 d2@16");

    // Made by content: the fields come from the file and the sheet by its resource path.
    JsonDoc doc;
    ContentError err;
    ASSERT_TRUE(JsonDoc::parse(R"({"name": "from_content", "components": [
        {"type": "Obj_num", "num_atlas": "img/number_sheet", "now_num": 42,
         "tex_size_num": 20, "now_comma": false}]})",
                               "inline", doc, err))
        << err.describe();
    // buildObject returns an owned object outside the world. adopt takes it over, and only then do
    // frames reach it.
    auto built = engine.content().buildObject(ContentNode(doc, err));
    ASSERT_NE(built, nullptr) << err.describe();
    Object* live = world().adopt(std::move(built), canvas);
    engine.runFrame();
    // The value 42 comes from the content and is drawn on the first frame without paramSet. At the
    // given width of 20 the digits stand at -10 and 10.
    EXPECT_EQ(shown(*live), "n04@-10 n02@10");
}

TEST_F(ObjNum, ACopiedDisplayReusesItsCopiedSlots) {
    draw(999);
    Object* copy = world().instantiate(*holder, canvas);
    // Slots are made on demand: 999 needed three, so three are copied and not thirteen.
    ASSERT_EQ(copy->childCount(), 3);
    copy->get<Obj_num>()->paramSet(1, true, 0, 0, 0);
    copy->get<Obj_num>()->update();
    // The copied component must find the children of its own object. Starting afresh would add
    // slots, and holding on to the old ones would draw into the original.
    EXPECT_EQ(copy->childCount(), 3);
    // init was not called on the copy, so "d1" also shows that the sprite function came along with
    // it.
    EXPECT_EQ(shown(*copy), "d1@0");
    EXPECT_EQ(shown(*holder), "d9@-32 d9@0 d9@32") << "the original is left alone";
}

}  // namespace
}  // namespace velandra
