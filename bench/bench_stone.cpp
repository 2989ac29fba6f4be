// Benchmark of the stone screen with a full cup: a whole headless frame of the game (the screen,
// tweens, animators and the physics through our own layer) beside a bare Box2D step of the same
// 512 stones and cup, measured in the same run. Argument 0: the stones lie settled in the cup;
// 1: they fall into it from a heap above it (reset every 60 frames, before they settle).
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "MenuSetup.h"
#include "cards/cardInfo.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "screens/stone/ccManagerStone.h"
#include "state/gmDat.h"
#include "toolkit/ListResFile.h"

namespace velandra {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 60;
constexpr int kFallFrames = 60;
constexpr int kSettleFramesMax = 6000;
constexpr float kDegToRad = 3.14159265f / 180;

// Where stone i starts: rows of 21 stones, either inside the cup from its floor up or in a heap
// above it.
b2Vec2 startOf(int i, bool above) {
    const int row = i / 21, col = i % 21;
    const float x = -2.05f + 0.2f * float(col) + (row % 2 ? 0.08f : 0);
    const float y = (above ? 2.2f : -1.42f) + 0.2f * float(row);
    return {x, y};
}

// The same bodies in a bare b2World: the cup's static boxes and the stones' fixtures as the
// scene makes them.
class RawCup {
public:
    RawCup(const Object& area, const std::vector<Object*>& stones) : world_({0, -9.81f}) {
        for (const auto& child : area.children()) {
            const Body2D* body = child->get<Body2D>();
            const auto* box = child->get<BoxCollider2D>();
            if (!body || !box || body->type != Body2D::Type::Static) continue;
            b2BodyDef def;
            def.position.Set(child->localPosition().x, child->localPosition().y);
            def.angle = child->localRotation().z * kDegToRad;
            b2PolygonShape shape;
            shape.SetAsBox(box->size().x / 2, box->size().y / 2);
            b2FixtureDef fix;
            fix.shape = &shape;
            fix.friction = body->friction;
            world_.CreateBody(&def)->CreateFixture(&fix);
        }
        for (const Object* o : stones) {
            const Body2D* body = o->get<Body2D>();
            const auto* poly = o->get<PolygonCollider2D>();
            std::vector<b2Vec2> pts;
            for (Vec2 p : poly->points())
                pts.push_back({p.x, p.y});
            b2PolygonShape shape;
            shape.Set(pts.data(), int32(pts.size()));
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.linearDamping = body->linearDamping;
            def.angularDamping = body->angularDamping;
            b2FixtureDef fix;
            fix.shape = &shape;
            fix.density = body->density;
            fix.friction = body->friction;
            fix.restitution = body->restitution;
            b2Body* b = world_.CreateBody(&def);
            b->CreateFixture(&fix);
            stones_.push_back(b);
        }
    }
    void place(bool above) {
        for (size_t i = 0; i < stones_.size(); ++i) {
            stones_[i]->SetTransform(startOf(int(i), above), 0);
            stones_[i]->SetLinearVelocity({0, 0});
            stones_[i]->SetAwake(true);
        }
    }
    void step() { world_.Step(kDt, 8, 3); }
    int awake() const {
        int n = 0;
        for (const b2Body* b : stones_)
            n += b->IsAwake();
        return n;
    }

private:
    b2World world_;
    std::vector<b2Body*> stones_;
};

// A sleeping body has no velocity.
int gameAwake(const std::vector<Object*>& stones) {
    int n = 0;
    for (const Object* o : stones) {
        const Vec2 v = o->get<Body2D>()->velocity();
        n += v.x != 0 || v.y != 0;
    }
    return n;
}

void placeGame(const std::vector<Object*>& stones, bool above) {
    for (size_t i = 0; i < stones.size(); ++i) {
        const b2Vec2 p = startOf(int(i), above);
        stones[i]->setWorldPosition({p.x, p.y, 0});
        stones[i]->setLocalRotation({0, 0, 0});
        stones[i]->get<Body2D>()->setVelocity({0, 0});
    }
}

// The game on the stone screen with all 512 stones made and placed.
struct FullCup {
    bench::MenuSetup setup;
    Game& game = setup.driver().game();
    ccManagerStone* screen = nullptr;
    std::vector<Object*> stones;

    explicit FullCup(bool above) {
        gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(cardInfo::GCPACK::P83), 1);
        game.field()->chgState(canvasField::GSTATE::IMAGELITE);
        while (game.changing())
            game.runFrame();
        screen = dynamic_cast<ccManagerStone*>(game.engine().sceneController());
        if (!screen) return;
        for (int i = 0; i < ccManagerStone::STONE_MAX; ++i)
            screen->stonePSet();
        for (ObjectId id : screen->stone_p_set)
            stones.push_back(id.get());
        placeGame(stones, above);
    }
};

void BM_StoneFullCupFrame(benchmark::State& state) {
    const bool falling = state.range(0) != 0;
    FullCup cup(falling);
    Game& game = cup.game;
    ccManagerStone* screen = cup.screen;
    if (!screen) {
        state.SkipWithError("the stone screen did not start");
        return;
    }
    const std::vector<Object*>& stones = cup.stones;
    RawCup raw(*screen->stone_area, stones);
    raw.place(falling);
    if (!falling) {
        // Settled: both piles come to rest (Box2D puts them to sleep) before the measurement.
        for (int i = 0; i < kSettleFramesMax && (raw.awake() > 0 || gameAwake(stones) > 0); ++i) {
            game.runFrame();
            raw.step();
        }
    }
    state.counters["awake_game"] = gameAwake(stones);
    state.counters["awake_raw"] = raw.awake();

    double gameSeconds = 0, rawSeconds = 0;
    int frames = 0;
    for (auto _ : state) {
        if (falling && frames % kFallFrames == 0) {
            placeGame(stones, true);
            raw.place(true);
        }
        const auto t0 = Clock::now();
        game.runFrame();
        const auto t1 = Clock::now();
        raw.step();
        const auto t2 = Clock::now();
        gameSeconds += std::chrono::duration<double>(t1 - t0).count();
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
        ++frames;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["raw_step_us"] = rawSeconds / frames * 1e6;
    state.counters["ratio"] = rawSeconds > 0 ? gameSeconds / rawSeconds : 0;
    state.counters["stones"] = screen->liveStones();
}
BENCHMARK(BM_StoneFullCupFrame)
    ->ArgName("falling")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);

// The draw list of a frame with the cup full and its stones falling, as the window builds it
// (both cameras, the canvases, the video frame), beside the frame itself.
void BM_StoneFullCupDrawList(benchmark::State& state) {
    FullCup cup(true);
    if (!cup.screen) {
        state.SkipWithError("the stone screen did not start");
        return;
    }
    ParticleSystem particles;
    particles.attach(cup.game.engine());
    const auto atlas = SpriteAtlas::resource(ListResFile::ATLAS_GAMEPARTS);
    FrameBuilder builder(atlas.get(), &particles);
    DrawList list;
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % kFallFrames == 0) placeGame(cup.stones, true);
        cup.game.runFrame();
        builder.build(cup.game.engine().world(), {0, 0, 640, 960}, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["quads"] = double(list.vertices.size() / 4);
}
BENCHMARK(BM_StoneFullCupDrawList)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace velandra
