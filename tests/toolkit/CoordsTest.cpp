// CPoint and CRect: chaining changers and the two coordinate spaces.
#include <gtest/gtest.h>

#include "toolkit/CPoint.h"
#include "toolkit/CRect.h"

namespace velandra {
namespace {

TEST(CoordsTest, ChangersChainAndChangeInPlace) {
    CPoint p;
    // Step by step: (1, 2), then (4, 6), then (3, 5), then (6, 10). The address check below proves
    // that the chain returns p itself and not a copy.
    CPoint& same = p.set(1, 2).add(3, 4).sub(CPoint(1, 1)).mul(2);
    EXPECT_EQ(&same, &p);
    EXPECT_EQ(p, CPoint(6, 10));
    // cpy detaches: adding p to the copy gives (12, 20) while p stays at (6, 10).
    CPoint copy = p.cpy();
    copy.add(p);
    EXPECT_EQ(p, CPoint(6, 10));
    EXPECT_EQ(copy, CPoint(12, 20));
    EXPECT_EQ(CPoint(CRect(3, 4, 5, 6)), CPoint(3, 4));
    EXPECT_EQ(CPoint(Vec3{1, 2, 3}), CPoint(1, 2));
    EXPECT_EQ(CPoint::vec2(Vec2{5, 6}), CPoint(5, 6));
    EXPECT_EQ(CPoint::vec3(Vec3{5, 6, 7}), CPoint(5, 6));
    const Vec3 v = CPoint::vec3(CPoint(8, 9));
    // 8 + 9 already make 17, so z has to be 0.
    EXPECT_EQ(v.x + v.y + v.z, 17.0f);
}

// Layout space is 640 by 960 with its origin at the top left and y downwards; centred space has
// its origin in the middle and y upwards. So x becomes x - 320 and y becomes 480 - y: (-40, 1048)
// gives (-360, -568), and points off the screen are not clamped.
TEST(CoordsTest, LayoutAndCentredSpaces) {
    struct Case {
        CPoint layout, centred;
    };
    const Case cases[] = {
        {CPoint(320, 480), CPoint(0, 0)},
        {CPoint(0, 0), CPoint(-320, 480)},
        {CPoint(640, 960), CPoint(320, -480)},
        {CPoint(-40, 1048), CPoint(-360, -568)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CPoint::center(c.layout), c.centred);
        EXPECT_EQ(CPoint::center(c.layout.x, c.layout.y), c.centred);
        EXPECT_EQ(CPoint::changer(c.centred.x, c.centred.y), c.layout);
        EXPECT_EQ(CPoint::changer(Vec3{c.centred.x, c.centred.y, 9}), c.layout);
        const Vec3 v = CPoint::vcenter(c.layout);
        EXPECT_EQ(CPoint(v), c.centred);
        EXPECT_EQ(v.z, 0.0f);
        // Only the position is converted; width and height pass through unchanged.
        const CRect r = CRect::center(CRect(c.layout.x, c.layout.y, 7, 8));
        EXPECT_EQ(r, CRect(c.centred.x, c.centred.y, 7, 8));
        EXPECT_EQ(CRect::changer(Vec3{c.centred.x, c.centred.y, 0}, 7, 8),
                  CRect(c.layout.x, c.layout.y, 7, 8));
    }
    // The point is the middle of the rectangle: 100 - 40 / 2 = 80 and 200 - 60 / 2 = 170.
    EXPECT_EQ(CRect::touchrect(CPoint(100, 200), 40, 60), CRect(80, 170, 40, 60));
    EXPECT_EQ(CRect(), CRect(0, 0, 0, 0));
}

}  // namespace
}  // namespace velandra
