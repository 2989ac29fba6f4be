// Log: where the engine's warnings and errors go. The default sink writes them to stderr;
// tests and the desktop may install their own.
#pragma once

#include <string>

namespace velandra {

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, const std::string& message) = 0;
};

// The current sink; never null. Passing nullptr restores the stderr sink.
LogSink& logSink();
void setLogSink(LogSink* sink);

void logWarning(const std::string& message);
void logError(const std::string& message);

}  // namespace velandra
