// Small helpers shared by the cardInfo source files; not part of the interface.
#pragma once

#include "cards/cardInfo.h"

namespace velandra::cardinfo_detail {

inline constexpr int kPackCount = int(cardInfo::GCPACK::MAX);

// One of the nineteen buyable packs (codes 0-18); anything else is "all cards" or no pack.
constexpr bool isPack(cardInfo::GCPACK p) {
    return int(p) >= 0 && int(p) < kPackCount;
}

}  // namespace velandra::cardinfo_detail
