// Browser: the default that opens nothing and the facade that finds the installed one.
#include "platform/services/Browser.h"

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

}  // namespace velandra
