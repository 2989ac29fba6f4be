// The input queue's folding beyond phases: deltas and trails of folded moves, cancels, the
// release of everything on focus loss, and a backlog that cannot grow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputQueue.h"

namespace velandra {
namespace {

std::vector<Vec2> trailOf(const Input& in, int index) {
    const std::span<const Vec2> t = in.trail(index);
    return {t.begin(), t.end()};
}

TEST(InputQueue, FoldedMovesKeepEveryPointAndSpanTheFrame) {
    InputQueue in(true);
    in.down({10, 10});
    in.move({12, 10});  // waits: the press frame ends where the finger landed
    in.beginFrame();
    EXPECT_EQ(in.touch(0).delta, Vec2());
    EXPECT_EQ(trailOf(in, 0), (std::vector<Vec2>{{10, 10}}));

    in.move({20, 15});
    in.move({20, 15});  // no movement, nothing to add
    in.move({14, 30});
    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch(0).position, Vec2(14, 30));
    EXPECT_EQ(in.touch(0).delta, Vec2(4, 20)) << "from the end of the previous frame";
    EXPECT_EQ(trailOf(in, 0), (std::vector<Vec2>{{12, 10}, {20, 15}, {14, 30}}));

    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.touch(0).delta, Vec2());
    EXPECT_TRUE(in.trail(0).empty());
    EXPECT_TRUE(in.trail(1).empty()) << "no such touch";

    // A move that goes nowhere is no change, so the release still fits in its frame.
    in.move({14, 30});
    in.up({14, 30});
    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.pending(), 0u);
}

TEST(InputQueue, ACancelEndsTheTouchWhereItIs) {
    for (bool touchMode : {true, false}) {
        SCOPED_TRACE(touchMode ? "touch" : "mouse");
        InputQueue in(touchMode);
        in.down({10, 10});
        in.beginFrame();
        in.cancel();
        in.move({50, 50});  // after the cancel: the touch is gone, the mouse hovers
        in.beginFrame();
        if (touchMode) {
            EXPECT_EQ(in.touch(0).phase, TouchPhase::Canceled);
            EXPECT_EQ(in.touch(0).position, Vec2(10, 10));
        } else {
            EXPECT_TRUE(in.mouseUp());
            EXPECT_FALSE(in.mouseHeld());
            EXPECT_EQ(in.mousePosition(), Vec2(10, 10));
        }
        in.beginFrame();
        EXPECT_EQ(in.touchCount(), 0);
        EXPECT_FALSE(in.mouseUp());
        EXPECT_EQ(in.mousePosition(), touchMode ? Vec2() : Vec2(50, 50));
    }
}

TEST(InputQueue, ReleaseAllLiftsTouchesThatAreDownOrStillWaiting) {
    InputQueue in(true);
    in.down({10, 10}, 1);
    in.down({20, 20}, 2);
    in.beginFrame();
    in.up({20, 20}, 2);
    in.down({30, 30}, 3);
    in.move({35, 30}, 3);  // taken in only after the press frame of finger 3
    in.releaseAll();       // focus lost before any of this reached a frame
    for (int i = 0; i < 4; ++i)
        in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0) << "nothing stays held";
    EXPECT_EQ(in.pending(), 0u);

    // The release of a waiting touch comes where its last move left it.
    InputQueue again(true);
    again.down({30, 30});
    again.move({35, 30});
    again.releaseAll();
    std::vector<TouchPhase> phases;
    for (int i = 0; i < 3; ++i) {
        again.beginFrame();
        phases.push_back(again.touch(0).phase);
    }
    EXPECT_EQ(phases,
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(again.touch(0).position, Vec2(35, 30));

    InputQueue idle(false);
    idle.releaseAll();
    EXPECT_EQ(idle.pending(), 0u) << "nothing was down";
}

TEST(InputQueue, AFloodOfMovesNeverBuildsABacklog) {
    InputQueue in(false);
    in.down({0, 0});
    in.beginFrame();
    for (int i = 1; i <= 1000; ++i)
        in.move({float(i), 0});
    in.up({1000, 0});
    in.move({1001, 0});
    in.beginFrame();
    EXPECT_TRUE(in.mouseHeld());
    EXPECT_EQ(in.trail(0).size(), 1000u);
    in.beginFrame();
    EXPECT_TRUE(in.mouseUp());
    in.beginFrame();
    EXPECT_EQ(in.pending(), 0u);
    EXPECT_EQ(in.mousePosition(), Vec2(1001, 0));
}

