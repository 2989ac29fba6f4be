// DrawAssets: where the baked pictures are, their files, and the muted copy of a picture.
#include <SDL_image.h>

#include <algorithm>

#include "platform/core/JsonDoc.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlDraw.h"

namespace velandra {

namespace {

// The card faces and digits of the material index; none when it cannot be read (the textures
// then load as frames first need them).
std::vector<std::string> openingTextures(const std::string& index) {
    JsonDoc doc;
    ContentError err;
    std::vector<std::string> names;
    if (!JsonDoc::load(index, doc, err) || !doc.root().is_object()) return names;
    const Json& fields = doc.root().value("fields", Json::array());
    if (!fields.is_array()) return names;
    for (const Json& f : fields) {
        const std::string field = f.is_object() ? f.value("name", "") : "";
        if (field != "mt_cardbg_rare" && field != "tex_number_main" && field != "tex_number_sub")
            continue;
        for (const Json& item : f.value("items", Json::array())) {
            const Json& tex = item.is_object() ? item.value("texture", Json()) : item;
            if (tex.is_string() && !tex.get<std::string>().empty())
                names.push_back(tex.get<std::string>());
        }
    }
    return names;
}

}  // namespace

// The picture with its colours moved toward their grey by 1 - saturation (Rec. 601 luma), as
// straight-alpha RGBA; frees s. nullptr for nullptr.
SDL_Surface* muteSurface(SDL_Surface* s, float saturation) {
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        Uint8* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, p += 4) {
            const float grey = 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
            for (int c = 0; c < 3; ++c)
                p[c] = Uint8(std::clamp(grey + (p[c] - grey) * saturation, 0.0f, 255.0f) + 0.5f);
        }
    }
    SDL_UnlockSurface(rgba);
    return rgba;
}

bool DrawAssets::load(const std::string& bakedDir, std::string* error) {
    textureDir = bakedDir + "/textures";
    const std::string index = bakedDir + "/img/gameparts.json";
    atlas = SpriteAtlas::shared(index);
    std::string problem = atlas->loaded() ? "" : index + ": no sprite atlas to draw from";
    const auto& pages = atlas->pages();
    for (size_t i = 0; i < pages.size() && problem.empty(); ++i)
        if (pages[i].width <= 0)
            problem = index + ": page " + std::to_string(i) + " is not a readable PNG";
    fontPath = locateJapaneseFont();
    warmTextures = openingTextures(bakedDir + "/textures.json");
    if (error && !problem.empty()) *error = problem;
    return problem.empty();
}

std::string DrawAssets::pagePath(int index) const {
    const auto& pages = atlas->pages();
    if (index < 0 || size_t(index) >= pages.size() || pages[size_t(index)].width <= 0) return {};
    return pages[size_t(index)].path;
}

std::string DrawAssets::texturePath(const std::string& name) const {
    // The card material index names its files relative to the baked folder
    // ("textures/x.png"); a bare name is a file of the texture folder.
    const bool file = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    return file ? textureDir + "/../" + name : textureDir + "/" + name + ".png";
}

SDL_Surface* DrawAssets::decodePage(int index) const {
    const std::string path = pagePath(index);
    return path.empty() ? nullptr : IMG_Load(path.c_str());
}

}  // namespace velandra
