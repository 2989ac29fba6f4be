// Cloud backup and restore: the payload, both flows against the saved-games interface, every
// failure leaving the save as it was, and a hostile payload that the game must survive.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "ServicesFixture.h"
#include "cards/achieveDat.h"
#include "services/a_cloudSave.h"

namespace velandra::testing {
namespace {

using Bytes = std::vector<uint8_t>;

// Starts each test signed in, because a backup is refused at once while signed out.
class CloudSave : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // This result is static and outlives a test, so it is set back to the failure value before
        // each one.
        a_cloudSave::mCloudSaveResult = -1;
        ranking().actChg({});  // signed in
    }
    // Runs one flow; the answers it got, in order.
    std::vector<bool> run(void (*flow)(a_cloudSave::Callback)) {
        // The callback refers to this local list, so release() has to run every held answer before
        // the function returns. When nothing is deferred the queue is empty and release() does
        // nothing.
        std::vector<bool> answers;
        flow([&](bool ok) { answers.push_back(ok); });
        game_.release();
        return answers;
    }
    // Returns a copy, so a list taken before a flow is not changed by it and can be compared
    // afterwards.
    static std::vector<int32_t> slots() { return libSave::other_data; }
    // A recognisable value in every slot.
    static void fillSlots() {
        // Each slot gets a different value and both signs occur: slot 0 holds -1000000, slot 126
        // holds -2206 and slot 127 holds 5713. A shifted, swapped or unsigned slot therefore shows
        // up.
        for (int i = 0; i < gmDat::OTHERD_MAX; ++i)
            gmDat::otherdSet(i, i * 7919 - 1000000);
    }
    // Repeats one value in little-endian order, so 5 becomes the bytes 5, 0, 0, 0. Only whole
    // slots are written: with a size of 8191 the last three bytes stay zero. The cast to unsigned
    // gives negative values their two's complement bytes.
    static Bytes payloadOf(int32_t fill, size_t size = a_cloudSave::PAYLOAD_BYTES) {
        Bytes b(size);
        for (size_t i = 0; i + 3 < size; i += 4)
            for (int k = 0; k < 4; ++k)
                b[i + k] = uint8_t(uint32_t(fill) >> (8 * k));
        return b;
    }
};

