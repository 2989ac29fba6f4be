// rankData: the five leaderboards and the game-service board each one is sent to. Board ids are
// settings (settings.json), never part of the code.
#pragma once

#include <string>

namespace velandra {

class rankData {
public:
    enum class RankingType : int {
        kind = 0,           // different cards held
        num = 1,            // copies held
        exchg_sss = 2,      // surplus triple S and secret copies exchanged
        mng_win_count = 3,  // High-Low wins in total
        mng_win10 = 4,      // High-Low games that reached ten wins
    };
    static constexpr int RANKING_TYPE_MAX = 5;

    // The board id of a leaderboard, from the settings in force.
    static const std::string& RANKING_KEY_DICT(RankingType type);
};

}  // namespace velandra
