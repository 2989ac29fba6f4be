#include "platform/services/Analytics.h"

namespace velandra {

namespace {
class SilentAnalytics final : public Analytics {
public:
    void levelStart(int, const AnalyticsParams&) override {}
    void levelComplete(int, const AnalyticsParams&) override {}
    void customEvent(const std::string&, const AnalyticsParams&) override {}
};
SilentAnalytics g_silent;
Analytics* g_analytics = &g_silent;
}  // namespace

Analytics& analytics() {
    return *g_analytics;
}
void setAnalytics(Analytics* service) {
    g_analytics = service ? service : &g_silent;
}

}  // namespace velandra
