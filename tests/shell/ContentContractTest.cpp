// The contract between the shell's code and the content: every scene and template loads, and
// every object, sprite, clip, animator tag and parameter that the code names is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <span>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Visuals.h"
#include "platform/physics/PhysicsSystem.h"
#include "screens/get/ccGet1BuySele.h"
#include "screens/get/ccGet2CardGet.h"
#include "screens/get/ccGet3BuyResult.h"
#include "screens/list/ccList1PackSele.h"
#include "screens/list/ccList2PackCard.h"
#include "screens/list/ccList3CardOnly.h"
#include "screens/main/ccManagerMain.h"
#include "screens/minigame/ccMinigHighlow.h"
#include "screens/minigame/ccMinigMenu.h"
#include "screens/list/ccManagerAchieve.h"
#include "screens/registerScreens.h"
#include "screens/stone/ccManagerStone.h"
#include "shell/AdVideos.h"
#include "shell/GameContent.h"
#include "shell/ccAllManager.h"
#include "state/gmDat.h"
#include "toolkit/Data_card_material.h"
#include "toolkit/ListAnimParam.h"
#include "toolkit/ListAnimTag.h"
#include "toolkit/ListAudio.h"
#include "toolkit/ListObjccGet1_BuySele.h"
#include "toolkit/ListObjccGet2_CardGet.h"
#include "toolkit/ListObjccGet3_BuyResult.h"
#include "toolkit/ListObjccGet4_Exchange.h"
#include "toolkit/ListObjccGet5_Newpack.h"
#include "toolkit/ListObjccGet6_Reward.h"
#include "toolkit/ListObjccList1_PackSele.h"
#include "toolkit/ListObjccList2_PackCard.h"
#include "toolkit/ListObjccList3_CardOnly.h"
#include "toolkit/ListObjccMainMenu.h"
#include "toolkit/ListObjccMinigHighlow.h"
#include "toolkit/ListObjccMinigMenu.h"
#include "toolkit/ListObjccAchieve.h"
#include "toolkit/ListObjccOption.h"
#include "toolkit/ListObjccSplash.h"
#include "toolkit/ListObjccStone.h"
#include "toolkit/ListResFile.h"
#include "toolkit/ListSA.h"
#include "toolkit/ListSceneName.h"

namespace velandra::shelltest {
namespace {

namespace fs = std::filesystem;

// Gives each test its own engine with the game's content and screens registered, so scenes and
// templates can be loaded without starting the whole game. Nothing carries over from one test to
// the next, as the test framework builds a new fixture for each.
class ContentContract : public ::testing::Test {
protected:
    // The registrations run after all members exist, so the engine already has its animator and
    // physics systems when a test loads its first scene.
    ContentContract() : animators_(engine_) {
        registerGameContent(engine_.content());
        registerScreens(engine_.content().registry());
    }

    // Lists the .json files directly in the folder by name without extension, which is the name
    // that loading expects. A directory is read in no fixed order, so the names are sorted to make
    // every run load and report in the same sequence.
    static std::vector<std::string> filesIn(const char* folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(fs::path(VELANDRA_CONTENT_DIR) / folder))
            if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Records a failure with the reason but does not stop the test, so a caller gets null for a
    // template that did not load and must check before using it.
    const Object* prefab(const std::string& name) {
        ContentError err;
        const Object* p = engine_.content().prefab(name, err);
        EXPECT_TRUE(p) << err.describe();
        return p;
    }

