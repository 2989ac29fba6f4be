// SpriteAtlas: the index of a baked sprite atlas - which page each sprite sits on, where, and its
// native size (the baker writes it in page pixels, which are also reference units). Game code
// needs names and sizes; the renderer also takes the page images and their pixel sizes.
//
// img/gameparts.json in the baked folder:
//   { "pages": ["gameparts_0.png", ...],
//     "sprites": { "<name>": { "page": 0, "x": 0, "y": 0, "w": 88, "h": 128 }, ... } }
// A sprite with text may come again as "<name>@<lang>" ("chapter_result@ja"): while the game
// runs in that language, the name draws that picture instead.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace velandra {

struct AtlasSprite {
    std::string name;  // empty: no sprite
    int page = -1;     // index into the atlas pages; -1 for the stand-in of an atlas not baked yet
    int x = 0, y = 0;  // top-left corner on the page, pixels
    Vec2 size;         // native size: reference units, and pixels of the page

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AtlasSprite&) const = default;
};

struct AtlasPage {
    std::string name;           // as the index writes it
    std::string path;           // the image beside the index file
    int width = 0, height = 0;  // pixels; 0 x 0 when the image cannot be read
};

class SpriteAtlas {
public:
    // The size every sprite reports while the atlas has not been baked, so layouts stay usable.
    static constexpr Vec2 kStandInSize{64, 64};

    // Parses an index file and reads the sizes of its page images. A missing or broken file
    // gives an atlas that is not loaded; the problem is logged once per file and process.
    // Entries naming no page or reaching past a page of known size are left out. Never null.
    static std::shared_ptr<const SpriteAtlas> load(const std::string& file);
    // The atlas of that index file, parsed once per file and process.
    static std::shared_ptr<const SpriteAtlas> shared(const std::string& file);
    // The atlas of a resource path ("img/gameparts" is img/gameparts.json in the baked folder),
    // parsed once per file.
    static std::shared_ptr<const SpriteAtlas> resource(std::string_view resPath);

    bool loaded() const { return loaded_; }
    const std::string& file() const { return file_; }
    const std::vector<AtlasPage>& pages() const { return pages_; }
    // Sprites in the index; 0 when the atlas is not loaded.
    size_t size() const { return sprites_.size(); }
    // The sprite of that name. A loaded atlas that lacks it gives an empty sprite; an atlas that
    // is not loaded gives a stand-in of kStandInSize for every name but "".
    AtlasSprite find(std::string_view name) const;
    // The sprite of that name where pixels can be taken from it: on a page whose image was
    // read, with an area. nullptr otherwise - a missing sprite, or any name while the atlas is
    // not loaded (stand-ins have no pixels).
    const AtlasSprite* drawable(std::string_view name) const;
    // Every sprite of the index, ascending by name; language pictures are not among them.
    const std::map<std::string, AtlasSprite, std::less<>>& sprites() const { return sprites_; }
    // Language pictures of the index: language -> name -> the picture, under the plain name.
    using Localised = std::map<std::string, std::map<std::string, AtlasSprite, std::less<>>,
                               std::less<>>;
    const Localised& localised() const { return localised_; }

    // The language whose pictures every atlas draws ("ja"); "" or one without pictures draws
    // the plain ones. One for the process, as the game has one language at a time.
    static void setLanguage(std::string_view lang);
    static const std::string& language();

private:
    const AtlasSprite* lookup(std::string_view name) const;


    std::string file_;
    bool loaded_ = false;
    std::vector<AtlasPage> pages_;
    std::map<std::string, AtlasSprite, std::less<>> sprites_;
    Localised localised_;
};

}  // namespace velandra
