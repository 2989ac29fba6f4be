// rankData: the board id of each leaderboard, from the settings.
#include "services/rankData.h"

#include "platform/services/Settings.h"

namespace velandra {

// Maps a leaderboard kind to its board id and returns a reference into the settings, not a copy. A
// value outside the listed kinds gets the board of kind.
const std::string& rankData::RANKING_KEY_DICT(RankingType type) {
    const Settings::Leaderboards& lb = settings().leaderboards;
    switch (type) {
        case RankingType::num:
            return lb.num;
        case RankingType::exchg_sss:
            return lb.exchg_sss;
        case RankingType::mng_win_count:
            return lb.mng_win_count;
        case RankingType::mng_win10:
            return lb.mng_win10;
        case RankingType::kind:
        default:
            return lb.kind;
    }
}

}  // namespace velandra
