// mngHighlow: the deal and the table of the High-Low game.
#include "cards/mngHighlow.h"

#include "toolkit/libGame.h"

namespace velandra {

int mngHighlow::bonusSosuu(int n) {
    // The second modulo lifts a negative remainder back into 0-10, keeping the index inside the
    // table: n = -1 gives -1 + 11 = 10, multiplier 97, while n = 11 gives 0, multiplier 1.
    const int i = ((n % 11) + 11) % 11;
    return SOSUU[size_t(i)];
}

int mngHighlow::bonusCoin(int coin_bet, int n) {
    return coin_bet * bonusSosuu(n);
}

mngHighlow::GCPACK mngHighlow::packPick() {
    for (int i = 0; i < PACK_PICKS; ++i) {
        const auto pack = GCPACK(libGame::rand(PACK_PICK_RANGE));
        if (cardInfo::packOpen_Now(pack)) return pack;
    }
    // Returned without asking packOpen_Now, so a deal gets a pack even when every pick missed.
    return GCPACK::P83;
}

int mngHighlow::nextRare(int win_count, GCPACK pack) {
    if (win_count <= 1) return cardInfo::GCRARE_NR;
    if (win_count <= 3) return cardInfo::GCRARE_R;
    if (win_count <= 5) return cardInfo::GCRARE_SR;
    if (win_count <= 7) return cardInfo::GCRARE_SS;
    if (win_count == 8) return cardInfo::GCRARE_SSS;
    // From the ninth win on, an owned secret card may come back, one draw in two.
    if (cardInfo::mycnumGet(cardInfo::packMasterNum(pack)) < 1) return cardInfo::GCRARE_SSS;
    return libGame::rand(2) == 0 ? cardInfo::GCRARE_SECRET : cardInfo::GCRARE_SSS;
}

void mngHighlow::nextnumSet(std::array<GCPACK, 2>& ans_pack, std::array<int, 2>& ans_num,
                            int win_count, bool first) {
    const GCPACK pack = packPick();
    if (first) {
        ans_pack[0] = pack;
        ans_num[0] = cardInfo::packRndNumR(pack, cardInfo::GCRARE_NR);
    } else {
        // The sealed card must move to slot 0 before slot 1 is overwritten below; the redraw loop
        // also compares against it.
        ans_pack[0] = ans_pack[1];
        ans_num[0] = ans_num[1];
    }
    const int rare = nextRare(win_count, pack);
    ans_pack[1] = pack;
    int n;
    do
        n = cardInfo::packRndNumR(pack, rare);
    while (n == ans_num[0]);
    ans_num[1] = n;
}

// Both comparisons are strict, so equal numbers lose either bet; nextnumSet redraws to keep such
// ties off the table.
bool mngHighlow::judge(bool high_bet, int a, int b) {
    return high_bet ? a < b : a > b;
}

}  // namespace velandra
