// cardInfo: the card and pack rules. Catalogue (packs, secret cards, names), collection
// (copies held, statistics, favourites, exchange) and packs (unlocking, prices, the draw and
// the purchase). All static; the saved part lives in gmDat's slots.
#pragma once

#include <array>
#include <string_view>

namespace velandra {

class cardInfo {
public:
    static constexpr int ALLCARD_MAX = 9999;  // cards are 1-9999, there is no card 0
    static constexpr int GCRARE_NR = 0;
    static constexpr int GCRARE_R = 1;
    static constexpr int GCRARE_SR = 2;
    static constexpr int GCRARE_SS = 3;
    static constexpr int GCRARE_SSS = 4;
    static constexpr int GCRARE_SECRET = 5;
    static constexpr int GCRARE_MAX = 6;
    static constexpr int CARDCTT_MAX = 9;  // copies of one card the collection keeps
    static constexpr int FAVCARD_MAX = 30;
    static constexpr int ONEPACK_CARD_NUM = 3;
    static constexpr int BOX_PACK_NUM = 10;
    static constexpr int ALLBOX_CARD_NUM = 30;
    static constexpr int LISTPIC_CARD_W = 6;
    static constexpr int LISTPIC_CARD_H = 5;
    static constexpr int LISTPIC_CARD_NUM = 30;

    // Pack code; the value is the pack's index in save slots and tables. Codes may hold any
    // int (they come from saves), so every operation accepts values outside the list.
    enum class GCPACK : int {
        NO = -1,
        P83 = 0,
        P59,
        P7,
        P73,
        P37,
        P6,
        P31,
        P8,
        P9,
        P43,
        P4,
        P19,
        P5,
        P11,
        P13,
        P97,
        P2,
        PRIME,
        P1,
        MAX,  // count of packs; also "all cards"
        FAVORITE,
        END,
    };

    // Statistic selector of cdataGet; N_NUM..SEC_NUM minus N_NUM is the rarity.
    enum class KINDINFO : int {
        GET_KIND = 0,
        GET_NUM,
        PACK_KIND,
        PACK_PERCENT,
        N_NUM,
        R_NUM,
        SR_NUM,
        SS_NUM,
        SSS_NUM,
        SEC_NUM,
    };

    // Money per surplus copy, by rarity.
    static constexpr std::array<int, GCRARE_MAX> CARD_AMARI_STONE = {5, 10, 30, 50, 150, 500};
    // For each code 0-20 the Japanese name, then the English name.
    static const std::array<std::string_view, 42> PACK_NAME_SET;

    // --- catalogue ------------------------------------------------------------------------
    static int packMasterNum(GCPACK pno);
    static bool packMasterChk(GCPACK pno, int num);
    static GCPACK packSecretNumchk(int num);
    static bool packChkNum(GCPACK pno, int num);
    static std::string_view packNameGet(GCPACK p_no);

    // --- collection -----------------------------------------------------------------------
    static int mycnumGet(int num);
    static void mycnumSet(int num, int ctt);
    static int mycnumPls(int num, int pls);
    static int cdataGet(GCPACK pno, KINDINFO kinfo);
    static bool favCard_Flg(int cnum);
    static int favCard_Kind();
    static bool favCard_Chk(int cnum);
    static void favCard_Set(int cnum, bool flg);
    static int exchangeGet(int rare);
    static void exchangePush();

    // --- packs: unlocking, prices, draw, purchase ----------------------------------------
    static int packBuyMoney(GCPACK pack);
    static bool packOpen_Chk(GCPACK pno);
    static GCPACK packOpen_AllChk();  // the pack to unlock now, or NO
    static void packOpen_flgset(GCPACK pack);
    static bool packOpen_Now(GCPACK pack);
    static int packRndNum(GCPACK pno);
    static int packRndNumR(GCPACK pno, int rare);
    static int packGetRareNum(GCPACK pno, int rare, int pack_per);
    static constexpr int packBuyRareData_support(int r1, int r2, int r3) {
        return r1 + 10 * r2 + 100 * r3;
    }
    static std::array<int, ALLBOX_CARD_NUM> packBuyRareData(int p_num, bool movie);
    static void buyPack(GCPACK pack, int num, bool special, bool movief);
};

}  // namespace velandra
