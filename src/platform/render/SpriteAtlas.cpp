// SpriteAtlas: parsing of the atlas index, page sizes from the PNG headers, the per-path cache
// and the stand-in answers.
#include "platform/render/SpriteAtlas.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/core/JsonDoc.h"
#include "platform/render/BakedDir.h"

namespace velandra {

namespace {

// Built on first use and kept for the whole process. Keys are path strings exactly as the callers
// give them, so two spellings of one file would be parsed and held twice.
std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> atlases;
    return atlases;
}

std::string standInNote() {
    char text[96];
    std::snprintf(text, sizeof text, "; every sprite gets a stand-in size of %g x %g",
                  double(SpriteAtlas::kStandInSize.x), double(SpriteAtlas::kStandInSize.y));
    return text;
}

// The type is tested before the value is read as a number. The upper bound keeps the later
// conversions to int and size_t in range.
bool isCount(const Json& v) {
    return v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= 1'000'000;
}
// Unlike a position, an extent may be fractional: 88.5 passes here and fails isCount().
bool isExtent(const Json& v) {
    return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1'000'000;
}

// Width and height from a PNG file's header; false when the file is missing or no PNG.
bool readPngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    // The fixed start of a PNG: an 8-byte signature, the first chunk's 4-byte length, its type at
    // offset 12, then width at 16 and height at 20. Reading 24 bytes is therefore enough, and no
    // pixels are decoded.
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(h, kSig, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return false;
    // PNG stores numbers with the high byte first, so the bytes 0, 0, 4, 0 give 1024. Each byte is
    // widened before its shift so that a high bit cannot run into an int's sign.
    auto be32 = [](const unsigned char* p) {
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    };
    const uint32_t w = be32(h + 16), hgt = be32(h + 20);
    // Both values must fit an int before the casts below. The outputs are written only after this
    // test, so a refused file leaves the caller's numbers as they were.
    if (w == 0 || hgt == 0 || w > INT32_MAX || hgt > INT32_MAX) return false;
    width = int(w);
    height = int(hgt);
    return true;
}

AtlasPage readPage(const std::filesystem::path& dir, const Json& entry) {
    AtlasPage page;
    // An unusable entry still yields a page, without name or size. The caller appends it all the
    // same, so the pages after it keep the indices that the sprites refer to.
    if (!entry.is_string() || entry.get<std::string>().empty()) return page;
    page.name = entry.get<std::string>();
    page.path = (dir / page.name).string();
    readPngSize(page.path, page.width, page.height);  // stays 0 x 0 when it cannot be read
    return page;
}

// Problem of one sprite entry, or "" when it is sound.
std::string entryProblem(const Json& e, const std::vector<AtlasPage>& pages) {
    if (!e.is_object()) return "not an object";
    for (const char* key : {"page", "x", "y"})
        if (!e.contains(key) || !isCount(e[key]))
            return std::string("\"") + key + "\" must be a whole number >= 0";
    // Must come before pages is indexed below. SpriteAtlas::drawable() also relies on it, as it
    // uses a stored page index without a check.
    if (e["page"].get<size_t>() >= pages.size()) return "\"page\" names no page";
    for (const char* key : {"w", "h"})
        if (!e.contains(key) || !isExtent(e[key]))
            return std::string("\"") + key + "\" must be a number >= 0";
    // A page whose image cannot be read has no known size: its sprites keep their sizes for
    // layout and draw nothing.
    const AtlasPage& page = pages[e["page"].get<size_t>()];
    // Touching the edge is allowed: on a page 1024 wide, x 936 with w 88 ends at 1024 and passes,
    // while x 937 ends at 1025 and is refused.
    if (page.width > 0 && (e["x"].get<double>() + e["w"].get<double>() > page.width ||
                           e["y"].get<double>() + e["h"].get<double>() > page.height))
        return "reaches past its page";
    return {};
}

}  // namespace

