// JsonLinesAnalytics: events appended as JSON lines to a private file in the data folder.
#include "platform/services/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/PrivateFile.h"

namespace velandra {

namespace {

using ojson = nlohmann::ordered_json;

// Turns each event into one compact JSON line and appends it to a size-limited file. The three
// event methods build an object with paramsJson, lineOf makes it text, and append writes it
// through writeAll. append opens the file at the first event and rotates it when the next line
// would not fit. A failed open sets off_, after which events are dropped without another try.
ojson paramsJson(const AnalyticsParams& params) {
    ojson out = ojson::object();
    for (const AnalyticsValue& v : params) {
        if (const auto* text = std::get_if<std::string>(&v.value)) {
            // A repeated key overwrites the earlier value but keeps its first position.
            out[v.key] = *text;
        } else {
            out[v.key] = std::get<int64_t>(v.value);
        }
    }
    return out;
}

std::string lineOf(const ojson& event) {
    // Indent -1 keeps the object on one line, and line breaks inside strings are escaped. Invalid
    // UTF-8 is replaced, where the default handler would throw.
    return event.dump(-1, ' ', false, ojson::error_handler_t::replace) + '\n';
}

bool writeAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // A write may take only part of the text, so the loop goes on from the first unwritten
        // byte.
        done += size_t(n);
    }
    return true;
}

}  // namespace

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (fd_ >= 0) ::close(fd_);
}

bool JsonLinesAnalytics::open() {
    // O_NOFOLLOW: a link planted there would send the install id wherever it points.
    // O_NONBLOCK: a FIFO planted there would hang the game.
    fd_ = openPrivate(file_.string(), O_APPEND | O_NOFOLLOW | O_NONBLOCK);
    std::string why;
    struct stat st {};
    if (fd_ < 0) {
        why = errno == ELOOP ? "is a symbolic link"
                             : std::string("cannot be opened (") + std::strerror(errno) + ")";
    } else if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "is not a regular file";
        ::close(fd_);
        fd_ = -1;
    }
    if (fd_ >= 0) return true;
    off_ = true;
    logError("analytics: " + file_.string() + " " + why + "; events are not recorded");
    return false;
}

void JsonLinesAnalytics::append(const std::string& line) {
    if (off_ || (fd_ < 0 && !open())) return;
    struct stat st {};
    // With a limit of 100, a 20-byte line still joins 80 bytes but moves a 90-byte file aside. An
    // empty file is never rotated, so a line longer than the limit is still written.
    if (::fstat(fd_, &st) == 0 && st.st_size > 0 &&
        uint64_t(st.st_size) + line.size() > maxBytes_) {
        ::close(fd_);
        fd_ = -1;
        std::filesystem::path old = file_;
        old += ".1";
        // The rename replaces an earlier ".1" file, which keeps it to one old generation.
        std::rename(file_.c_str(), old.c_str());
        if (!open()) return;
    }
    writeAll(fd_, line);
}

void JsonLinesAnalytics::levelStart(int level, const AnalyticsParams& params) {
    append(lineOf({{"event", "level_start"}, {"level", level}, {"params", paramsJson(params)}}));
}

void JsonLinesAnalytics::levelComplete(int level, const AnalyticsParams& params) {
    append(lineOf({{"event", "level_complete"}, {"level", level}, {"params", paramsJson(params)}}));
}

void JsonLinesAnalytics::customEvent(const std::string& name, const AnalyticsParams& params) {
    append(lineOf({{"event", "custom"}, {"name", name}, {"params", paramsJson(params)}}));
}

}  // namespace velandra
