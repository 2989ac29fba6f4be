// BakedDir: the folder setting and the once-per-file warnings, kept in the context.
#include "platform/render/BakedDir.h"

#include "platform/core/Context.h"
#include "platform/core/Log.h"

namespace velandra {

// Picks the baked folder, the context's setting first and the build's constant when that is empty,
// and builds paths below it.
const std::string& bakedDir() {
    static const std::string build = VELANDRA_BAKED_DIR;
    const std::string& set = context().bakedDir;
    return set.empty() ? build : set;
}

void setBakedDir(std::string d) {
    context().bakedDir = std::move(d);
}

std::string bakedPath(const std::string& relative) {
    if (!relative.empty() && relative.front() == '/') return relative;
    return bakedDir() + "/" + relative;
}

void warnBakedOnce(const std::string& file, const std::string& message) {
    // insert() yields true just for a name not yet in the set, so a later, different message about
    // that file is dropped.
    if (context().bakedWarned.insert(file).second) logWarning(message);
}

}  // namespace velandra
