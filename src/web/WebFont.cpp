// The browser's text face: the Japanese face cut down at bake time to the characters the game
// writes, packed in the page's data file (there is no fontconfig to ask).
#include "platform/sdl/FontLocator.h"
#include "web/WebPaths.h"

namespace velandra {

std::string locateJapaneseFont() {
    return std::string(web::kDataRoot) + "/fonts/ja.ttf";
}

}  // namespace velandra
