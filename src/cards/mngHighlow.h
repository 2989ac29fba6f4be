// mngHighlow: the rules of the High-Low game apart from its screen - the prime multipliers, the
// pack and card of each deal, the rarity that rises with the streak, and the judging - so that
// they can be played and measured without a screen.
#pragma once

#include <array>

#include "cards/cardInfo.h"

namespace velandra {

class mngHighlow {
public:
    using GCPACK = cardInfo::GCPACK;

    static constexpr int WIN_COUNT_MAX = 10;
    static constexpr int STAKE_LOW = 100;
    static constexpr int STAKE_HIGH = 1000;
    // Random picks of an open pack before the deal settles for the first pack.
    static constexpr int PACK_PICKS = 100;
    static constexpr int PACK_PICK_RANGE = 19;
    // The multiplier table; index 11 and 12 repeat the top prize and are never reached.
    static constexpr std::array<int, 13> SOSUU = {1, 2, 3, 5, 7, 11, 23, 41, 59, 73, 97, 97, 97};

    // The multiplier after n correct guesses (n taken modulo 11, so 11 wraps to 1).
    static int bonusSosuu(int n);
    // The stake times the multiplier after n correct guesses.
    static int bonusCoin(int coin_bet, int n);
    // An open pack, picked at random up to PACK_PICKS times; the first pack when none was hit.
    static GCPACK packPick();
    // The rarity of the next sealed card after win_count correct guesses, for a card of pack.
    static int nextRare(int win_count, GCPACK pack);
    // Deals the next sealed card of the two on the table ([0] face up, [1] sealed). On the first
    // call of a game the face-up card is a normal card of the same pack; later the sealed card
    // turns face up first. The new card never has the face-up card's number.
    static void nextnumSet(std::array<GCPACK, 2>& ans_pack, std::array<int, 2>& ans_num,
                           int win_count, bool first);
    // Whether guessing high (or low) was right for face-up number a and sealed number b.
    static bool judge(bool high_bet, int a, int b);
};

}  // namespace velandra
