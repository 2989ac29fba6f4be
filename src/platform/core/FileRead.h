// FileRead: whole-file reads of outside input (settings, scripts) that cannot hang or exhaust
// memory. Only a regular file is read, and only up to a cap: a FIFO, a device or a folder named
// in its place fails at once with a reason instead of blocking or reading forever.
#pragma once

#include <cstddef>
#include <string>

namespace velandra {

struct FileBytes {
    bool ok = false;
    bool missing = false;  // nothing by that name (callers may treat it as "use the defaults")
    std::string bytes;
    std::string why;  // when !ok: what stopped the read, without the file's name
};

inline constexpr size_t kMiB = size_t(1) << 20;

// Reads the file whole when it is a regular file of at most maxBytes.
FileBytes readRegularFile(const std::string& path, size_t maxBytes);

}  // namespace velandra
