// Browser: the default that opens nothing and the facade that finds the installed one.
#include "platform/services/Browser.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "platform/core/Context.h"

namespace velandra {

namespace {
class NoBrowser final : public Browser {
public:
    bool openUrl(const std::string&) override { return false; }
};
NoBrowser g_none;
}  // namespace

Browser& browser() {
    Browser* found = context().browser;
    return found ? *found : g_none;
}
void setBrowser(Browser* b) {
    context().browser = b;
}

bool JsonLineBrowser::openUrl(const std::string& url) {
    const nlohmann::json line = {{"open_url", url}};
    // Addresses come from the settings file: a broken UTF-8 byte must not stop the run.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
    return true;
}

}  // namespace velandra
