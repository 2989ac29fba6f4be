#include "platform/services/Browser.h"

namespace velandra {

namespace {
class NoBrowser final : public Browser {
public:
    bool openUrl(const std::string&) override { return false; }
};
NoBrowser g_none;
Browser* g_browser = &g_none;
}  // namespace

Browser& browser() {
    return *g_browser;
}
void setBrowser(Browser* b) {
    g_browser = b ? b : &g_none;
}

}  // namespace velandra
