// Scenes and templates from content files: what loads, what binds, and the one clear message
// every kind of bad file gives.
#include <gtest/gtest.h>

#include <string>

#include "TestBehaviours.h"
#include "platform/core/Camera.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Visuals.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"

namespace velandra {
namespace {

using test::Spinner;
using test::TestController;

// Collects log lines instead of printing them.
struct CaptureLog final : LogSink {
    std::vector<std::string> lines;
    // The capture is the sink for as long as it lives. The destructor sets the sink to null and
    // does not put an earlier one back, so keep only one capture alive at a time.
    CaptureLog() { setLogSink(this); }
    ~CaptureLog() override { setLogSink(nullptr); }
    // The level is ignored, so tests that count lines count messages of every level.
    void write(LogLevel, const std::string& m) override { lines.push_back(m); }
};

// Must run before a scene or template that names these types is loaded; an unregistered name is
// reported as unknown.
void registerTestTypes(Engine& e) {
    e.content().registry().registerBehaviour<TestController>("TestController");
    e.content().registry().registerBehaviour<Spinner>("Spinner");
}

// The log is declared first, so it captures from before the engine is built until after it is
// gone. Physics comes last because it needs the engine and must go before it.
struct ContentFixture : testing::Test {
    CaptureLog log;
    Engine engine{VELANDRA_TEST_DATA "/engine/content"};
    PhysicsSystem physics{engine};
    void SetUp() override { registerTestTypes(engine); }
};

TEST_F(ContentFixture, SceneBuildsItsTreeWithComponents) {
    ASSERT_TRUE(engine.loadScene("menu"));
    EXPECT_EQ(engine.sceneName(), "menu");
    World& w = engine.world();
    Object* needle = w.find("canvas/needle");
    ASSERT_NE(needle, nullptr);
    EXPECT_EQ(needle->localPosition(), (Vec3{0, 100, 0}));
    EXPECT_EQ(needle->localRotation(), (Vec3{0, 0, 45}));
    const Picture* pic = needle->get<Picture>();
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->sprite, "needle");
    EXPECT_EQ(pic->fillMethod, FillMethod::Radial360);
    EXPECT_EQ(pic->fillOrigin, 2);
    EXPECT_FLOAT_EQ(pic->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(pic->color.r, 1.0f);
    // Colour channels are bytes in the file: an alpha byte of 128 becomes 128 / 255, about 0.502.
    EXPECT_FLOAT_EQ(pic->color.a, 128 / 255.0f);

    Object* ok = w.find("canvas/buttons/ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->get<BoxCollider2D>()->size(), (Vec2{200, 80})) << "box defaults to layout size";
    Object* back = w.find("canvas")->findPath("buttons/back");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->activeSelf());
    // This box has a size of its own, so the layout size does not replace it as it does for "ok".
    EXPECT_EQ(back->get<BoxCollider2D>()->size(), (Vec2{10, 20}));

    const Text* title = w.find("title")->get<Text>();
    EXPECT_EQ(title->text, "カード");
    EXPECT_EQ(title->align, TextAlign::Left);
    EXPECT_TRUE(title->bold);
    EXPECT_FLOAT_EQ(w.find("title")->get<Spinner>()->speed, 3.0f);
    EXPECT_EQ(w.find("canvas")->get<Canvas>()->sortingOrder, 2);
    EXPECT_EQ(w.mainCamera(), w.find("main_camera")->get<Camera>());
}

TEST_F(ContentFixture, ControllerFieldsBindToTheLiveObjects) {
    ASSERT_TRUE(engine.loadScene("menu"));
    auto* ctl = dynamic_cast<TestController*>(engine.sceneController());
    ASSERT_NE(ctl, nullptr);
    World& w = engine.world();
    EXPECT_EQ(ctl->object(), w.find("canvas"));
    EXPECT_EQ(ctl->needle, w.find("canvas/needle"));
    // The null entry keeps its place in the list, so the indices of the later entries still match
    // the file.
    ASSERT_EQ(ctl->buttons.size(), 3u);
    EXPECT_EQ(ctl->buttons[0], w.find("canvas/buttons/ok"));
    EXPECT_EQ(ctl->buttons[1], nullptr);
    EXPECT_EQ(ctl->buttons[2], w.find("canvas")->findPath("buttons/back"));
    EXPECT_TRUE(ctl->buttons[2]->id()) << "bound to the live copy, not the template";
    EXPECT_FLOAT_EQ(ctl->speed, 2.5f);
    EXPECT_EQ(ctl->label, "menu");
    EXPECT_EQ(ctl->count, 7) << "absent scalar keeps its default";

    // A controller without "object" gets a root of its own, named after its type.
    const ObjectId oldHost = ctl->object()->id();
    ASSERT_TRUE(engine.loadScene("other"));
    auto* other = dynamic_cast<TestController*>(engine.sceneController());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->object()->name(), "TestController");
    EXPECT_EQ(other->object()->parent(), nullptr);
    engine.runFrame();
    EXPECT_EQ(oldHost.get(), nullptr) << "the old controller went with its scene";
    // A single frame runs the start and then the first update, so both counters stand at 1.
    EXPECT_EQ(other->starts, 1);
    EXPECT_EQ(other->updates, 1);
}

TEST_F(ContentFixture, LoadingAScenePreservesKeptTreesAndDropsTheRest) {
    World& w = engine.world();
    Object* keeper = w.create("canvasField");
    keeper->keepAcrossScenes();
    // Only the parent was marked; the child counts as kept because it is below a kept root.
    Object* keptChild = w.create("display_canvas", keeper);
    EXPECT_TRUE(keptChild->keptAcrossScenes());
    Object* loose = w.create("loose");
    const ObjectId looseId = loose->id();

    ASSERT_TRUE(engine.loadScene("menu"));
    EXPECT_EQ(w.find("loose"), nullptr) << "unloaded roots leave the finds at once";
    EXPECT_EQ(looseId.get(), loose) << "but are freed only at the end of the frame";
    // Moving an unloaded object under a kept one would carry it past the unloading, so setParent
    // refuses and the keeper still has one child.
    EXPECT_FALSE(loose->setParent(keeper)) << "nor can they be moved back in";
    EXPECT_EQ(keeper->childCount(), 1);
    const ObjectId menuCanvas = w.find("canvas")->id();
    engine.runFrame();
    EXPECT_EQ(looseId.get(), nullptr);

    ASSERT_TRUE(engine.loadScene("plain"));
    engine.runFrame();
    EXPECT_EQ(menuCanvas.get(), nullptr);
    EXPECT_EQ(w.find("canvasField/display_canvas"), keptChild);
    // The keeper and the two roots of "plain". The keeper was there first and stays at the front.
    ASSERT_EQ(w.roots().size(), 3u);
    EXPECT_EQ(w.roots()[0].get(), keeper);
    EXPECT_EQ(engine.sceneController(), nullptr) << "plain has no controller";
}

TEST_F(ContentFixture, ASceneLoadedDuringAFrameTakesOverFromTheNextFrame) {
    ASSERT_TRUE(engine.loadScene("menu"));
    auto* menu = dynamic_cast<TestController*>(engine.sceneController());
    engine.runFrame();
    // One update before the change gives the count of 2 inside the hook its meaning: the old
    // controller had already run in that frame.
    ASSERT_EQ(menu->updates, 1);
    // As a screen change does from its tween: between the behaviours and the end of a frame.
    HookId change = engine.addHook(FramePhase::Tween, [&](const FrameTime&) {
        ASSERT_TRUE(engine.loadScene("other"));
        // The canvas of "menu" has at least the needle and the buttons as children, so a count of
        // 1 shows that the lookup no longer finds the old one.
        EXPECT_EQ(engine.world().find("canvas")->childCount(), 1) << "the new canvas is found";
        // The old controller may still be read here because unloaded objects are not freed until
        // the frame ends.
        EXPECT_EQ(menu->updates, 2) << "the old controller finishes its frame";
    });
    engine.runFrame();
    // Left in place, the hook would load "other" again in the next frame and replace the
    // controller checked below.
    engine.removeHook(change);
    auto* other = dynamic_cast<TestController*>(engine.sceneController());
    ASSERT_NE(other, nullptr);
    // The scene arrived after this frame's behaviours had run, so the new controller has neither
    // started nor updated yet.
    EXPECT_EQ(other->starts, 0);
    engine.runFrame();
    EXPECT_EQ(other->starts, 1);
    EXPECT_EQ(other->updates, 1);
    EXPECT_EQ(engine.world().roots().size(), 2u);  // canvas and the controller's own root
}

TEST_F(ContentFixture, TemplatesLoadByPathOrNameAndAreCopiedLive) {
    World& w = engine.world();
    Object* holder = w.create("holder");
    // The full path and the bare name lead to the same template, and each call makes a separate
    // copy under the holder.
    Object* a = engine.content().instantiate(w, "Prefabs/displayfade_simple", holder);
    Object* b = engine.content().instantiate(w, "displayfade_simple", holder);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), holder);
    EXPECT_EQ(a->localPosition(), (Vec3{0, 0, -1}));
    EXPECT_FLOAT_EQ(a->get<OpacityGroup>()->alpha(), 0.0f);
    EXPECT_FALSE(a->get<Spinner>()->enabled());
    EXPECT_EQ(a->findChild("label")->get<Text>()->text, "fade");
    a->get<Picture>()->color.r = 0.5f;
    EXPECT_FLOAT_EQ(b->get<Picture>()->color.r, 0.0f) << "copies share nothing";

    Object* stone = engine.content().instantiate(w, "Prefabs/sub/stone", nullptr);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->parent(), nullptr);
    EXPECT_FLOAT_EQ(stone->get<Body2D>()->restitution, 0.2f);

    ContentError err;
    // A missing template gives null, fills in the error and adds nothing to the holder.
    EXPECT_EQ(engine.content().instantiate(w, "Prefabs/nothing_here", holder, &err), nullptr);
    EXPECT_NE(err.message.find("template \"Prefabs/nothing_here\" not found"), std::string::npos)
        << err.describe();
    EXPECT_EQ(holder->childCount(), 2);
    // The three loads that worked logged nothing; the one line comes from the failed one, which is
    // logged even though the caller also took the error.
    ASSERT_EQ(log.lines.size(), 1u);
}

