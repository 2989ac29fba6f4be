// ReportSink: the registered sink, silent until the game layer sets one.
#include "state/ReportSink.h"

#include "state/RulesContext.h"

namespace velandra {

namespace {
class SilentReports final : public ReportSink {
public:
    void reportScore(RankingKind, int64_t) override {}
    void levelStart(int, const ReportParams&) override {}
    void levelComplete(int, const ReportParams&) override {}
    void customEvent(const std::string&, const ReportParams&) override {}
};
SilentReports g_silent;
}  // namespace

ReportSink& reportSink() {
    ReportSink* sink = rulesContext().reports;
    return sink ? *sink : g_silent;
}
void setReportSink(ReportSink* sink) {
    rulesContext().reports = sink;
}

}  // namespace velandra
