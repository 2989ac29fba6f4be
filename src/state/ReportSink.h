// ReportSink: what the game rules tell the platform services: leaderboard scores and analytics
// events. The game layer registers the sink that reaches its services; until then (and in rule
// tests) a silent one takes every report.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace velandra {

// The five leaderboards.
enum class RankingKind : int {
    kind = 0,           // different cards held
    num = 1,            // copies held
    exchg_sss = 2,      // surplus triple S and secret copies exchanged
    mng_win_count = 3,  // High-Low wins in total
    mng_win10 = 4,      // High-Low games that reached ten wins
};

// One named value of an event: a text or an integer. Events keep their values in order.
struct ReportValue {
    std::string key;
    std::variant<std::string, int64_t> value;
};
using ReportParams = std::vector<ReportValue>;

class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void reportScore(RankingKind board, int64_t score) = 0;
    // The analytics service's standard level events, and the game's own named events.
    virtual void levelStart(int level, const ReportParams& params) = 0;
    virtual void levelComplete(int level, const ReportParams& params) = 0;
    virtual void customEvent(const std::string& name, const ReportParams& params) = 0;
};

// The current sink; never null. Passing nullptr restores the silent one.
ReportSink& reportSink();
void setReportSink(ReportSink* sink);

}  // namespace velandra
