#include "platform/services/Settings.h"

#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

namespace velandra {

namespace {

Settings g_settings;

// Reads one text id; anything but a non-empty text keeps the default and names the key.
void readId(const nlohmann::json& section, const char* section_name, const char* key,
            std::string& out, std::string& fault) {
    auto it = section.find(key);
    if (it == section.end()) return;
    if (it->is_string() && !it->get_ref<const std::string&>().empty()) {
        out = it->get<std::string>();
    } else if (fault.empty()) {
        fault = std::string("\"") + section_name + "." + key + "\" must be a non-empty text";
    }
}

}  // namespace

SettingsLoad loadSettings(const std::filesystem::path& dataDir) {
    SettingsLoad out;
    const std::filesystem::path file = dataDir / Settings::FILE_NAME;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return out;

    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    if (in.is_open()) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        out.message = file.string() + ": cannot be read; using the default settings";
        return out;
    }
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        out.message = file.string() + ": not a JSON object; using the default settings";
        return out;
    }

    std::string fault;
    auto boards = doc.find("leaderboards");
    if (boards != doc.end()) {
        if (!boards->is_object()) {
            fault = "\"leaderboards\" must be an object";
        } else {
            Settings::Leaderboards& lb = out.settings.leaderboards;
            readId(*boards, "leaderboards", "kind", lb.kind, fault);
            readId(*boards, "leaderboards", "num", lb.num, fault);
            readId(*boards, "leaderboards", "exchg_sss", lb.exchg_sss, fault);
            readId(*boards, "leaderboards", "mng_win_count", lb.mng_win_count, fault);
            readId(*boards, "leaderboards", "mng_win10", lb.mng_win10, fault);
        }
    }
    if (!fault.empty()) out.message = file.string() + ": " + fault + "; using its default";
    return out;
}

const Settings& settings() {
    return g_settings;
}
void setSettings(const Settings& s) {
    g_settings = s;
}

}  // namespace velandra
