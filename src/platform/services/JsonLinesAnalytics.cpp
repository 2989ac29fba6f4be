#include "platform/services/JsonLinesAnalytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace velandra {

namespace {

using ojson = nlohmann::ordered_json;

ojson paramsJson(const AnalyticsParams& params) {
    ojson out = ojson::object();
    for (const AnalyticsValue& v : params) {
        if (const auto* text = std::get_if<std::string>(&v.value)) {
            out[v.key] = *text;
        } else {
            out[v.key] = std::get<int64_t>(v.value);
        }
    }
    return out;
}

// Delivery is the service's own affair: a line that cannot be written is dropped.
void appendLine(const std::filesystem::path& file, const ojson& event) {
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) return;
    out << event.dump(-1, ' ', false, ojson::error_handler_t::replace) << '\n';
}

}  // namespace

void JsonLinesAnalytics::levelStart(int level, const AnalyticsParams& params) {
    appendLine(file_,
               ojson{{"event", "level_start"}, {"level", level}, {"params", paramsJson(params)}});
}

void JsonLinesAnalytics::levelComplete(int level, const AnalyticsParams& params) {
    appendLine(
        file_,
        ojson{{"event", "level_complete"}, {"level", level}, {"params", paramsJson(params)}});
}

void JsonLinesAnalytics::customEvent(const std::string& name, const AnalyticsParams& params) {
    appendLine(file_, ojson{{"event", "custom"}, {"name", name}, {"params", paramsJson(params)}});
}

}  // namespace velandra
