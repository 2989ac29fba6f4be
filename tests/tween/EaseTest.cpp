// The easing curves at fixed points, their clamping, and their shape over the whole range.
#include "platform/tween/Ease.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace velandra {
namespace {

constexpr Ease kAll[] = {Ease::Linear,  Ease::InQuad,   Ease::OutQuad,   Ease::InOutQuad,
                         Ease::InCubic, Ease::OutCubic, Ease::InOutCubic};

TEST(Ease, ValuesAtFixedPoints) {
    struct Row {
        Ease ease;
        float at25, at50, at75;
    };
    // Worked by hand: in-quad t^2, out-quad 1-(1-t)^2, in-out-quad 2t^2 / 1-2(1-t)^2, and the
    // same with cubes (in-out-cubic 4t^3 / 1-4(1-t)^3).
    const Row rows[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
        {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
        {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
        {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
        {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "ease " << int(r.ease));
        EXPECT_FLOAT_EQ(applyEase(r.ease, 0.25f), r.at25);
        EXPECT_FLOAT_EQ(applyEase(r.ease, 0.5f), r.at50);
        EXPECT_FLOAT_EQ(applyEase(r.ease, 0.75f), r.at75);
    }
}

TEST(Ease, EndsAreExactAndOutOfRangeIsClamped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Ease e : kAll) {
        SCOPED_TRACE(testing::Message() << "ease " << int(e));
        EXPECT_EQ(applyEase(e, 0.0f), 0.0f);
        EXPECT_EQ(applyEase(e, 1.0f), 1.0f);
        EXPECT_EQ(applyEase(e, -0.5f), 0.0f);
        EXPECT_EQ(applyEase(e, 7.0f), 1.0f);
        EXPECT_EQ(applyEase(e, nan), 0.0f);
    }
}

TEST(Ease, EveryCurveRisesWithoutOvershootAndWithoutJumps) {
    for (Ease e : kAll) {
        SCOPED_TRACE(testing::Message() << "ease " << int(e));
        float prev = 0.0f;
        for (int i = 1; i <= 1000; ++i) {
            const float v = applyEase(e, i / 1000.0f);
            ASSERT_GE(v, prev) << "at t = " << i / 1000.0f;
            ASSERT_LE(v, 1.0f);
            // The steepest curve here (in-out-cubic, slope 3 at the middle) moves < 0.01 per step.
            ASSERT_LT(v - prev, 0.01f) << "at t = " << i / 1000.0f;
            prev = v;
        }
    }
}

}  // namespace
}  // namespace velandra
