// Frames drawn without a window: the sample scene through the software renderer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sdl/Screenshot.h"

namespace velandra {
namespace {

const std::string kData = std::string(VELANDRA_TEST_DATA) + "/render";

TEST(Offscreen, SampleSceneDraws) {
    Engine engine(kData);
    ASSERT_TRUE(engine.loadScene("render_sample"));
    ParticleSystem particles;
    particles.attach(engine);
    for (int i = 0; i < 30; ++i)
        engine.runFrame();
    DrawAssets assets;
    ASSERT_TRUE(assets.load(kData, nullptr));
    OffscreenScreen screen(640, 960, assets, &particles);
    ASSERT_TRUE(screen.ok());
    screen.draw(engine.world());
    // A file of this process's own, so parallel runs of the suite never share it.
    const std::filesystem::path png = std::filesystem::path(testing::TempDir()) /
                                      ("offscreen_sample_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(screen.savePng(png.string()));
    EXPECT_GT(std::filesystem::file_size(png), 1000u) << "a 640 x 960 frame with the sample scene";
    std::filesystem::remove(png);
}

}  // namespace
}  // namespace velandra
