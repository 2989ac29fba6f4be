// cardInfo, collection part: copies held per card, the statistics over a pack, the favourites
// list and the exchange of surplus copies. Slots are outside input: every read is clamped.
#include <algorithm>
#include <array>
#include <cstdint>

#include "cards/cardDat.h"
#include "cards/cardInfo.h"
#include "cards/cardInfoDetail.h"
#include "state/gmDat.h"

namespace velandra {

namespace {

bool isCardNum(int n) {
    return n >= 1 && n <= cardInfo::ALLCARD_MAX;
}

// A favourite slot holding anything but a card number is an empty place.
int favSlotGet(int i) {
    const int v = gmDat::otherdGet(gmDat::OTHERD_FAVCARD + i);
    return isCardNum(v) ? v : 0;
}

// Copies held of every card, index = card number. Statistics scan the whole collection, so it is
// decoded slot by slot rather than one digit lookup per card; a negative slot holds nothing, as
// for single reads.
using CardCounts = std::array<int8_t, cardInfo::ALLCARD_MAX + 1>;

constexpr int kDigits = gmDat::PACK_DIGITS;
constexpr int kFullSlots = (cardInfo::ALLCARD_MAX + 1) / kDigits;  // slots with nine card digits

// The nine digits of one slot, lowest first.
void decodeSlot(uint32_t v, int8_t* out) {
    for (int k = 0; k < kDigits; ++k, v /= 10)
        out[k] = int8_t(v % 10);
}

uint32_t slotDigits(int slot) {
    const int v = gmDat::otherdGet(gmDat::OTHERD_NUMSET + slot);
    return v > 0 ? uint32_t(v) : 0;
}

CardCounts readCounts() {
    CardCounts counts{};
    for (int slot = 0; slot < kFullSlots; ++slot)
        decodeSlot(slotDigits(slot), &counts[slot * kDigits]);
    std::array<int8_t, kDigits> last{};
    decodeSlot(slotDigits(kFullSlots), last.data());
    std::copy_n(last.begin(), counts.size() - kFullSlots * kDigits, &counts[kFullSlots * kDigits]);
    return counts;
}

// Whole-collection counts go three digits at a time: entry g (0-999) holds the number of non-zero
// digits of g in its low half and their sum in its high half, so one add counts both.
constexpr int kGroup = 1000;
static_assert(kDigits == 9, "three groups of three digits per slot");
constexpr std::array<uint64_t, kGroup> kGroupCounts = [] {
    std::array<uint64_t, kGroup> t{};
    for (int g = 0; g < kGroup; ++g) {
        uint64_t kinds = 0, sum = 0;
        for (int v = g; v > 0; v /= 10) {
            kinds += v % 10 != 0;
            sum += uint64_t(v % 10);
        }
        t[g] = kinds | sum << 32;
    }
    return t;
}();

uint64_t slotCounts(uint32_t v) {
    return kGroupCounts[v % kGroup] + kGroupCounts[v / kGroup % kGroup] +
           kGroupCounts[v / (kGroup * kGroup) % kGroup];
}

struct Totals {
    int kinds = 0;
    int copies = 0;
};

// Distinct cards and copies held over all of 1-9999. The digits of a slot are its value modulo
// 10^9, as for single reads; card 0 has a digit but is no card, and of the last slot only the
// lowest digit (card 9999) is one.
Totals allCardTotals() {
    uint64_t sum = 0;
    for (int slot = 0; slot < kFullSlots; ++slot)
        sum += slotCounts(slotDigits(slot));
    sum += kGroupCounts[slotDigits(kFullSlots) % 10];
    sum -= kGroupCounts[slotDigits(0) % 10];
    return {int(uint32_t(sum)), int(sum >> 32)};
}

// Calls fn(n) for every member n of the pack, ascending, without testing all 9999 numbers.
template <typename Fn>
void forEachMember(cardInfo::GCPACK pno, Fn&& fn) {
    using GCPACK = cardInfo::GCPACK;
    if (pno == GCPACK::PRIME) {
        for (int p : cardDat::prime_9999_num())
            fn(p);
        return;
    }
    int first = 1, step = 1;
    if (pno == GCPACK::P1) {
        step = 2;
    } else if (cardinfo_detail::isPack(pno)) {
        first = step = cardInfo::packMasterNum(pno);  // P2 included: the even numbers
    }
    if (step == 1) {
        // A constant stride lets the compiler vectorise the whole-collection scans.
        for (int n = 1; n <= cardInfo::ALLCARD_MAX; ++n)
            fn(n);
        return;
    }
    for (int n = first; n <= cardInfo::ALLCARD_MAX; n += step)
        fn(n);
}

}  // namespace

// Card 0 has a digit that nothing uses; numbers past the card range have none.
int cardInfo::mycnumGet(int num) {
    if (num < 0 || num > ALLCARD_MAX) return 0;
    return gmDat::digitGet(gmDat::OTHERD_NUMSET, num);
}

void cardInfo::mycnumSet(int num, int ctt) {
    if (num < 0 || num > ALLCARD_MAX) return;
    gmDat::digitSet(gmDat::OTHERD_NUMSET, num, std::clamp(ctt, 0, CARDCTT_MAX));
}

int cardInfo::mycnumPls(int num, int pls) {
    const int s = mycnumGet(num) + pls;
    mycnumSet(num, s);
    return s;
}

int cardInfo::cdataGet(GCPACK pno, KINDINFO kinfo) {
    const int rare = int(kinfo) - int(KINDINFO::N_NUM);
    const bool perRarity = rare >= 0 && rare < GCRARE_MAX;
    int members = 0, kinds = 0, copies = 0, rareCopies = 0;
    if (!perRarity && !cardinfo_detail::isPack(pno)) {
        // Every number is a member: the counts need no per-card pass.
        const Totals t = allCardTotals();
        members = ALLCARD_MAX;
        kinds = t.kinds;
        copies = t.copies;
    } else if (perRarity) {
        const CardCounts counts = readCounts();
        forEachMember(pno, [&](int n) {
            if (counts[n] > 0 && cardDat::cnumRare(n) == rare) rareCopies += counts[n];
        });
    } else {
        const CardCounts counts = readCounts();
        forEachMember(pno, [&](int n) {
            ++members;
            kinds += counts[n] > 0;
            copies += counts[n];
        });
    }
    switch (kinfo) {
        case KINDINFO::GET_KIND:
            return kinds;
        case KINDINFO::GET_NUM:
            return copies;
        case KINDINFO::PACK_KIND:
            return members;
        case KINDINFO::PACK_PERCENT: {
            if (members == 0) return 0;
            const int p = kinds * 100 / members;
            return std::min(p == 0 && kinds > 0 ? 1 : p, 100);
        }
        default:
            return rareCopies;
    }
}

bool cardInfo::favCard_Flg(int cnum) {
    if (!isCardNum(cnum)) return false;
    for (int i = 0; i < FAVCARD_MAX; ++i)
        if (favSlotGet(i) == cnum) return true;
    return false;
}

int cardInfo::favCard_Kind() {
    int n = 0;
    while (n < FAVCARD_MAX && favSlotGet(n) > 0)
        ++n;
    return n;
}

bool cardInfo::favCard_Chk(int cnum) {
    return favCard_Flg(cnum) || favCard_Kind() < FAVCARD_MAX;
}

void cardInfo::favCard_Set(int cnum, bool flg) {
    std::array<int, FAVCARD_MAX> fav{};
    for (int i = 0; i < FAVCARD_MAX; ++i)
        fav[i] = favSlotGet(i);
    if (flg) {
        // A card already marked keeps its one place: a second entry would show it twice.
        const int kind = favCard_Kind();
        if (kind < FAVCARD_MAX && isCardNum(cnum) && !favCard_Flg(cnum)) fav[kind] = cnum;
    } else {
        for (int& f : fav)
            if (f == cnum) f = 0;
    }
    // Ascending, empty places last.
    std::stable_sort(fav.begin(), fav.end(),
                     [](int a, int b) { return a != 0 && (b == 0 || a < b); });
    for (int i = 0; i < FAVCARD_MAX; ++i)
        gmDat::otherdSet(gmDat::OTHERD_FAVCARD + i, fav[i]);
}

int cardInfo::exchangeGet(int rare) {
    if (rare < 0 || rare >= GCRARE_MAX) return 0;
    return std::max(gmDat::otherdGet(gmDat::OTHERD_EXCHANGE + rare), 0);
}

void cardInfo::exchangePush() {
    for (int r = 0; r < GCRARE_MAX; ++r)
        gmDat::otherdChg(gmDat::OTHERD_EXCHANGE + r, gmDat::get_amari_card[r], gmDat::COUNT_MAX, 0);
    gmDat::moneyPush(gmDat::get_amari_stone, false);
}

}  // namespace velandra
