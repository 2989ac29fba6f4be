// The object tree: parenting, active state, finds, copies, handles and deferred destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Visuals.h"

namespace velandra {
namespace {

// Builds   root
//          ├── a            (b is inactive)
//          │   ├── target
//          │   └── b ── deep ── target
//          └── c ── target
struct TreeFixture : testing::Test {
    // Members are initialised in declaration order, so the world must stay first and a parent must
    // stand above its children. The world owns the objects; these raw pointers are good until it
    // frees them.
    World world;
    Object* root = world.create("root");
    Object* a = world.create("a", root);
    Object* aTarget = world.create("target", a);
    Object* b = world.create("b", a);
    Object* deep = world.create("deep", b);
    Object* deepTarget = world.create("target", deep);
    Object* c = world.create("c", root);
    Object* cTarget = world.create("target", c);

    // Clears b's own flag alone. deep and its target keep theirs, so they are inactive through an
    // ancestor and not by themselves.
    void SetUp() override { b->setActive(false); }
};

TEST_F(TreeFixture, ActiveInHierarchyFollowsEveryAncestor) {
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(deep->activeSelf());
    EXPECT_FALSE(deep->activeInHierarchy());
    EXPECT_FALSE(deepTarget->activeInHierarchy());

    b->setActive(true);
    EXPECT_TRUE(deepTarget->activeInHierarchy());
    // Switching root off and on again must leave b's own flag as it was, or the subtree would not
    // come back by itself.
    root->setActive(false);
    EXPECT_FALSE(deepTarget->activeInHierarchy());
    EXPECT_TRUE(b->activeSelf());
    root->setActive(true);
    EXPECT_TRUE(deepTarget->activeInHierarchy());

    // Moving under an inactive parent deactivates; moving out reactivates.
    b->setActive(false);
    // deep's own flag is set, but b above it is inactive, so the moved object must look past its
    // direct parent.
    ASSERT_TRUE(cTarget->setParent(deep));
    EXPECT_FALSE(cTarget->activeInHierarchy());
    ASSERT_TRUE(cTarget->setParent(c));
    EXPECT_TRUE(cTarget->activeInHierarchy());
}

TEST_F(TreeFixture, FindRules) {
    struct Case {
        const char* what;
        Object* found;
        Object* want;
    };
    // The finds run while this table is being built, with b inactive and before any later step of
    // the test. A find that changed the tree would therefore affect the rows below it.
    const Case cases[] = {
        {"direct child", root->findChild("a"), a},
        {"grandchild is not a direct child", root->findChild("target"), nullptr},
        {"path", root->findPath("a/b/deep/target"), deepTarget},
        {"path reaches inactive objects", root->findPath("a/b"), b},
        {"path with a missing part", root->findPath("a/x/deep"), nullptr},
        {"empty path", root->findPath(""), nullptr},
        {"empty segment", root->findPath("a//b"), nullptr},
        {"trailing slash", root->findPath("a/"), nullptr},
        {"walk finds depth-first pre-order", root->findInTree("target", false), aTarget},
        {"walk includes the start object", root->findInTree("root", false), root},
        {"walk skips inactive subtrees", b->findInTree("target", false), nullptr},
        {"walk may include inactive ones", b->findInTree("target", true), deepTarget},
        {"world find by name", world.find("deep"), nullptr},
        {"world find by path", world.find("root/c/target"), cTarget},
        {"world find by rooted path", world.find("/root/a"), a},
        {"world find skips inactive by path", world.find("root/a/b"), nullptr},
    };
    // Inside this loop c is a case and hides the fixture's object c.
    for (const auto& c : cases)
        EXPECT_EQ(c.found, c.want) << c.what;

    // Walk order and the inactive rule.
    std::vector<std::string> visited;
    root->walk([&](Object& o) { visited.push_back(o.name()); }, false);
    EXPECT_EQ(visited, (std::vector<std::string>{"root", "a", "target", "c", "target"}));
    visited.clear();
    // A callback that returns a bool can end the walk. False stops all of it and not just b's
    // subtree: c and its target, which would follow, are not visited. The callback above returns
    // nothing and so runs to the end.
    root->walk(
        [&](Object& o) {
            visited.push_back(o.name());
            return o.name() != "b";  // stop at b
        },
        true);
    EXPECT_EQ(visited, (std::vector<std::string>{"root", "a", "target", "b"}));
    int all = 0;
    const auto count = [&](Object&) { ++all; };
    root->walk(count);
    // The eight are root, a, b, deep, c and the three targets.
    EXPECT_EQ(all, 8) << "includes inactive objects by default";
}

TEST_F(TreeFixture, ReparentingKeepsLocalTransformAndRefusesCycles) {
    c->setLocalPosition({100, 0, 0});
    cTarget->setLocalPosition({5, 6, 7});
    // The parent's offset adds to the local one: 100 + 5 = 105.
    EXPECT_EQ(cTarget->worldPosition(), (Vec3{105, 6, 7}));

    // deep sits under b, which sits under a, so accepting this would close a loop and cut the
    // branch off from root. A refusal returns false and leaves the parent as it was.
    EXPECT_FALSE(a->setParent(deep)) << "under its own descendant";
    EXPECT_FALSE(a->setParent(a)) << "under itself";
    EXPECT_EQ(a->parent(), root);

    ASSERT_TRUE(cTarget->setParent(a));
    EXPECT_EQ(cTarget->localPosition(), (Vec3{5, 6, 7}));
    // The local position is what a move keeps, so the world position jumps: c's offset of 100 is
    // gone and a stands at the origin.
    EXPECT_EQ(cTarget->worldPosition(), (Vec3{5, 6, 7}));
    EXPECT_EQ(c->childCount(), 0);
    // a already had target and b at 0 and 1, so the newcomer is appended at 2.
    EXPECT_EQ(a->child(2), cTarget);

    // To the root list and back.
    ASSERT_TRUE(c->setParent(nullptr));
    // The root list holds owning pointers, hence the get().
    EXPECT_EQ(world.roots().back().get(), c);
    ASSERT_TRUE(c->setParent(root));
    EXPECT_EQ(world.roots().size(), 1u);

    // A detached object cannot enter a live tree by setParent, nor a live one leave for it.
    auto loose = Object::create("loose");
    // A detached object has no world, so it has to come in by a call that hands over its
    // ownership, such as World::adopt().
    EXPECT_FALSE(loose->setParent(root));
    EXPECT_FALSE(a->setParent(loose.get()));
}

TEST_F(TreeFixture, SiblingOrderCanBeChangedAndIsClamped) {
    Object* d = world.create("d", root);
    // Reads the children afresh on each call, giving the present order as one string.
    auto names = [&] {
        std::string s;
        for (auto& ch : root->children())
            s += ch->name();
        return s;
    };
    EXPECT_EQ(names(), "acd");
    d->setSiblingIndex(0);
    EXPECT_EQ(names(), "dac");
    d->setSiblingIndex(99);
    EXPECT_EQ(names(), "acd");
    // The index is the place after the move: a leaves 0, c and d close up, and a goes in at 1,
    // giving "cad".
    a->setSiblingIndex(1);
    EXPECT_EQ(names(), "cad");
    EXPECT_EQ(a->siblingIndex(), 1);
    // With three children the valid indices are 0 to 2; one step outside on either side gives
    // null.
    EXPECT_EQ(root->child(-1), nullptr);
    EXPECT_EQ(root->child(3), nullptr);
}

TEST_F(TreeFixture, WorldMatrixFollowsAncestorChanges) {
    aTarget->setLocalPosition({1, 0, 0});
    EXPECT_EQ(aTarget->worldPosition(), (Vec3{1, 0, 0}));  // caches the matrix
    // Changes made above aTarget must drop the matrix it cached. Its local (1, 0, 0) is doubled by
    // a to (2, 0, 0), then turned a quarter by root to (0, 2, 0).
    root->setLocalRotation({0, 0, 90});
    a->setLocalScale({2, 2, 2});
    const Vec3 p = aTarget->worldPosition();
    EXPECT_NEAR(p.x, 0, 1e-5f);
    EXPECT_NEAR(p.y, 2, 1e-5f);
    // The way back undoes the ancestors in reverse: (0, 4, 3) turned back is (4, 0, 3), and halved
    // is (2, 0, 1.5).
    aTarget->setWorldPosition({0, 4, 3});
    EXPECT_NEAR(aTarget->localPosition().x, 2, 1e-5f);
    EXPECT_NEAR(aTarget->localPosition().y, 0, 1e-5f);
    EXPECT_NEAR(aTarget->localPosition().z, 1.5f, 1e-5f);
}

TEST_F(TreeFixture, CloneCopiesTheSubtreeDetached) {
    a->setLocalPosition({1, 2, 3});
    a->setSize({40, 50});
    a->add<Picture>()->sprite = "btn";
    deepTarget->add<Text>()->text = "hi";

    // The clone belongs to the caller through the returned pointer and has no id or world yet.
    auto copy = a->clone();
    EXPECT_FALSE(copy->id());
    EXPECT_EQ(copy->world(), nullptr);
    EXPECT_EQ(copy->localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(copy->size(), (Vec2{40, 50}));
    ASSERT_NE(copy->get<Picture>(), nullptr);
    // Components are copied too, not shared, and the copy's component must point to its new owner.
    // Otherwise changing one object would show on the other.
    EXPECT_NE(copy->get<Picture>(), a->get<Picture>());
    EXPECT_EQ(copy->get<Picture>()->sprite, "btn");
    EXPECT_EQ(copy->get<Picture>()->object(), copy.get());
    Object* copiedDeep = copy->findPath("b/deep/target");
    ASSERT_NE(copiedDeep, nullptr);
    EXPECT_EQ(copiedDeep->get<Text>()->text, "hi");
    EXPECT_FALSE(copiedDeep->activeInHierarchy()) << "b was copied inactive";

    // Unlike clone(), this puts the copy into the world, so ids are given out down to the deepest
    // object. c stands at the origin, so world and local positions agree.
    Object* live = world.instantiate(*a, c);
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->id());
    EXPECT_EQ(live->parent(), c);
    EXPECT_EQ(live->worldPosition(), (Vec3{1, 2, 3}));
    EXPECT_TRUE(live->findPath("b/deep/target")->id());
}

TEST(Components, TypedAddGetRemove) {
    World world;
    Object* o = world.create("o");
    auto* pic = o->add<Picture>();
    EXPECT_EQ(o->get<Picture>(), pic);
    EXPECT_EQ(o->get<Text>(), nullptr);
    EXPECT_EQ(o->get<Component>(), pic) << "a base type finds a derived component";
    EXPECT_TRUE(o->remove<Picture>());
    EXPECT_EQ(o->get<Picture>(), nullptr);
    // Removing what is not there, or null, reports false and does nothing else.
    EXPECT_FALSE(o->remove<Picture>());
    EXPECT_FALSE(o->remove(nullptr));

    Object* child = world.create("child", o);
    o->add<OpacityGroup>()->setAlpha(0.5f);
    child->add<OpacityGroup>()->setAlpha(0.5f);
    // The search begins at the object itself, so the child's own group is found before its
    // parent's.
    EXPECT_EQ(child->getInParents<OpacityGroup>(), child->get<OpacityGroup>());
    // Alphas multiply up the tree: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(OpacityGroup::combinedAlpha(*child), 0.25f);
    o->get<OpacityGroup>()->setAlpha(7);
    EXPECT_FLOAT_EQ(o->get<OpacityGroup>()->alpha(), 1.0f) << "clamped";
}

TEST(Components, WorldFindsTheFirstComponentOfATypeInRootOrder) {
    World world;
    Object* off = world.create("off");
    off->add<Text>();
    off->setActive(false);
    Object* a = world.create("a");
    Object* aChild = world.create("child", a);
    auto* first = aChild->add<Text>();
    world.create("b")->add<Text>();
    // off is the first root but inactive, so it is passed over. The search then goes down into a
    // before it reaches b, which also has a Text.
    EXPECT_EQ(world.findComponent<Text>(), first);
    EXPECT_EQ(world.findComponent<Text>(true), off->get<Text>());
    EXPECT_EQ(world.findComponent<Component>(), first) << "derived types count";
    EXPECT_EQ(world.findComponent<Picture>(), nullptr);
}

TEST(Handles, StaleIdsResolveToNothing) {
    // Declared outside the world's scope so that it can be asked again after the world is gone.
    ObjectId id;
    {
        World world;
        Object* o = world.create("o");
        id = o->id();
        ASSERT_TRUE(id);
        EXPECT_EQ(id.get(), o);
        o->destroy();
        EXPECT_EQ(id.get(), o) << "still there until the end of the frame";
        world.endFrame();
        EXPECT_EQ(id.get(), nullptr);

        // The slot is reused with a new generation; the old id stays dead.
        Object* reuse = world.create("reuse");
        EXPECT_EQ(reuse->id().index, id.index);
        EXPECT_NE(reuse->id(), id);
        EXPECT_EQ(id.get(), nullptr);
        // Takes a live id, so that the check after the scope tests the world's own end and not the
        // earlier destroy().
        id = reuse->id();
    }
    EXPECT_EQ(id.get(), nullptr) << "the world's end frees every id";
    EXPECT_EQ(ObjectId{}.get(), nullptr);
    // An index far beyond the slots in use must give null and not read outside the table.
    EXPECT_EQ((ObjectId{0xFFFFFFu, 1}).get(), nullptr);
}

TEST(Destroy, IsDeferredToTheEndOfTheFrameAndTakesTheSubtree) {
    Engine engine(VELANDRA_TEST_DATA "/engine/content");
    World& world = engine.world();
    Object* parent = world.create("parent");
    Object* child = world.create("child", parent);
    const ObjectId childId = child->id();
    // -1 tells a hook that did not run from one that ran and found the check false, which would
    // give 0.
    int seen = -1;
    engine.addHook(FramePhase::Update, [&](const FrameTime&) {
        child->destroy();
        // Later in the same frame the object is still in the tree, marked.
        seen = parent->findChild("child") != nullptr && child->destroying();
    });
    engine.runFrame();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(childId.get(), nullptr);
    EXPECT_EQ(parent->childCount(), 0);

    Object* grand = world.create("grand", world.create("kid", parent));
    const ObjectId grandId = grand->id();
    parent->destroy();
    parent->destroy();  // twice is harmless
    // The mark reaches the whole subtree at once, though the objects stay until the end of the
    // frame.
    EXPECT_TRUE(grand->destroying());
    world.endFrame();
    EXPECT_EQ(grandId.get(), nullptr);
    EXPECT_TRUE(world.roots().empty());
}

}  // namespace
}  // namespace velandra