// Fixes the stored format, on which saved games already in the cloud depend. Slot i lies at byte 4
// * i, so slot 2047 fills the last four of the 8192 bytes, and -2 is stored as FE FF FF FF.
TEST_F(CloudSave, PayloadIsTheSlotsLittleEndian) {
    gmDat::otherdSet(0, 1);
    gmDat::otherdSet(1, -2);
    gmDat::otherdSet(2047, 0x12345678);
    const Bytes p = a_cloudSave::payloadEncode();
    ASSERT_EQ(p.size(), 8192u);
    EXPECT_EQ(Bytes(p.begin(), p.begin() + 8), (Bytes{1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Bytes(p.end() - 4, p.end()), (Bytes{0x78, 0x56, 0x34, 0x12}));
    // No line of this test writes slot 499, so the 3001 comes from the state set up before it.
    EXPECT_EQ(a_cloudSave::payloadSlot(p, 499), 3001);
    EXPECT_EQ(a_cloudSave::payloadSlot(p, 2048), 0);
    // Ten bytes would be enough for slot 0, but a payload that is too short as a whole gives 0 for
    // it too.
    EXPECT_EQ(a_cloudSave::payloadSlot(Bytes(10), 0), 0);
}

TEST_F(CloudSave, BackupThenRestoreOnAnotherDevice) {
    fillSlots();
    const std::vector<int32_t> before = slots();
    EXPECT_EQ(run(a_cloudSave::BackupDataToCloud), (std::vector<bool>{true}));
    EXPECT_EQ(a_cloudSave::mCloudSaveResult, 1);
    EXPECT_EQ(slots(), before);  // a backup changes nothing
    ASSERT_EQ(game_.saved.at("game_savedata"), a_cloudSave::payloadEncode());

    // Another device: a new store and a first start.
    MemoryStore other;
    // From here on the slots are read from and written to an empty store, so values of the first
    // device can return only through the cloud data.
    libSave::setStore(&other);
    gmDat::init();
    libSave::timeReset(gmDat::T_SPAN_STONE);
    libSave::timeSave(gmDat::T_SPAN_STONE);
    // The time stamp is not one of the slots and so not in the payload. It is noted here to show
    // that a restore leaves the device's own stamp alone.
    const std::string stamp = other.getString(libSave::timeKey(gmDat::T_SPAN_STONE));
    EXPECT_EQ(run(a_cloudSave::RestoreDataFromCloud), (std::vector<bool>{true}));
    EXPECT_EQ(slots(), before);
    // The restore must reach the store as well as the memory, or the next start would load the old
    // values again.
    for (int i = 0; i < gmDat::OTHERD_MAX; ++i)
        ASSERT_EQ(other.getInt(libSave::otherKey(i)), before[size_t(i)]) << "store slot " << i;
    EXPECT_EQ(other.getString(libSave::timeKey(gmDat::T_SPAN_STONE)), stamp);

    // Both flags are cleared first, so that finding them set below proves that restoreSettle did
    // it.
    gmDat::next_save_flg = false;
    gmDat::pic_money_upd = false;
    a_cloudSave::restoreSettle();
    // After the restore the slots held the values of fillSlots, none of which is 0, since 1000000
    // is no multiple of 7919. The zeros here are therefore the work of restoreSettle, while the
    // exchange slot checked last keeps its restored value.
    EXPECT_EQ(gmDat::moneyGet(), 0);
    EXPECT_EQ(slot(gmDat::OTHERD_STORM_NOW), 0);
    EXPECT_TRUE(gmDat::next_save_flg);
    EXPECT_TRUE(gmDat::pic_money_upd);
    EXPECT_EQ(slot(gmDat::OTHERD_EXCHANGE + 3), before[gmDat::OTHERD_EXCHANGE + 3]);
}

// The fake lists its opens in the order of the requests: the backup asks for the longest playtime,
// the restore for the base version.
TEST_F(CloudSave, ConflictStrategies) {
    run(a_cloudSave::BackupDataToCloud);
    run(a_cloudSave::RestoreDataFromCloud);
    ASSERT_EQ(game_.opens.size(), 2u);
    EXPECT_EQ(game_.opens[0],
              std::make_pair(std::string("game_savedata"), SavedGameConflict::LongestPlaytime));
    EXPECT_EQ(game_.opens[1].second, SavedGameConflict::Base);
}

TEST_F(CloudSave, BackupWhileSignedOutFailsAtOnceAndSignsIn) {
    game_.signInOk = false;
    startRanking();  // the option is on, the start's sign-in fails
    ASSERT_FALSE(ranking().checkLogin());
    // Counted after the failed sign-in at the start, so the one more expected below belongs to the
    // backup alone.
    const int signIns = game_.signIns;
    std::vector<bool> answers;
    a_cloudSave::BackupDataToCloud([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{false}));  // before any answer of the service
    EXPECT_EQ(game_.signIns, signIns + 1);
    game_.release();
    EXPECT_TRUE(game_.opens.empty());
    EXPECT_EQ(answers.size(), 1u);

    ranking_.reset();  // no game service component at all
    EXPECT_EQ(run(a_cloudSave::BackupDataToCloud), (std::vector<bool>{false}));
}

TEST_F(CloudSave, FailuresLeaveTheSaveAsItWas) {
    fillSlots();
    run(a_cloudSave::BackupDataToCloud);
    // Money is changed after the backup, so the cloud copy differs from the save and a restore
    // that went through by mistake would be seen.
    gmDat::otherdSet(gmDat::OTHERD_MY_MONEY, 4242);
    const std::vector<int32_t> before = slots();
    struct Case {
        const char* what;
        bool open, read;
        std::optional<Bytes> stored;  // replaces the cloud data when set
    };
    // The first two cases leave the good backup in place, so only the failing request can stop
    // them. The others let both requests succeed and replace the data, where even one byte less
    // than 8192 must be refused as a whole, not restored in part.
    const Case cases[] = {
        {"open fails", false, true, std::nullopt},
        {"read fails", true, false, std::nullopt},
        {"no data", true, true, Bytes{}},
        {"one byte short", true, true, payloadOf(5, 8191)},
        {"half a payload", true, true, payloadOf(5, 4096)},
    };
    for (const Case& c : cases) {
        game_.openOk = c.open;
        game_.readOk = c.read;
        if (c.stored) game_.saved["game_savedata"] = *c.stored;
        EXPECT_EQ(run(a_cloudSave::RestoreDataFromCloud), (std::vector<bool>{false})) << c.what;
        EXPECT_EQ(a_cloudSave::mCloudSaveResult, -1) << c.what;
        EXPECT_EQ(slots(), before) << c.what;
    }
    // A backup can fail at the commit or already at the open. Each is tried alone, with the other
    // request set to succeed.
    game_.openOk = true;
    game_.commitOk = false;
    EXPECT_EQ(run(a_cloudSave::BackupDataToCloud), (std::vector<bool>{false}));
    game_.commitOk = true;
    game_.openOk = false;
    EXPECT_EQ(run(a_cloudSave::BackupDataToCloud), (std::vector<bool>{false}));
    EXPECT_EQ(slots(), before);
}

// The 8 bytes beyond 8192 are ignored. Slot 2047 is the last one read, from bytes 8188 to 8191.
TEST_F(CloudSave, LongerPayloadUsesItsFirst8192Bytes) {
    game_.saved["game_savedata"] = payloadOf(77, 8200);
    EXPECT_EQ(run(a_cloudSave::RestoreDataFromCloud), (std::vector<bool>{true}));
    EXPECT_EQ(slot(0), 77);
    EXPECT_EQ(slot(2047), 77);
}

TEST_F(CloudSave, AnswersArriveLaterAndExactlyOnce) {
    game_.deferred = true;
    int calls = 0;
    // A success adds 1 and a failure 100, so the sum tells both how often and with what result the
    // callback ran.
    a_cloudSave::BackupDataToCloud([&](bool ok) { calls += ok ? 1 : 100; });
    EXPECT_EQ(calls, 0);
    // The result is 0 while a flow is under way; it becomes 1 on success and -1 on failure.
    EXPECT_EQ(a_cloudSave::mCloudSaveResult, 0);
    game_.release();
    EXPECT_EQ(calls, 1);
    a_cloudSave::RestoreDataFromCloud([&](bool ok) { calls += ok ? 1 : 100; });
    EXPECT_EQ(a_cloudSave::mCloudSaveResult, 0);
    // The read is queued only by the answer to the open, while release() is already looping, and
    // is counted in the same call.
    EXPECT_EQ(game_.release(), 2);  // open, then read
    EXPECT_EQ(calls, 2);
}

TEST_F(CloudSave, OldReleasePayloadRunsTheMigrationAtNextStart) {
    run(a_cloudSave::BackupDataToCloud);
    Bytes p = game_.saved["game_savedata"];
    // Clears the four bytes of the version slot, which makes the payload look like one from a
    // release before the migration.
    for (int k = 0; k < 4; ++k)
        p[gmDat::OTHERD_VERSION * 4 + k] = 0;
    game_.saved["game_savedata"] = p;
    EXPECT_EQ(run(a_cloudSave::RestoreDataFromCloud), (std::vector<bool>{true}));
    a_cloudSave::restoreSettle();
    // Neither the restore nor restoreSettle may raise the version: it has to be still 0 when init
    // runs, which then does the migration, sets it to 1 and leaves the bonus as money.
    EXPECT_EQ(slot(gmDat::OTHERD_VERSION), 0);
    gmDat::init();  // the next start
    EXPECT_EQ(slot(gmDat::OTHERD_VERSION), 1);
    EXPECT_EQ(gmDat::moneyGet(), gmDat::MIGRATE_BONUS);
}

// A payload from anywhere may hold any value in any slot. After a restore every rule the game
// runs must stay in bounds (the sanitizer build checks the reads) and answer in range.
TEST_F(CloudSave, HostilePayloadIsSurvived) {
    // The same extreme value in every slot: both ends of the int range, -1, and the two numbers on
    // either side of the step from nine to ten digits.
    std::vector<Bytes> payloads = {payloadOf(INT_MIN), payloadOf(INT_MAX), payloadOf(-1),
                                   payloadOf(999999999), payloadOf(1000000000)};
    // The seed is a constant, so the random payloads do not depend on the time or the machine.
    SeededRng noise(99);
    for (int n = 0; n < 3; ++n) {
        Bytes b(a_cloudSave::PAYLOAD_BYTES);
        for (uint8_t& x : b)
            x = uint8_t(noise.nextU32());
        payloads.push_back(b);
    }
    for (size_t k = 0; k < payloads.size(); ++k) {
        game_.saved["game_savedata"] = payloads[k];
        ASSERT_EQ(run(a_cloudSave::RestoreDataFromCloud), (std::vector<bool>{true}));
        a_cloudSave::restoreSettle();

        achieveDat::acgetChk();
        const int points = achieveDat::acgetStormPoint();
        EXPECT_TRUE(points >= 0 && points <= 7001) << "payload " << k;
        for (int i = 0; i < achieveDat::AC_LNUM_MAX; ++i) {
            achieveDat::unknownChk(i);
            // Progress must stay between zero and the entry's own target, whatever the counters
            // behind it hold.
            const int now = achieveDat::acgetNownum(i);
            ASSERT_TRUE(now >= 0 && now <= achieveDat::listGet(i, achieveDat::ACLIST_T_NUM));
        }
        // Runs from -1 up to and including END, so pack numbers that name no pack are tried
        // together with damaged slots.
        for (int p = -1; p <= int(GCPACK::END); ++p) {
            const int percent = cardInfo::cdataGet(GCPACK(p), KINDINFO::PACK_PERCENT);
            EXPECT_TRUE(percent >= 0 && percent <= 100) << "payload " << k << " pack " << p;
            cardInfo::packOpen_Now(GCPACK(p));
        }
        EXPECT_LE(cardInfo::cdataGet(GCPACK::MAX, KINDINFO::GET_NUM), 89991);
        EXPECT_LE(cardInfo::favCard_Kind(), 30);
        cardInfo::packOpen_AllChk();
        gmDat::stormMaxUpd();
        gmDat::analytics_PackEndChk();
        // Damaged counters must not reach the boards as negative scores. The list is cleared
        // afterwards, so each payload is judged by its own reports.
        for (const auto& [board, score] : game_.scores)
            EXPECT_GE(score, 0) << board;
        game_.scores.clear();

        gmDat::init();  // the next start brings the ruled values back into range
        EXPECT_TRUE(gmDat::moneyGet() >= 0 && gmDat::moneyGet() <= gmDat::MONEY_MAX);
        EXPECT_TRUE(slot(gmDat::OTHERD_SE) >= 0 && slot(gmDat::OTHERD_SE) <= 5);
        EXPECT_GE(slot(gmDat::OTHERD_STORM_MAX), 73000);
        EXPECT_LE(slot(gmDat::OTHERD_STORM_MAX), 90000);
    }
}

}  // namespace
}  // namespace velandra::testing
