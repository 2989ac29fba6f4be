// AnimControllerLibrary: name checks, file locations and the cache.
#include "platform/anim/AnimControllerLibrary.h"

#include "platform/anim/AnimControllerLoader.h"

namespace velandra {

namespace {
// Letters, digits, "_", "-" and "/" between non-empty parts: the name stays inside anim/.
bool plainName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    // Starting at '/' lets one test refuse both an opening slash and the second slash of "a//b".
    char prev = '/';
    for (char c : name) {
        // A dot is not in the set, so ".." cannot appear as a part of the path.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '/';
        if (!ok || (c == '/' && prev == '/')) return false;
        prev = c;
    }
    return true;
}
}  // namespace

AnimControllerLibrary::AnimControllerLibrary(std::string contentRoot)
    : root_(std::move(contentRoot)) {}

std::string AnimControllerLibrary::pathOf(std::string_view name) const {
    return root_ + "/anim/" + std::string(name) + ".json";
}

std::shared_ptr<const AnimController> AnimControllerLibrary::get(std::string_view name,
                                                                 ContentError& err) {
    // A hit skips the name check, because only names that passed it are ever stored, and leaves
    // err as it was.
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    if (!plainName(name)) {
        err = {pathOf(name), 0, "not a controller name"};
        return nullptr;
    }
    auto c = loadAnimControllerFile(pathOf(name), std::string(name), err);
    // The map keeps its own reference, so a definition lives as long as the library even while no
    // animator uses it.
    if (c) loaded_.emplace(std::string(name), c);
    return c;
}

}  // namespace velandra
