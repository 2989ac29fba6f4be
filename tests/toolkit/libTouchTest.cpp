// The touch reader: phases in touch and mouse mode, layout positions from the display
// metrics, rectangle tests and collider hits.
#include <gtest/gtest.h>

#include "TouchTestKit.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"

namespace velandra {
namespace {

using test::ScriptedTouch;

using test::Screen;

// Scripted pixels count y upwards from the bottom of the picture, while layout y counts downwards
// from the top of the 640 x 960 reference. Pixel {100, 900} on a 960-high picture therefore reads
// as layout {100, 60}, since 960 - 900 = 60.
TEST(TouchPosition, LayoutCoordinatesFollowTheDisplayMetrics) {
    struct Case {
        const char* what;
        bool touchMode;
        Screen display;
        // In touch mode this is a pixel of the rendered picture, in mouse mode a pixel of the
        // window. The notched phone's top is y 1385 in the first and y 2436 in the second, and
        // both read as -212.
        Vec2 px;
        // The 1080-wide window shows the scale at work: 1080 / 640 = 1.6875 pixels per unit, so
        // its 1920 rows are 1137.7778 units. With 88 of them above the reference, the bottom lands
        // at 1049.7778.
        Vec2 layout;
    } cases[] = {
        {"reference, top-left", true, {}, {0, 960}, {0, 0}},
        {"reference, bottom-right", true, {}, {640, 0}, {640, 960}},
        {"reference, inside", true, {}, {100, 900}, {100, 60}},
        // 1080 x 1920 renders 640 x 1137: the area reaches 88 units above the reference.
        {"tall phone, top", true, Screen{1080, 1920, 0}, {320, 1137}, {320, -88}},
        {"tall phone, bottom", true, Screen{1080, 1920, 0}, {0, 0}, {0, 1049}},
        // Insets of 132 px remove a 75-unit band top and bottom; the surface keeps them.
        // The picture spans the bands too: its top pixel is 212 units above the reference.
        {"notched phone, top", true, Screen{1125, 2436, 132}, {0, 1385}, {0, -212}},
        {"notched phone, bottom", true, Screen{1125, 2436, 132}, {0, 0}, {0, 1173}},
        {"notched window, top", false, Screen{1125, 2436, 132}, {0, 2436}, {0, -212}},
        // 1536 x 2048 renders 720 x 960: 40 units on either side of the reference.
        {"tablet, top-left", true, Screen{1536, 2048, 0}, {0, 960}, {-40, 0}},
        {"tablet, bottom-right", true, Screen{1536, 2048, 0}, {720, 0}, {680, 960}},
        // The desktop window keeps its pixels: 1280 x 1920 is two pixels per unit.
        {"window, centre", false, Screen{1280, 1920, 0}, {640, 960}, {320, 480}},
        {"window, top-left", false, Screen{1280, 1920, 0}, {0, 1920}, {0, 0}},
        {"window 1080 wide", false, Screen{1080, 1920, 0}, {1080, 0}, {640, 1049.7778f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedTouch t(c.touchMode, c.display);
        // The event goes straight to the input as raw pixels. Using t.down here would convert from
        // layout first, and the mapping would then only be checked against its own inverse.
        t.in.down(c.px);
        t.frame();
        const Vec3 p = libTouch::GetPositionEx(0);
        EXPECT_NEAR(p.x, c.layout.x, 1e-3);
        EXPECT_NEAR(p.y, c.layout.y, 1e-3);
        EXPECT_EQ(p.z, 0);
        // The plain position stays in pixels; only GetPositionEx applies the offsets or the scale.
        EXPECT_EQ(libTouch::GetPosition(0), Vec3(c.px));
    }
}

// Touch mode maps by whole-unit offsets, so scripted layout points read back exactly; the
// window's scale rounds, within a small fraction of a unit.
TEST(TouchPosition, ScriptedLayoutPointsReadBack) {
    for (bool touchMode : {true, false}) {
        for (auto [w, h, safe] : {std::tuple{1080, 1920, 0}, {1125, 2436, 132}, {1536, 2048, 0}}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << (touchMode ? " touch" : " mouse"));
            ScriptedTouch t(touchMode, Screen{w, h, safe}, {float(w), float(h)});
            // A tolerance of zero turns ASSERT_NEAR into an exact comparison for touch mode.
            const float tolerance = touchMode ? 0 : 1e-4f;
            // The steps 37.5 and 61.25 are exact binary fractions, so adding them up brings in no
            // rounding of its own. The ranges start and end outside the reference, which covers
            // the extra areas of tall and wide displays as well.
            for (float x = -40; x <= 680; x += 37.5f) {
                for (float y = -137; y <= 1100; y += 61.25f) {
                    t.down({x, y});
                    t.frame();
                    const Vec3 p = libTouch::GetPositionEx(0);
                    ASSERT_NEAR(p.x, x, tolerance);
                    ASSERT_NEAR(p.y, y, tolerance);
                    // The release gets a frame of its own before the next point is pressed, so
                    // each press starts a new touch and number 0 is the one being read.
                    t.up({x, y});
                    t.frame();
                }
            }
        }
    }
}

// The steps form one continuous session: each row starts from the button state and pointer
// position that the row before it left, so they can't be reordered or run singly.
TEST(TouchPhases, MouseModeMakesTheMouseTouchZero) {
    ScriptedTouch t(false);
    EXPECT_TRUE(libTouch::isEditor());
    struct Step {
        const char* what;
        int event;  // 0 none, 1 down, 2 move, 3 up
        Vec2 px;
        tpPhase phase;
        Vec3 delta;
    } steps[] = {
        {"idle", 0, {}, tpPhase::None, {}},
        {"press", 1, {100, 100}, tpPhase::Began, {}},
        {"held still", 0, {}, tpPhase::Moved, {}},
        {"dragged", 2, {110, 95}, tpPhase::Moved, {10, -5, 0}},
        {"released", 3, {110, 95}, tpPhase::Ended, {}},
        {"gone", 0, {}, tpPhase::None, {}},
        {"hovering", 2, {300, 300}, tpPhase::None, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.event == 1) t.in.down(s.px);
        if (s.event == 2) t.in.move(s.px);
        if (s.event == 3) t.in.up(s.px);
        t.frame();
        EXPECT_EQ(libTouch::GetPhase(0), s.phase);
        EXPECT_EQ(libTouch::GetPhase(3), s.phase) << "every touch number reads the mouse";
        EXPECT_EQ(libTouch::touchDown(0), s.phase == tpPhase::Began);
        // A held mouse button reports Moved even when the pointer rests, so touchOn has just that
        // one phase to match here. The Stationary phase appears in touch mode.
        EXPECT_EQ(libTouch::touchOn(0), s.phase == tpPhase::Moved);
        // Mouse mode counts one touch even while no button is down, so the count can't be used to
        // tell whether something is pressed.
        EXPECT_EQ(libTouch::touchCount(), 1);
        EXPECT_EQ(libTouch::GetDeltaPosition(0), s.delta);
        // Reading the delta uses it up. After the drag from {100, 100} to {110, 95} the first
        // query gives {10, -5, 0} and the next one zero, so code that needs the value twice in a
        // frame must keep it.
        EXPECT_EQ(libTouch::GetDeltaPosition(0), Vec3()) << "a second query has nothing new";
        // Without a pressed button the position reads as zero, even when the pointer hovers at
        // {300, 300}.
        if (s.phase == tpPhase::None) {
            EXPECT_EQ(libTouch::GetPosition(0), Vec3());
        }
    }
}

// The ids 7 and 3 are chosen so that sorting by id would give the wrong order: finger 7 lands
// first and must be number 0, finger 3 lands second and must be number 1.
TEST(TouchPhases, TouchModeNumbersFingersInTheOrderTheyBegan) {
    ScriptedTouch t(true);
    EXPECT_FALSE(libTouch::isEditor());
    t.in.down({100, 100}, 7);
    t.frame();
    EXPECT_EQ(libTouch::GetPhase(0), tpPhase::Began);
    EXPECT_EQ(libTouch::GetPhase(1), tpPhase::None);
    EXPECT_EQ(libTouch::GetPosition(1), Vec3());
    EXPECT_EQ(libTouch::GetDeltaPosition(1), Vec3());

    t.in.down({200, 200}, 3);
    t.frame();
    EXPECT_EQ(libTouch::touchCount(), 2);
    // Finger 7 had no event in this frame, which makes it Stationary, and a stationary finger
    // still counts as on.
    EXPECT_EQ(libTouch::GetPhase(0), tpPhase::Stationary);
    EXPECT_TRUE(libTouch::touchOn(0));
    EXPECT_EQ(libTouch::GetPhase(1), tpPhase::Began);

    // Events of different fingers are taken in the same frame, so one frame is enough for both
    // moves. The deltas are measured per finger: 104 - 100 = 4 and 97 - 100 = -3 for finger 7.
    t.in.move({104, 97}, 7);
    t.in.move({210, 200}, 3);
    t.frame();
    EXPECT_EQ(libTouch::GetPhase(0), tpPhase::Moved);
    EXPECT_EQ(libTouch::GetDeltaPosition(0), Vec3(4, -3, 0));
    EXPECT_EQ(libTouch::GetDeltaPosition(1), Vec3(10, 0, 0));

    // A lifted finger keeps its number and last position for the frame that reports Ended. It is
    // dropped on the following frame, and the numbers above it then shift down by one.
    t.in.up({104, 97}, 7);
    t.frame();
    EXPECT_EQ(libTouch::GetPhase(0), tpPhase::Ended);
    EXPECT_FALSE(libTouch::touchOn(0));
    EXPECT_EQ(libTouch::GetPosition(0), Vec3(104, 97, 0));
    t.frame();
    EXPECT_EQ(libTouch::touchCount(), 1);
    EXPECT_EQ(libTouch::GetPosition(0), Vec3(210, 200, 0)) << "the second finger moved up";

    // Finger 3 is number 0 by now, because the cancel is addressed by id while the queries go by
    // number.
    t.in.cancel(3);
    t.frame();
    EXPECT_EQ(libTouch::GetPhase(0), tpPhase::Canceled);
    EXPECT_FALSE(libTouch::touchOn(0));
    t.frame();
    // With no fingers left the count falls to zero, unlike in mouse mode.
    EXPECT_EQ(libTouch::touchCount(), 0);
    EXPECT_EQ(libTouch::GetPhase(0), tpPhase::None);
}

// All events are queued before the first frame runs. The presses of the back key are paced
// separately from the finger: the two of them come out on frames one and two, beside the finger's
// down and move.
TEST(TouchPhases, ScriptedEventsOfOneFingerTakeOneFrameEach) {
    ScriptedTouch t(true);
    t.in.down({10, 10});
    t.in.move({20, 10});
    t.in.up({20, 10});
    t.in.back();
    t.in.back();
    std::vector<tpPhase> phases;
    std::vector<bool> backs;
    // The fourth frame has no event left and shows that the ended touch and the back key are both
    // cleared.
    for (int i = 0; i < 4; ++i) {
        t.frame();
        phases.push_back(libTouch::GetPhase(0));
        backs.push_back(t.in.backPressed());
    }
    EXPECT_EQ(phases, (std::vector<tpPhase>{tpPhase::Began, tpPhase::Moved, tpPhase::Ended,
                                            tpPhase::None}));
    EXPECT_EQ(backs, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(t.in.pending(), 0u);
}

TEST(TouchCheck, LeftAndTopEdgesAreInsideRightAndBottomOutside) {
    ScriptedTouch t(true);
    // The fields are x, y, width and height, so the rectangle covers x from 100 up to but not
    // including 150, and y from 200 up to but not including 240. Neighbouring rectangles thus
    // never both claim a touch on their shared edge.
    const CRect r{100, 200, 50, 40};
    const std::pair<Vec2, bool> cases[] = {
        {{100, 200}, true},  {{149.5f, 239.5f}, true}, {{150, 220}, false},
        {{120, 240}, false}, {{99.5f, 220}, false},    {{120, 199.5f}, false},
    };
    for (auto [at, inside] : cases) {
        // This goes through the layout conversion, as touchCheck compares layout coordinates.
        // Touch mode keeps points such as 149.5 exact, which the edge cases depend on.
        t.down(at);
        t.frame();
        EXPECT_EQ(libTouch::touchCheck(r, 0), inside) << at.x << ", " << at.y;
        t.up(at);
        t.frame();
    }
}

// Sets up a 100 x 50 button around the world origin and a 40 x 40 child icon 100 units to its
// right. The button covers x from -50 to 50 and the icon 80 to 120, so no point hits both. There
// is no camera until a test calls addCamera.
class TouchObject : public ::testing::Test {
protected:
    TouchObject() {
        button = engine.world().create("button");
        button->setSize({100, 50});
        // The collider takes its extent from the layout size, so the size has to be set first.
        BoxCollider2D::fitToLayout(*button);
        icon = engine.world().create("icon", button);
        icon->setLocalPosition({100, 0, 0});
        icon->setSize({40, 40});
        BoxCollider2D::fitToLayout(*icon);
    }
    void addCamera() {
        Object* cam = engine.world().create("camera");
        cam->setLocalPosition({0, 0, 10});
        // The size is half the picture height: 480 makes 960 units fit a 960-pixel picture, one
        // unit per pixel, with pixel {320, 480} at the world origin.
        cam->add<Camera>()->orthographicSize = 480;
    }

    // The engine must stay declared before the physics system, which is constructed with a
    // reference to it and destroyed ahead of it.
    Engine engine;
    PhysicsSystem physics{engine};
    Object* button;
    Object* icon;
};

// The last argument says the position is already in world units, so these checks need no camera.
TEST_F(TouchObject, OnlyTheObjectsOwnColliderCounts) {
    struct Case {
        Vec3 world;
        bool onButton, onIcon;
    } cases[] = {
        {{0, 0, 0}, true, false},
        {{49, 24, 0}, true, false},
        {{100, 0, 0}, false, true},  // the child's collider is not the parent's
        {{0, 100, 0}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(libTouch::chkTouchObj(button, c.world, true), c.onButton) << c.world.x;
        EXPECT_EQ(libTouch::chkTouchObj(icon, c.world, true), c.onIcon) << c.world.x;
    }
    EXPECT_FALSE(libTouch::chkTouchObj(nullptr, Vec3(), true));
}

TEST_F(TouchObject, ScreenPositionsGoThroughTheMainCamera) {
    ScriptedTouch t(true);
    EXPECT_FALSE(libTouch::chkTouchObj(button, Vec3(320, 480, 0), false)) << "no camera";
    addCamera();
    EXPECT_TRUE(libTouch::chkTouchObj(button, Vec3(320, 480, 0), false));
    // Pixel 420 is 100 units right of the centre, which is beyond the button's edge at 50 and in
    // the middle of the icon.
    EXPECT_FALSE(libTouch::chkTouchObj(button, Vec3(420, 480, 0), false));
    EXPECT_TRUE(libTouch::chkTouchObj(icon, Vec3(420, 480, 0), false));
    t.in.down({340, 470});
    t.frame();
    EXPECT_TRUE(libTouch::chkTouchObj(button, 0, false));
    // The zero position maps to the lower left corner, world {-320, -480}, far from the button. An
    // object lying in that corner would be hit by an absent touch.
    EXPECT_FALSE(libTouch::chkTouchObj(button, 1, false)) << "touch 1 is absent: zero position";
}

}  // namespace
}  // namespace velandra
