// Hit-test cost per frame as touchable objects multiply: n objects, each asking once a frame
// whether a point is on it (a button or stone controller), and n free point queries over the
// same colliders, still or all moving. Each frame should cost about n (log n), not n^2.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"

namespace velandra {
namespace {

constexpr float kPitch = 50;  // objects of 40 x 40 on a grid 50 apart

const ColliderIndex& physicsOf(World& w) {
    return PhysicsSystem::of(&w)->colliders();
}

Vec2 cellCentre(int i, int columns) {
    return {float(i % columns) * kPitch, float(i / columns) * kPitch};
}

// Asks each frame whether a point a little off its centre is on its own object.
class SelfTester final : public BehaviourOf<SelfTester> {
public:
    Vec2 probe;
    bool hit = false;
    void update() override { hit = physicsOf(*world()).overlapsObject(probe, *object()); }
};

// n touch areas under one root, alternately boxes and triangles; returns their objects.
std::vector<Object*> buildAreas(World& w, int n) {
    const int columns = int(std::ceil(std::sqrt(double(n))));
    Object* root = w.create("area");
    std::vector<Object*> out;
    for (int i = 0; i < n; ++i) {
        Object* o = w.create("touch_" + std::to_string(i), root);
        const Vec2 c = cellCentre(i, columns);
        o->setLocalPosition({c.x, c.y, 0});
        o->setSize({40, 40});
        if (i % 2)
            o->add<PolygonCollider2D>()->setPoints({{-20, -20}, {20, -20}, {0, 20}});
        else
            BoxCollider2D::fitToLayout(*o);
        out.push_back(o);
    }
    return out;
}

void BM_SelfTestingObjects(benchmark::State& state) {
    Engine engine;
    PhysicsSystem physics(engine);
    const std::vector<Object*> areas = buildAreas(engine.world(), int(state.range(0)));
    for (Object* o : areas) {
        const Vec3 p = o->worldPosition();
        o->add<SelfTester>()->probe = {p.x + 5, p.y + 3};
    }
    engine.runFrame();  // starts
    for (auto _ : state)
        engine.runFrame();
    state.counters["objects"] = double(areas.size());
}
BENCHMARK(BM_SelfTestingObjects)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One frame of n point queries; with moving = 1 every object shifts first, as falling stones do.
void BM_PointQueries(benchmark::State& state) {
    Engine engine;
    PhysicsSystem system(engine);
    const int n = int(state.range(0));
    const bool moving = state.range(1) != 0;
    const std::vector<Object*> areas = buildAreas(engine.world(), n);
    const ColliderIndex& physics = physicsOf(engine.world());
    std::vector<Collider2D*> hits;
    size_t found = 0;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        if (moving) {
            for (Object* o : areas) {
                Vec3 p = o->localPosition();
                p.y += frame % 2 ? 1.0f : -1.0f;
                o->setLocalPosition(p);
            }
        }
        for (Object* o : areas) {
            const Vec3 p = o->worldPosition();
            hits.clear();
            physics.overlapPoint({p.x + 5, p.y + 3}, hits);
            found += hits.size();
        }
    }
    benchmark::DoNotOptimize(found);
    state.counters["objects"] = double(n);
}
BENCHMARK(BM_PointQueries)
    ->ArgsProduct({{10, 100, 1000}, {0, 1}})
    ->ArgNames({"n", "moving"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velandra
