// Matrix conventions the renderer and the physics sync rely on.
#include <gtest/gtest.h>

#include "platform/core/Math.h"

namespace velandra {
namespace {

void expectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(Math, EulerRotationsTurnTheUnitAxesAsExpected) {
    struct Case {
        Vec3 euler;
        Vec3 in;
        Vec3 out;
    };
    const Case cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},  // +Z turns x towards y (counter-clockwise on screen)
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},  // +X turns y towards z
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},  // +Y turns z towards x
        // Z applies first, then X: x -> y (by Z), then y -> z (by X).
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
        // Z first, then Y: x -> y by Z; Y leaves y alone.
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
        // X first would give y -> z, then Z would leave z alone; Z first gives y -> -x, then X
        // leaves x alone.
        {{90, 0, 90}, {0, 1, 0}, {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        expectNear(Mat4::rotationEuler(c.euler).transformVector(c.in), c.out);
    }
}

TEST(Math, TrsAppliesScaleThenRotationThenTranslation) {
    const Mat4 m = Mat4::trs({10, 20, 0}, {0, 0, 90}, {2, 3, 1});
    expectNear(m.transformPoint({1, 0, 0}), {10, 22, 0});
    expectNear(m.transformPoint({0, 1, 0}), {7, 20, 0});
    const Mat4 composed =
        Mat4::translation({10, 20, 0}) * Mat4::rotationEuler({0, 0, 90}) * Mat4::scale({2, 3, 1});
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m.m[i], composed.m[i], 1e-5f) << i;
}

TEST(Math, InverseUndoesAGeneralTransformAndRefusesASingularOne) {
    const Mat4 m = Mat4::trs({3, -4, 5}, {30, 45, 60}, {2, 0.5f, 4});
    Mat4 inv;
    ASSERT_TRUE(m.inverse(inv));
    const Mat4 id = m * inv;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(id.at(r, c), r == c ? 1 : 0, 1e-5f);
    expectNear(inv.transformPoint(m.transformPoint({1, 2, 3})), {1, 2, 3});

    Mat4 untouched = Mat4::translation({1, 1, 1});
    EXPECT_FALSE(Mat4::scale({0, 1, 1}).inverse(untouched));
    EXPECT_EQ(untouched, Mat4::translation({1, 1, 1}));
}

TEST(Math, ProjectionsMapTheViewVolumeToClipSpace) {
    const Mat4 o = Mat4::orthographic(-2, 2, -1, 1, 1, 11);
    expectNear(o.transformPoint({2, 1, -1}), {1, 1, -1});
    expectNear(o.transformPoint({-2, -1, -11}), {-1, -1, 1});
    const Mat4 p = Mat4::perspective(90, 2, 1, 100);
    expectNear(p.transformPoint({2, 1, -1}), {1, 1, -1});
    expectNear(p.transformPoint({0, 0, -100}), {0, 0, 1});
}

}  // namespace
}  // namespace velandra
