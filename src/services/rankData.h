// rankData: the five leaderboards and the game-service board each one is sent to. Board ids are
// settings (settings.json), never part of the code.
#pragma once

#include <string>

#include "state/ReportSink.h"

namespace velandra {

class rankData {
public:
    // The boards are the rules' leaderboard kinds.
    using RankingType = RankingKind;
    static constexpr int RANKING_TYPE_MAX = 5;

    // The board id of a leaderboard, from the settings in force.
    static const std::string& RANKING_KEY_DICT(RankingType type);
};

}  // namespace velandra