    // Must be declared before the two systems: members are built in this order and destroyed in
    // reverse, and both systems are constructed from the engine.
    Engine engine_;
    AnimatorSystem animators_;
    PhysicsSystem physics_{engine_};  // colliders and bodies (the stone screen's cup)
};

TEST_F(ContentContract, EverySceneAndTemplateLoadsWithKnownSprites) {
    std::set<std::string> sprites;
    for (const char* name : ListSA::names())
        sprites.insert(name);
    // Checks a whole tree of objects. A picture without a sprite name is allowed, but a name that
    // is set must be in the list, and an animator must have found its controller. The place is
    // passed in because an object's name alone would not tell which scene or template it belongs
    // to.
    auto checkSprites = [&](Object& root, const std::string& where) {
        root.walk([&](Object& o) {
            if (const auto* pic = o.get<Picture>(); pic && !pic->sprite.empty()) {
                EXPECT_TRUE(sprites.count(pic->sprite))
                    << where << ": " << o.name() << " shows \"" << pic->sprite << "\"";
            }
            if (const auto* a = o.get<Animator>()) {
                EXPECT_TRUE(a->controller()) << where << ": " << o.name() << " has no controller";
            }
        });
    };
    const std::vector<std::string> scenes = filesIn("scenes");
    // If the folder gave no files, the loops below would pass without checking anything. Finding
    // one scene that must be there rules that out.
    EXPECT_TRUE(std::find(scenes.begin(), scenes.end(), "ccSplash") != scenes.end());
    for (const std::string& name : scenes) {
        SCOPED_TRACE(name);
        ContentError err;
        // Stops at the first scene that does not load, since the following checks would otherwise
        // look at a world that is not the named scene.
        ASSERT_TRUE(engine_.loadScene(name, &err)) << err.describe();
        for (const auto& r : engine_.world().roots())
            checkSprites(*r, name);
        // Comes after the sprite check, so what is checked has not yet been changed by this frame.
        // Running it also takes each scene through one update before the next is loaded.
        engine_.runFrame();
    }
    for (const std::string& name : filesIn("prefabs")) {
        SCOPED_TRACE(name);
        // The check needs an object it may walk as non-const, while prefab() gives out a const
        // one, so it works on a copy and leaves the template alone.
        if (const Object* p = prefab(name)) checkSprites(*p->clone(), name);
    }
}

TEST_F(ContentContract, TheObjectsTheShellLooksUpExist) {
    using Obj = ListObjCommon;
    // The header every screen carries, with each title the state machine may show.
    const Object* header = prefab("scene_common_chapter_money");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->name(), Obj::OBJ_SCENE_COMMON_CHAPTER_MONEY);
    // The titles are searched below this group and not in the whole header, so an object of the
    // same name elsewhere in the header does not count.
    const Object* names = header->findChild(Obj::OBJ_CHAPTER_NAMES);
    ASSERT_TRUE(names);
    for (const char* title : ccAllManager::titleObjects()) {
        const Object* t = names->findChild(title);
        ASSERT_TRUE(t) << title;
        // In the template the main title is switched on and the other listed titles are off. The
        // comparison goes through std::string because comparing two char pointers would compare
        // addresses and not the text.
        EXPECT_EQ(t->activeSelf(), std::string(title) == Obj::OBJ_CHAPTER_MAIN) << title;
    }
    const Object* money = header->findChild(Obj::OBJ_MONEY);
    ASSERT_TRUE(money);
    // Each of the eight digit places needs a picture of its own as well as the right name, since
    // the object alone could not show a digit.
    for (const char* digit : {Obj::OBJ_FONT_1, Obj::OBJ_FONT_2, Obj::OBJ_FONT_3, Obj::OBJ_FONT_4,
                              Obj::OBJ_FONT_5, Obj::OBJ_FONT_6, Obj::OBJ_FONT_7, Obj::OBJ_FONT_8}) {
        const Object* d = money->findChild(digit);
        ASSERT_TRUE(d && d->get<Picture>()) << digit;
    }

