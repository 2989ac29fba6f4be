// Analytics events of unlocks and purchases, and the desktop's JSON-lines service.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ServicesFixture.h"
#include "platform/services/JsonLinesAnalytics.h"

namespace velandra::testing {
namespace {

using Kinds = std::vector<std::string>;

// Drives the pack analytics of gmDat and cardInfo against recording services, then checks the
// JSON-lines writer on a real file. Most pack tests set up a collection with hold(), call
// purchase() and compare the event kinds it returns. Whether a purchase reports depends on a
// counter that lives for one run, so tests reset it, or count their purchases, to land on a
// reporting one. The completion flags are saved apart from that counter and outlive its reset.
class PackAnalytics : public ServicesTest {
protected:
    static int64_t num(const RecordingAnalytics::Event& e, const char* key) {
        for (const AnalyticsValue& v : e.params)
            if (v.key == key) return std::get<int64_t>(v.value);
        // A missing key fails the test but lets it go on with -1; a value of another type makes
        // std::get throw.
        ADD_FAILURE() << "no value " << key;
        return -1;
    }
    // Sets every card 1..kinds to the copies given, all others to none.
    static void hold(int kinds, int copies) {
        // Going through all cards, not just the first kinds, clears what an earlier hold() left,
        // so it can be called repeatedly.
        for (int n = 1; n <= cardInfo::ALLCARD_MAX; ++n)
            cardInfo::mycnumSet(n, n <= kinds ? copies : 0);
    }
    Kinds purchase() {
        // Cleared first, so the kinds returned belong to this purchase alone. The scores are not
        // cleared here.
        analytics_.events.clear();
        gmDat::analytics_PackEndChk();
        return analytics_.kinds();
    }
};

TEST_F(PackAnalytics, EveryFifthPurchaseOfARunReports) {
    ranking().actChg({});
    const Kinds reporting = {"my_params", "level_complete"};
    for (int i = 1; i <= 11; ++i) {
        game_.scores.clear();
        const bool reports = i == 1 || i == 6 || i == 11;
        EXPECT_EQ(purchase(), reports ? reporting : Kinds{}) << "purchase " << i;
        EXPECT_EQ(game_.scores.size(), 3u) << "purchase " << i;  // boards on every purchase
    }
    // The count is not saved: a new run reports its first purchase again.
    gmDat::resetTransient();
    // This first purchase of the new run reports and the next is silent; the second reset then
    // shows that a reset in mid-cycle makes the next purchase report again.
    purchase();
    EXPECT_EQ(purchase(), Kinds{});
    gmDat::resetTransient();
    EXPECT_EQ(purchase(), reporting);
}

TEST_F(PackAnalytics, EventDataInOrder) {
    // 2345 kinds with 2 copies each: Kind counts the kinds, 2345, and Num all copies, 4690.
    hold(2345, 2);
    EXPECT_EQ(purchase(), (Kinds{"my_params", "level_complete"}));
    for (const auto& e : analytics_.events) {
        ASSERT_EQ(e.params.size(), 4u);
        EXPECT_EQ(e.params[0].key, "ID");
        EXPECT_EQ(std::get<std::string>(e.params[0].value), libSave::getMyID());
        EXPECT_EQ(std::get<std::string>(e.params[0].value).size(), 36u);
        EXPECT_EQ(e.params[1].key, "Kind");
        EXPECT_EQ(num(e, "Kind"), 2345);
        EXPECT_EQ(e.params[2].key, "Num");
        EXPECT_EQ(num(e, "Num"), 4690);
        EXPECT_EQ(e.params[3].key, "Time");
        // "YYYY/MM/DD hh:mm:ss"
        EXPECT_EQ(std::get<std::string>(e.params[3].value).size(), 19u);
    }
}

TEST_F(PackAnalytics, LevelIsTheCollectionInThousands) {
    struct Case {
        int kinds, copies, level;
    };
    // The level is the number of copies divided by 1000, rounded down: 4115 x 3 = 12345 gives 12,
    // and 9999 x 8 = 79992 gives 79. The full collection is the exception: 9999 x 9 = 89991 gives
    // 90, not 89.
    const Case cases[] = {{0, 0, 0},     {999, 1, 0},   {1000, 1, 1},
                          {4115, 3, 12}, {9999, 8, 79}, {9999, 9, 90}};
    for (const Case& c : cases) {
        hold(c.kinds, c.copies);
        // Zero makes the next purchase report; without it the second case would already find no
        // events.
        gmDat::a_count_chk = 0;
        purchase();
        ASSERT_FALSE(analytics_.events.empty());
        // Taken from the back because the cases with all 9999 kinds also send completion events,
        // which come before level_complete.
        EXPECT_EQ(analytics_.events.back().kind, "level_complete");
        EXPECT_EQ(analytics_.events.back().level, c.level) << c.kinds << " x " << c.copies;
    }
}

TEST_F(PackAnalytics, CompletionEventsOncePerSave) {
    purchase();
    hold(9999, 9);  // reached on a purchase that does not report
    EXPECT_EQ(purchase(), Kinds{});
    // A silent purchase must leave the flag unset, or the completion event would be lost.
    EXPECT_EQ(slot(gmDat::OTHERD_COMP_FLG1), 0);
    // These are purchases 3 to 5 of the run, all silent, so the one after them is the sixth and
    // reports.
    for (int i = 0; i < 3; ++i)
        purchase();
    EXPECT_EQ(purchase(), (Kinds{"my_params", "fullcomp89991", "comp9999", "level_complete"}));
    EXPECT_EQ(slot(gmDat::OTHERD_COMP_FLG1), 1);
    EXPECT_EQ(slot(gmDat::OTHERD_COMP_FLG2), 1);
    // Makes the next purchase report while the saved flags stay set, so the completion events must
    // not come again.
    gmDat::resetTransient();
    EXPECT_EQ(purchase(), (Kinds{"my_params", "level_complete"}));

    // Every card held once: only the kind event, and only once.
    gmDat::otherdSet(gmDat::OTHERD_COMP_FLG2, 0);
    // With only the second flag cleared, comp9999 is sent once more, and the purchase after it is
    // silent about it again.
    hold(9999, 1);
    gmDat::a_count_chk = 0;
    EXPECT_EQ(purchase(), (Kinds{"my_params", "comp9999", "level_complete"}));
    gmDat::a_count_chk = 0;
    EXPECT_EQ(purchase(), (Kinds{"my_params", "level_complete"}));
}

TEST_F(PackAnalytics, UnlockSendsLevelStart) {
    holdAll(GCPACK::P83, 1);
    gmDat::analytics_PackOpen(int(GCPACK::P6));
    ASSERT_EQ(analytics_.kinds(), Kinds{"level_start"});
    EXPECT_EQ(analytics_.events[0].level, 5);
    EXPECT_EQ(num(analytics_.events[0], "Kind"), 120);
}

TEST_F(PackAnalytics, RealUnlockAndPurchasesReport) {
    ranking().actChg({});
    cardInfo::packOpen_flgset(GCPACK::P83);
    EXPECT_EQ(analytics_.kinds(), Kinds{"level_start"});
    analytics_.events.clear();
    gmDat::moneyPush(100000, true);
    cardInfo::buyPack(GCPACK::P83, 1, false, false);
    EXPECT_EQ(analytics_.kinds(), (Kinds{"my_params", "level_complete"}));
    // One pack brings 3 cards, seen both in the event and in the local_num score.
    EXPECT_EQ(num(analytics_.events[0], "Num"), 3);
    ASSERT_EQ(game_.scores.size(), 3u);
    EXPECT_EQ(game_.scores[1], std::make_pair(std::string("local_num"), int64_t(3)));
    analytics_.events.clear();
    cardInfo::buyPack(GCPACK::P83, 10, false, false);
    // Ten packs bought in one call count as one purchase, the second of the run. Counted singly
    // they would be purchases 2 to 11, and the sixth and eleventh would report.
    EXPECT_TRUE(analytics_.events.empty());
    EXPECT_EQ(game_.scores.size(), 6u);
    // The scores were not cleared, so index 4 is local_num of the second purchase: 3 + 10 x 3 =
    // 33.
    EXPECT_EQ(game_.scores[4], std::make_pair(std::string("local_num"), int64_t(33)));
}

TEST(JsonLinesAnalytics, OneObjectPerLineInOrder) {
    TempDir dir;
    JsonLinesAnalytics service(dir.path() / JsonLinesAnalytics::FILE_NAME);
    // The quote and line break must be escaped to keep an event on one line, and the invalid UTF-8
    // byte must not stop it from being written.
    const AnalyticsParams data = {{"ID", std::string("a\"b\n")},
                                  {"Kind", int64_t(12)},
                                  {"Num", int64_t(-3)},
                                  {"Time", std::string("\xff bad utf8")}};
    service.levelStart(5, data);
    service.customEvent("my_params", data);
    service.levelComplete(90, {});

    // The service is still open here, so each event must have reached the file by the time its
    // call returned.
    std::ifstream in(service.file());
    std::string line;
    // ordered_json keeps the keys in file order, which the key check below relies on.
    std::vector<nlohmann::ordered_json> lines;
    while (std::getline(in, line))
        lines.push_back(nlohmann::ordered_json::parse(line, nullptr, false));
    ASSERT_EQ(lines.size(), 3u);
    // Parsing runs with exceptions off, so a malformed line shows up as a discarded value.
    for (const auto& l : lines)
        ASSERT_FALSE(l.is_discarded());
    EXPECT_EQ(lines[0]["event"], "level_start");
    EXPECT_EQ(lines[0]["level"], 5);
    EXPECT_EQ(lines[1]["event"], "custom");
    EXPECT_EQ(lines[1]["name"], "my_params");
    EXPECT_EQ(lines[2]["level"], 90);
    EXPECT_TRUE(lines[2]["params"].empty());
    const auto& params = lines[1]["params"];
    std::vector<std::string> keys;
    for (const auto& [k, v] : params.items())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"ID", "Kind", "Num", "Time"}));
    EXPECT_EQ(params["ID"], "a\"b\n");
    EXPECT_EQ(params["Num"], -3);

    // An unwritable place drops events without harm.
    JsonLinesAnalytics nowhere(dir.path() / "missing" / "folder" / "a.jsonl");
    nowhere.levelStart(1, data);
    EXPECT_FALSE(std::filesystem::exists(nowhere.file()));
}

}  // namespace
}  // namespace velandra::testing
