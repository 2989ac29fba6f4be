// The picture loader: with workers a request decodes in the background and take waits for it;
// without (the browser page has no threads) a request decodes at once. Either way a file that
// cannot be decoded gives nothing, and a key is taken once.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/SurfaceLoader.h"

namespace velandra {
namespace {

TEST(SurfaceLoader, DecodesWithOrWithoutWorkersAndTakesEachKeyOnce) {
    const std::string png = std::string(VELANDRA_TEST_DATA) + "/render/img/gameparts_0.png";
    for (int workers : {0, 2}) {
        SCOPED_TRACE(workers);
        SurfaceLoader loader(workers);
        loader.request(png);
        loader.request("missing", "/nonexistent/picture.png");
        if (workers == 0) {
            EXPECT_TRUE(loader.ready(png)) << "decoded at the request";
        }
        SDL_Surface* s = loader.take(png);
        ASSERT_NE(s, nullptr);
        EXPECT_GT(s->w, 0);
        SDL_FreeSurface(s);
        EXPECT_FALSE(loader.requested(png)) << "the request ends when taken";
        EXPECT_EQ(loader.take(png), nullptr);
        EXPECT_EQ(loader.take("missing"), nullptr);
    }
}

}  // namespace
}  // namespace velandra
