// The purchase loop's screens in the running game: a purchase booked through the rules, then the
// opening and the result screens as the state machine shows them.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../shell/ShellTestKit.h"
#include "cards/cardDat.h"
#include "cards/cardInfo.h"
#include "state/gmDat.h"

namespace velandra::shelltest {

class GetScreens : public ShellGame {
protected:
    using GSTATE = canvasField::GSTATE;
    using Json = nlohmann::json;
    using Clips = std::vector<std::string>;

    // Boots to the main menu and books a purchase of num packs of the first pack.
    void buy(int num, bool special = false) {
        bootToMenu();
        gmDat::moneyPush(10'000'000, true);
        cardInfo::packOpen_flgset(cardInfo::GCPACK::P83);
        cardInfo::buyPack(cardInfo::GCPACK::P83, num, special, false);
    }
    // The three cards of pack k become cards of the given rarities (NR 0 ... secret 5), keeping
    // the pack: for staging each rarity without waiting for the draw to give it.
    static void forceRarities(int k, std::array<int, 3> rare) {
        for (int i = 0; i < 3; ++i) {
            const int cnum = cardOf(rare[size_t(i)]);
            gmDat::get_card_num[size_t(3 * k + i)] = cnum;
            gmDat::get_card_rare[size_t(3 * k + i)] = rare[size_t(i)];
        }
    }
    // The lowest card of the first pack with rarity r.
    static int cardOf(int r) {
        for (int n = 83; n < cardDat::CARD_RARE_DATA_NUM; n += 83)
            if (cardDat::cnumRare(n) == r) return n;
        return 83;
    }
    Clips effects() { return newEffects(); }
    Json fields() { return state()["fields"]; }
    std::string screenName() { return state()["screen"]; }
};

}  // namespace velandra::shelltest
