// Settings: the identifiers file, read into the installed context.
#include "platform/services/Settings.h"

#include <cctype>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Context.h"
#include "platform/core/FileRead.h"

namespace velandra {

namespace {

// Far beyond a file of a few ids; a larger one is not ours.
constexpr size_t kMaxFileBytes = kMiB;

// Reads one text id; anything but a non-empty text keeps the default and names the key.
void readId(const nlohmann::json& section, const char* section_name, const char* key,
            std::string& out, std::string& fault) {
    // The section must already be known to be an object. An absent key is no fault and leaves the
    // default standing.
    auto it = section.find(key);
    if (it == section.end()) return;
    if (it->is_string() && !it->get_ref<const std::string&>().empty()) {
        out = it->get<std::string>();
    } else if (fault.empty()) {
        // Only the first fault is kept, but later bad keys still keep their defaults.
        fault = std::string("\"") + section_name + "." + key + "\" must be a non-empty text";
    }
}

// An http or https address with a host part and nothing that would split it when handed to
// another program; anything else must not become the root of the pages the game opens.
bool isWebRoot(const std::string& s) {
    const size_t colon = s.find("://");
    std::string scheme = s.substr(0, colon == std::string::npos ? 0 : colon);
    for (char& c : scheme)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    // Without a separator this sum wraps round to a small number, which does no harm: the scheme
    // is then empty, and the test below refuses it before the host is looked at.
    const size_t host = colon + 3;
    if ((scheme != "http" && scheme != "https") || s.size() <= host || s[host] == '/') return false;
    // Read as unsigned so that bytes of 0x80 and above do not turn negative and fail as control
    // characters.
    for (unsigned char c : s)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

std::string Settings::webPage(const std::string& path) const {
    std::string url = web_host;
    size_t from = 0;
    while (from < path.size() && path[from] == '/')
        ++from;
    if (url.empty() || url.back() != '/') url += '/';
    return url.append(path, from);
}

// The result starts out as the defaults and each good key overwrites its own field, so one bad key
// does not cost the others.
SettingsLoad loadSettings(const std::filesystem::path& dataDir) {
    SettingsLoad out;
    const std::filesystem::path file = dataDir / Settings::FILE_NAME;
    const FileBytes text = readRegularFile(file.string(), kMaxFileBytes);
    // Tested before the general failure, because having no settings file is normal and must give
    // no message.
    if (text.missing) return out;
    if (!text.ok) {
        out.message =
            file.string() + ": cannot be read (" + text.why + "); using the default settings";
        return out;
    }
    const nlohmann::json doc = nlohmann::json::parse(text.bytes, nullptr, false);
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
    // Each key is paired with a pointer to the field it fills, so all four addresses pass the same
    // check. A refused one leaves its field untouched.
    for (auto [key, dest] :
         {std::pair<const char*, std::string*>{"web_host", &out.settings.web_host},
          {"info_host", &out.settings.info_host},
          {"home_page", &out.settings.home_page},
          {"goods_page", &out.settings.goods_page}}) {
        auto host = doc.find(key);
        if (host == doc.end()) continue;
        if (host->is_string() && isWebRoot(host->get_ref<const std::string&>()))
            *dest = host->get<std::string>();
        else if (fault.empty())
            fault = std::string("\"") + key + "\" must be an http or https address";
    }
    // The range is checked in the wider type before narrowing to int, so a huge number is refused
    // instead of being cut down to a wrong one. A value such as 1.0 is not an integer here and is
    // refused too.
    if (auto no = doc.find("app_no"); no != doc.end()) {
        if (no->is_number_integer() && no->get<long long>() >= 1 &&
            no->get<long long>() <= 999'999'999)
            out.settings.app_no = no->get<int>();
        else if (fault.empty())
            fault = "\"app_no\" must be a whole number from 1";
    }
    if (!fault.empty()) out.message = file.string() + ": " + fault + "; using its default";
    return out;
}

// This is a reference to the context's own settings, not a snapshot; setSettings assigns over the
// same object.
const Settings& settings() {
    return context().settings;
}
void setSettings(const Settings& s) {
    context().settings = s;
}

}  // namespace velandra