    // The state machine's cover and shared content.
    const Object* cover = prefab(ListResFile::TEMPLATE_DISPLAYFADE_SIMPLE);
    ASSERT_TRUE(cover);
    EXPECT_TRUE(cover->get<OpacityGroup>());
    const Object* set = prefab(ListResFile::TEMPLATE_APP_SCRIPT_SET);
    ASSERT_TRUE(set);
    // From here on the name is not enough: each object must also carry the component of the
    // expected type, so renaming an object or leaving out its component both fail.
    const Object* material = set->findChild(canvasField::OBJ_CARD_MATERIAL);
    ASSERT_TRUE(material);
    EXPECT_TRUE(material->get<Data_card_material>());
    const Object* reward = set->findChild(canvasField::OBJ_MOVIE_REWARD);
    const Object* native = set->findChild(canvasField::OBJ_MOVIE_NATIVE);
    ASSERT_TRUE(reward && native);
    EXPECT_TRUE(reward->get<RewardVideoB>());
    EXPECT_TRUE(native->get<NativeVideoB>());

    // Every scene is a known screen scene with its layout root and a screen controller.
    std::set<std::string> known;
    // The scene files are checked against this set, but not the other way round: a name in the
    // table without a scene file is not noticed by this loop.
    for (const NamedText& n : ListSceneName::screens())
        known.insert(n.value);
    for (const std::string& scene : filesIn("scenes")) {
        SCOPED_TRACE(scene);
        EXPECT_TRUE(known.count(scene)) << "a scene the name table lacks";
        ASSERT_TRUE(engine_.loadScene(scene));
        EXPECT_TRUE(engine_.world().find(Obj::OBJ_CANVAS));
        // The cast gives null both when the scene has no controller and when the controller is not
        // derived from ccAllManager, so either one fails here.
        EXPECT_TRUE(dynamic_cast<ccAllManager*>(engine_.sceneController()));
    }
    // And every state's scene is one the name table knows.
    for (int st = 0; st <= int(canvasField::GSTATE::MNG_HIGHLOW); ++st)
        EXPECT_TRUE(known.count(canvasField::sceneOf(canvasField::GSTATE(st)))) << st;
}

// Each scene's object table lists exactly the objects the loaded scene has, so a name the code
// or a script uses cannot drift from the content unnoticed.
TEST_F(ContentContract, EverySceneMirrorsItsObjectTable) {
    // Keyed by std::string, so the lookup by file name compares text. The spans only refer to the
    // entries and do not copy them, so the object tables must outlive this map.
    const std::map<std::string, std::span<const NamedText>> tables = {
        {ListSceneName::ccGet2_CardGet, ListObjccGet2_CardGet::entries()},
        {ListSceneName::ccGet3_BuyResult, ListObjccGet3_BuyResult::entries()},
        {ListSceneName::ccGet1_BuySele, ListObjccGet1_BuySele::entries()},
        {ListSceneName::ccGet4_Exchange, ListObjccGet4_Exchange::entries()},
        {ListSceneName::ccGet5_Newpack, ListObjccGet5_Newpack::entries()},
        {ListSceneName::ccGet6_Reward, ListObjccGet6_Reward::entries()},
        {ListSceneName::ccMainMenu, ListObjccMainMenu::entries()},
        {ListSceneName::ccMinigMenu, ListObjccMinigMenu::entries()},
        {ListSceneName::ccMinigHighlow, ListObjccMinigHighlow::entries()},
        {ListSceneName::ccOption, ListObjccOption::entries()},
        {ListSceneName::ccSplash, ListObjccSplash::entries()},
        {ListSceneName::ccAchieve, ListObjccAchieve::entries()},
        {ListSceneName::ccList1_PackSele, ListObjccList1_PackSele::entries()},
        {ListSceneName::ccList2_PackCard, ListObjccList2_PackCard::entries()},
        {ListSceneName::ccList3_CardOnly, ListObjccList3_CardOnly::entries()},
        {ListSceneName::ccStone, ListObjccStone::entries()},
    };
    for (const std::string& scene : filesIn("scenes")) {
        SCOPED_TRACE(scene);
        // The loop follows the files and not the map, so a new scene fails until its table is
        // added here. A row whose scene file is gone goes unnoticed.
        const auto table = tables.find(scene);
        ASSERT_NE(table, tables.end()) << "a scene without its object table";
        // insert() reports false in second when the name was already there. That is checked on its
        // own, because a set would otherwise swallow the duplicate and the comparison below could
        // still pass.
        std::set<std::string> listed;
        for (const NamedText& n : table->second)
            EXPECT_TRUE(listed.insert(n.value).second) << n.value << " listed twice";
        ASSERT_TRUE(engine_.loadScene(scene));
        // A set again, so a name that several objects in the scene share counts once and needs a
        // single entry in the table.
        std::set<std::string> present;
        for (const auto& r : engine_.world().roots())
            r->walk([&](Object& o) { present.insert(o.name()); }, true);
        // Equal sets mean that both directions are checked: an object missing from the scene
        // fails, and so does one added to the scene without an entry in its table.
        EXPECT_EQ(listed, present);
    }
}

TEST_F(ContentContract, ButtonsCarryTheButtonProtocol) {
    // One row for a screen: the scene to load, how to get at the buttons of its controller, and
    // how many there must be.
    struct Screen {
        const char* scene;
        // Gives a pointer to the controller's own list, or null if the controller is of another
        // class. The list belongs to the loaded scene, so it must not be used after the next one
        // is loaded.
        std::function<const std::vector<Object*>*(Behaviour*)> buttons;
        size_t count;
    };
    // This list is kept by hand, unlike the tests that go through the scene files: a screen's
    // buttons are not checked here until it gets a row. Each row needs its own function because
    // btn_obj_set is reached through the concrete class of the screen.
    const Screen screens[] = {
        {ListSceneName::ccGet2_CardGet,
         [](Behaviour* b) {
             // A controller of the wrong class becomes null here and not a bad pointer, and the
             // assertion in the loop below reports it under the scene's name. The other rows work
             // the same way.
             auto* m = dynamic_cast<ccGet2CardGet*>(b);
             return m ? &m->btn_obj_set : nullptr;
         },
         size_t(ccGet2CardGet::BTN_NUM)},
        {ListSceneName::ccGet3_BuyResult,
         [](Behaviour* b) {
             auto* m = dynamic_cast<ccGet3BuyResult*>(b);
             return m ? &m->btn_obj_set : nullptr;
         },
         size_t(ccGet3BuyResult::BTN_NUM)},
        {ListSceneName::ccGet1_BuySele,
         [](Behaviour* b) {
             auto* m = dynamic_cast<ccGet1BuySele*>(b);
             return m ? &m->btn_obj_set : nullptr;
         },
         size_t(ccGet1BuySele::BTN_NUM)},
        {ListSceneName::ccMainMenu,
         [](Behaviour* b) {
             auto* m = dynamic_cast<ccManagerMain*>(b);
             return m ? &m->btn_obj_set : nullptr;
         },
         size_t(ccManagerMain::BTN_NUM)},
        {ListSceneName::ccMinigMenu,
         [](Behaviour* b) {
             auto* m = dynamic_cast<ccMinigMenu*>(b);
             return m ? &m->btn_obj_set : nullptr;
         },
         size_t(ccMinigMenu::BTN_NUM)},
        {ListSceneName::ccAchieve,
         [](Behaviour* b) {
             auto* m = dynamic_cast<ccManagerAchieve*>(b);
             return m ? &m->btn_obj_set : nullptr;
         },
         size_t(ccManagerAchieve::BTN_NUM)},
        {ListSceneName::ccList1_PackSele,
         [](Behaviour* b) {
             auto* m = dynamic_cast<ccList1PackSele*>(b);
             return m ? &m->btn_obj_set : nullptr;
         },
         size_t(ccList1PackSele::BTN_NUM)},
        {ListSceneName::ccList2_PackCard,
         [](Behaviour* b) {
             auto* m = dynamic_cast<ccList2PackCard*>(b);
             return m ? &m->btn_obj_set : nullptr;
         },
         size_t(ccList2PackCard::BTN_NUM)},
        {ListSceneName::ccList3_CardOnly,
         [](Behaviour* b) {
             auto* m = dynamic_cast<ccList3CardOnly*>(b);
             return m ? &m->btn_obj_set : nullptr;
         },
         size_t(ccList3CardOnly::BTN_NUM)},
        {ListSceneName::ccMinigHighlow,
         [](Behaviour* b) {
             auto* m = dynamic_cast<ccMinigHighlow*>(b);
             return m ? &m->btn_obj_set : nullptr;
         },
         size_t(ccMinigHighlow::BTN_NUM)},
        {ListSceneName::ccStone,
         [](Behaviour* b) {
             auto* m = dynamic_cast<ccManagerStone*>(b);
             return m ? &m->btn_obj_set : nullptr;
         },
         size_t(ccManagerStone::BTN_NUM)},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.scene);
        ASSERT_TRUE(engine_.loadScene(screen.scene));
        // No frame has run since the scene was loaded, so the screen must have its buttons in
        // place by the time loadScene returns.
        const std::vector<Object*>* set = screen.buttons(engine_.sceneController());
        ASSERT_TRUE(set);
        // Checked before the loop, because a list that is too short, or empty, would otherwise
        // just mean fewer buttons looked at and no failure.
        ASSERT_EQ(set->size(), screen.count);
        for (Object* btn : *set) {
            // The right count does not prove that each button was found, as a place in the list
            // can still hold null.
            ASSERT_TRUE(btn);
            SCOPED_TRACE(btn->name());
            const Animator* a = btn->get<Animator>();
            ASSERT_TRUE(a && a->controller());
            // Name and kind are asked for together: the hit must be a trigger and the off state a
            // bool, so a parameter of the right name but the other kind fails.
            EXPECT_TRUE(a->hasParameter(ListAnimParam::BTN_HIT, AnimParamType::Trigger));
            EXPECT_TRUE(a->hasParameter(ListAnimParam::BTN_OFF, AnimParamType::Bool));
            // Tags sit on the states of the controller, so they are gathered from all of them. It
            // is enough that some state carries each of the two tags; whether a transition leads
            // there is not checked.
            std::set<std::string> tags;
            for (const AnimStateDef& s : a->controller()->states)
                tags.insert(s.tag);
            EXPECT_TRUE(tags.count(ListAnimTag::BTN_WAIT));
            EXPECT_TRUE(tags.count(ListAnimTag::BTN_EXIT));
            EXPECT_TRUE(btn->get<Picture>());
        }
    }
}