std::shared_ptr<const SpriteAtlas> SpriteAtlas::load(const std::string& file) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->file_ = file;
    JsonDoc doc;
    ContentError err;
    if (!JsonDoc::load(file, doc, err)) {
        warnBakedOnce(file, "sprite atlas " + err.describe() + standInNote());
        return atlas;
    }
    const Json& root = doc.root();
    if (!root.is_object() || !root.contains("pages") || !root["pages"].is_array() ||
        !root.contains("sprites") || !root["sprites"].is_object()) {
        warnBakedOnce(file, "sprite atlas " + file +
                                ": needs a \"pages\" array and a \"sprites\" object" +
                                standInNote());
        return atlas;
    }
    const std::filesystem::path dir = std::filesystem::path(file).parent_path();
    // Pages come first because each sprite is checked against the number and sizes of the pages.
    for (const Json& page : root["pages"])
        atlas->pages_.push_back(readPage(dir, page));

    size_t skipped = 0;
    std::string firstProblem;
    for (const auto& [name, entry] : root["sprites"].items()) {
        const std::string problem =
            name.empty() ? "an empty name" : entryProblem(entry, atlas->pages_);
        if (!problem.empty()) {
            // Only the first bad entry is described, with its line in the index; the others are
            // just counted, so that one log message covers the whole file.
            if (skipped++ == 0) {
                JsonPointer where = JsonPointer("/sprites") / name;
                firstProblem = doc.file() + ":" + std::to_string(doc.lineOf(where)) +
                               ": sprite \"" + name + "\": " + problem;
            }
            continue;
        }
        // Splits at the first '@': "chapter_result@ja" becomes the plain name "chapter_result" and
        // the language "ja". Without an '@', substr() returns the whole name.
        const size_t at = name.find('@');
        const std::string plain = name.substr(0, at);
        AtlasSprite s{plain, entry["page"].get<int>(), entry["x"].get<int>(),
                      entry["y"].get<int>(), Vec2(entry["w"].get<float>(), entry["h"].get<float>())};
        if (at == std::string::npos)
            atlas->sprites_.emplace(name, std::move(s));
        else if (!plain.empty() && at + 1 < name.size())
            atlas->localised_[name.substr(at + 1)].emplace(plain, std::move(s));
    }
    if (skipped > 0)
        warnBakedOnce(file, "sprite atlas " + firstProblem + " (" + std::to_string(skipped) +
                                " entries skipped; those sprites show nothing)");
    atlas->loaded_ = true;
    return atlas;
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::shared(const std::string& file) {
    auto& atlases = cache();
    if (auto it = atlases.find(file); it != atlases.end()) return it->second;
    auto atlas = load(file);
    // A failed load is cached too, so a file that appears later is not picked up by this process
    // through shared().
    atlases.emplace(file, atlas);
    return atlas;
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::resource(std::string_view resPath) {
    return shared(bakedPath(std::string(resPath) + ".json"));
}

namespace {
std::string& currentLanguage() {
    static std::string lang;
    return lang;
}
}  // namespace

void SpriteAtlas::setLanguage(std::string_view lang) {
    currentLanguage() = std::string(lang);
}

const std::string& SpriteAtlas::language() {
    return currentLanguage();
}

const AtlasSprite* SpriteAtlas::lookup(std::string_view name) const {
    // A picture of the current language wins; without one the search falls through to the plain
    // sprite. A name that exists only with a language suffix is therefore found only while that
    // language is set.
    if (!localised_.empty())
        if (auto l = localised_.find(currentLanguage()); l != localised_.end())
            if (auto it = l->second.find(name); it != l->second.end()) return &it->second;
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

AtlasSprite SpriteAtlas::find(std::string_view name) const {
    if (name.empty()) return {};
    // The page of -1 marks a sprite that has a size for layout but no place on any page.
    if (!loaded_) return AtlasSprite{std::string(name), -1, 0, 0, kStandInSize};
    const AtlasSprite* s = lookup(name);
    return s ? *s : AtlasSprite{};
}

const AtlasSprite* SpriteAtlas::drawable(std::string_view name) const {
    const AtlasSprite* found = lookup(name);
    if (!found) return nullptr;
    const AtlasSprite& s = *found;
    // The page index was checked in load(), and an atlas that is not loaded has no sprites to
    // reach this line. The returned pointer refers into the atlas and is valid only as long as the
    // atlas lives.
    const bool pixels = pages_[size_t(s.page)].width > 0 && s.size.x > 0 && s.size.y > 0;
    return pixels ? &s : nullptr;
}

}  // namespace velandra
