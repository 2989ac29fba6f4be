// JsonLinesAnalytics: the desktop's analytics service. Each event becomes one JSON object on
// its own line, appended to a file in the data folder, so a run's events can be read back. The
// file holds the install id: it is the player's alone (0600), never written through a symbolic
// link, and kept to a size - past it the file becomes FILE_NAME.1 (one old generation) and a new
// one starts.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/services/Analytics.h"

namespace velandra {

class JsonLinesAnalytics final : public Analytics {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    static constexpr size_t MAX_BYTES = 4 << 20;

    explicit JsonLinesAnalytics(std::filesystem::path file, size_t maxBytes = MAX_BYTES)
        : file_(std::move(file)), maxBytes_(maxBytes) {}
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    // {"event":"level_start","level":5,"params":{...}}
    void levelStart(int level, const AnalyticsParams& params) override;
    // {"event":"level_complete","level":12,"params":{...}}
    void levelComplete(int level, const AnalyticsParams& params) override;
    // {"event":"custom","name":"my_params","params":{...}}
    void customEvent(const std::string& name, const AnalyticsParams& params) override;

    const std::filesystem::path& file() const { return file_; }

private:
    // Delivery is the service's own affair: a line that cannot be written is dropped.
    void append(const std::string& line);
    bool open();

    std::filesystem::path file_;
    size_t maxBytes_;
    int fd_ = -1;
    bool off_ = false;  // the file could not be opened: said once, then events go nowhere
};

}  // namespace velandra
