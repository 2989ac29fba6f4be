// gmDat's leaderboard and analytics reports: the collection as the platform services see it,
// handed to the report sink the game layer registered.
#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>

#include "cards/cardInfo.h"
#include "platform/core/UtcClock.h"
#include "state/ReportSink.h"
#include "state/gmDat.h"
#include "state/libSave.h"

namespace velandra {

namespace {

using RT = RankingKind;

constexpr int kFullCompNum = 89991;  // every card held nine times
constexpr int kCompKind = 9999;      // every card held
constexpr int kScoreMax = 99999999;

int allCards(cardInfo::KINDINFO k) {
    return cardInfo::cdataGet(cardInfo::GCPACK::MAX, k);
}

void report(RT type, int64_t score) {
    reportSink().reportScore(type, score);
}

// The device's local date and time of the save clock, as "2024/05/01 13:04:59".
std::string localTimeText() {
    const UtcTicks ticks = libSave::clock().nowUtc();
    const std::time_t secs = std::time_t((ticks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    char text[32] = "";
    if (localtime_r(&secs, &local)) std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

ReportParams eventData(int kind, int num) {
    return {
        {"ID", libSave::getMyID()},
        {"Kind", int64_t(kind)},
        {"Num", int64_t(num)},
        {"Time", localTimeText()},
    };
}

}  // namespace

void gmDat::leaderboardSend(int kind, int num) {
    if (kind < 0) kind = allCards(cardInfo::KINDINFO::GET_KIND);
    if (num < 0) num = allCards(cardInfo::KINDINFO::GET_NUM);
    // Summed wide: the two slots may hold anything after a foreign restore.
    const int64_t sss = int64_t(gmDat::otherdGet(gmDat::OTHERD_EXCHANGE + cardInfo::GCRARE_SSS)) +
                        gmDat::otherdGet(gmDat::OTHERD_EXCHANGE + cardInfo::GCRARE_SECRET);
    report(RT::kind, kind);
    report(RT::num, num);
    report(RT::exchg_sss, std::clamp<int64_t>(sss, 0, kScoreMax));
}

void gmDat::mng_highlow_leaderboad(int winc, bool win10) {
    gmDat::otherdChg(gmDat::OTHERD_MNG_HL_WINCTT, winc, gmDat::COUNT_MAX, 0);
    if (win10) gmDat::otherdChg(gmDat::OTHERD_MNG_HL_WIN10, 1, gmDat::COUNT_MAX, 0);
    report(RT::mng_win_count, gmDat::otherdGet(gmDat::OTHERD_MNG_HL_WINCTT));
    report(RT::mng_win10, gmDat::otherdGet(gmDat::OTHERD_MNG_HL_WIN10));
}

void gmDat::analytics_PackOpen(int pack_no) {
    reportSink().levelStart(pack_no, eventData(allCards(cardInfo::KINDINFO::GET_KIND),
                                               allCards(cardInfo::KINDINFO::GET_NUM)));
}

void gmDat::analytics_PackEndChk() {
    const int kind = allCards(cardInfo::KINDINFO::GET_KIND);
    const int num = allCards(cardInfo::KINDINFO::GET_NUM);
    if (a_count_chk == 0) {
        const ReportParams data = eventData(kind, num);
        reportSink().customEvent("my_params", data);
        if (num > kFullCompNum - 1 && gmDat::otherdGet(gmDat::OTHERD_COMP_FLG1) < 1) {
            gmDat::otherdSet(gmDat::OTHERD_COMP_FLG1, 1);
            reportSink().customEvent("fullcomp89991", data);
        }
        if (kind > kCompKind - 1 && gmDat::otherdGet(gmDat::OTHERD_COMP_FLG2) < 1) {
            gmDat::otherdSet(gmDat::OTHERD_COMP_FLG2, 1);
            reportSink().customEvent("comp9999", data);
        }
        reportSink().levelComplete(num == kFullCompNum ? 90 : num / 1000, data);
    }
    leaderboardSend(kind, num);
    // Counts purchases 0-4 since the last reporting one; anything else starts over.
    gmDat::a_count_chk =
        (gmDat::a_count_chk >= 0 && gmDat::a_count_chk < 4) ? gmDat::a_count_chk + 1 : 0;
}

}  // namespace velandra
