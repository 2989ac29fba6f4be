// Model textures by the two names they come under: a bare name of the texture folder, and a
// file relative to the baked folder as the card material index writes it ("textures/x.png").
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/SdlDraw.h"

namespace velandra {
namespace {

namespace fs = std::filesystem;

// Draws two solid-colour PNGs side by side through SdlDraw on a software renderer and reads the
// pixels back from memory, so no window is needed. A temporary folder plays the baked folder:
// DrawAssets loads it, a DrawList asks for each texture by a different form of name, and the
// colour found in each half tells which file was used.
void savePng(const fs::path& file, SDL_Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

TEST(SdlTextureName, BareNamesAndBakedPathsBothFindTheirFile) {
    const fs::path dir =
        fs::temp_directory_path() / ("velandra_texname_" + std::to_string(getpid()));
    fs::create_directories(dir / "img");
    fs::create_directories(dir / "textures");
    savePng(dir / "img/gameparts_0.png", {0, 0, 0, 255});
    // One page and no sprites are enough of an index for load() to succeed.
    std::ofstream(dir / "img/gameparts.json") << R"({"pages": ["gameparts_0.png"], "sprites": {}})";
    savePng(dir / "textures/plain.png", {255, 0, 0, 255});
    savePng(dir / "textures/pack_en_01_83.png", {0, 255, 0, 255});

    DrawAssets assets;
    ASSERT_TRUE(assets.load(dir.string(), nullptr));
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer);
    {
        // The inner block ends the life of draw before the renderer it uses is destroyed.
        SdlDraw draw(renderer, assets, nullptr);
        DrawList list;
        list.viewport = {0, 0, 8, 4};
        auto quad = [&](const std::string& name, float l) {
            const DrawVertex v[4] = {{{l, 4}, {0, 1}, Color::white()},
                                     {{l + 4, 4}, {1, 1}, Color::white()},
                                     {{l + 4, 0}, {1, 0}, Color::white()},
                                     {{l, 0}, {0, 0}, Color::white()}};
            list.addFan(DrawSource::Texture, list.textureSlot(name), v, 4);
        };
        // The quads cover x 0 to 4 and 4 to 8, so pixels 1 and 6 lie well inside them.
        quad("plain", 0);
        quad("textures/pack_en_01_83.png", 4);
        draw.submit(list);
        // SDL may queue draw commands; the flush carries them out before the surface's pixels are
        // read directly.
        SDL_RenderFlush(renderer);
    }
    auto at = [&](int x) {
        SDL_Color c{0, 0, 0, 255};
        // The pitch is in bytes and a pixel takes 4, so adding pitch / 4 moves down one row: at(6)
        // reads x 6 of row 1.
        const Uint32 px = static_cast<const Uint32*>(target->pixels)[x + target->pitch / 4];
        SDL_GetRGB(px, target->format, &c.r, &c.g, &c.b);
        return c;
    };
    EXPECT_EQ(at(1).r, 255) << "a bare name";
    EXPECT_EQ(at(6).g, 255) << "a file of the baked folder";
    // White would also give a green of 255; a red of 0 rules it out.
    EXPECT_EQ(at(6).r, 0);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace velandra
