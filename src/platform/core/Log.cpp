// Log: the stderr default sink and the level helpers.
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Context.h"

namespace velandra {

namespace {
// Sends messages to the sink installed in context(), or to a fallback that prints one tagged line
// to stderr. The helpers ask logSink() again for each message, so setLogSink() takes effect from
// the next one, and a null pointer there selects the fallback.
class StderrSink final : public LogSink {
public:
    void write(LogLevel level, const std::string& message) override {
        const char* tag = level == LogLevel::Error     ? "error"
                          : level == LogLevel::Warning ? "warning"
                                                       : "info";
        std::fprintf(stderr, "velandra %s: %s\n", tag, message.c_str());
    }
};
StderrSink g_stderr;
}  // namespace

LogSink& logSink() {
    LogSink* found = context().log;
    return found ? *found : g_stderr;
}
void setLogSink(LogSink* sink) {
    context().log = sink;
}

void logWarning(const std::string& message) {
    logSink().write(LogLevel::Warning, message);
}
void logError(const std::string& message) {
    logSink().write(LogLevel::Error, message);
}

}  // namespace velandra
