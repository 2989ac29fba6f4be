// AtlasIndex: where each sprite of a baked atlas lies - its page image and its pixel rectangle -
// read from the atlas index file ("img/gameparts.json") beside the page images.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velandra {

struct AtlasSprite {
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;  // pixels of the page; w x h is the sprite's native size
};

struct AtlasPage {
    std::string path;  // the page image
    int width = 0, height = 0;
};

class AtlasIndex {
public:
    // Reads the index and the sizes of its pages. A missing or damaged file leaves the index
    // empty and returns false with a message naming the file; entries that point at no page or
    // outside it are left out.
    bool load(const std::string& indexPath, std::string* error = nullptr);

    bool empty() const { return sprites_.empty(); }
    // nullptr when the atlas has no sprite of that name.
    const AtlasSprite* find(std::string_view name) const;
    const std::vector<AtlasPage>& pages() const { return pages_; }
    size_t size() const { return sprites_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::vector<AtlasPage> pages_;
    std::unordered_map<std::string, AtlasSprite, Hash, std::equal_to<>> sprites_;
};

// Width and height from a PNG file's header; false when the file is missing or no PNG.
bool readPngSize(const std::string& path, int& width, int& height);

}  // namespace velandra
