// StoreIo: reading, writing and renaming the store's files, each step behind the fault seam.
#include "platform/store/StoreIo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/store/PrefFile.h"

namespace velandra {

namespace {

// Far beyond any real save (a full one is about 60 KB); larger is not ours and is not read.
constexpr off_t kMaxFileBytes = 64 * 1024 * 1024;

StoreFaultHook g_fault;

// Runs a system call unless the seam fails the step first (then errno is set and -1 returned).
template <class Call>
auto step(StoreOp op, const std::string& path, Call&& call) -> decltype(call()) {
    if (g_fault)
        if (const int e = g_fault(op, path)) {
            errno = e;
            return -1;
        }
    return call();
}

}  // namespace

void setStoreFaultHook(StoreFaultHook hook) {
    g_fault = std::move(hook);
}

namespace storeio {

std::string failure(std::string what) {
    what += " (";
    what += std::strerror(errno);
    what += ')';
    return what;
}

std::string reason() {
    return std::strerror(errno);
}

ReadResult readPrefs(const std::string& path, PrefMap& out) {
    out.clear();
    auto unreadable = [](const char* what) {
        const std::string why = reason();
        return ReadResult{FileState::Unreadable, failure(what), why};
    };
    struct stat st {};
    if (step(StoreOp::Examine, path, [&] { return ::lstat(path.c_str(), &st); }) != 0)
        // No such file, or no such folder (a file stands where a folder of the path should).
        return errno == ENOENT || errno == ENOTDIR ? ReadResult{}
                                                   : unreadable("cannot be examined");
    if (!S_ISREG(st.st_mode)) return {FileState::Damaged, "is not a regular file", ""};
    if (st.st_size > kMaxFileBytes)
        return {FileState::Damaged, "is far too large to be a save", ""};
    const int fd = step(StoreOp::Open, path, [&] {
        return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    });
    if (fd < 0) {
        // Gone or replaced by a link since the lstat: another process renamed it.
        if (errno == ENOENT) return {};
        return unreadable("cannot be opened");
    }
    std::string bytes;
    bytes.resize(size_t(st.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = step(StoreOp::Read, path,
                               [&] { return ::read(fd, bytes.data() + got, bytes.size() - got); });
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const ReadResult r = unreadable("cannot be read");
            ::close(fd);
            return r;
        }
        if (n == 0) break;  // shorter than it was a moment ago: judged as it stands
        got += size_t(n);
    }
    ::close(fd);
    bytes.resize(got);
    const PrefFile::ParseResult r = PrefFile::parse(bytes, out);
    if (r.ok()) return {FileState::Sound, "", ""};
    std::string problem = std::string("is ") + PrefFile::describe(r.error);
    if (!r.detail.empty()) problem += " (" + r.detail + ")";
    return {FileState::Damaged, problem, ""};
}

bool makeFolders(const std::string& folder) {
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = folder.find('/', pos + 1);
        const std::string partial = folder.substr(0, pos);
        if (partial.empty()) continue;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string setAside(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    const std::string base = path + ".bad-" + stamp;
    for (int i = 0; i < 1000; ++i) {
        const std::string target = i == 0 ? base : base + "-" + std::to_string(i);
        if (exists(target)) continue;
        if (::rename(path.c_str(), target.c_str()) == 0) return target;
        return "";
    }
    return "";
}

int lockFile(const std::string& path) {
    const int fd = step(StoreOp::Lock, path, [&] {
        // Read-only is enough for flock, and leaves the medium free to be remounted read-only.
        return ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    });
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        errno = e;
        return -1;
    }
    return fd;
}

bool writeNewFile(const std::string& path, const std::string& data, std::string& why) {
    const int fd = step(StoreOp::CreateTemp, path, [&] {
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    });
    if (fd < 0) {
        why = "cannot create";
        return false;
    }
    size_t done = 0;
    bool ok = true;
    while (ok && done < data.size()) {
        const ssize_t n = step(StoreOp::Write, path,
                               [&] { return ::write(fd, data.data() + done, data.size() - done); });
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        ok = n > 0;
        if (ok) done += size_t(n);
    }
    if (ok && step(StoreOp::Sync, path, [&] { return ::fsync(fd); }) != 0) ok = false;
    int err = errno;
    // Some file systems only report a failed write at close.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(path.c_str());
        errno = err;
        why = "cannot write";
    }
    return ok;
}

bool renameStep(StoreOp op, const std::string& from, const std::string& to) {
    return step(op, to, [&] { return ::rename(from.c_str(), to.c_str()); }) == 0;
}

void syncFolder(const std::string& folder) {
    const int fd = step(StoreOp::SyncFolder, folder,
                        [&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace storeio

}  // namespace velandra
