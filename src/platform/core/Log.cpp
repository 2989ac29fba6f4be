// Log: the stderr default sink and the level helpers.
#include "platform/core/Log.h"

#include <cstdio>

namespace velandra {

namespace {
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
LogSink* g_sink = &g_stderr;
}  // namespace

LogSink& logSink() {
    return *g_sink;
}
void setLogSink(LogSink* sink) {
    g_sink = sink ? sink : &g_stderr;
}

void logWarning(const std::string& message) {
    g_sink->write(LogLevel::Warning, message);
}
void logError(const std::string& message) {
    g_sink->write(LogLevel::Error, message);
}

}  // namespace velandra
