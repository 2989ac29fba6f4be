// The desktop's stand-in for the device tilt: where the pointer is over the window, and the
// arrow keys, which add up to at most a full gravity each way.
#include <gtest/gtest.h>

#include "platform/sdl/SdlInput.h"

namespace velandra {
namespace {

TEST(SdlInputTilt, ThePointerOverTheWindowTiltsUpToAQuarterOfGravity) {
    struct Case {
        Vec2 at;
        Vec2 tilt;
    };
    const Vec2 window{400, 600};
    const Case cases[] = {
        {{200, 300}, {0, 0}},           {{400, 0}, {0.25f, 0.25f}},
        {{0, 600}, {-0.25f, -0.25f}},   {{300, 150}, {0.125f, 0.125f}},
        {{-50, 900}, {-0.25f, -0.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
        SdlInput in(false);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = int(c.at.x);
        e.motion.y = int(c.at.y);
        EXPECT_TRUE(in.handle(e, window));
        EXPECT_FLOAT_EQ(in.acceleration().x, c.tilt.x);
        EXPECT_FLOAT_EQ(in.acceleration().y, c.tilt.y);
    }
}

TEST(SdlInputTilt, ArrowKeysStepTheTiltAndHoldItWithinGravity) {
    SdlInput in(true);  // also on a touch screen, where the pointer does not tilt
    auto key = [&](SDL_Keycode k, int times) {
        for (int i = 0; i < times; ++i) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = k;
            e.key.repeat = i > 0;  // held down: the repeats step on
            EXPECT_TRUE(in.handle(e, {640, 960}));
        }
    };
    key(SDLK_RIGHT, 3);
    key(SDLK_DOWN, 1);
    EXPECT_NEAR(in.acceleration().x, 3 * SdlInput::KEY_TILT_STEP, 1e-6);
    EXPECT_NEAR(in.acceleration().y, -SdlInput::KEY_TILT_STEP, 1e-6);
    key(SDLK_LEFT, 100);
    key(SDLK_UP, 100);
    EXPECT_FLOAT_EQ(in.acceleration().x, -1);
    EXPECT_FLOAT_EQ(in.acceleration().y, 1);
    EXPECT_FALSE(in.backPressed());
}

}  // namespace
}  // namespace velandra
