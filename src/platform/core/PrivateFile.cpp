// PrivateFile: folders by mkdir(2) one level at a time, files through one open.
#include "platform/core/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace velandra {

bool makePrivateDirs(const std::filesystem::path& dir) {
    if (dir.empty()) return true;  // the working folder
    std::filesystem::path partial;
    for (const std::filesystem::path& part : dir) {
        partial /= part;
        // The umask may take bits from the mode mkdir asks for: set it whole on what we made.
        if (::mkdir(partial.c_str(), 0700) == 0) ::chmod(partial.c_str(), 0700);
    }
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int openPrivate(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0600);
    if (fd >= 0) ::fchmod(fd, 0600);
    return fd;
}

bool writePrivateFileAtomic(const std::filesystem::path& target, const void* bytes, size_t size) {
    if (!makePrivateDirs(target.parent_path())) return false;
    // A name of its own: two writers never share, and nothing planted there is written through.
    std::string tmp = target.string() + ".tmp.XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0600) == 0;
    const char* p = static_cast<const char*>(bytes);
    size_t left = size;
    while (left > 0 && ok) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) {
            p += n;
            left -= size_t(n);
        }
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

}  // namespace velandra