TEST(ContentErrors, EachBadFileGivesOneMessageWithFileAndLine) {
    struct Case {
        const char* scene;
        // Zero where the message is about the file as a whole, as with an empty or a missing one.
        int line;
        // Only a part of the message, so the wording around it can change without breaking the
        // table.
        const char* fragment;
    };
    const Case cases[] = {
        {"syntax", 4, "syntax error"},
        {"truncated", 4, "unexpected end of input"},
        {"empty", 0, "the file is empty"},
        {"root_array", 1, "expected an object, found an array"},
        {"no_objects", 1, "a scene needs an \"objects\" array"},
        {"unknown_component", 7, "unknown component type \"pictur\""},
        {"unknown_key", 5, "unknown key \"positon\""},
        {"wrong_type", 5, "\"position\" must be an array of 3 numbers"},
        {"missing_name", 4, "missing \"name\""},
        {"bad_enum", 6, "\"fill_method\" must be one of: none, horizontal, vertical, radial360"},
        {"bad_color", 5, "\"color\" must be \"#rrggbb\" or \"#rrggbbaa\""},
        {"bad_int", 6, "\"sorting_order\" must be a whole number"},
        {"fill_origin", 6, "\"fill_origin\" out of range"},
        {"behaviour_param", 6, "unknown field \"sped\""},
        {"behaviour_object_field", 6, "field \"needle\" needs a scene to bind"},
        {"controller_type", 4, "unknown controller type \"NoSuchController\""},
        {"controller_object", 5, "no object at path \"a/b\""},
        {"field_path", 9, "no object at path \"canvas/nope\""},
        {"field_unbound", 5, "layout field \"needle\" is not bound"},
        {"field_unknown", 8, "unknown field \"extra\""},
        {"field_type", 6, "\"speed\" must be a number"},
        {"not_there", 0, "scene \"not_there\" not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Each case gets a fresh log and engine, so a line left by one case cannot count towards
        // the next.
        CaptureLog log;
        Engine engine(VELANDRA_TEST_DATA "/engine/bad");
        registerTestTypes(engine);
        // A scene that loads properly comes first, so that the failed load has a state it must
        // leave alone.
        ASSERT_TRUE(engine.loadScene("good"));
        Object* canvas = engine.world().find("canvas");

        ContentError err;
        EXPECT_FALSE(engine.loadScene(c.scene, &err));
        const std::string file = std::string("/scenes/") + c.scene + ".json";
        // Only the end of the path is compared, because the root depends on the build. The size
        // check comes first since the sizes are unsigned: a shorter path would make the
        // subtraction wrap around.
        EXPECT_TRUE(err.file.size() >= file.size() &&
                    err.file.compare(err.file.size() - file.size(), file.size(), file) == 0)
            << "file: " << err.file;
        EXPECT_EQ(err.line, c.line) << err.describe();
        EXPECT_NE(err.message.find(c.fragment), std::string::npos)
            << "expected \"" << c.fragment << "\", got \"" << err.message << "\"";
        // Fatal on failure, because the next line reads the first entry.
        ASSERT_EQ(log.lines.size(), 1u) << "one message";
        EXPECT_EQ(log.lines[0], err.describe());

        // Nothing changed.
        EXPECT_EQ(engine.sceneName(), "good");
        // The same pointer shows that the old tree was left standing, not built again from the
        // file.
        EXPECT_EQ(engine.world().find("canvas"), canvas);
        EXPECT_EQ(engine.world().roots().size(), 1u);
        // Unloaded objects are freed at the end of a frame, so running one shows that the failed
        // load had not marked the old scene for removal.
        engine.runFrame();
        EXPECT_EQ(engine.world().find("canvas/needle"), canvas->findChild("needle"));
    }
}

TEST(ContentErrors, DeepNestingIsRefusedNotRecursedForever) {
    std::string text;
    // Each pass opens one object and its children array, which puts the leaf at level 101; the
    // second loop closes all hundred again.
    for (int i = 0; i < 100; ++i)
        text += "{\"name\":\"n\",\"children\":[";
    text += "{\"name\":\"leaf\"}";
    for (int i = 0; i < 100; ++i)
        text += "]}";
    JsonDoc doc;
    ContentError err;
    // The parser accepts this depth, so the refusal checked below comes from building the objects.
    // buildObject reports through the error handed to the node.
    ASSERT_TRUE(JsonDoc::parse(text, "deep.json", doc, err));
    Content content(VELANDRA_TEST_DATA "/engine/content");
    EXPECT_EQ(content.buildObject(ContentNode(doc, err)), nullptr);
    EXPECT_NE(err.message.find("nested too deeply"), std::string::npos) << err.describe();
}

}  // namespace
}  // namespace velandra
