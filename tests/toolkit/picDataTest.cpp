// The card painters on the real templates: backgrounds, digits, badges and icons of the mini
// card, materials and digit textures of the big card, numbers from a damaged save, template
// copies, and the edge anchoring on real display metrics.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

#include "SpriteTestKit.h"
#include "cards/cardDat.h"
#include "cards/cardInfo.h"
#include "platform/core/Content.h"
#include "platform/render/PictureMaterial.h"
#include "platform/store/MemoryStore.h"
#include "state/gmDat.h"
#include "state/libSave.h"
#include "toolkit/Data_card_material.h"
#include "toolkit/libGame.h"

namespace velandra {
namespace {

using test::seen;

// The first card from `from` upwards of rarity r.
int cardOf(int r, int from = 100) {
    // Tests that need four digits pass 1000 as the start, which guarantees that no digit slot is
    // left spare.
    for (int n = from; n <= cardInfo::ALLCARD_MAX; ++n)
        if (cardDat::cnumRare(n) == r) return n;
    // Zero means that no such card exists. The painters treat it as card 1, a secret, so a test
    // expecting a numbered card fails visibly.
    return 0;
}

// A material set whose entries tell their list and index apart by colour.
Data_card_material tellingMaterials() {
    // Red names the list and green the index: entry 3 of mt_list_number_sub becomes {0.4, 0.03, 0,
    // 1}. A painter that takes the right rarity from the wrong list, or the reverse, then fails
    // the comparison.
    Data_card_material m;
    auto paint = [](auto& list, float tag) {
        for (size_t i = 0; i < list.size(); ++i)
            list[i].color = {tag, float(i) / 100.0f, 0, 1};
    };
    paint(m.mt_card_number_main, 0.1f);
    paint(m.mt_card_number_sub, 0.2f);
    paint(m.mt_list_number_main, 0.3f);
    paint(m.mt_list_number_sub, 0.4f);
    paint(m.mt_cardbg_rare, 0.5f);
    paint(m.mt_cardbg_secret, 0.6f);
    return m;
}

// Gives each test a fresh mini card and big card from the real prefabs, on an initialised save
// held in memory. Tests may repaint the same card many times, which also shows that one painting
// clears what the previous one left.
class CardPictures : public test::SpriteScene {
protected:
    CardPictures() {
        // The store is handed over before dataInit, so the save data is set up on it. As a member
        // it is fully built before this body runs.
        libSave::setStore(&store);
        libSave::dataInit(gmDat::OTHERD_MAX, gmDat::TIME_DAT_MAX);
        gmDat::resetTransient();
        gmDat::dataInit();
        ContentError err;
        mini = engine.content().instantiate(world(), "Prefabs/numcard", canvas, &err);
        big = engine.content().instantiate(world(), "Prefabs/bigcard", canvas, &err);
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(mini && big) << err.describe();
    }

