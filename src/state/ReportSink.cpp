// ReportSink: the registered sink, silent until the game layer sets one.
#include "state/ReportSink.h"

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
ReportSink* g_sink = &g_silent;
}  // namespace

ReportSink& reportSink() {
    return *g_sink;
}
void setReportSink(ReportSink* sink) {
    g_sink = sink ? sink : &g_silent;
}

}  // namespace velandra
