// cardInfo, draw part: rarity patterns, the card of each place and the whole purchase. Every
// random choice goes through libGame::rand so that a seeded engine rng repeats a purchase.
#include <algorithm>

#include "cards/cardDat.h"
#include "cards/cardInfo.h"
#include "cards/cardInfoDetail.h"
#include "state/gmDat.h"
#include "toolkit/libGame.h"

namespace velandra {

namespace {

using cardinfo_detail::isPack;
using GCPACK = cardInfo::GCPACK;

constexpr int NR = cardInfo::GCRARE_NR;
constexpr int R = cardInfo::GCRARE_R;
constexpr int SR = cardInfo::GCRARE_SR;
constexpr int SS = cardInfo::GCRARE_SS;
constexpr int SSS = cardInfo::GCRARE_SSS;
constexpr int SEC = cardInfo::GCRARE_SECRET;

// One row of a pattern table: weight out of 1000 and the pattern code of places 1 / 2 / 3.
struct Pattern {
    int weight;
    int code;
};
constexpr Pattern pat(int weight, int r1, int r2, int r3) {
    return {weight, cardInfo::packBuyRareData_support(r1, r2, r3)};
}

// Ordinary pack.
constexpr std::array<Pattern, 13> kTableA = {
    pat(1, NR, NR, SEC),  pat(1, NR, SR, SSS), pat(3, NR, R, SSS),  pat(11, NR, NR, SSS),
    pat(1, NR, SR, SS),   pat(5, NR, R, SS),   pat(30, NR, NR, SS), pat(1, NR, SR, SR),
    pat(7, NR, R, SR),    pat(90, NR, NR, SR), pat(10, NR, R, R),   pat(290, NR, NR, R),
    pat(550, NR, NR, NR),
};
// Bonus pack of a ten-pack purchase: at least super rare in place 3.
constexpr std::array<Pattern, 10> kTableB = {
    pat(10, NR, NR, SEC), pat(1, NR, SR, SSS),  pat(19, NR, R, SSS),  pat(80, NR, NR, SSS),
    pat(2, NR, SR, SS),   pat(48, NR, R, SS),   pat(200, NR, NR, SS), pat(10, NR, SR, SR),
    pat(130, NR, R, SR),  pat(500, NR, NR, SR),
};
// Special bonus pack: at least double S in place 3.
constexpr std::array<Pattern, 9> kTableC = {
    pat(5, NR, SR, SEC),  pat(10, NR, R, SEC), pat(35, NR, NR, SEC),
    pat(20, NR, SR, SSS), pat(60, NR, R, SSS), pat(120, NR, NR, SSS),
    pat(100, NR, SR, SS), pat(200, NR, R, SS), pat(450, NR, NR, SS),
};

template <std::size_t N>
constexpr int tableWeight(const std::array<Pattern, N>& t) {
    int sum = 0;
    for (const Pattern& p : t)
        sum += p.weight;
    return sum;
}
static_assert(tableWeight(kTableA) == 1000 && tableWeight(kTableB) == 1000 &&
              tableWeight(kTableC) == 1000);

constexpr int kFallbackCode = cardInfo::packBuyRareData_support(NR, NR, R);

template <std::size_t N>
int patternPick(const std::array<Pattern, N>& table, int a) {
    for (const Pattern& p : table) {
        if (a < p.weight) return p.code;
        a -= p.weight;
    }
    return kFallbackCode;
}

// A steered place scans this many consecutive numbers for a missing card or a favourite.
constexpr int kSteerScan = 2000;

}  // namespace

int cardInfo::packRndNum(GCPACK pno) {
    if (!isPack(pno)) return libGame::rand(ALLCARD_MAX) + 1;
    if (pno == GCPACK::P1) return libGame::rand(5000) * 2 + 1;
    if (pno == GCPACK::PRIME) {
        // Never another pack's secret card: 3 is the only secret this road yields.
        int n;
        do
            n = cardDat::getRndPrime();
        while (!packMasterChk(GCPACK::PRIME, n));
        return n;
    }
    const int m = packMasterNum(pno);
    return m * (libGame::rand(ALLCARD_MAX / m) + 1);
}

// Every pack holds every rarity, so the loop ends; an unknown rarity is read as normal.
int cardInfo::packRndNumR(GCPACK pno, int rare) {
    if (rare < GCRARE_NR || rare >= GCRARE_MAX) rare = GCRARE_NR;
    int n;
    do
        n = packRndNum(pno);
    while (cardDat::cnumRare(n) != rare);
    return n;
}

int cardInfo::packGetRareNum(GCPACK pno, int rare, int pack_per) {
    if (rare == GCRARE_SECRET && libGame::rand(10) != 7) return packMasterNum(pno);
    if (pack_per > 0) {
        const int start = libGame::rand(ALLCARD_MAX) + 1;
        for (int i = 0; i < kSteerScan; ++i) {
            const int n = (start - 1 + i) % ALLCARD_MAX + 1;
            if (!packChkNum(pno, n) || cardDat::cnumRare(n) != rare) continue;
            if (pack_per < 100 ? mycnumGet(n) == 0 : favCard_Flg(n)) return n;
        }
    }
    return packRndNumR(pno, rare);
}

std::array<int, cardInfo::ALLBOX_CARD_NUM> cardInfo::packBuyRareData(int p_num, bool movie) {
    std::array<int, ALLBOX_CARD_NUM> rare{};
    const int packs = p_num >= BOX_PACK_NUM ? BOX_PACK_NUM : 1;
    for (int i = 0; i < packs; ++i) {
        const int a = libGame::rand(1000);
        int code;
        if (i == 9)
            code = movie ? patternPick(kTableC, a) : patternPick(kTableB, a);
        else if ((i == 7 || i == 8) && movie)
            code = patternPick(kTableB, a);
        else
            code = patternPick(kTableA, a);
        for (int k = 0, c = code; k < ONEPACK_CARD_NUM; ++k, c /= 10)
            rare[ONEPACK_CARD_NUM * i + k] = c % 10;
    }
    return rare;
}

void cardInfo::buyPack(GCPACK pack, int num, bool special, bool movief) {
    // A purchase is one pack or a box of ten; anything else would charge for packs never drawn.
    num = num >= BOX_PACK_NUM ? BOX_PACK_NUM : 1;
    const int places = ONEPACK_CARD_NUM * num;

    gmDat::get_pack_num = num;
    gmDat::get_pack_no = int(pack);
    const std::array<int, ALLBOX_CARD_NUM> rare = packBuyRareData(num, special);
    gmDat::get_card_rare.fill(0);
    std::copy(rare.begin(), rare.end(), gmDat::get_card_rare.begin());
    std::fill_n(gmDat::get_card_num.begin(), ALLBOX_CARD_NUM, 0);
    std::fill_n(gmDat::get_card_sortnum.begin(), ALLBOX_CARD_NUM, 0);
    std::fill_n(gmDat::get_card_havenum.begin(), ALLBOX_CARD_NUM, 0);
    gmDat::get_amari_stone = 0;
    gmDat::get_amari_card.fill(0);

    // The steered place looks for a missing card of the pack, or a favourite once it is
    // complete. It lands on place 3 (the best rarity) one time in ten.
    const int percent = cdataGet(pack, KINDINFO::PACK_PERCENT);
    const int steerPack = libGame::rand(num);
    const int steerPlace = libGame::rand(10) == 0 ? 2 : libGame::rand(2);
    int steer = ONEPACK_CARD_NUM * steerPack + steerPlace;
    if (percent == 100 && favCard_Kind() == 0) steer = -1;
    if (!special && libGame::rand(10) != 0) steer = -1;

    for (int i = 0; i < places; ++i) {
        const int n = packGetRareNum(pack, rare[i], i == steer ? percent : -1);
        gmDat::get_card_num[i] = n;
        gmDat::get_card_sortnum[i] = n;
    }

    // Best rarity first, ascending numbers within a rarity.
    std::stable_sort(gmDat::get_card_sortnum.begin(), gmDat::get_card_sortnum.begin() + places,
                     [](int a, int b) {
                         const int ra = cardDat::cnumRare(a), rb = cardDat::cnumRare(b);
                         return ra != rb ? ra > rb : a < b;
                     });

    for (int j = 0; j < places; ++j) {
        const int n = gmDat::get_card_sortnum[j];
        const int have = mycnumPls(n, 1);
        gmDat::get_card_havenum[j] = have;
        if (have > CARDCTT_MAX) {
            const int r = cardDat::cnumRare(n);
            const int surplus = have - CARDCTT_MAX;
            gmDat::get_amari_card[r] += surplus;
            gmDat::get_amari_stone += surplus * CARD_AMARI_STONE[r];
        }
    }

    const int cost = packBuyMoney(pack) * num;
    if (!movief) gmDat::moneyPush(-cost, true);
    gmDat::pmoneyChk();
    if (isPack(pack))
        gmDat::otherdChg(gmDat::OTHERD_GET_PACK + int(pack), num, gmDat::COUNT_MAX, 0);
    for (int i = 0; i < places; ++i)
        gmDat::otherdChg(gmDat::OTHERD_GET_RARE + rare[i], 1, gmDat::COUNT_MAX, 0);
    if (!movief) gmDat::otherdChg(gmDat::OTHERD_USE_MONEY, cost, gmDat::USE_MONEY_MAX, 0);
    gmDat::stormMaxUpd();
    exchangePush();
    gmDat::next_save_flg = true;
    gmDat::analytics_PackEndChk();  // analytics and the collection leaderboards
}

}  // namespace velandra
