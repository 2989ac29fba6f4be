// cardInfo, pack part: prices and the unlock chain. Packs open strictly in code order, each
// once the completion of earlier packs reaches its thresholds.
#include "cards/cardInfo.h"
#include "cards/cardInfoDetail.h"
#include "state/gmDat.h"

namespace velandra {

namespace {

using cardinfo_detail::isPack;
using cardinfo_detail::kPackCount;

using GCPACK = cardInfo::GCPACK;

// Indexed by pack code, so the order must match GCPACK. A missing entry would still compile and
// leave the last pack at price 0.
constexpr std::array<int, kPackCount> kPackPrice = {
    183, 159, 207, 173, 137, 206, 231, 308, 309, 243, 304, 219, 305, 311, 313, 297, 502, 503, 501,
};
// Price for codes that are no pack, such as MAX, which draws from all cards.
constexpr int kOtherPrice = 100;

// One unlock threshold: the completion of `pack` is at least `percent`.
struct OpenCond {
    GCPACK pack;
    int percent;
};
constexpr int kMaxConds = 4;
// Only the first `count` entries of conds are tested, so count has to grow with the list or the
// extra thresholds are silently ignored.
struct OpenRule {
    int count;
    std::array<OpenCond, kMaxConds> conds;
};

// Indexed by pack code. Each rule names only packs with lower codes, which keeps the chain free of
// cycles. Percentages are rounded down: P1 needs 90 of PRIME's 1229 cards, so 1107 kinds (90.07)
// open it and 1106 (89.99) do not.
constexpr std::array<OpenRule, kPackCount> kOpenRules = {{
    {0, {}},                                                                           // P83
    {1, {{{GCPACK::P83, 50}}}},                                                        // P59
    {2, {{{GCPACK::P83, 60}, {GCPACK::P59, 60}}}},                                     // P7
    {1, {{{GCPACK::P7, 20}}}},                                                         // P73
    {1, {{{GCPACK::P73, 60}}}},                                                        // P37
    {3, {{{GCPACK::P73, 70}, {GCPACK::P37, 70}, {GCPACK::P7, 30}}}},                   // P6
    {1, {{{GCPACK::P6, 30}}}},                                                         // P31
    {1, {{{GCPACK::P31, 70}}}},                                                        // P8
    {3, {{{GCPACK::P6, 40}, {GCPACK::P7, 40}, {GCPACK::P8, 40}}}},                     // P9
    {1, {{{GCPACK::P9, 50}}}},                                                         // P43
    {2, {{{GCPACK::P43, 80}, {GCPACK::P9, 60}}}},                                      // P4
    {1, {{{GCPACK::P4, 50}}}},                                                         // P19
    {1, {{{GCPACK::P19, 80}}}},                                                        // P5
    {1, {{{GCPACK::P5, 50}}}},                                                         // P11
    {1, {{{GCPACK::P11, 70}}}},                                                        // P13
    {1, {{{GCPACK::P13, 70}}}},                                                        // P97
    {4, {{{GCPACK::P97, 80}, {GCPACK::P4, 80}, {GCPACK::P6, 80}, {GCPACK::P8, 80}}}},  // P2
    {4, {{{GCPACK::P2, 80}, {GCPACK::P5, 80}, {GCPACK::P7, 80}, {GCPACK::P9, 80}}}},   // PRIME
    {1, {{{GCPACK::PRIME, 90}}}},                                                      // P1
}};

}  // namespace

int cardInfo::packBuyMoney(GCPACK pack) {
    return isPack(pack) ? kPackPrice[int(pack)] : kOtherPrice;
}

// Tests the thresholds only, not whether the pack is already open or its predecessors are. All
// conditions must hold; P83 has none and passes at once.
bool cardInfo::packOpen_Chk(GCPACK pno) {
    if (!isPack(pno)) return false;
    const OpenRule& rule = kOpenRules[int(pno)];
    // Every cdataGet call here goes through the whole collection again, so the loop stops at the
    // first threshold missed.
    for (int i = 0; i < rule.count; ++i)
        if (cdataGet(rule.conds[i].pack, KINDINFO::PACK_PERCENT) < rule.conds[i].percent)
            return false;
    return true;
}

// Changes nothing itself: the same pack comes back until packOpen_flgset marks it, after which
// another call can yield the next one.
cardInfo::GCPACK cardInfo::packOpen_AllChk() {
    for (int p = 0; p < kPackCount; ++p) {
        if (gmDat::otherdGet(gmDat::OTHERD_OPEN_PACK + p) > 0) continue;
        // The first locked pack decides the result. A later pack whose thresholds are already met
        // has to wait, which keeps the unlocking in code order.
        return packOpen_Chk(GCPACK(p)) ? GCPACK(p) : GCPACK::NO;
    }
    return GCPACK::NO;
}

// Opens the pack without testing its thresholds; that is left to the caller, through
// packOpen_AllChk or packOpen_Chk.
void cardInfo::packOpen_flgset(GCPACK pack) {
    if (!isPack(pack)) return;
    gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(pack), 1);
    gmDat::analytics_PackOpen(int(pack));
    gmDat::next_save_flg = true;
}

bool cardInfo::packOpen_Now(GCPACK pack) {
    // Favourites have no unlock slot: they count as open while the list holds a card, and close
    // again when it is emptied.
    if (pack == GCPACK::FAVORITE) return favCard_Kind() > 0;
    // isPack must come first, since another code would read a slot outside the unlock flags. MAX
    // therefore gives false.
    return isPack(pack) && gmDat::otherdGet(gmDat::OTHERD_OPEN_PACK + int(pack)) > 0;
}

}  // namespace velandra
