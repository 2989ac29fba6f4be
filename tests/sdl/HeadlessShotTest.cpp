// Screenshots of the real game run headless: the splash and the main menu come out at the
// rendering resolution of the device, and show a picture, not an empty frame.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace velandra {
namespace {

namespace fs = std::filesystem;

struct Frame {
    int w = 0, h = 0;
    size_t colours = 0;  // distinct colours on a sparse grid
    double spread = 0;   // brightest minus darkest sample, 0-255
    size_t black = 0;    // pure black pixels, over the whole frame
};

Frame inspect(const fs::path& file) {
    Frame f;
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) return f;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    f.w = s->w;
    f.h = s->h;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            f.black += p[0] == 0 && p[1] == 0 && p[2] == 0;
        }
    std::set<uint32_t> seen;
    double lo = 255, hi = 0;
    for (int y = 0; y < s->h; y += 7)
        for (int x = 0; x < s->w; x += 7) {
            const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            seen.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
            const double l = 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
    SDL_FreeSurface(s);
    f.colours = seen.size();
    f.spread = hi - lo;
    return f;
}

TEST(HeadlessShot, SplashAndMainMenuAtTheDeviceRenderingResolution) {
    struct Case {
        const char* name;
        const char* device;  // --device flags, empty for the reference screen
        int w, h;
    };
    // 1125 x 2436 with insets renders at 640 x 1385 (reference density).
    const Case cases[] = {{"reference", "", 640, 960},
                          {"tall", "--device 1125 2436 132 102", 640, 1385}};
    const fs::path dir = fs::temp_directory_path() / ("velandra_shots_" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path splash = dir / (std::string(c.name) + "_splash.png");
        const fs::path menu = dir / (std::string(c.name) + "_menu.png");
        const fs::path script = dir / (std::string(c.name) + ".script");
        std::ofstream(script) << "frames 5\nshot " << splash.string() << "\nuntil MAINMENU\n"
                              << "frames 20\nshot " << menu.string() << "\n";
        const std::string cmd = std::string(VELANDRA_GAME_BINARY) + " --headless --script " +
                                script.string() + " --data-dir " + (dir / c.name).string() +
                                " --lang en " + c.device + " > " + (dir / "out.txt").string();
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        for (const fs::path& shot : {splash, menu}) {
            const Frame f = inspect(shot);
            EXPECT_EQ(f.w, c.w) << shot;
            EXPECT_EQ(f.h, c.h) << shot;
            // Art, not a flat fill: many colours and real contrast.
            EXPECT_GT(f.colours, 40u) << shot;
            EXPECT_GT(f.spread, 100) << shot;
            // The backdrop covers the screen and nothing on it is pure black: a black pixel is
            // one that nothing was drawn on.
            EXPECT_EQ(f.black, 0u) << shot;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace velandra
