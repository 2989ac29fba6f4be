// FileRead: open without blocking, check the kind and size, read to the cap.
#include "platform/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace velandra {

namespace {

std::string sizeText(size_t bytes) {
    if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

FileBytes fault(std::string why) {
    FileBytes out;
    out.why = std::move(why);
    return out;
}

// The size is a hint (files in /proc say 0, a file may grow while read): read to the end, one
// byte past the cap at most.
FileBytes readToCap(int fd, size_t sizeHint, size_t maxBytes) {
    FileBytes out;
    out.bytes.resize(sizeHint + 1);
    size_t got = 0;
    while (got <= maxBytes) {
        if (got == out.bytes.size()) out.bytes.resize(std::min(maxBytes + 1, got * 2));
        const ssize_t n = ::read(fd, out.bytes.data() + got, out.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fault(std::strerror(errno));
        if (n == 0) break;
        got += size_t(n);
    }
    if (got > maxBytes) return fault("larger than " + sizeText(maxBytes));
    out.bytes.resize(got);
    out.ok = true;
    return out;
}

}  // namespace

FileBytes readRegularFile(const std::string& path, size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        FileBytes out = fault(std::strerror(errno));
        out.missing = errno == ENOENT;
        return out;
    }
    struct stat st {};
    FileBytes out;
    if (::fstat(fd, &st) != 0) {
        out = fault(std::strerror(errno));
    } else if (!S_ISREG(st.st_mode)) {
        out = fault("not a regular file");
    } else if (uint64_t(st.st_size) > maxBytes) {
        out = fault("larger than " + sizeText(maxBytes));
    } else {
        out = readToCap(fd, size_t(st.st_size), maxBytes);
    }
    ::close(fd);
    return out;
}

}  // namespace velandra