    // A missing name is recorded as a failure but still returned as null, so callers must check
    // the pointer before using it. Hidden objects must be found too, as many tests ask about them.
    Object* in(Object* root, const std::string& name) {
        Object* o = libSprite::searchObj(name, root, true);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    std::string sprite(Object* root, const std::string& name) {
        Object* o = in(root, name);
        // The question mark is no sprite name, so a missing object or picture fails the caller's
        // comparison instead of crashing.
        return o && o->get<Picture>() ? o->get<Picture>()->sprite : "?";
    }
    bool on(Object* root, const std::string& name) {
        Object* o = in(root, name);
        // This is the object's own flag, not its visibility on screen: a child may be active while
        // the group above it is hidden.
        return o && o->activeSelf();
    }
    // The digits a row shows, units first, as "sprite@x" for its active slots.
    std::string row(const char* group, const char* prefix = "number_") {
        // Slot 1 holds the units, so the text reads a number backwards: card 10 gives the 0 at x
        // 10 first and then the 1 at x -10.
        std::string out;
        Object* g = in(mini, group);
        for (int k = 1; k <= 4; ++k) {
            // The search starts at the group, because the main and the sub row both name their
            // slots number_1 to number_4.
            Object* slot = in(g, prefix + std::to_string(k));
            if (!slot || !slot->activeSelf()) continue;
            char at[24];
            // The %g format drops trailing zeros, which is why the expected texts say @20 and
            // @3.5.
            std::snprintf(at, sizeof at, "@%g", double(slot->localPosition().x));
            out += (out.empty() ? "" : " ") + slot->get<Picture>()->sprite + at;
        }
        return out;
    }
    void paintMini(int cnum, int have, bool list) {
        picData::picMiniCard(materials, *sprites, mini, cnum, have, list);
    }

    MemoryStore store;
    Data_card_material materials = tellingMaterials();
    Object* mini = nullptr;
    Object* big = nullptr;
};

TEST_F(CardPictures, TheMiniBackgroundFollowsRarityOwnershipAndTheSecretsPack) {
    // The last digits of a secret's sprite name are the pack and the card, each with two digits:
    // card 83 is 01_83 and card 1 is 19_01. Ownership is decided before rarity, so an SSS card or
    // a secret without copies gets the empty tile.
    struct Case {
        const char* what;
        int cnum, have;
        const char* bg;
        bool digits;
    } cases[] = {
        {"normal", cardOf(cardInfo::GCRARE_NR), 1, "list_card_1normal", true},
        {"rare", cardOf(cardInfo::GCRARE_R), 3, "list_card_2rare", true},
        {"super rare", cardOf(cardInfo::GCRARE_SR), 9, "list_card_3sr", true},
        {"double S", cardOf(cardInfo::GCRARE_SS), 2, "list_card_4ss", true},
        {"triple S", cardOf(cardInfo::GCRARE_SSS), 1, "list_card_5sss", true},
        {"secret of the first pack", 83, 1, "list_card_6secret_01_83", false},
        {"secret of the 97 pack", 97, 4, "list_card_6secret_16_97", false},
        {"secret of the last pack", 1, 1, "list_card_6secret_19_01", false},
        {"not owned", cardOf(cardInfo::GCRARE_SSS), 0, "list_card_0empty", false},
        {"secret not owned", 83, 0, "list_card_0empty", false},
    };
    for (bool list : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (list ? ", list" : ", result"));
            // The same tile is painted for each row, so digits hidden by a secret have to come
            // back when the list starts over in the second mode.
            paintMini(c.cnum, c.have, list);
            EXPECT_EQ(sprite(mini, "card_base"), c.bg);
            // The tile takes its size from the sprite, whichever background was shown before.
            EXPECT_EQ(in(mini, "card_base")->size(), Vec2(88, 128)) << "native size";
            EXPECT_EQ(on(mini, "number_main"), c.digits);
            EXPECT_EQ(on(mini, "number_sub"), c.digits);
        }
}

TEST_F(CardPictures, MiniDigitsAreCentredUnitsFirstInTheRaritysMaterial) {
    struct Case {
        int cnum;
        // A row is centred by its digit count n: slot k stands at step * ((n - 1) / 2 - (k - 1)),
        // with a step of 20 for the main row and 7 for the sub row. Card 1204 has n = 4, so its
        // main digits stand at 30, 10, -10 and -30, and its sub digits at 10.5 down to -10.5.
        const char* main;
        const char* sub;
    } cases[] = {
        {10, "list_number_main_0@10 list_number_main_1@-10",
         "list_number_sub_0@3.5 list_number_sub_1@-3.5"},
        {123, "list_number_main_3@20 list_number_main_2@0 list_number_main_1@-20",
         "list_number_sub_3@7 list_number_sub_2@0 list_number_sub_1@-7"},
        {1204,
         "list_number_main_4@30 list_number_main_0@10 list_number_main_2@-10 "
         "list_number_main_1@-30",
         "list_number_sub_4@10.5 list_number_sub_0@3.5 list_number_sub_2@-3.5 "
         "list_number_sub_1@-10.5"},
        {9999,
         "list_number_main_9@30 list_number_main_9@10 list_number_main_9@-10 "
         "list_number_main_9@-30",
         "list_number_sub_9@10.5 list_number_sub_9@3.5 list_number_sub_9@-3.5 "
         "list_number_sub_9@-10.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cnum);
        paintMini(c.cnum, 2, true);
        EXPECT_EQ(row("number_main"), c.main);
        EXPECT_EQ(row("number_sub"), c.sub);
        // One rarity index selects from both material lists, so the two rows must agree on it.
        const int r = cardDat::cnumRare(c.cnum);
        Object* units = in(in(mini, "number_main"), "number_1");
        EXPECT_EQ(units->size(), Vec2(20, 30)) << "native size";
        EXPECT_EQ(seen(units->get<PictureMaterial>()->material),
                  seen(materials.mt_list_number_main[r]));
        EXPECT_EQ(seen(in(in(mini, "number_sub"), "number_1")->get<PictureMaterial>()->material),
                  seen(materials.mt_list_number_sub[r]));
    }
    // Hidden slots still get their digit: 0 above the number.
    paintMini(10, 2, true);
    // Card 10 is handled as 0010, and slot 4 gets the leading zero although it isn't shown.
    EXPECT_EQ(sprite(in(mini, "number_main"), "number_4"), "list_number_main_0");
    // A card painted again after a secret shows its digits again.
    paintMini(83, 2, true);
    // Card 83 switched the number groups off, so painting a numbered card has to switch them on
    // explicitly.
    paintMini(1204, 2, true);
    EXPECT_TRUE(on(mini, "number_main"));
    // Entry 2 of the cases is card 1204, the one just painted.
    EXPECT_EQ(row("number_main").size(), std::string(cases[2].main).size());
}

TEST_F(CardPictures, BadgeAndIconsFollowTheCopiesAndTheMode) {
    // In the list the badge appears from two copies, shows at most 9 and turns red from 9 on, so 9
    // and 12 copies look alike. In the result view there is no badge: exactly one copy means new,
    // and ten or more show the change icon.
    struct Case {
        int have;
        bool list;
        const char* badge;  // "" hidden
        bool red, isNew, change;
    } cases[] = {
        {0, true, "", false, false, false},
        {1, true, "", false, false, false},
        {2, true, "font_2_26px_2", false, false, false},
        {8, true, "font_2_26px_8", false, false, false},
        {9, true, "font_2_26px_9", true, false, false},
        {12, true, "font_2_26px_9", true, false, false},
        {0, false, "", false, false, false},
        {1, false, "", false, true, false},
        {2, false, "", false, false, false},
        {9, false, "", false, false, false},
        {10, false, "", false, false, true},
        {25, false, "", false, false, true},
    };
    const int cnum = cardOf(cardInfo::GCRARE_R, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.have) + (c.list ? " copies, list" : " copies, result"));
        paintMini(cnum, c.have, c.list);
        EXPECT_EQ(on(mini, "list_overlap_group"), *c.badge != 0);
        // The font object is inspected only while its group is shown, as its sprite and colour
        // have no meaning otherwise.
        if (*c.badge) {
            Object* font = in(mini, "font");
            EXPECT_EQ(font->get<Picture>()->sprite, c.badge);
            EXPECT_EQ(font->get<Picture>()->color, c.red ? (Color{1, 0, 0, 1}) : Color::white());
        }
        EXPECT_EQ(on(mini, "icon_new"), c.isNew);
        EXPECT_EQ(on(mini, "icon_change"), c.change);
        // No card has been marked as a favourite in this test, so the icon must stay off in each
        // row.
        EXPECT_FALSE(on(mini, "icon_favorite"));
    }
}

TEST_F(CardPictures, TheFavouriteIconShowsInBothModes) {
    // The second search starts one above the first result, giving a different card of the same
    // rarity. The icon is then the mark's doing and not the rarity's.
    const int fav = cardOf(cardInfo::GCRARE_SR), other = cardOf(cardInfo::GCRARE_SR, fav + 1);
    cardInfo::favCard_Set(fav, true);
    for (bool list : {true, false}) {
        paintMini(fav, 3, list);
        EXPECT_TRUE(on(mini, "icon_favorite")) << list;
        // Repainting the same tile with an unmarked card has to take the icon away again.
        paintMini(other, 3, list);
        EXPECT_FALSE(on(mini, "icon_favorite")) << list;
    }
}

TEST_F(CardPictures, NumbersFromADamagedSaveAreClamped) {
    static const char* const tiles[] = {"list_card_1normal", "list_card_2rare", "list_card_3sr",
                                        "list_card_4ss", "list_card_5sss"};
    // The names are listed in rarity order so that cnumRare can index them. The string must
    // outlive the cases, which keep a pointer into it.
    const std::string top = tiles[cardDat::cnumRare(9999)];
    // Card numbers are held to 1 to 9999 and copies to zero or more. So -5, 0 and INT_MIN all
    // paint card 1, 10000 and INT_MAX paint 9999, and -3 copies count as not owned.
    struct Case {
        int cnum, have;
        bool list;
        const char* bg;
        const char* main;  // "" no digits
    } cases[] = {
        {-5, 1, true, "list_card_6secret_19_01", ""},  // card 1
        {0, 3, false, "list_card_6secret_19_01", ""},
        {INT_MIN, 1, true, "list_card_6secret_19_01", ""},
        {10000, 1, true, top.c_str(), "list_number_main_9@30"},
        {INT_MAX, INT_MAX, true, top.c_str(), "list_number_main_9@30"},
        {1204, -3, true, "list_card_0empty", ""},
        {1204, INT_MIN, false, "list_card_0empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cnum) + " / " + std::to_string(c.have));
        paintMini(c.cnum, c.have, c.list);
        EXPECT_EQ(sprite(mini, "card_base"), c.bg);
        // Only the first digit's text is compared. For rows without digits this check passes
        // trivially, and the visibility check below carries the case.
        EXPECT_EQ(row("number_main").substr(0, std::string(c.main).size()), c.main);
        EXPECT_EQ(on(mini, "number_main"), *c.main != 0);
        // The big card has no expectation here: the call only has to survive the same extreme
        // numbers.
        picData::picBigCard(materials, big, c.cnum, c.have);  // the pack argument is unused
    }
    // The last row painted 1204 in result mode with a negative count, which must leave the badge
    // hidden.
    EXPECT_FALSE(on(mini, "list_overlap_group"));
    paintMini(1204, INT_MAX, true);
    EXPECT_EQ(sprite(mini, "font"), "font_2_26px_9");
    // No tile, no card: nothing happens.
    picData::picMiniCard(materials, *sprites, nullptr, 1204, 1, true);
    // A null root is accepted by both painters, so callers need not check whether the card object
    // exists.
    picData::picBigCard(materials, nullptr, 1204, 0);
}

TEST_F(CardPictures, TheBigCardTakesTheRaritysMaterialsAndEachDigitsTexture) {
    // The rarities must be consecutive integers for this loop, and they index the material lists
    // directly.
    for (int r = cardInfo::GCRARE_NR; r <= cardInfo::GCRARE_SSS; ++r) {
        const int cnum = cardOf(r, 1000);
        SCOPED_TRACE(cnum);
        picData::picBigCard(materials, big, cnum, 0);
        EXPECT_EQ(seen(in(big, "card_base")->get<Model>()->material),
                  seen(materials.mt_cardbg_rare[r]));
        for (int i = 0; i < 4; ++i) {
            // Dividing by 1, 10, 100 or 1000 and taking the remainder picks one decimal digit,
            // units first: 1204 gives 4, 0, 2, 1.
            const int digit = cnum / (i == 0 ? 1 : i == 1 ? 10 : i == 2 ? 100 : 1000) % 10;
            Object* m = in(big, "card_number_main_" + std::to_string(i + 1));
            Object* s = in(big, "card_number_sub_" + std::to_string(i + 1));
            EXPECT_TRUE(m->activeSelf() && s->activeSelf());
            // The expected material is put together from two sources, the texture of the digit and
            // the colour of the rarity. The painter therefore can't assign a list entry unchanged,
            // as the mini card does.
            EXPECT_EQ(
                seen(m->get<Model>()->material),
                seen({materials.tex_number_main[digit], materials.mt_card_number_main[r].color}));
            EXPECT_EQ(
                seen(s->get<Model>()->material),
                seen({materials.tex_number_sub[digit], materials.mt_card_number_sub[r].color}));
            // Four digits, 0.6 apart, stand at 0.9, 0.3, -0.3 and -0.9. The sub row is a third of
            // that, with 0.2 between digits.
            EXPECT_NEAR(m->localPosition().x, 0.9f - 0.6f * i, 1e-5);
            EXPECT_NEAR(s->localPosition().x, 0.3f - 0.2f * i, 1e-5);
        }
    }
    // Fewer digits stay centred and the spare meshes hide.
    picData::picBigCard(materials, big, 42, 0);
    // Two digits are one step apart around zero, so the units move from 0.9 to 0.3. The offset
    // depends on the digit count and must be set anew at each painting.
    EXPECT_NEAR(in(big, "card_number_main_1")->localPosition().x, 0.3f, 1e-5);
    EXPECT_NEAR(in(big, "card_number_main_2")->localPosition().x, -0.3f, 1e-5);
    EXPECT_NEAR(in(big, "card_number_sub_2")->localPosition().x, -0.1f, 1e-5);
    EXPECT_FALSE(on(big, "card_number_main_3"));
    EXPECT_FALSE(on(big, "card_number_sub_4"));
}

TEST_F(CardPictures, ASecretBigCardShowsNoNumberAndItsPacksBackground) {
    // The material index is one less than the pack number in the mini card's sprite name: card 83
    // is in pack 01 and uses entry 0, card 1 is in pack 19 and uses entry 18.
    const struct { int cnum, secret; } cases[] = {{83, 0}, {2, 16}, {1, 18}};
    for (const auto& c : cases) {
        // A numbered card is painted first so that the number groups are on, and the secret has to
        // hide them itself. Otherwise the previous secret's state could make the check pass.
        picData::picBigCard(materials, big, 1204, 0);
        picData::picBigCard(materials, big, c.cnum, 0);
        EXPECT_FALSE(on(big, "number_main")) << c.cnum;
        EXPECT_FALSE(on(big, "number_sub")) << c.cnum;
        EXPECT_EQ(seen(in(big, "card_base")->get<Model>()->material),
                  seen(materials.mt_cardbg_secret[c.secret]))
            << c.cnum;
    }
    // The number must also return after the last secret.
    picData::picBigCard(materials, big, 1204, 0);
    EXPECT_TRUE(on(big, "number_main"));
}

// objCopy takes x and y from the caller and keeps the template's z, so the drawing depth set in
// the prefab survives.
TEST_F(CardPictures, CopiesOfATemplateArePlacedAndScaled) {
    ContentError err;
    const Object* tmpl = engine.content().prefab("numcard", err);
    // ASSERT stops the test here, because the template is dereferenced further down.
    ASSERT_NE(tmpl, nullptr);
    Object* area = world().create("cardlist_cardarea_trans", canvas);
    area->setLocalPosition({0, 0, 0});
    Object* a = picData::objCopy(tmpl, area, {-220, 352});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parent(), area);
    EXPECT_EQ(a->localPosition(), Vec3(-220, 352, tmpl->localPosition().z));
    EXPECT_EQ(a->localScale(), Vec3(1, 1, 1));
    // The source may be a live object as well as a prefab. The optional point scales x and y,
    // while z stays 1.
    Object* b = picData::objCopy(a, area, {76, 216}, CPoint(2, 0.5f));
    EXPECT_EQ(b->localScale(), Vec3(2, 0.5f, 1));
    EXPECT_NE(libSprite::searchObj("icon_new", b, true), nullptr) << "a deep copy";
    // A null template gives a null copy, which callers have to expect.
    EXPECT_EQ(picData::objCopy(nullptr, area, {0, 0}), nullptr);
}

TEST(EdgeAnchoring, ObjectsFollowTheEdgesOfTheActualDisplay) {
    struct Case {
        const char* what;
        int scw, sch;
        int insetTop, insetBottom;  // pixels
        // The fraction is cut off before the shift: 100.7 becomes 100 and -100.7 becomes -100.
        float y;                    // the object's y on the reference
        // A 1080 x 1920 display renders 1137 units high, (1137 - 960) / 2 gives 88, so 100 goes to
        // 12 or 188 and the status line from 454 to 542. With insets the 75-unit band comes off
        // both ends: 1385 - 150 = 1235, and half the excess over 960 is 137. On the wider display
        // the height is 960 and nothing shifts.
        int down, up, status;
    } cases[] = {
        {"the reference itself", 640, 960, 0, 0, 100.7f, 100, 100, 454},
        {"1080 x 1920", 1080, 1920, 0, 0, 100.7f, 12, 188, 542},
        {"1080 x 1920, negative y truncates toward zero", 1080, 1920, 0, 0, -100.7f, -188, -12,
         542},
        {"1125 x 2436 with insets", 1125, 2436, 132, 102, -400, -537, -263, 591},
        {"1536 x 2048, wider than the reference", 1536, 2048, 0, 0, 300, 300, 300, 454},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The display metrics are shared by the whole process, so each row begins from a reset and
        // doesn't inherit the insets of the row before.
        libGame::resetGmdisp();
        // The rectangle is given as x, y, width and height with y counted from the bottom, hence
        // the bottom inset as its origin and both insets taken off the height.
        libGame::setSafeArea(0, float(c.insetBottom), float(c.scw),
                             float(c.sch - c.insetTop - c.insetBottom));
        const libGame::DispFit fit = libGame::dispFit(float(c.scw), float(c.sch));
        libGame::setGmdisp(c.scw, c.sch, fit.w, fit.h, fit.asp);
        World world;
        Object* o = world.create("btn_back");
        // Each anchoring call changes y relative to where the object stands, so it is put back
        // before the next one. Without this the shifts would add up.
        auto place = [&] { o->setLocalPosition({12, c.y, 3}); };
        place();
        picData::setObjPos_down(o);
        EXPECT_EQ(o->localPosition(), Vec3(12, float(c.down), 3));
        place();
        picData::setObjPos_up(o);
        EXPECT_EQ(o->localPosition(), Vec3(12, float(c.up), 3));
        place();
        // The status position ignores the object's own y: rows starting at 100.7 and at 300 both
        // end at 454 when there is no extra height.
        picData::setObjPos_StatusU(o);
        EXPECT_EQ(o->localPosition(), Vec3(12, float(c.status), 3));
    }
    // Tests that run later in the same process must not see the last row's display.
    libGame::resetGmdisp();
    // A null object is ignored.
    picData::setObjPos_down(nullptr);
}

}  // namespace
}  // namespace velandra
