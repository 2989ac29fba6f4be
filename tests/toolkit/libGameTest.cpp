// libGame helpers: digits and counters, arithmetic, trigonometry, random helpers, hit tests,
// colours, and the display metrics of the worked screen examples.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "../state/StateFixture.h"
#include "toolkit/libGame.h"

namespace velandra::testing {
namespace {

using L = libGame;

// Pins the exact results of the static helpers in libGame, mostly with tables of inputs and
// expected values that include the limits of int. Several helpers share static state: the random
// source, the seed of its own generator, the frame time, the network flag and the display metrics.
// Tests that replace the random source, frame time or network flag put a usual value back before
// they end. In the display tests the safe area is set before setGmdisp, which works out the usable
// height from it.
TEST(LibGameTest, DigitCounts) {
    // The sign is not counted, and numbers of ten digits give 0 rather than 10.
    const std::pair<int, int> keta[] = {{0, 1},          {7, 1},         {-45, 2},
                                        {10, 2},         {999999999, 9}, {-999999999, 9},
                                        {1000000000, 0}, {INT_MIN, 0},   {INT_MAX, 0}};
    for (auto [n, d] : keta)
        EXPECT_EQ(L::KetaGet(n), d) << n;
    // The largest number with that many digits, so 3 gives 999. Ten digits would not fit an int
    // and are held at INT_MAX, and counts below 1 give 0.
    const std::pair<int, int> kmax[] = {{-1, 0},  {0, 0},         {1, 9},
                                        {3, 999}, {9, 999999999}, {10, INT_MAX}};
    for (auto [k, m] : kmax)
        EXPECT_EQ(L::KetaMax(k), m) << k;
}

TEST(LibGameTest, RollingCounterSteps) {
    struct Case {
        int sc, np, next;
    };
    // Each row is the target, the shown value and the value one frame later. Steps are repeated
    // ones or twos that grow with the gap: a gap of 21 moves by 2, one of 22 by 11. A gap of ten
    // digits, or one too wide for an int, leaves the shown value where it is.
    const Case cases[] = {
        {7, 7, 7},
        {5, 0, 1},
        {15, 0, 2},
        {50, 0, 11},
        {100, 0, 22},
        {1000, 0, 222},
        {12345, 0, 2222},
        {0, 15, 13},
        {22, 0, 11},
        {21, 0, 2},
        {-100, 0, -22},
        {1000000000, 0, 0},
        {0, INT_MAX, INT_MAX},
        {INT_MAX, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(L::ChgScore(c.sc, c.np), c.next) << c.sc << " from " << c.np;
    // The 26 frames for 1000 add up as one step of 222, six of 111, one of 22, seven of 11, two of
    // 2 and nine of 1. The limit of 1000 rounds turns a counter that stops short into a failed
    // check instead of an endless loop.
    for (auto [target, frames] : {std::pair{1000, 26}, std::pair{1000000, 51}}) {
        int np = 0, n = 0;
        while (np != target && n < 1000) {
            const int next = L::ChgScore(target, np);
            ASSERT_LE(next, target) << "overshoot";
            np = next;
            ++n;
        }
        EXPECT_EQ(n, frames) << target;
    }
}

TEST(LibGameTest, CommaGrouping) {
    // -999 guards against a comma right after the sign, and INT64_MIN has a magnitude that does
    // not fit its own type.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {100000, "100,000"},
        {-1234, "-1,234"},
        {-999, "-999"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (auto [n, text] : cases)
        EXPECT_EQ(L::CommaNum(n), text) << n;
}

TEST(LibGameTest, IntegerHelpers) {
    EXPECT_EQ(L::mark(0), 1);
    EXPECT_EQ(L::mark(-3), -1);
    EXPECT_EQ(L::minus(0, 2), -2);
    EXPECT_EQ(L::minus(3, 5), -2);
    // The amount comes off the magnitude and the sign is kept, so -3 less 1 is -2, while 3 less 5
    // passes zero to -2.
    EXPECT_EQ(L::minus(-3, 1), -2);
    EXPECT_EQ(L::absmax(-50, 20), -20);
    EXPECT_EQ(L::absmax(5, -20), 5);
    EXPECT_EQ(L::absmax(20, 20), 20);
    EXPECT_EQ(L::absmax(INT_MIN, INT_MIN), INT_MIN + 1)
        << "|INT_MIN| does not fit: held at INT_MAX";
    EXPECT_EQ(L::abs(-4), 4);
    EXPECT_EQ(L::abs(INT_MIN), INT_MIN) << "wraps as the counters always did";
    EXPECT_FLOAT_EQ(L::absf(-1.5f), 1.5f);
    struct Step {
        int n, m, min, max, loop, limit;
    };
    // Looping drops the overshoot: 8 + 5 in 0 to 10 gives 0, not 2. For INT_MAX + 1 the sum wraps
    // to a negative number, so it counts as below the minimum: looping gives 9 and limiting gives
    // 0.
    const Step steps[] = {
        {9, 1, 0, 9, 0, 9}, {0, -1, 0, 9, 9, 0},      {8, 5, 0, 10, 0, 10},
        {4, 1, 0, 9, 5, 5}, {INT_MAX, 1, 0, 9, 9, 0},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(L::chgnumLoop(s.n, s.m, s.min, s.max), s.loop) << s.n << "+" << s.m;
        EXPECT_EQ(L::chgnumLimit(s.n, s.m, s.min, s.max), s.limit) << s.n << "+" << s.m;
    }
}

TEST(LibGameTest, WholeDegreeTrigonometryAndDirections) {
    EXPECT_FLOAT_EQ(L::getSinf(-90), -1.0f);
    EXPECT_FLOAT_EQ(L::getSinf(450), 1.0f);
    EXPECT_NEAR(L::getCosf(180), -1.0f, 1e-6f);
    EXPECT_NEAR(L::getSinfC(15, 60), 1.0f, 1e-6f);    // a quarter of the period
    EXPECT_NEAR(L::getSinf360(30, 60), 1.0f, 1e-6f);  // half of the half period
    EXPECT_NEAR(L::getSinf180(60, 60), 1.0f, 1e-6f);  // the end of the quarter
    EXPECT_FLOAT_EQ(L::getNonf(1, 4), 0.25f);
    // A period of 0 must give 0 from all four helpers instead of a division by zero.
    for (int max : {0})
        EXPECT_EQ(L::getSinfC(3, max) + L::getSinf360(3, max) + L::getSinf180(3, max) +
                      L::getNonf(3, max),
                  0.0f);
    // INT_MAX * 360 overflows an int, so the expected angle is formed in 64 bits, with the
    // division by 7 cut to whole degrees before the sine.
    EXPECT_NEAR(L::getSinfC(INT_MAX, 7), std::sin(float(int64_t(INT_MAX) * 360 / 7) * L::DEG2RAD),
                1e-6f);

    // Angles run counterclockwise on a screen whose y grows downwards, so a point above, at y -10,
    // is at 90 degrees.
    const std::pair<CPoint, int> dirs[] = {
        {CPoint(10, 0), 0},   {CPoint(0, -10), 90},  {CPoint(-10, 0), 180},
        {CPoint(0, 10), 270}, {CPoint(10, 10), 315},
    };
    for (const auto& [to, deg] : dirs)
        EXPECT_EQ(L::angleGet(CPoint(0, 0), to), deg) << to.x << "," << to.y;
    // Here 90 degrees adds to y and so moves down the screen, the reverse of angleGet. An angle
    // passed from one to the other comes out mirrored vertically.
    const CPoint p = L::anglePos(CPoint(100, 100), 90, 10);
    EXPECT_NEAR(p.x, 100.0f, 1e-5f);
    EXPECT_NEAR(p.y, 110.0f, 1e-5f);
}

TEST(LibGameTest, OwnGeneratorRepeatsTheClassicSequence) {
    L::o_srand(1);
    EXPECT_EQ(L::o_rand(), 41);
    EXPECT_EQ(L::o_rand(), 18467);
    EXPECT_EQ(L::o_rand(), 6334);
    // The generator's state is static, so it is seeded again to get 41 as the first draw once
    // more.
    L::o_srand(1);
    EXPECT_EQ(L::o_rand(100), 41);
    EXPECT_EQ(L::o_rand(0), 0);
    L::o_srand(INT64_MIN);
    for (int i = 0; i < 1000; ++i) {
        const int v = L::o_rand();
        ASSERT_TRUE(v >= 0 && v <= 32767);
    }
}

// A generator that answers every range with one fixed offset, or breaks its contract.
class FixedRng final : public Rng {
public:
    explicit FixedRng(int mode) : mode_(mode) {}
    // For the range 0 to 10 the modes 0 to 3 answer 0, 9, 15 and -5; the last two show whether
    // callers hold a bad answer within their own range.
    int rangeInt(int min, int maxExclusive) override {
        if (mode_ == 0) return min;
        if (mode_ == 1) return maxExclusive - 1;
        return mode_ == 2 ? maxExclusive + 5 : min - 5;  // out of contract
    }
    float rangeFloat(float min, float) override { return min; }
    float value() override { return 0.0f; }

private:
    int mode_;
};

TEST(LibGameTest, RandomHelpersStayInTheirRanges) {
    for (int mode : {0, 1, 2, 3}) {
        FixedRng rng(mode);
        L::setRng(&rng);
        for (int max : {1, 2, 1000, 9999}) {
            const int r = L::rand(max);
            EXPECT_TRUE(r >= 0 && r < max) << "mode " << mode << " max " << max << " gave " << r;
        }
        EXPECT_EQ(L::rand(0), 0);
        EXPECT_EQ(L::rand(-3), 0);
        EXPECT_LT(L::rndn(), 1.0f);
        EXPECT_GE(L::rndn(), 0.0f);
        EXPECT_TRUE(L::rndpm() == 1 || L::rndpm() == -1);
        const float g = L::grndnp(7);
        EXPECT_TRUE(g >= -7.0f && g <= 7.0f) << g;
    }
    FixedRng top(1);
    L::setRng(&top);
    // The top draw is 999 of 1000 steps, so the result stays below 1. The same draw makes rndpm
    // negative, hence -0.999 * 10 = -9.99 from grndnp.
    EXPECT_FLOAT_EQ(L::rndn(), 0.999f);
    EXPECT_EQ(L::rndpm(), -1);
    EXPECT_FLOAT_EQ(L::grndnp(10), -9.99f);
    EXPECT_FLOAT_EQ(L::grndn(2.0f), 1.998f);
    // Takes the local generator out of use before it is destroyed and lets the draws below vary.
    L::setRng(nullptr);
    bool sawPlus = false, sawMinus = false;
    // The conditional picks which flag to set, so one draw per round marks the sign that came up.
    for (int i = 0; i < 200; ++i)
        (L::rndpm() > 0 ? sawPlus : sawMinus) = true;
    EXPECT_TRUE(sawPlus && sawMinus);
}

TEST(LibGameTest, BoxTests) {
    // Position and size, not two corners: the right edge is at 40 and the bottom at 60. A point on
    // those edges is outside, yet two boxes that merely share an edge count as hitting.
    const CRect r(10, 20, 30, 40);
    struct Case {
        float x, y;
        bool in;
    };
    for (const Case& c : {Case{10, 20, true}, Case{39.9f, 59.9f, true}, Case{40, 30, false},
                          Case{20, 60, false}, Case{9.9f, 30, false}})
        EXPECT_EQ(L::BoxCheck(CPoint(c.x, c.y), r), c.in) << c.x << "," << c.y;
    EXPECT_TRUE(L::BoxHitChk(r, CRect(40, 20, 5, 5))) << "sharing the right edge";
    EXPECT_TRUE(L::BoxHitChk(r, CRect(10, 60, 5, 5))) << "sharing the bottom edge";
    EXPECT_TRUE(L::BoxHitChk(r, CRect(0, 0, 100, 100)));
    EXPECT_FALSE(L::BoxHitChk(r, CRect(40.5f, 20, 5, 5)));
}

TEST(LibGameTest, ColoursFramesAndLogText) {
    EXPECT_EQ(L::ColorGet(0xFF8000, 0.5f), (L::Color{1.0f, 128 / 255.0f, 0.0f, 0.5f}));
    // The top byte of the colour is ignored; alpha comes from the second argument alone.
    EXPECT_EQ(L::ColorGet(0xFF123456, 1.0f),
              (L::Color{0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1.0f}));
    EXPECT_FLOAT_EQ(L::get_1fps(), 1.0f / 60.0f);
    L::setFrameTime(0.02f);
    EXPECT_FLOAT_EQ(L::getfps(), 50.0f);
    // A frame time of zero must fall back to 60 frames per second instead of dividing by it.
    L::setFrameTime(0.0f);
    EXPECT_FLOAT_EQ(L::getfps(), 60.0f);
    L::setFrameTime(1.0f / 60.0f);
    EXPECT_EQ(L::logs_cp(CPoint(320, -1.5f)), "[320 , -1.5]");
    EXPECT_EQ(L::logs_cp(CPoint(0.1f, 1e-7f)), "[0.1 , 1e-07]");
}

// The display metrics go back to the reference before each test.
using DisplayTest = ::testing::Test;

TEST_F(DisplayTest, ScreensFitTheReference) {
    struct Case {
        const char* what;
        int scw, sch;
        float top, bottom;  // insets in pixels
        float asp;
        int w, h, safe, gmh, pHU, pHD, pHL, pHR;
    };
    // Sizes are cut to whole units: 1920 * 640 / 1080 gives 1137. Edges lie half the usable size
    // either side of the reference centre, so 480 - 568 = -88 and 480 + 568 = 1048. On the notched
    // phone the larger inset, 132 pixels or 75 units, is taken off both ends: 1385 - 150 = 1235.
    // Swapping the insets therefore changes nothing.
    const Case cases[] = {
        {"tall phone", 1080, 1920, 0, 0, 640.0f / 1080, 640, 1137, 0, 1137, -88, 1048, 0, 640},
        {"tablet", 1536, 2048, 0, 0, 0.46875f, 720, 960, 0, 960, 0, 960, -40, 680},
        {"notched phone", 1125, 2436, 132, 102, 640.0f / 1125, 640, 1385, 75, 1235, -137, 1097, 0,
         640},
        {"larger bottom inset", 1125, 2436, 102, 132, 640.0f / 1125, 640, 1385, 75, 1235, -137,
         1097, 0, 640},
        {"exactly 2:3 takes the width", 640, 960, 0, 0, 1.0f, 640, 960, 0, 960, 0, 960, 0, 640},
        {"2:3 at twice the size", 1280, 1920, 0, 0, 0.5f, 640, 960, 0, 960, 0, 960, 0, 640},
        {"landscape window", 1920, 1080, 0, 0, 960.0f / 1080, 1706, 960, 0, 960, 0, 960, -533,
         1173},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const L::DispFit fit = L::dispFit(float(c.scw), float(c.sch));
        EXPECT_FLOAT_EQ(fit.asp, c.asp);
        EXPECT_EQ(fit.w, c.w);
        EXPECT_EQ(fit.h, c.h);
        // The area's y counts from the bottom of the screen, so the bottom inset is its origin.
        L::setSafeArea(0, c.bottom, float(c.scw), float(c.sch) - c.top - c.bottom);
        L::setGmdisp(c.scw, c.sch, fit.w, fit.h, fit.asp);
        EXPECT_EQ(L::safe_height, c.safe);
        EXPECT_EQ(L::gm_height, c.gmh);
        EXPECT_EQ(L::gm_width, c.w);
        EXPECT_EQ(L::pHU(), c.pHU);
        EXPECT_EQ(L::pHD(), c.pHD);
        EXPECT_EQ(L::pHL(), c.pHL);
        EXPECT_EQ(L::pHR(), c.pHR);
        EXPECT_EQ(L::upHU(), c.gmh / 2);
        EXPECT_EQ(L::upHD(), -(c.gmh / 2));
        EXPECT_FLOAT_EQ(L::nowAspect(), float(c.gmh) / float(c.w));
        EXPECT_FLOAT_EQ(L::screenRate(), float(c.sch) / float(c.scw));
        L::resetGmdisp();
    }
}

TEST_F(DisplayTest, BeforeBootAndOddReports) {
    EXPECT_EQ(L::pHU(), 0);
    EXPECT_EQ(L::pHD(), 960);
    EXPECT_FLOAT_EQ(L::gm_aspect, 1.5f);
    // A screen of no size must yield the reference size rather than a division by zero.
    const L::DispFit none = L::dispFit(0, 0);
    EXPECT_EQ(none.w, 640);
    EXPECT_EQ(none.h, 960);
    // A safe area reported larger than the screen must not grow the usable area.
    L::setSafeArea(-50, -50, 2000, 3000);
    L::setGmdisp(1080, 1920, 640, 1137, 640.0f / 1080);
    EXPECT_EQ(L::safe_height, 0);
    EXPECT_EQ(L::gm_height, 1137);
    // One covering the whole screen leaves no usable height rather than a negative one.
    L::setSafeArea(0, 1920, 1080, 0);
    L::setGmdisp(1080, 1920, 640, 1137, 640.0f / 1080);
    EXPECT_GE(L::gm_height, 0);
    // Changing the screen size alone is enough to change the rate, here 600 / 800.
    L::setScreenSize(800, 600);
    EXPECT_FLOAT_EQ(L::screenRate(), 0.75f);
}

TEST(LibGameTest, EnvironmentFlags) {
    EXPECT_FALSE(L::isEditor());
    EXPECT_TRUE(L::networkOk());
    L::setNetworkOk(false);
    EXPECT_FALSE(L::networkOk());
    // The flag is static, so it is set back for the tests that follow.
    L::setNetworkOk(true);
}

}  // namespace
}  // namespace velandra::testing