TEST(InputQueue, MouseModeHasOnlyTheMouse) {
    InputQueue in(false);
    in.move({5, 5});
    in.down({40, 40}, 3);  // a second pointer does not exist in mouse mode
    in.beginFrame();
    EXPECT_EQ(in.mousePosition(), Vec2(5, 5)) << "hovering moves the pointer";
    EXPECT_FALSE(in.mouseHeld());
    EXPECT_EQ(in.pending(), 0u);
    in.down({6, 6});
    in.beginFrame();
    EXPECT_TRUE(in.mouseDown());
    EXPECT_TRUE(in.mouseHeld()) << "held in its press frame too";
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_EQ(in.touch(0).phase, Touch().phase) << "no fingers, only the mouse";
}

// What a recording keeps of a frame's input: the events the frame took in and acted on. Pushed
// again each before the frame that took it, they must give every frame the same input.
TEST(InputQueue, TheEventsAFrameActsOnGiveTheSameFramesWhenPushedAgain) {
    using Kind = InputQueue::Kind;
    struct Push {
        int frame;  // pushed before this frame
        Kind kind;
        Vec2 px;
        int64_t id = 0;
    };
    const std::vector<Push> pushes = {
        {0, Kind::Move, {5, 5}},  // the mouse hovering: nothing the game reads
        {0, Kind::Down, {10, 10}},
        {0, Kind::Move, {12, 10}},  // waits for the frame after the press
        {0, Kind::Up, {12, 10}},    // waits behind the move
        {0, Kind::Back, {}},
        {0, Kind::Back, {}},  // one back a frame: the second waits
        {3, Kind::Down, {30, 30}},
        {3, Kind::Down, {31, 31}},  // already down: ignored
        {4, Kind::Move, {30, 30}},  // to where it is: no change
        {5, Kind::Move, {40, 30}},
        {5, Kind::Move, {50, 30}},  // folded with the one before
        {5, Kind::Up, {50, 31}},
        {7, Kind::Down, {60, 60}, 3},  // a second finger, touch mode only
        {7, Kind::Up, {60, 60}, 3},
    };
    constexpr int kFrames = 10;
    for (bool touchMode : {true, false}) {
        SCOPED_TRACE(touchMode ? "touch" : "mouse");
        std::vector<std::vector<InputQueue::Event>> told(kFrames);
        InputQueue original(touchMode), replayed(touchMode);
        int frame = 0;
        original.setTakenObserver(
            [&](const InputQueue::Event& e) { told[size_t(frame)].push_back(e); });
        auto push = [](InputQueue& q, Kind k, Vec2 px, int64_t id) {
            if (k == Kind::Down) q.down(px, id);
            if (k == Kind::Move) q.move(px, id);
            if (k == Kind::Up) q.up(px, id);
            if (k == Kind::Back) q.back();
        };
        std::vector<std::string> seen[2];
        auto look = [](const InputQueue& q) {
            std::string s = q.backPressed() ? "back " : "";
            for (int i = 0; i < q.touchCount(); ++i)
                s += std::to_string(int(q.touch(i).phase)) + "@" +
                     std::to_string(q.touch(i).position.x) + " ";
            return s + (q.mouseHeld() ? "held " : "") + (q.mouseUp() ? "up " : "") +
                   std::to_string(q.mousePosition().x);
        };
        for (frame = 0; frame < kFrames; ++frame) {
            for (const Push& p : pushes)
                if (p.frame == frame) push(original, p.kind, p.px, p.id);
            original.beginFrame();
            seen[0].push_back(look(original));
        }
        size_t events = 0;
        for (frame = 0; frame < kFrames; ++frame) {
            for (const InputQueue::Event& e : told[size_t(frame)]) {
                push(replayed, e.kind, e.px, e.id);
                ++events;
            }
            replayed.beginFrame();
            seen[1].push_back(look(replayed));
        }
        EXPECT_EQ(seen[0], seen[1]);
        // Told: press, move, release, two backs; the second press; one folded move pair and
        // its release; the second finger in touch mode.
        EXPECT_EQ(events, touchMode ? 11u : 9u);
        EXPECT_EQ(told[0].size(), 2u) << "the press and one back; the hover is not told";
    }
}

}  // namespace
}  // namespace velandra
