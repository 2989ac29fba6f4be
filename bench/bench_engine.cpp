// Engine frame cost: an idle menu-sized scene (300 objects, 20 behaviours, 20 touch areas),
// plus the finds and copies screens do while they run.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Visuals.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"

namespace velandra {
namespace {

constexpr int kGroups = 20;    // one behaviour and one button per group
constexpr int kPerGroup = 14;  // objects under each group, plus the group and its button

// Stands in for a screen part: each frame it nudges a child and asks whether touch 0 is on
// its button, as a button controller does.
class Idler final : public BehaviourOf<Idler> {
public:
    Object* moving = nullptr;
    Object* button = nullptr;
    int frame = 0;
    bool hit = false;
    void update() override {
        ++frame;
        moving->setLocalPosition({float(frame % 7), 0, 0});
        hit = PhysicsSystem::of(world())->colliders().overlapsObject({12, 34}, *button);
    }
};

void buildScene(World& w) {
    Object* canvas = w.create("canvas");
    canvas->add<Canvas>();
    for (int g = 0; g < kGroups; ++g) {
        Object* group = w.create("group_" + std::to_string(g), canvas);
        Object* button = w.create("button", group);
        button->setSize({120, 60});
        BoxCollider2D::fitToLayout(*button);
        button->add<Picture>()->sprite = "btn";
        Object* parent = group;
        for (int i = 0; i < kPerGroup; ++i) {
            Object* o = w.create("part_" + std::to_string(i), i % 4 ? parent : group);
            o->add<Picture>()->sprite = "font_1_40px_0";
            if (i % 4 == 0) parent = o;
        }
        auto* idler = group->add<Idler>();
        idler->moving = group->findInTree("part_3", false);
        idler->button = button;
    }
}

size_t countObjects(Object& o) {
    size_t n = 0;
    o.walk([&](Object&) { ++n; });
    return n;
}

void BM_IdleFrame(benchmark::State& state) {
    Engine engine;
    PhysicsSystem physics(engine);
    buildScene(engine.world());
    engine.runFrame();  // starts
    for (auto _ : state)
        engine.runFrame();
    state.counters["objects"] = double(countObjects(*engine.world().roots()[0]));
    state.counters["behaviours"] = double(engine.world().behaviourCount());
}
BENCHMARK(BM_IdleFrame);

void BM_FindPathAndWalk(benchmark::State& state) {
    World w;
    buildScene(w);
    Object* canvas = w.roots()[0].get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(canvas->findPath("group_19/button"));
        benchmark::DoNotOptimize(canvas->findInTree("part_13", false));  // first match, early
        benchmark::DoNotOptimize(canvas->findInTree("absent", true));    // the whole tree
    }
}
BENCHMARK(BM_FindPathAndWalk);

// A stone-sized copy: three components, made and destroyed every frame in a fever.
void BM_CopyAndDestroy(benchmark::State& state) {
    Engine engine;
    PhysicsSystem physics(engine);
    World& w = engine.world();
    Object* area = w.create("area");
    auto proto = Object::create("stone");
    proto->add<Picture>()->sprite = "stone";
    proto->add<BoxCollider2D>();
    for (auto _ : state) {
        Object* copy = w.instantiate(*proto, area);
        copy->destroy();
        engine.runFrame();
    }
}
BENCHMARK(BM_CopyAndDestroy);

}  // namespace
}  // namespace velandra
