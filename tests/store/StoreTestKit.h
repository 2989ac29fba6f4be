// Helpers for the store's fault tests: a scoped fault seam, snapshots of a folder, and files.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/store/StoreIo.h"

namespace velandra::testing {

// Installs a fault hook for the scope of the test.
class FaultScope {
public:
    explicit FaultScope(StoreFaultHook hook) { setStoreFaultHook(std::move(hook)); }
    ~FaultScope() { setStoreFaultHook(nullptr); }
    FaultScope(const FaultScope&) = delete;
    FaultScope& operator=(const FaultScope&) = delete;
};

// One step (op, on a path ending in `suffix`) fails with err; every other step runs.
inline StoreFaultHook failStep(StoreOp op, int err, std::string suffix = "") {
    return [op, err, suffix](StoreOp o, const std::string& path) {
        const bool match =
            o == op && (suffix.empty() ||
                        (path.size() >= suffix.size() &&
                         path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0));
        return match ? err : 0;
    };
}

inline std::string slurpFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void putFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every entry of a folder with its bytes, mode and modification time: equal snapshots mean
// nothing was created, removed, renamed or written.
inline std::map<std::string, std::string> snapshot(const std::string& dir) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        out[e.path().filename().string()] =
            std::to_string(st.st_mode) + "/" + std::to_string(st.st_mtim.tv_sec) + "." +
            std::to_string(st.st_mtim.tv_nsec) + "/" + slurpFile(e.path().string());
    }
    return out;
}

inline unsigned modeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

}  // namespace velandra::testing
