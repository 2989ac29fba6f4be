// cardInfo, catalogue part: pack membership, secret cards and pack names.
#include "cards/cardDat.h"
#include "cards/cardInfo.h"
#include "cards/cardInfoDetail.h"
#include "cards/cardRareTable.h"
#include "state/gmDat.h"

namespace velandra {

namespace {

using cardinfo_detail::isPack;
using cardinfo_detail::kPackCount;

// Two entries per code in PACK_NAME_SET: 21 codes fill its 42 places, so a new code needs a new
// pair too.
constexpr int kNamedCodes = int(cardInfo::GCPACK::END);  // codes 0-20 have a name

}  // namespace

// Pairs follow the order of GCPACK: P7 is code 2, so its names sit at indices 4 and 5.
const std::array<std::string_view, 42> cardInfo::PACK_NAME_SET = {
    "電子の眷属",         "Electroninc Pedigree",
    "鍛錬された五肢",     "Exercise Body",
    "炎舞の衝突",         "Collision of Dancing Fire",
    "美しき波紋",         "Beautiful Ripple Pattern",
    "振り子の軌跡",       "Pendulum of Trajectory",
    "清流の導き",         "The Load of Clear Stream",
    "鹿鳴の衣",           "Robe of Beautiful Deer",
    "風凪の均衡",         "Equilibrium of Calm Wind",
    "豊穣なる大地",       "Fertility of Giving Earth",
    "睡蓮の眠る泉",       "Water Lily Sleeping Fountain",
    "氷花の囁き",         "Whispers of Ice Flower",
    "在りし日の響き",     "Sound of the Past",
    "融出し魂",           "The Extracted Souls",
    "二筋の光明",         "The Twisted Lights",
    "破滅からの使者",     "The Messenger from Ruin",
    "廻る虹霓",           "A Pair of Rainbows",
    "全てを分かつ数・偶", "The Number of Division - EVEN",
    "空虚が生んだ数・素", "The Number of Out of Nothing - PRIME",
    "歪みを求めし数・奇", "The Number of Distortion - ODD",
    "All Packs",          "All Packs",
    "Favorite",           "Favorite",
};

int cardInfo::packMasterNum(GCPACK pno) {
    // The bounds test comes first because codes from a save may hold any int and would index
    // outside the table.
    return isPack(pno) ? cardrare::kPackMasterNums[int(pno)] : 2;
}

// False only when num is the secret number of a pack other than pno. With a code that is no pack,
// every secret number is refused.
bool cardInfo::packMasterChk(GCPACK pno, int num) {
    // Secret numbers all lie below 100, so larger numbers skip the scan.
    if (num >= 100) return true;
    for (int p = 0; p < kPackCount; ++p)
        if (p != int(pno) && cardrare::kPackMasterNums[p] == num) return false;
    return true;
}

cardInfo::GCPACK cardInfo::packSecretNumchk(int num) {
    if (num >= 100) return GCPACK::P83;
    for (int p = 0; p < kPackCount; ++p)
        if (cardrare::kPackMasterNums[p] == num) return GCPACK(p);
    // P83 is also the answer for a number that is no pack's secret, so the result alone does not
    // tell the two apart.
    return GCPACK::P83;
}

bool cardInfo::packChkNum(GCPACK pno, int num) {
    // PRIME and P1 need their own cases because their members are not the multiples of one number.
    // Codes that are no pack accept every number.
    switch (pno) {
        case GCPACK::P2:
            return num % 2 == 0;
        case GCPACK::PRIME:
            return cardDat::cnumPrimeChk(num);
        case GCPACK::P1:
            return num % 2 == 1;
        default:
            return !isPack(pno) || num % packMasterNum(pno) == 0;
    }
}

std::string_view cardInfo::packNameGet(GCPACK p_no) {
    // Codes wrap over the named ones; a negative code reads as its positive remainder.
    int code = int(p_no) % kNamedCodes;
    // The remainder keeps the sign of the code: NO (-1) stays -1, becomes 20 here and reads the
    // "Favorite" pair, while END (21) has already wrapped to 0.
    if (code < 0) code += kNamedCodes;
    return PACK_NAME_SET[code * 2 + (gmDat::langJp() ? 0 : 1)];
}

}  // namespace velandra
