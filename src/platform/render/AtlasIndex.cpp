// AtlasIndex: the index file parsed without exceptions; page sizes from the PNG headers.
#include "platform/render/AtlasIndex.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace velandra {

// Loads a sprite atlas index from JSON and looks sprites up by name. load reads the pages first,
// taking each size from the PNG header through readPngSize, because the sprite rectangles are then
// checked against those sizes. A bad page fails the whole load, while a bad sprite entry is merely
// skipped.
bool readPngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(h, kSig, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return false;
    auto be32 = [](const unsigned char* p) {
        // The casts come before the shifts because a byte of 0x80 or more shifted by 24 would
        // overflow a signed int. Bytes 0, 0, 4, 0 give 1024.
        return int(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
    };
    width = be32(h + 16);
    height = be32(h + 20);
    return width > 0 && height > 0;
}

bool AtlasIndex::load(const std::string& indexPath, std::string* error) {
    pages_.clear();
    sprites_.clear();
    // Failure can come after some pages were added, so both containers are emptied again.
    auto fail = [&](const std::string& why) {
        if (error) *error = indexPath + ": " + why;
        pages_.clear();
        sprites_.clear();
        return false;
    };
    std::ifstream in(indexPath);
    if (!in) return fail("cannot be read");
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("is not a JSON object");
    const auto pages = doc.find("pages");
    const auto sprites = doc.find("sprites");
    if (pages == doc.end() || !pages->is_array() || sprites == doc.end() || !sprites->is_object())
        return fail("needs \"pages\" (a list) and \"sprites\" (an object)");

    const std::filesystem::path dir = std::filesystem::path(indexPath).parent_path();
    for (const auto& p : *pages) {
        AtlasPage page;
        if (p.is_string()) page.path = (dir / p.get<std::string>()).string();
        // Sprites refer to pages by position, so leaving out an unreadable page would shift the
        // numbers of those after it.
        if (page.path.empty() || !readPngSize(page.path, page.width, page.height))
            return fail("page " + std::to_string(pages_.size()) + " is not a readable PNG");
        pages_.push_back(page);
    }
    auto integer = [](const nlohmann::json& o, const char* key, int& out) {
        const auto it = o.find(key);
        if (it == o.end() || !it->is_number_integer()) return false;
        out = it->get<int>();
        return true;
    };
    for (const auto& [name, e] : sprites->items()) {
        AtlasSprite s;
        if (!e.is_object() || !integer(e, "page", s.page) || !integer(e, "x", s.x) ||
            !integer(e, "y", s.y) || !integer(e, "w", s.w) || !integer(e, "h", s.h))
            continue;
        if (s.page < 0 || s.page >= int(pages_.size()) || s.x < 0 || s.y < 0 || s.w <= 0 ||
            s.h <= 0)
            continue;
        const AtlasPage& page = pages_[size_t(s.page)];
        // The right and bottom edges are exclusive: on a page 1024 wide, x = 1000 with w = 24 fits
        // and w = 25 is skipped.
        if (s.x + s.w > page.width || s.y + s.h > page.height) continue;
        sprites_.emplace(name, s);
    }
    return true;
}

const AtlasSprite* AtlasIndex::find(std::string_view name) const {
    // The transparent hash and comparison let a string_view be looked up without building a
    // string. The returned pointer holds until the next load clears the map.
    const auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace velandra
