// FileStore: load with recovery, crash-safe flush with one previous generation.
#include "platform/store/FileStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/store/PrefFile.h"

namespace velandra {

namespace {

// Far beyond any real save (a full one is about 60 KB); larger is not ours and is not read.
constexpr off_t kMaxFileBytes = 64 * 1024 * 1024;

// "<what> (<reason of the last system call>)", built by appending (no literal + temporary).
std::string failure(std::string what) {
    what += " (";
    what += std::strerror(errno);
    what += ')';
    return what;
}

enum class FileState { Missing, Sound, Bad };

struct ReadResult {
    FileState state = FileState::Missing;
    std::string problem;  // for Bad
};

ReadResult readPrefs(const std::string& path, PrefMap& out) {
    out.clear();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT ? ReadResult{}
                               : ReadResult{FileState::Bad, failure("cannot be examined")};
    if (!S_ISREG(st.st_mode)) return {FileState::Bad, "is not a regular file"};
    if (st.st_size > kMaxFileBytes) return {FileState::Bad, "is far too large to be a save"};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {FileState::Bad, failure("cannot be opened")};
    std::string bytes;
    bytes.resize(size_t(st.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    ::close(fd);
    bytes.resize(got);
    const PrefFile::ParseResult r = PrefFile::parse(bytes, out);
    if (r.ok()) return {FileState::Sound, ""};
    std::string problem = std::string("is ") + PrefFile::describe(r.error);
    if (!r.detail.empty()) problem += " (" + r.detail + ")";
    return {FileState::Bad, problem};
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool makeFolders(const std::string& folder) {
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = folder.find('/', pos + 1);
        partial = folder.substr(0, pos);
        if (partial.empty()) continue;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Renames a bad file to "<path>.bad-YYYYmmdd-HHMMSS" (with a counter if taken); empty on failure.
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

}  // namespace

std::string FileStore::defaultFolder() {
    std::string folder;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are to be ignored.
    if (xdg && xdg[0] == '/') {
        folder = xdg;
        folder += "/velandra";
        return folder;
    }
    const char* home = std::getenv("HOME");
    if (home && home[0]) {
        folder = home;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        folder = pw->pw_dir;
    } else {
        folder.push_back('.');  // no home at all: the working folder
    }
    folder += "/.local/share/velandra";
    return folder;
}

FileStore::FileStore(std::string folder, bool quiet)
    : folder_(folder.empty() ? defaultFolder() : std::move(folder)) {
    while (folder_.size() > 1 && folder_.back() == '/')
        folder_.pop_back();
    load();
    if (!quiet && !report_.message.empty())
        std::fprintf(stderr, "velandra: %s\n", report_.message.c_str());
}

std::string FileStore::path(const char* name) const {
    return folder_ + "/" + name;
}

void FileStore::load() {
    report_ = LoadReport{};
    report_.folder = folder_;
    report_.currentPath = path(CURRENT_NAME);
    report_.previousPath = path(PREVIOUS_NAME);
    // A temporary file is only ever a flush that did not finish.
    ::unlink(path(TEMP_NAME).c_str());

    std::vector<std::string> problems;
    auto quarantine = [&](const std::string& p, const std::string& problem) {
        const std::string moved = setAside(p);
        if (moved.empty()) {
            report_.readOnly = true;
            problems.push_back(p + " " + problem + failure(" and could not be moved aside"));
        } else {
            report_.setAside.push_back(problem + ": " + p + " -> " + moved);
            problems.push_back(p + " " + problem + "; it was moved to " + moved);
        }
    };

    PrefMap cur;
    const ReadResult rc = readPrefs(report_.currentPath, cur);
    if (rc.state == FileState::Sound) {
        values_ = std::move(cur);
        report_.source = LoadReport::Source::Current;
        return;
    }
    if (rc.state == FileState::Bad) quarantine(report_.currentPath, rc.problem);

    PrefMap prev;
    const ReadResult rp = readPrefs(report_.previousPath, prev);
    if (rp.state == FileState::Sound) {
        values_ = std::move(prev);
        report_.source = LoadReport::Source::Previous;
    } else if (rp.state == FileState::Bad) {
        quarantine(report_.previousPath, rp.problem);
    }
    if (problems.empty())
        return;  // a fresh start, or a flush cut between its two renames: nothing was lost

    std::string msg = "The save file ";
    for (size_t i = 0; i < problems.size(); ++i)
        msg += (i ? "; and the backup " : "") + problems[i];
    if (report_.source == LoadReport::Source::Previous)
        msg += ". The previous save was loaded instead; the most recent progress may be missing.";
    else
        msg += ". No sound save was left, so a new game starts.";
    if (report_.readOnly)
        msg += " Saving is disabled until the file is moved away, so that it is not overwritten.";
    report_.message = msg;
}

void FileStore::setInt(const std::string& key, int value) {
    MemoryStore::setInt(key, value);
    dirty_ = true;
}

void FileStore::setFloat(const std::string& key, float value) {
    MemoryStore::setFloat(key, value);
    dirty_ = true;
}

void FileStore::setString(const std::string& key, const std::string& value) {
    MemoryStore::setString(key, value);
    dirty_ = true;
}

void FileStore::deleteKey(const std::string& key) {
    MemoryStore::deleteKey(key);
    dirty_ = true;
}

void FileStore::deleteAll() {
    MemoryStore::deleteAll();
    dirty_ = true;
}

bool FileStore::flush() {
    if (report_.readOnly) {
        lastError_ = "saving is disabled: a damaged save could not be moved aside in " + folder_;
        return false;
    }
    const std::string cur = path(CURRENT_NAME);
    if (!dirty_ && exists(cur)) {
        lastError_.clear();
        return true;
    }
    if (!makeFolders(folder_)) {
        lastError_ = failure("cannot create the folder " + folder_);
        return false;
    }
    const std::string tmp = path(TEMP_NAME);
    const std::string data = PrefFile::serialize(values_);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        lastError_ = failure("cannot write " + tmp);
        return false;
    }
    const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
    const int writeErr = errno;
    ::close(fd);
    if (!written) {
        ::unlink(tmp.c_str());
        errno = writeErr;
        lastError_ = failure("cannot write " + tmp);
        return false;
    }
    // The current file becomes the previous generation; at every instant one complete file
    // (current, or previous while the two renames run) holds the last finished flush.
    if (exists(cur) && ::rename(cur.c_str(), path(PREVIOUS_NAME).c_str()) != 0) {
        lastError_ = failure("cannot keep the previous save in " + folder_);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), cur.c_str()) != 0) {
        lastError_ = failure("cannot replace " + cur);
        return false;
    }
    syncFolder(folder_);
    dirty_ = false;
    lastError_.clear();
    return true;
}

}  // namespace velandra
