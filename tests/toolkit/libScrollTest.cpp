// Scroll areas: drags clamped to the content, inertia that decays a unit a frame, paging, and
// the hand-over between drag, motion and rest.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "TouchTestKit.h"
#include "toolkit/libScroll.h"

namespace velandra {
namespace {

using test::ScriptedTouch;

// Drives libScroll with a scripted touch, one frame at a time, and reads back its offset, which
// runs from 0 at the start of the content down to minus its size. A step sets the touch, runs a
// frame and then calls loop(), whose argument says whether the screen left the touch to the scroll
// area. The gesture table goes through run(), which plays drag, release and motion and hands back
// an Outcome to compare with the row. The remaining tests step by hand, because they look at the
// area between frames or change its settings.
const CRect kWholeScreen{320, 480, 640, 960};  // centre and size

// A row of the gesture table. size is the scroll range on each axis, not the height of the view,
// and an empty page means free scrolling.
struct Gesture {
    const char* what;
    CPoint size;
    std::optional<CPoint> page;
    CPoint start;
    std::vector<Vec2> drag;  // layout positions: the press, then one held move a frame
    Vec2 release;            // where the drag ends
    bool lift;               // the finger lifts; otherwise the screen takes the touch away
    // Expected offsets: at the end of the drag, after the release frame, at rest.
    CPoint dragged, firstStep, rest;
    // The release frame itself counts as 1. A release at speed 10 moves 9, 8, down to 1 in nine
    // frames, and the tenth call, with nothing left to move, returns true.
    int framesToRest;  // loop calls from the release frame to the one that returns true; 0: none
};

struct Outcome {
    CPoint dragged, firstStep, rest;
    int framesToRest = 0;
};

// Plays one gesture on a fresh scroll area in three phases: the held drag, the release frame, and
// the motion until loop() reports rest. The offset is sampled after each phase, so a failing row
// shows which phase went wrong.
Outcome run(const Gesture& g) {
    ScriptedTouch t;
    libScroll s(kWholeScreen, g.size, g.start, g.page);
    Outcome out;
    for (size_t i = 0; i < g.drag.size(); ++i) {
        if (i == 0)
            t.down(g.drag[i]);
        else
            t.move(g.drag[i]);
        t.frame();
        // While the finger is held loop() must not report rest, even on the press frame, where
        // nothing has moved yet.
        EXPECT_FALSE(s.loop(true));
        EXPECT_TRUE(s.movenow()) << "dragging";
    }
    out.dragged = s.getPos();
    if (g.lift)
        t.up(g.release);
    else
        t.move(g.release);
    t.frame();
    // When the screen takes the touch, the finger stays down and only this call gets false. The
    // later calls get true again, and the touch still held must not begin a new drag.
    bool rested = s.loop(g.lift);
    out.firstStep = s.getPos();
    // Gestures that leave nothing to move never make loop() return true, so they run through all
    // 200 frames and keep framesToRest at 0. The longest motion in the table needs 64, so the
    // limit cuts none short.
    for (int frame = 1; frame <= 200; ++frame) {
        if (rested) {
            out.framesToRest = frame;
            break;
        }
        t.frame();
        rested = s.loop(true);
    }
    out.rest = s.getPos();
    EXPECT_FALSE(s.movenow()) << "at rest";
    return out;
}

// In free scrolling the larger of the drag and release movements gives the speed, capped at 64,
// and the speed drops by one before each step. A drag of 20 and a release of 1 thus move 19 + 18 +
// ... + 1 = 190 more, from -20 to -210. At the cap the sum is 63 + ... + 1 = 2016.
TEST(ScrollGesture, DragReleaseAndMotion) {
    const CPoint tall{0, 5000};
    // Pages lie 640 apart. A slow release heads for the nearest one at 8 a frame: from -700 it is
    // 60 to -640, so 8 frames with a shortened last step; from -1000 it is 280 to -1280, so 35. A
    // flick covers the 580 from -700 to -1280 at 64 a frame, in 10.
    const CPoint pages{640, 0};
    const CPoint strip{1920, 0};
    // clang-format off
    const Gesture cases[] = {
        // Free scrolling down a tall list (y only).
        {"a release faster than the drag uses the release movement", tall, {}, {0, 0},
         {{300, 500}, {300, 497}}, {300, 487}, true,
         {0, -3}, {0, -12}, {0, -48}, 10},
        {"a fast release is capped at 64 and travels 2016 units", tall, {}, {0, 0},
         {{300, 500}, {300, 497}}, {300, 397}, true,
         {0, -3}, {0, -66}, {0, -2019}, 64},
        {"a slower release keeps the drag speed", tall, {}, {0, 0},
         {{300, 500}, {300, 480}}, {300, 479}, true,
         {0, -20}, {0, -39}, {0, -210}, 20},
        {"fractions of a unit are dropped", tall, {}, {0, 0},
         {{300, 500}, {300, 497.5f}}, {300, 497.5f}, true,
         {0, -2}, {0, -3}, {0, -3}, 2},
        {"a drag above the start stops at 0 and the release stops at once", tall, {}, {0, 0},
         {{300, 500}, {300, 510}}, {300, 515}, true,
         {0, 0}, {0, 0}, {0, 0}, 1},
        {"a drag past the end stops at -size and the release stops at once", {0, 100}, {},
         {0, -90}, {{300, 500}, {300, 480}}, {300, 470}, true,
         {0, -100}, {0, -100}, {0, -100}, 1},
        {"a motion landing exactly on the start ends there", tall, {}, {0, -12},
         {{300, 500}, {300, 502}}, {300, 513}, true,
         {0, -10}, {0, 0}, {0, 0}, 1},
        {"an axis of size 0 never moves", {0, 1000}, {}, {0, 0},
         {{300, 500}, {250, 490}}, {250, 490}, true,
         {0, -10}, {0, -19}, {0, -55}, 10},
        {"a release without movement leaves nothing to move", tall, {}, {0, -50},
         {{300, 500}}, {300, 500}, true,
         {0, -50}, {0, -50}, {0, -50}, 0},
        {"the screen taking the touch ends the drag as a release", tall, {}, {0, 0},
         {{300, 500}, {300, 497}}, {300, 487}, false,
         {0, -3}, {0, -12}, {0, -48}, 10},
        // Paging across a strip of three pages (x only).
        {"a slow release settles back on the nearer page", strip, pages, {-700, 0},
         {{300, 480}}, {302, 480}, true,
         {-700, 0}, {-692, 0}, {-640, 0}, 8},
        {"a slow release past half a page goes on to the next", strip, pages, {-1000, 0},
         {{300, 480}}, {297, 480}, true,
         {-1000, 0}, {-1008, 0}, {-1280, 0}, 35},
        {"a flick to the left goes a page on at 64 a frame", strip, pages, {-700, 0},
         {{300, 480}}, {290, 480}, true,
         {-700, 0}, {-764, 0}, {-1280, 0}, 10},
        {"a flick to the right goes back to the page start", strip, pages, {-700, 0},
         {{300, 480}}, {310, 480}, true,
         {-700, 0}, {-640, 0}, {-640, 0}, 1},
        {"a flick past the last page does not move", strip, pages, {-1920, 0},
         {{300, 480}}, {290, 480}, true,
         {-1920, 0}, {-1920, 0}, {-1920, 0}, 0},
    };
    // clang-format on
    for (const Gesture& g : cases) {
        SCOPED_TRACE(g.what);
        const Outcome o = run(g);
        EXPECT_EQ(o.dragged, g.dragged);
        EXPECT_EQ(o.firstStep, g.firstStep);
        EXPECT_EQ(o.rest, g.rest);
        EXPECT_EQ(o.framesToRest, g.framesToRest);
    }
}

// Pins each step of the motion, where the table sees only its first step and its end. The release
// moves 10 units, so the first step is already 9, and the zeros at the end show that the area
// stays put once it has stopped.
TEST(ScrollGesture, AFlickDecaysOneUnitAFrame) {
    ScriptedTouch t;
    libScroll s(kWholeScreen, {0, 5000}, {0, 0});
    t.down({300, 500});
    t.frame();
    s.loop(true);
    t.up({300, 490});
    std::vector<float> steps;
    float last = 0;
    for (int i = 0; i < 12; ++i) {
        t.frame();
        s.loop(true);
        // Scrolling on makes the offset more negative, so the previous value minus the new one
        // gives a positive step.
        steps.push_back(last - s.getPos().y);
        last = s.getPos().y;
    }
    EXPECT_EQ(steps, (std::vector<float>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0}));
}

// The area is centred on (320, 300) and 200 wide and high, so it covers 220 to 420 across and 200
// to 400 down. The left and top edges belong to it, the right and bottom ones do not.
TEST(ScrollArea, ADragStartsOnlyOnAPressInsideTheAreaThatTheScreenLeftFree) {
    struct Case {
        const char* what;
        Vec2 press;
        bool touchchk;
        bool autoOn;
        bool drags;
    } cases[] = {
        {"inside", {320, 300}, true, false, true},
        {"top-left corner is inside", {220, 200}, true, false, true},
        {"right edge is outside", {420, 300}, true, false, false},
        {"bottom edge is outside", {320, 400}, true, false, false},
        {"the screen took the touch", {320, 300}, false, false, false},
        {"automatic mode ignores touches", {320, 300}, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedTouch t;
        libScroll s({320, 300, 200, 200}, {0, 1000}, {0, 0});
        s.act_auto = c.autoOn;
        t.down(c.press);
        t.frame();
        s.loop(c.touchchk);
        EXPECT_EQ(s.movenow(), c.drags);
        t.move({c.press.x, c.press.y - 30});
        t.frame();
        // The touch is free again here, yet a press refused in the frame before must not turn into
        // a drag just because the finger is still down.
        s.loop(true);
        EXPECT_EQ(s.getPos().y, c.drags ? -30 : 0);
    }
}

TEST(ScrollArea, APressStopsAMotionAtOnce) {
    ScriptedTouch t;
    libScroll s(kWholeScreen, {0, 5000}, {0, 0});
    t.down({300, 500});
    t.frame();
    s.loop(true);
    t.up({300, 400});
    t.frame();
    s.loop(true);
    t.frame();
    s.loop(true);
    const float moving = s.getPos().y;
    // The release movement of 100 is capped at 64, so the release frame moves 63 and the next one
    // 62.
    EXPECT_EQ(moving, -63 - 62);
    t.down({300, 500});
    t.frame();
    EXPECT_FALSE(s.loop(true));
    EXPECT_TRUE(s.movenow());
    t.up({300, 500});  // lifted where it landed: nothing is left to carry on
    for (int i = 0; i < 5; ++i) {
        t.frame();
        EXPECT_FALSE(s.loop(true));
    }
    EXPECT_EQ(s.getPos().y, moving);
    EXPECT_FALSE(s.movenow());
}

// Window pixels count upwards and layout units downwards, so moving the mouse up gives a negative
// offset, as a finger moving up does.
TEST(ScrollArea, MouseDragsMoveInLayoutUnits) {
    // A 1280 x 1920 window: two pixels per layout unit.
    ScriptedTouch t(false, test::Screen{1280, 1920, 0}, {1280, 1920});
    libScroll s(kWholeScreen, {0, 5000}, {0, 0});
    t.in.down({600, 1000});
    t.frame();
    s.loop(true);
    t.frame();  // the button held without moving still counts as a drag frame
    s.loop(true);
    EXPECT_EQ(s.getPos().y, 0);
    t.in.move({600, 1040});  // 40 px up the window: 20 units into the content
    t.frame();
    s.loop(true);
    EXPECT_EQ(s.getPos().y, -20);
}

// Shrinking the size to 500 pulls the offset from -900 up to the new end at -500, and growing it
// to 800 does not bring the old offset back. The value 40 given to setPos lies outside the range
// and is kept as it is.
TEST(ScrollArea, SetSizeRaisesTheOffsetSetPosAndSetAreaDoNotClamp) {
    ScriptedTouch t;
    libScroll s(kWholeScreen, {0, 1000}, {0, -900});
    s.setSize({0, 500});
    EXPECT_EQ(s.getPos(), CPoint(0, -500));
    s.setSize({0, 800});
    EXPECT_EQ(s.getPos(), CPoint(0, -500));
    s.setPos({0, 40});
    EXPECT_EQ(s.getPos(), CPoint(0, 40));
    s.getPos().y = -10;  // the live offset
    EXPECT_EQ(s.getPos(), CPoint(0, -10));
    s.setArea({100, 100, 20, 20});
    // The new area spans 90 to 110 on both axes, so (95, 95) is inside it.
    t.down({95, 95});
    t.frame();
    EXPECT_TRUE(s.areaTouch());
}

}  // namespace
}  // namespace velandra
