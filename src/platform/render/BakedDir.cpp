// BakedDir: the process-wide setting and the once-per-file warnings.
#include "platform/render/BakedDir.h"

#include <set>

#include "platform/core/Log.h"

namespace velandra {

namespace {
std::string& dir() {
    static std::string d = VELANDRA_BAKED_DIR;
    return d;
}
}  // namespace

const std::string& bakedDir() {
    return dir();
}

void setBakedDir(std::string d) {
    dir() = d.empty() ? std::string(VELANDRA_BAKED_DIR) : std::move(d);
}

std::string bakedPath(const std::string& relative) {
    if (!relative.empty() && relative.front() == '/') return relative;
    return dir() + "/" + relative;
}

void warnBakedOnce(const std::string& file, const std::string& message) {
    static std::set<std::string> told;
    if (told.insert(file).second) logWarning(message);
}

}  // namespace velandra
