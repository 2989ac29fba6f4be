// JsonLinesAnalytics: the desktop's analytics service. Each event becomes one JSON object on
// its own line, appended to a file in the data folder, so a run's events can be read back.
#pragma once

#include <filesystem>

#include "platform/services/Analytics.h"

namespace velandra {

class JsonLinesAnalytics final : public Analytics {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    explicit JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

    // {"event":"level_start","level":5,"params":{...}}
    void levelStart(int level, const AnalyticsParams& params) override;
    // {"event":"level_complete","level":12,"params":{...}}
    void levelComplete(int level, const AnalyticsParams& params) override;
    // {"event":"custom","name":"my_params","params":{...}}
    void customEvent(const std::string& name, const AnalyticsParams& params) override;

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace velandra
