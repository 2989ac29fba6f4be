// gmDat's operations that read or reset the card collection: start-up (the old-save migration
// clears cards), the first-run defaults and the gauge capacity. They sit with the card rules,
// which are built on gmDat's slots, so that the slots and their rules need nothing of the cards.
#include <algorithm>

#include "cards/achieveDat.h"
#include "cards/cardInfo.h"
#include "state/RulesContext.h"
#include "state/gmDat.h"
#include "state/libSave.h"

namespace velandra {

static_assert(gmDat::PACK_FIRST == int(cardInfo::GCPACK::P83));
static_assert(gmDat::PACK_ALL == int(cardInfo::GCPACK::MAX));

namespace {

// Rewrites a slot only when its stored value lies outside [lo, hi].
void clampSlot(int ono, int lo, int hi) {
    const int v = gmDat::otherdGet(ono);
    const int c = std::min(std::max(v, lo), hi);
    if (c != v) gmDat::otherdSet(ono, c);
}

}  // namespace

void gmDat::setDeviceLangJp(bool jp) {
    rulesContext().deviceLangJp = jp;
}

void gmDat::init() {
    resetTransient();
    const bool firstRun = libSave::dataInit(OTHERD_MAX, TIME_DAT_MAX) == 1;
    if (firstRun) {
        dataInit();
        otherdSet(OTHERD_VERSION, NOW_VERSION_THIS);
    }
    now_lang_jp = rulesContext().deviceLangJp;
    // A save edited or damaged outside the game may hold anything; bring the ruled values back
    // into their ranges before any screen reads them.
    clampSlot(OTHERD_SE, 0, VOLUME_MAX);
    clampSlot(OTHERD_BGM, 0, VOLUME_MAX);
    clampSlot(OTHERD_MY_MONEY, 0, MONEY_MAX);
    clampSlot(OTHERD_STORM_MAX, STORM_FIRST_NUM + STORM_BASE_ADD, STORM_ALL_MAX + STORM_BASE_ADD);
    clampSlot(OTHERD_STORM_NOW, 0, otherdGet(OTHERD_STORM_MAX));
    // The store keeps writes in memory until a flush, so the first start (marker, id and
    // defaults together, in one flush) and the migration are flushed here: a marker saved
    // without its defaults would come back as an empty save already marked initialised, and a
    // lost migration would run (and pay its bonus) again.
    if (otherdGet(OTHERD_VERSION) != 0) {
        if (firstRun) dataSave();
        return;
    }
    const int64_t held = int64_t(otherdGet(OTHERD_MY_MONEY)) + otherdGet(OTHERD_USE_MONEY);
    const int64_t bound = int64_t(MIGRATE_ALLOWANCE) +
                          int64_t(MIGRATE_PER_STONE) * otherdGet(OTHERD_GET_STONE) +
                          int64_t(MIGRATE_PER_STORM) * otherdGet(OTHERD_GET_STORM);
    if (held < bound) {
        moneyPush(MIGRATE_BONUS, false);
    } else {
        otherdSet(OTHERD_MY_MONEY, 0);
        otherdSet(OTHERD_STORM_NOW, 0);
        for (int n = 1; n <= MIGRATE_RESET_CARDS; ++n) {
            cardInfo::mycnumSet(n, 0);
            cardInfo::favCard_Set(n, false);
        }
        otherdSet(OTHERD_OUTDATA, 1);
        out_data_flg = true;
    }
    otherdSet(OTHERD_VERSION, NOW_VERSION_THIS);
    dataSave();
}

void gmDat::dataInit() {
    for (int i = 0; i < OTHERD_MAX; ++i)
        otherdSet(i, 0);
    otherdSet(OTHERD_SE, VOLUME_MAX);
    otherdSet(OTHERD_BGM, VOLUME_MAX);
    otherdSet(OTHERD_OPT_CRESULT, 0);
    otherdSet(OTHERD_REWARDFLG, 1);
    otherdSet(OTHERD_MY_MONEY, FIRST_MONEY);
    stormMaxUpd();
}

void gmDat::stormMaxUpd() {
    otherdSet(OTHERD_STORM_MAX,
              stormMaxFor(cardInfo::cdataGet(cardInfo::GCPACK::MAX, cardInfo::KINDINFO::GET_KIND),
                          achieveDat::acgetStormPoint()));
}

}  // namespace velandra