// Needs no engine or loaded content, as it only compares the names the code gives with the audio
// tables. It has a suite name of its own because a suite cannot mix plain tests with fixture
// tests.
TEST(ContentClips, TheClipsTheShellPlaysAreInTheAudioTables) {
    std::set<std::string> bgm, se;
    for (const NamedText& c : ListAudio::bgm())
        bgm.insert(c.value);
    for (const NamedText& c : ListAudio::se())
        se.insert(c.value);
    // The limit is a plain number here, whereas the test of the scenes runs up to MNG_HIGHLOW.
    // When a state with a higher number is added, this one has to be raised by hand, or its music
    // is not checked.
    for (int st = 0; st <= 16; ++st)
        EXPECT_TRUE(bgm.count(canvasField::bgmOf(canvasField::GSTATE(st)))) << st;
    // Only the effects named here are checked, so a new one has to be added to the list. On a
    // failure the number printed is the value of the enum entry.
    for (GMSE e : {GMSE::m_oky, GMSE::m_back, GMSE::m_okn, GMSE::m_selectpack, GMSE::pack_open1,
                   GMSE::pack_1normal, GMSE::pack_2rare, GMSE::pack_3sr, GMSE::pack_4ss,
                   GMSE::pack_5sss, GMSE::pack_6secret})
        EXPECT_TRUE(se.count(gmDat::seClip(e))) << int(e);
}

}  // namespace
}  // namespace velandra::shelltest
