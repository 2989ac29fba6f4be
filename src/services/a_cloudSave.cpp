// a_cloudSave: the two saved-games flows and the payload codec.
#include "services/a_cloudSave.h"

#include <memory>
#include <utility>

#include "platform/services/GameService.h"
#include "services/rankingSystem.h"
#include "state/gmDat.h"
#include "state/libSave.h"

namespace velandra {

// Static because the commit callback reads it after BackupDataToCloud may have returned.
std::vector<uint8_t> a_cloudSave::mSaveData;
// 0 while a request is under way, 1 after a success, and -1 after a failure or before the first
// request.
int a_cloudSave::mCloudSaveResult = -1;

namespace {

// Each request's callback is held by the request itself and fired once, so a late or repeated
// answer from the platform can never reach a caller twice.
using Once = std::shared_ptr<a_cloudSave::Callback>;

Once once(a_cloudSave::Callback cb) {
    // Copies of the lambdas share this one callback, so emptying it in one empties it for them
    // all.
    return std::make_shared<a_cloudSave::Callback>(std::move(cb));
}

void finish(const Once& cb, bool success) {
    a_cloudSave::mCloudSaveResult = success ? 1 : -1;
    if (!cb || !*cb) return;
    // Moved out and cleared before the call, so an answer arriving from inside the callback finds
    // nothing left to fire.
    a_cloudSave::Callback f = std::move(*cb);
    *cb = nullptr;
    f(success);
}

}  // namespace

std::vector<uint8_t> a_cloudSave::payloadEncode() {
    std::vector<uint8_t> out(PAYLOAD_BYTES);
    for (int i = 0; i < PAYLOAD_SLOTS; ++i) {
        // Each slot is stored as four bytes, lowest first, whatever the machine's byte order:
        // 0x01020304 becomes 04 03 02 01.
        const uint32_t v = uint32_t(libSave::otherdGet(i));
        for (int b = 0; b < 4; ++b)
            out[size_t(i * 4 + b)] = uint8_t(v >> (8 * b));
    }
    return out;
}

int32_t a_cloudSave::payloadSlot(std::span<const uint8_t> data, int i) {
    // A bad index or a short payload reads as 0, which cannot be told from a stored 0;
    // payloadApply therefore checks the size itself.
    if (i < 0 || i >= PAYLOAD_SLOTS || data.size() < size_t(PAYLOAD_BYTES)) return 0;
    uint32_t v = 0;
    for (int b = 0; b < 4; ++b)
        v |= uint32_t(data[size_t(i * 4 + b)]) << (8 * b);
    return int32_t(v);
}

bool a_cloudSave::payloadApply(std::span<const uint8_t> data) {
    // Checked before the first write, so a short payload leaves the save untouched. Bytes beyond
    // PAYLOAD_BYTES are ignored.
    if (data.size() < size_t(PAYLOAD_BYTES)) return false;
    for (int i = 0; i < PAYLOAD_SLOTS; ++i)
        libSave::otherdSet(i, payloadSlot(data, i));
    return true;
}

// RestoreDataFromCloud does not call this; a caller that wants the money and the stored storm
// points cleared after a restore must do so. The money is set before pmoneyStart runs.
void a_cloudSave::restoreSettle() {
    gmDat::otherdSet(gmDat::OTHERD_MY_MONEY, 0);
    gmDat::otherdSet(gmDat::OTHERD_STORM_NOW, 0);
    gmDat::stoneTimeSave();
    gmDat::pmoneyStart();
    gmDat::next_save_flg = true;
}

void a_cloudSave::BackupDataToCloud(Callback my_cb) {
    Once cb = once(std::move(my_cb));
    rankingSystem* rs = rankingSystem::Instance();
    // When there is no ranking system, or AuthIfNeeded returns true, the caller gets false at once
    // and mCloudSaveResult keeps its earlier value.
    if (!rs || rs->AuthIfNeeded()) {
        if (cb && *cb) (*cb)(false);
        return;
    }
    // The values are captured now, so changes made while the saved game is being opened are not in
    // this backup.
    mSaveData = payloadEncode();
    mCloudSaveResult = 0;
    gameService().openSavedGame(cCloudSaveName, SavedGameConflict::LongestPlaytime,
                                [cb](bool ok, const SavedGameRef& game) {
                                    if (!ok) {
                                        finish(cb, false);
                                        return;
                                    }
                                    gameService().commitSavedGame(
                                        game, mSaveData,
                                        [cb](bool committed) { finish(cb, committed); });
                                });
}

void a_cloudSave::RestoreDataFromCloud(Callback my_cb) {
    Once cb = once(std::move(my_cb));
    mCloudSaveResult = 0;
    gameService().openSavedGame(
        cCloudSaveName, SavedGameConflict::Base, [cb](bool ok, const SavedGameRef& game) {
            if (!ok) {
                finish(cb, false);
                return;
            }
            gameService().readSavedGame(game, [cb](bool read, std::vector<uint8_t> data) {
                // Nothing is applied when the read failed, and success means both that the read
                // worked and that the payload was long enough.
                finish(cb, read && payloadApply(data));
            });
        });
}

}  // namespace velandra
