// Analytics: the events the game reports about a player's collection. The platform registers
// its service here; until then (and in rule tests) a silent service takes every event.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace velandra {

// One named value of an event: a text or an integer. Events keep their values in order.
struct AnalyticsValue {
    std::string key;
    std::variant<std::string, int64_t> value;
};
using AnalyticsParams = std::vector<AnalyticsValue>;

class Analytics {
public:
    virtual ~Analytics() = default;
    // The service's standard level events.
    virtual void levelStart(int level, const AnalyticsParams& params) = 0;
    virtual void levelComplete(int level, const AnalyticsParams& params) = 0;
    virtual void customEvent(const std::string& name, const AnalyticsParams& params) = 0;
};

// The current service; never null. Passing nullptr restores the silent one.
Analytics& analytics();
void setAnalytics(Analytics* service);

}  // namespace velandra
