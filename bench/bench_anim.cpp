// Animator cost per frame: 50 buttons on the shared button controller, some pressed in turn
// and some disabled, advanced alone and through an engine frame.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/anim/AnimControllerLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Visuals.h"

namespace velandra {
namespace {

constexpr int kAnimators = 50;
constexpr float kFrame = 1.0f / 60.0f;

// The library is local and gone on return, so the returned shared pointer is what keeps the
// controller alive. The error text is dropped; callers test for null instead.
std::shared_ptr<const AnimController> buttonController() {
    AnimControllerLibrary library(VELANDRA_CONTENT_DIR);
    ContentError err;
    return library.get("button", err);
}

// Every 12 frames a different fifth of the buttons is pressed; every tenth button is off.
void press(std::vector<Animator*>& anims, int frame) {
    if (frame % 12 != 0) return;
    // Frame 0 presses buttons 0, 5, ... 45, frame 12 presses 1, 6, ... 46, and frame 60 is back at
    // group 0. Group 4 includes the disabled buttons (9, 19, ... 49), so they receive triggers
    // too.
    const int group = (frame / 12) % 5;
    for (int i = group; i < kAnimators; i += 5)
        anims[size_t(i)]->setTrigger("hit");
}

// The returned pointers are borrowed: `objects` owns the buttons and must outlive them. Growth of
// that vector moves only the unique_ptrs, so earlier pointers stay valid.
std::vector<Animator*> makeButtons(std::vector<std::unique_ptr<Object>>& objects,
                                   const std::shared_ptr<const AnimController>& c) {
    std::vector<Animator*> anims;
    for (int i = 0; i < kAnimators; ++i) {
        objects.push_back(Object::create("btn"));
        objects.back()->add<Picture>();
        anims.push_back(objects.back()->add<Animator>(c));
        if (i % 10 == 9) anims.back()->setBool("off", true);
    }
    return anims;
}

void BM_Advance50Buttons(benchmark::State& state) {
    const auto c = buttonController();
    if (!c) return state.SkipWithError("content/anim/button.json does not load");
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Animator*> anims = makeButtons(objects, c);
    int frame = 0;
    for (auto _ : state) {
        press(anims, frame++);
        // No engine runs here; each animator is stepped directly by a fixed 1/60 s.
        for (Animator* a : anims)
            a->frame(kFrame);
        benchmark::ClobberMemory();
    }
    // One item is one animator advanced by one frame, so an iteration counts as 50.
    state.SetItemsProcessed(state.iterations() * kAnimators);
}
BENCHMARK(BM_Advance50Buttons)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_EngineFrameWith50Buttons(benchmark::State& state) {
    Engine engine;
    // Declared after the engine it refers to, so it is destroyed first.
    AnimatorSystem system(engine);
    const auto c = buttonController();
    if (!c) return state.SkipWithError("content/anim/button.json does not load");
    std::vector<Animator*> anims;
    for (int i = 0; i < kAnimators; ++i) {
        // These buttons live in the engine's world, so that runFrame can reach them, with the same
        // disabled pattern as makeButtons.
        Object* o = engine.world().create("btn");
        o->add<Picture>();
        anims.push_back(o->add<Animator>(c));
        if (i % 10 == 9) anims.back()->setBool("off", true);
    }
    int frame = 0;
    for (auto _ : state) {
        press(anims, frame++);
        engine.runFrame();
    }
    state.SetItemsProcessed(state.iterations() * kAnimators);
}
BENCHMARK(BM_EngineFrameWith50Buttons)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace velandra
