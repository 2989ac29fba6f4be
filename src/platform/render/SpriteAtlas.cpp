// SpriteAtlas: parsing of the atlas index, the per-path cache and the stand-in answers.
#include "platform/render/SpriteAtlas.h"

#include <cstdio>

#include "platform/core/JsonDoc.h"
#include "platform/render/BakedDir.h"

namespace velandra {

namespace {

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

bool isCount(const Json& v) {
    return v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= 1'000'000;
}
bool isExtent(const Json& v) {
    return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1'000'000;
}

// Problem of one sprite entry, or "" when it is sound.
std::string entryProblem(const Json& e, size_t pageCount) {
    if (!e.is_object()) return "not an object";
    for (const char* key : {"page", "x", "y"})
        if (!e.contains(key) || !isCount(e[key]))
            return std::string("\"") + key + "\" must be a whole number >= 0";
    if (e["page"].get<size_t>() >= pageCount) return "\"page\" names no page";
    for (const char* key : {"w", "h"})
        if (!e.contains(key) || !isExtent(e[key]))
            return std::string("\"") + key + "\" must be a number >= 0";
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
    for (const Json& page : root["pages"])
        atlas->pages_.push_back(page.is_string() ? page.get<std::string>() : std::string());

    size_t skipped = 0;
    std::string firstProblem;
    for (const auto& [name, entry] : root["sprites"].items()) {
        const std::string problem =
            name.empty() ? "an empty name" : entryProblem(entry, atlas->pages_.size());
        if (!problem.empty()) {
            if (skipped++ == 0) {
                JsonPointer where = JsonPointer("/sprites") / name;
                firstProblem = doc.file() + ":" + std::to_string(doc.lineOf(where)) +
                               ": sprite \"" + name + "\": " + problem;
            }
            continue;
        }
        AtlasSprite s{name, entry["page"].get<int>(), entry["x"].get<int>(), entry["y"].get<int>(),
                      Vec2(entry["w"].get<float>(), entry["h"].get<float>())};
        atlas->sprites_.emplace(name, std::move(s));
    }
    if (skipped > 0)
        warnBakedOnce(file, "sprite atlas " + firstProblem + " (" + std::to_string(skipped) +
                                " entries skipped; those sprites show nothing)");
    atlas->loaded_ = true;
    return atlas;
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::resource(std::string_view resPath) {
    const std::string file = bakedPath(std::string(resPath) + ".json");
    auto& atlases = cache();
    if (auto it = atlases.find(file); it != atlases.end()) return it->second;
    auto atlas = load(file);
    atlases.emplace(file, atlas);
    return atlas;
}

AtlasSprite SpriteAtlas::find(std::string_view name) const {
    if (name.empty()) return {};
    if (!loaded_) return AtlasSprite{std::string(name), -1, 0, 0, kStandInSize};
    auto it = sprites_.find(name);
    return it == sprites_.end() ? AtlasSprite{} : it->second;
}

}  // namespace velandra
