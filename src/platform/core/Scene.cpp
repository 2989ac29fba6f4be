// Scene: path lookup over a scene's roots.
#include "platform/core/Scene.h"

namespace velandra {

// Matches the path's first part against the root names and leaves the rest to that root's own
// lookup.
Object* findPathIn(const std::vector<std::unique_ptr<Object>>& roots, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    if (first.empty()) return nullptr;
    for (const auto& r : roots) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        // Roots may share a name, so a miss here goes on to the next.
        if (Object* o = r->findPath(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

}  // namespace velandra
