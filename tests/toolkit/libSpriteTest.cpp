// The sprite manager: sprites by number and name with native sizes and a cache, the numbered
// sprite table, looks and tweens of any object, touch tests, object search and templates.
#include <gtest/gtest.h>

#include <climits>

#include "SpriteTestKit.h"
#include "TouchTestKit.h"
#include "platform/physics/Collider2D.h"
#include "toolkit/ListSA.h"

namespace velandra {
namespace {

using Sprites = test::SpriteScene;

TEST_F(Sprites, SpritesByNumberAndNameComeFromTheAtlasWithTheirNativeSize) {
    struct Case {
        int no;
        const char* name;  // "" when the number gives no sprite
        Vec2 size;
    } cases[] = {
        {ListSA::GAMEPARTS_LIST_CARD_1NORMAL, "list_card_1normal", {88, 128}},
        {ListSA::GAMEPARTS_LIST_NUMBER_SUB_0 + 7, "list_number_sub_7", {7, 11}},
        {ListSA::GAMEPARTS_PARTICLESTORM_GET_1, "particle storm_get_1", {24, 24}},
        {ListSA::GAMEPARTS_ACH_BG, "", {}},  // in the table, not in this atlas
        {-1, "", {}},
        {ListSA::COUNT, "", {}},
        {INT_MIN, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        const AtlasSprite& byNumber = sprites->Atlas_GetSprite(c.no);
        EXPECT_EQ(byNumber.name, c.name);
        EXPECT_EQ(byNumber.size, c.size);
        EXPECT_EQ(&sprites->Atlas_GetSprite(c.no), &byNumber) << "answered from the cache";
        if (*c.name) {
            EXPECT_EQ(&sprites->Atlas_GetSprite(std::string_view(c.name)), &byNumber);
        }
    }
    // An empty answer is cached too: the name the atlas lacks is asked for once.
    const AtlasSprite& missing = sprites->Atlas_GetSprite("ach_bg");
    EXPECT_EQ(&sprites->Atlas_GetSprite(ListSA::GAMEPARTS_ACH_BG), &missing);
}

TEST_F(Sprites, ChgImgShowsTheSpriteAtItsNativeSize) {
    Object* o = world().create("o", canvas);
    o->add<Picture>()->sprite = "before";
    o->setSize({5, 5});
    sprites->chgImg(o, ListSA::GAMEPARTS_LIST_NUMBER_MAIN_0 + 3);
    EXPECT_EQ(pic(o)->sprite, "list_number_main_3");
    EXPECT_EQ(o->size(), Vec2(20, 30));
    // A name the atlas lacks is still named (so nothing is drawn) and keeps the size.
    sprites->chgImg(o, ListSA::GAMEPARTS_BTN_OK);
    EXPECT_EQ(pic(o)->sprite, "btn_ok");
    EXPECT_EQ(o->size(), Vec2(20, 30));
    // A number outside the table changes nothing.
    sprites->chgImg(o, 404);
    sprites->chgImg(o, -3);
    EXPECT_EQ(pic(o)->sprite, "btn_ok");
    // No picture, no object: nothing to do.
    Object* bare = world().create("bare", canvas);
    sprites->chgImg(bare, ListSA::GAMEPARTS_LIST_CARD_1NORMAL);
    EXPECT_EQ(bare->get<Picture>(), nullptr);
    sprites->chgImg(nullptr, ListSA::GAMEPARTS_LIST_CARD_1NORMAL);
}

TEST_F(Sprites, AnAtlasNotBakedYetStillSizesEverySprite) {
    test::LogCatcher log;
    libSprite unbaked("img/not_baked_here", 2, canvas, true);
    EXPECT_FALSE(unbaked.mst_atlas()->loaded());
    const int id = unbaked.pushSprite(ListSA::GAMEPARTS_BTN_OK, {}, 1);
    Object* o = unbaked.getSpriteObj(id);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(pic(o)->sprite, "btn_ok");
    EXPECT_EQ(o->size(), SpriteAtlas::kStandInSize);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(Sprites, NumberedSpritesTakeTheLowestFreeSlot) {
    const int a = sprites->pushSprite(ListSA::GAMEPARTS_LIST_CARD_1NORMAL, {10, 20, 3}, 0.5f);
    const int b = sprites->pushSprite(ListSA::GAMEPARTS_LIST_CARD_0EMPTY, {}, 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    Object* o = sprites->getSpriteObj(0);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), "img/gameparts_sprite0");
    EXPECT_EQ(sprites->getSpriteName(3, "_waku"), "img/gameparts_waku3");
    EXPECT_EQ(o->parent(), canvas) << "the default parent";
    EXPECT_EQ(o->localPosition(), Vec3(10, 20, 3));
    EXPECT_EQ(o->localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(pic(o)->sprite, "list_card_1normal");
    EXPECT_EQ(pic(o)->color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(o->size(), Vec2(88, 128));

    sprites->delSpOne(0);
    EXPECT_TRUE(o->destroying());
    EXPECT_EQ(sprites->getSpriteObj(0), nullptr);
    EXPECT_EQ(sprites->pushSprite(ListSA::GAMEPARTS_LIST_CARD_0EMPTY, {}, 1), 0);
    sprites->delSpOne(5);  // never made: nothing happens

    Object* other = world().create("other");
    const int c = sprites->pushSprite(ListSA::GAMEPARTS_LIST_CARD_0EMPTY, {}, 1, other);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(sprites->getSpriteObj(c)->parent(), other);

    // A full table hands out its last slot again.
    for (int i = 3; i < 8; ++i)
        EXPECT_EQ(sprites->pushSprite(ListSA::GAMEPARTS_LIST_CARD_0EMPTY, {}, 1), i);
    EXPECT_EQ(sprites->getFreeNo(), 7);
    // A slot whose object the scene destroyed counts as free.
    sprites->getSpriteObj(4)->destroy();
    world().endFrame();
    EXPECT_EQ(sprites->getFreeNo(), 4);
}

TEST_F(Sprites, ATableWithoutSlotsMakesNothing) {
    libSprite none("img/gameparts", 0, canvas, true);
    EXPECT_EQ(none.getFreeNo(), -1);
    EXPECT_EQ(none.pushSprite(ListSA::GAMEPARTS_LIST_CARD_0EMPTY, {}, 1), -1);
    none.pushSpriteEx(3, ListSA::GAMEPARTS_LIST_CARD_0EMPTY, {}, 1, nullptr, "_x");
    EXPECT_EQ(canvas->childCount(), 0);
    libSprite negative("img/gameparts", -4, canvas, true);
    EXPECT_EQ(negative.mst_max(), 0);
}

TEST_F(Sprites, SetsOfSpritesAreMadeInvisibleAndDeletedTogether) {
    Object* group = world().create("group", canvas);
    sprites->pushSpWakuInit("_waku", ListSA::GAMEPARTS_LIST_NUMBER_MAIN_0, 3, group);
    for (int i = 0; i < 3; ++i) {
        Object* o = sprites->getSpriteObj(i, "_waku");
        ASSERT_NE(o, nullptr) << i;
        EXPECT_EQ(o->parent(), group);
        EXPECT_EQ(pic(o)->color.a, 0.0f);
        EXPECT_EQ(o->localPosition(), Vec3());
    }
    sprites->setIPA(1, ListSA::GAMEPARTS_LIST_NUMBER_MAIN_0 + 9, {5, 6}, 0.25f, "_waku");
    EXPECT_EQ(pic(sprites->getSpriteObj(1, "_waku"))->sprite, "list_number_main_9");
    EXPECT_EQ(pic(sprites->getSpriteObj(1, "_waku"))->color.a, 0.25f);
    sprites->delSpSet("_waku", 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sprites->getSpriteObj(i, "_waku"), nullptr);
    EXPECT_EQ(sprites->getFreeNo(), 0);
}

TEST_F(Sprites, SettersOfNumberedSpritesChangeTheirSprite) {
    const int id = sprites->pushSprite(ListSA::GAMEPARTS_LIST_CARD_0EMPTY, {0, 0, 7}, 1);
    Object* o = sprites->getSpriteObj(id);
    sprites->setPos(id, {3, 4});
    EXPECT_EQ(o->localPosition(), Vec3(3, 4, 7));
    sprites->setScale(id, {2, 3});
    EXPECT_EQ(o->localScale(), Vec3(2, 3, 1));
    sprites->setRotate(id, 30);
    EXPECT_EQ(o->localRotation().z, 30);
    sprites->setColorI(id, 255, 0, 51, 0.5f);
    EXPECT_EQ(pic(o)->color, (Color{1, 0, 0.2f, 0.5f}));
    sprites->setColor(id, Color::black());
    sprites->setAlpha(id, 0.75f);
    EXPECT_EQ(pic(o)->color, (Color{0, 0, 0, 0.75f}));
    sprites->setPA(id, {8, 9}, 0.1f);
    EXPECT_EQ(o->localPosition(), Vec3(8, 9, 7));
    sprites->setIA(id, ListSA::GAMEPARTS_LIST_CARD_1NORMAL, 0.6f);
    EXPECT_EQ(pic(o)->sprite, "list_card_1normal");
    EXPECT_EQ(pic(o)->color.a, 0.6f);
    sprites->setImg(id, ListSA::GAMEPARTS_LIST_NUMBER_MAIN_0);
    EXPECT_EQ(o->size(), Vec2(20, 30));
    // Setters of a sprite that is not there do nothing.
    sprites->setPos(6, {1, 1});
    sprites->setAlpha(id, 1, "_other");
    EXPECT_EQ(pic(o)->color.a, 0.6f);
}

TEST_F(Sprites, LooksOfAnyObjectKeepWhatTheyDoNotSet) {
    Object* o = world().create("o", canvas);
    o->add<Picture>()->color = {0.2f, 0.4f, 0.6f, 1};
    o->add<Text>()->color = {0.1f, 0.1f, 0.1f, 1};
    o->setLocalPosition({1, 2, 9});
    o->setLocalScale({1, 1, 4});
    o->setLocalRotation({10, 20, 0});
    libSprite::chgPos(o, {30, 40});
    libSprite::chgScale(o, {2, 0.5f});
    libSprite::chgRotate(o, 45);
    libSprite::chgAlpha(o, 0.5f);
    EXPECT_EQ(o->localPosition(), Vec3(30, 40, 9));
    EXPECT_EQ(o->localScale(), Vec3(2, 0.5f, 4));
    EXPECT_EQ(o->localRotation(), Vec3(10, 20, 45));
    EXPECT_EQ(pic(o)->color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    libSprite::chgPSA(o, {1, 1}, {3, 3}, 0.9f);
    EXPECT_EQ(o->localPosition(), Vec3(1, 1, 9));
    EXPECT_EQ(o->localScale(), Vec3(3, 3, 4));
    EXPECT_EQ(pic(o)->color.a, 0.9f);
    libSprite::chgTColorI(o, 0, 46, 115, 1);
    EXPECT_EQ(o->get<Text>()->color, (Color{0, 46 / 255.0f, 115 / 255.0f, 1}));
    libSprite::chgTAlpha(o, 0.3f);
    EXPECT_EQ(o->get<Text>()->color.a, 0.3f);
    EXPECT_EQ(pic(o)->color.a, 0.9f) << "text changes leave the picture alone";
    libSprite::chgTColor(o, Color::white());
    EXPECT_EQ(o->get<Text>()->color, Color::white());
    // Nothing to change: no crash, no effect.
    for (Object* none : {static_cast<Object*>(nullptr), world().create("bare")}) {
        libSprite::chgPos(none, {1, 1});
        libSprite::chgColor(none, Color::black());
        libSprite::chgTAlpha(none, 0);
    }
}

TEST_F(Sprites, TweensStartWhereAskedAndEndAtTheirTargets) {
    Object* o = world().create("o", canvas);
    o->add<Picture>()->color = {1, 1, 1, 0.8f};
    o->setLocalPosition({0, 0, 5});
    o->setLocalScale({1, 1, 2});

    // The library's default ease applies (out-quad: three quarters of the way at half time).
    // Alpha: -1 starts from the current value, 0 first makes the object transparent.
    libSprite::chgTwAlpha(o, -1, 0.0f, 1);
    play(0.5f);
    EXPECT_NEAR(pic(o)->color.a, 0.2f, 1e-3);
    play(0.5f);
    libSprite::chgTwAlpha(o, 0, 1, 1);
    EXPECT_EQ(pic(o)->color.a, 0.0f);
    play(1);
    EXPECT_EQ(pic(o)->color.a, 1.0f);

    // Rotation: -0.05 is above -0.1, so it is set first; the end is (0, 0, r).
    o->setLocalRotation({30, 0, 90});
    libSprite::chgTwRotate(o, -0.05f, 20, 1);
    EXPECT_EQ(o->localRotation().z, -0.05f);
    play(1);
    EXPECT_NEAR(o->localRotation().z, 20, 1e-3);
    EXPECT_NEAR(o->localRotation().x, 0, 1e-3);
    libSprite::chgTwRotate(o, -1, 350, 1);  // the shorter way: down through 0, to -10
    play(0.5f);
    EXPECT_NEAR(o->localRotation().z, -2.5f, 1e-3);

    // Move: from bef when given, to (x, y, 0).
    libSprite::chgTwMove(o, CPoint(100, 0), {200, 50}, 1);
    EXPECT_EQ(o->localPosition(), Vec3(100, 0, 5));
    play(1);
    EXPECT_EQ(o->localPosition(), Vec3(200, 50, 0));
    libSprite::chgTwMove(o, std::nullopt, {0, 0}, 1);
    play(0.5f);
    EXPECT_NEAR(o->localPosition().x, 50, 1e-3);
    EXPECT_NEAR(o->localPosition().y, 12.5f, 1e-3);

    // Scale: the depth scale stays, so the object can still be touched.
    Tween t = libSprite::chgTwScale(o, CPoint(0.5f, 0.5f), {2, 3}, 0.2f);
    EXPECT_EQ(o->localScale(), Vec3(0.5f, 0.5f, 2));
    EXPECT_NEAR(t.duration(), 0.2f, 1e-6);
    play(0.2f);
    EXPECT_EQ(o->localScale(), Vec3(2, 3, 2));

    // Handles are the caller's: a numbered sprite's tween can be killed.
    const int id = sprites->pushSprite(ListSA::GAMEPARTS_LIST_CARD_0EMPTY, {}, 1);
    Tween fade = sprites->setTwAlpha(id, -1, 0, 1);
    EXPECT_TRUE(fade.active());
    fade.kill();
    play(1);
    EXPECT_EQ(pic(sprites->getSpriteObj(id))->color.a, 1.0f);
    EXPECT_TRUE(libSprite::chgTwMove(nullptr, std::nullopt, {1, 1}, 1).isNull());
    EXPECT_TRUE(sprites->setTwScale(7, std::nullopt, {1, 1}, 1).isNull());
}

TEST_F(Sprites, TouchTestsUseTheObjectsOwnCollider) {
    test::ScriptedTouch touch(true);
    Object* button = world().create("button", canvas);
    button->setLocalPosition({100, 50, 0});
    button->setSize({80, 40});
    libSprite::setCollider(button);
    ASSERT_NE(button->get<BoxCollider2D>(), nullptr);
    EXPECT_EQ(button->get<BoxCollider2D>()->size(), Vec2(80, 40));
    libSprite::setCollider(button);
    EXPECT_EQ(button->components().size(), 1u) << "one collider is enough";
    libSprite::setCollider(nullptr);

    Object* icon = world().create("icon", button);
    icon->setLocalPosition({30, 0, 0});
    icon->setSize({20, 20});
    libSprite::setCollider(icon);

    // This manager takes touch positions as canvas positions.
    EXPECT_TRUE(sprites->chkTouchObject(button, Vec3(100, 50, 0)));
    EXPECT_TRUE(sprites->chkTouchObject(icon, Vec3(130, 50, 0)));
    EXPECT_TRUE(sprites->chkTouchObject(button, Vec3(130, 50, 0)));
    EXPECT_FALSE(sprites->chkTouchObject(button, Vec3(150, 50, 0))) << "only the child is there";
    EXPECT_FALSE(sprites->chkTouchObject(icon, Vec3(150, 50, 0)));
    EXPECT_FALSE(sprites->chkTouchObject(nullptr, Vec3(100, 50, 0)));
    // Without the overlay flag the position goes through a camera, and there is none.
    libSprite screen("img/gameparts", 1, canvas, false);
    EXPECT_FALSE(screen.chkTouchObject(button, Vec3(100, 50, 0)));

    const int id = sprites->pushSprite(ListSA::GAMEPARTS_LIST_CARD_1NORMAL, {200, 300, 0}, 1);
    libSprite::setCollider(sprites->getSpriteObj(id));
    touch.in.down({200, 300});  // pixels, taken as they are by this manager
    touch.frame();
    EXPECT_TRUE(sprites->chkTouchSpno(id));
    EXPECT_TRUE(sprites->chkTouchObject(sprites->getSpriteObj(id), 0));
    EXPECT_FALSE(sprites->chkTouchObject(button, 0));
    EXPECT_FALSE(sprites->chkTouchSpno(id + 1));
}

// pr
//   a
//     x
//       dup          (depth 3, first branch)
//     deep (inactive)
//       leaf
//   hidden (inactive)
//   b
//     dup            (depth 2, second branch)
//     sub.part
class SearchObj : public Sprites {
protected:
    void SetUp() override {
        pr = world().create("pr", canvas);
        Object* a = world().create("a", pr);
        dupDeep = world().create("dup", world().create("x", a));
        deep = world().create("deep", a);
        leaf = world().create("leaf", deep);
        deep->setActive(false);
        hidden = world().create("hidden", pr);
        hidden->setActive(false);
        Object* b = world().create("b", pr);
        dupShallow = world().create("dup", b);
        dotted = world().create("sub.part", b);
    }

public:
    Object *pr = nullptr, *deep = nullptr, *leaf = nullptr, *hidden = nullptr;
    Object *dupDeep = nullptr, *dupShallow = nullptr, *dotted = nullptr;
};

TEST_F(SearchObj, ChildOrPathFirstThenAnExactDepthFirstWalk) {
    struct Case {
        const char* name;
        bool nactive;
        Object* SearchObj::*want;  // nullptr member: nothing found
    } cases[] = {
        // The direct lookup finds inactive children and paths through inactive objects.
        {"hidden", false, &SearchObj::hidden},
        {"a/deep", false, &SearchObj::deep},
        {"a/deep/leaf", false, &SearchObj::leaf},
        {"b/dup", false, &SearchObj::dupShallow},
        // The walk skips inactive subtrees unless asked to include them.
        {"leaf", false, nullptr},
        {"leaf", true, &SearchObj::leaf},
        {"deep", false, nullptr},
        {"deep", true, &SearchObj::deep},
        // Depth-first: the first branch's deep "dup" comes before the second branch's.
        {"dup", false, &SearchObj::dupDeep},
        {"sub.part", false, &SearchObj::dotted},
        // The walk includes the parent itself.
        {"pr", false, &SearchObj::pr},
        // Names match exactly.
        {"Leaf", true, nullptr},
        {"lea", true, nullptr},
        {"", true, nullptr},
        {"a/missing", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.nactive ? " (inactive too)" : ""));
        Object* want = c.want ? this->*c.want : nullptr;
        EXPECT_EQ(libSprite::searchObj(c.name, pr, c.nactive), want);
    }
}

TEST_F(SearchObj, WithoutAParentTheWholeSceneIsSearchedForActiveObjects) {
    EXPECT_EQ(libSprite::searchObj("dup", nullptr, true), dupDeep);
    EXPECT_EQ(libSprite::searchObj("leaf", nullptr, true), nullptr) << "inactive";
    EXPECT_EQ(libSprite::searchObj("canvas/pr/b", nullptr, false), dupShallow->parent());
    // An inactive parent hides its whole tree from the walk.
    pr->setActive(false);
    EXPECT_EQ(libSprite::searchObj("dup", pr, false), nullptr);
    EXPECT_EQ(libSprite::searchObj("dup", pr, true), dupDeep);
}

TEST_F(Sprites, TemplatesAreCopiedNamedAndScaledAtTheirOwnPosition) {
    Object* tile = libSprite::loadTemplate("Prefabs/numcard", canvas, "tile7");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->name(), "tile7");
    EXPECT_EQ(tile->parent(), canvas);
    EXPECT_EQ(tile->localScale(), Vec3(1, 1, 1));
    ContentError err;
    const Object* proto = engine.content().prefab("numcard", err);
    ASSERT_NE(proto, nullptr) << err.describe();
    EXPECT_EQ(tile->localPosition(), proto->localPosition());
    EXPECT_NE(libSprite::searchObj("number_4", tile, true), nullptr);
    test::LogCatcher log;
    EXPECT_EQ(libSprite::loadTemplate("Prefabs/no_such_template", canvas, "x"), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace velandra
