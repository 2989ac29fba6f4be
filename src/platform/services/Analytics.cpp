// Analytics: the silent default and the facade that finds the installed service.
#include "platform/services/Analytics.h"

#include "platform/core/Context.h"

namespace velandra {

namespace {
class SilentAnalytics final : public Analytics {
public:
    void levelStart(int, const AnalyticsParams&) override {}
    void levelComplete(int, const AnalyticsParams&) override {}
    void customEvent(const std::string&, const AnalyticsParams&) override {}
};
SilentAnalytics g_silent;
}  // namespace

Analytics& analytics() {
    Analytics* found = context().analytics;
    return found ? *found : g_silent;
}
void setAnalytics(Analytics* service) {
    context().analytics = service;
}

}  // namespace velandra
