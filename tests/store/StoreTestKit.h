// Helpers for the store's fault tests: a scoped fault seam, snapshots of a folder, and files.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// Another process on the same folder: body runs in a forked child and calls report(what) when
// it is ready; the child then stays alive, holding what body opened, until release().
class ChildProcess {
public:
    using Report = std::function<void(const std::string& said)>;

    explicit ChildProcess(const std::function<void(const Report& report)>& body) {
        int said[2], hold[2];
        if (::pipe(said) != 0 || ::pipe(hold) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(said[0]);
            ::close(hold[1]);
            body([&](const std::string& what) {
                if (::write(said[1], what.data(), what.size()) < 0) ::_exit(3);
                ::close(said[1]);
                char c;
                if (::read(hold[0], &c, 1) < 0) ::_exit(4);
            });
            ::_exit(0);
        }
        ::close(said[1]);
        ::close(hold[0]);
        hold_ = hold[1];
        char buf[512];
        for (ssize_t n; (n = ::read(said[0], buf, sizeof buf)) > 0;)
            said_.append(buf, size_t(n));
        ::close(said[0]);
    }
    ~ChildProcess() { release(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // What the child reported (empty when it ended without a report).
    const std::string& said() const { return said_; }
    // Lets the child end; true when it ended normally.
    bool release() {
        if (pid_ <= 0) return false;
        ::close(hold_);  // the end of the pipe wakes the child
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t pid_ = -1;
    int hold_ = -1;
    std::string said_;
};

}  // namespace velandra::testing
