// ServiceReports: ReportSink over rankingSystem and the analytics service.
#include "services/ServiceReports.h"

#include "platform/services/Analytics.h"
#include "services/rankingSystem.h"

namespace velandra {

namespace {

AnalyticsParams toAnalytics(const ReportParams& params) {
    AnalyticsParams out;
    out.reserve(params.size());
    for (const ReportValue& v : params)
        out.push_back({v.key, v.value});
    return out;
}

class ServiceReports final : public ReportSink {
public:
    // Before a ranking system has started there is no one to sign in and nowhere to send.
    void reportScore(RankingKind board, int64_t score) override {
        if (rankingSystem* rs = rankingSystem::Instance()) rs->ReportScore(board, score);
    }
    void levelStart(int level, const ReportParams& params) override {
        analytics().levelStart(level, toAnalytics(params));
    }
    void levelComplete(int level, const ReportParams& params) override {
        analytics().levelComplete(level, toAnalytics(params));
    }
    void customEvent(const std::string& name, const ReportParams& params) override {
        analytics().customEvent(name, toAnalytics(params));
    }
};

}  // namespace

ReportSink& serviceReports() {
    static ServiceReports reports;
    return reports;
}

}  // namespace velandra
