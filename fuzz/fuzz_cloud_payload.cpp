// Fuzz target for the cloud restore: any bytes the saved game may hold go through the restore's
// own road (open, read, decode, apply), and the game's rules must then run in bounds and answer
// in range whatever landed in the slots.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "cards/achieveDat.h"
#include "cards/cardInfo.h"
#include "platform/services/MemorySavedGame.h"
#include "platform/store/MemoryStore.h"
#include "services/a_cloudSave.h"
#include "state/gmDat.h"
#include "state/libSave.h"

namespace {

using namespace velandra;

// Aborts rather than asserts, so a broken rule stops the fuzzer even in a build with NDEBUG.
void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    // These statics and the game's own state outlive the call, so an input starts from what
    // earlier ones left; a failure may need those inputs to show again.
    static MemoryStore store;
    static MemorySavedGame cloud;
    static bool started = [] {
        libSave::setStore(&store);
        setGameService(&cloud);
        gmDat::init();
        return true;
    }();
    (void)started;

    // A copy, not a reference: a refused restore is compared with it to prove that no slot was
    // touched.
    const std::vector<int32_t> before = libSave::other_data;
    cloud.data.assign(bytes, bytes + size);
    int answers = 0;
    bool restored = false;
    a_cloudSave::RestoreDataFromCloud([&](bool ok) {
        ++answers;
        restored = ok;
    });
    // The callback captures locals by reference and its count is read right here, so it must have
    // run exactly once before the restore call returned.
    check(answers == 1);
    // Extra bytes are no reason to refuse: one byte short of PAYLOAD_BYTES must fail, one byte
    // over must succeed with the tail ignored.
    check(restored == (size >= size_t(a_cloudSave::PAYLOAD_BYTES)));
    if (!restored) {
        check(libSave::other_data == before);
        return 0;
    }
    for (int i = 0; i < a_cloudSave::PAYLOAD_SLOTS; ++i) {
        check(libSave::other_data[size_t(i)] == a_cloudSave::payloadSlot(cloud.data, i));
        check(store.getInt(libSave::otherKey(i), 0) == libSave::other_data[size_t(i)]);
    }
    // Encoding must give back the accepted bytes exactly, so this comes before the game rules
    // below get to work on the slots.
    check(a_cloudSave::payloadEncode() ==
          std::vector<uint8_t>(bytes, bytes + a_cloudSave::PAYLOAD_BYTES));

    a_cloudSave::restoreSettle();
    achieveDat::acgetChk();
    const int points = achieveDat::acgetStormPoint();
    check(points >= 0 && points <= gmDat::STORM_ACHIEVE_NUM);
    for (int i = 0; i < achieveDat::AC_LNUM_MAX; ++i) {
        const int st = achieveDat::myacGet(i);
        check(st >= achieveDat::AC_CLEAR_F_NO && st <= achieveDat::AC_CLEAR_F_END);
        achieveDat::unknownChk(i);
    }
    using GCPACK = cardInfo::GCPACK;
    using KI = cardInfo::KINDINFO;
    const int percent = cardInfo::cdataGet(GCPACK::P83, KI::PACK_PERCENT);
    check(percent >= 0 && percent <= 100);
    const int copies = cardInfo::cdataGet(GCPACK::MAX, KI::GET_NUM);
    check(copies >= 0 && copies <= 89991);
    check(cardInfo::favCard_Kind() >= 0 && cardInfo::favCard_Kind() <= cardInfo::FAVCARD_MAX);
    const GCPACK next = cardInfo::packOpen_AllChk();
    // -1 is allowed beside the pack values, hence the comparison as int.
    check(int(next) >= -1 && int(next) < int(GCPACK::MAX));
    gmDat::stormMaxUpd();
    gmDat::analytics_PackEndChk();
    gmDat::mng_highlow_leaderboad(3, true);
    // Money and the storm figures are checked only after this second init, so their ranges are
    // required of a started game, not of freshly restored slots.
    gmDat::init();  // the next start
    check(gmDat::moneyGet() >= 0 && gmDat::moneyGet() <= gmDat::MONEY_MAX);
    const int cap = gmDat::otherdGet(gmDat::OTHERD_STORM_MAX);
    check(cap >= 73000 && cap <= 90000);
    const int now = gmDat::otherdGet(gmDat::OTHERD_STORM_NOW);
    check(now >= 0 && now <= cap);
    return 0;
}
