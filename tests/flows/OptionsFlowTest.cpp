// The options screen as a player uses it, through the headless driver on real data folders
// with the desktop game service: volumes, the skip switch, the page wrap, sign-in, backup on
// one folder and restore on another, and the maker's pages.
#include <filesystem>

#include "FlowKit.h"
#include "cards/cardInfo.h"
#include "platform/services/LocalGameService.h"
#include "platform/services/Settings.h"
#include "screens/options/ccManagerOption.h"
#include "services/a_cloudSave.h"
#include "services/rankingSystem.h"
#include "state/gmDat.h"

namespace velandra::shelltest {
namespace {

namespace fs = std::filesystem;

class OptionsFlow : public Flow {
protected:
    // Boots on a data folder of its own (the file store, the settings and the local game
    // service kept there), as the game binary does.
    void bootIn(const fs::path& data, bool serviceOk = true) {
        driver_.reset();
        options_.dataDir = data.string();
        options_.serviceOk = serviceOk;
        driver_ = std::make_unique<HeadlessDriver>(options_, out_, err_, nullptr);
        ASSERT_TRUE(driver_->start());
    }
    // The state dumps of a script's output, and apart from them its slot dumps and pages.
    struct Played {
        std::vector<Json> states, slots;
        std::vector<std::string> urls;
    };
    Played playSplit(const std::string& name) {
        Played p;
        for (Json& j : play(name)) {
            if (j.contains("slots"))
                p.slots.push_back(std::move(j["slots"]));
            else if (j.contains("open_url"))
                p.urls.push_back(j["open_url"]);
            else
                p.states.push_back(std::move(j));
        }
        return p;
    }
    static const Json& fields(const Json& s) { return s["fields"]; }

    TempDir data_, other_;
};

TEST_F(OptionsFlow, VolumesStopAtBothEndsTheSwitchTogglesAndPagesWrap) {
    bootIn(data_.path());
    const Played p = playSplit("options_volume");
    ASSERT_EQ(p.states.size(), 9u);
    struct Expect {
        int se, bgm;
        bool leftSeOff, rightSeOff;
    };
    // 0: the start; 1: right at 5 and one music step; 2: six steps left; 3: one right.
    const Expect e[] = {
        {5, 5, false, true}, {5, 4, false, true}, {0, 4, true, false}, {1, 4, false, false}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Json& f = fields(p.states[i]);
        EXPECT_EQ(f["se"], e[i].se);
        EXPECT_EQ(f["bgm"], e[i].bgm);
        EXPECT_EQ(f["se_shown"],
                  Json::array({"font_1_40px_" + std::to_string(e[i].se), "font_1_40px_5"}));
        EXPECT_EQ(f["bgm_shown"][0], "font_1_40px_" + std::to_string(e[i].bgm));
        EXPECT_EQ(f["off"]["btn_left_se"], e[i].leftSeOff);
        EXPECT_EQ(f["off"]["btn_right_se"], e[i].rightSeOff);
        EXPECT_EQ(f["btn_now"], -1) << "every press ended, at the ends of the scale too";
    }
    EXPECT_EQ(fields(p.states[4])["result_skip"], true);
    EXPECT_EQ(fields(p.states[4])["btn_crs_flg"], 1);
    EXPECT_EQ(fields(p.states[5])["result_skip"], false);
    EXPECT_EQ(fields(p.states[5])["btn_crs_flg"], 0);
    // Right, right (wraps to the first page), left (wraps to the second).
    const int pages[] = {1, 0, 1};
    for (size_t i = 0; i < 3; ++i) {
        const Json& f = fields(p.states[6 + i]);
        EXPECT_EQ(f["page_now"], pages[i]) << i;
        EXPECT_EQ(f["page_shown"], "font_1_40px_" + std::to_string(pages[i] + 1)) << i;
        EXPECT_EQ(f["page_move_now"], false) << i;
    }
    // Every change was written through to the save slots at once.
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_SE), 1);
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_BGM), 4);
}

TEST_F(OptionsFlow, SignInShowsItsResultAndSwitchesTheServiceOnEitherWay) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        TempDir data;
        bootIn(data.path(), ok);
        const Played p = playSplit("options_signin");
        ASSERT_EQ(p.states.size(), 3u);
        const Json& before = fields(p.states[0]);
        EXPECT_EQ(before["signed_in"], false);
        EXPECT_EQ(before["gamecenter"], 0);
        EXPECT_EQ(before["shown"]["btn_rank_on"], true);
        EXPECT_EQ(before["shown"]["btn_ranking"], false);
        EXPECT_EQ(before["off"]["btn_cl_save"], true);
        EXPECT_EQ(before["off"]["btn_cl_load"], true);

        const Json& answered = p.states[1];
        EXPECT_EQ(answered["dialog"]["kind"], "submit");
        EXPECT_EQ(answered["dialog"]["text"],
                  ok ? "ログインに成功しました。" : "ログインに失敗しました。");
        EXPECT_EQ(fields(answered)["veil"], false) << "lifted at the answer, not at the dialog";
        EXPECT_EQ(fields(answered)["gamecenter"], 1);

        const Json& after = p.states[2];
        EXPECT_FALSE(after.contains("dialog"));
        EXPECT_EQ(fields(after)["signed_in"], ok);
        EXPECT_EQ(fields(after)["shown"]["btn_rank_on"], !ok);
        EXPECT_EQ(fields(after)["shown"]["btn_ranking"], ok);
        EXPECT_EQ(fields(after)["off"]["btn_cl_save"], !ok);
        EXPECT_EQ(fields(after)["off"]["btn_cl_load"], !ok);
        driver_.reset();
    }
}

TEST_F(OptionsFlow, ABackupRestoredIntoAnotherDataFolderMovesTheGame) {
    bootIn(data_.path());
    const Played backup = playSplit("options_backup");
    ASSERT_EQ(backup.states.size(), 4u);
    ASSERT_EQ(backup.slots.size(), 1u);
    const fs::path file =
        data_.path() / LocalGameService::SAVED_GAMES_DIR /
        (std::string(a_cloudSave::cCloudSaveName) + LocalGameService::SAVED_GAME_EXT);
    // Asked, behind the veil; "no" leaves no backup behind.
    EXPECT_EQ(backup.states[0]["dialog"]["kind"], "select");
    EXPECT_EQ(backup.states[0]["dialog"]["text"], a_cloudSave::MSG_BACKUP_CONFIRM);
    EXPECT_EQ(fields(backup.states[0])["veil"], true);
    EXPECT_FALSE(backup.states[1].contains("dialog"));
    EXPECT_EQ(fields(backup.states[1])["veil"], false);
    EXPECT_EQ(backup.states[2]["dialog"]["text"], a_cloudSave::MSG_BACKUP_DONE);
    EXPECT_EQ(fields(backup.states[2])["veil"], true) << "until the result is dismissed";
    EXPECT_EQ(fields(backup.states[3])["veil"], false);
    EXPECT_EQ(fs::file_size(file), size_t(a_cloudSave::PAYLOAD_BYTES));
    const Json& saved = backup.slots[0];
    const int money = backup.states[3]["money"], gauge = backup.states[3]["gauge"];
    ASSERT_GT(money, 0);
    ASSERT_GT(gauge, 0);
    driver_.reset();

    // Another machine: a fresh data folder with the saved-games folder copied over.
    fs::copy(data_.path() / LocalGameService::SAVED_GAMES_DIR,
             other_.path() / LocalGameService::SAVED_GAMES_DIR);
    bootIn(other_.path());
    const Played restore = playSplit("options_restore");
    ASSERT_EQ(restore.states.size(), 4u);
    ASSERT_EQ(restore.slots.size(), 2u);
    EXPECT_EQ(restore.states[0]["dialog"]["text"], a_cloudSave::MSG_RESTORE_CONFIRM);
    EXPECT_FALSE(restore.states[1].contains("dialog"));
    EXPECT_EQ(fields(restore.states[1])["veil"], false);
    EXPECT_NE(restore.slots[0], saved) << "declined: the fresh game is still its own";
    EXPECT_EQ(restore.states[2]["dialog"]["text"], a_cloudSave::MSG_RESTORE_DONE);
    EXPECT_EQ(restore.states[2]["screen"], "OPTION") << "the change waits for the dialog";

    const Json& moved = restore.states[3];
    EXPECT_EQ(moved["screen"], "MAINMENU");
    EXPECT_EQ(moved["before"], "OPTION");
    EXPECT_EQ(moved["money"], 0);
    EXPECT_EQ(moved["gauge"], 0);
    Json expected = saved;
    expected[gmDat::OTHERD_MY_MONEY] = 0;
    expected[gmDat::OTHERD_STORM_NOW] = 0;
    EXPECT_EQ(restore.slots[1], expected) << "everything else came across";
    EXPECT_EQ(restore.slots[1][gmDat::OTHERD_SE], 4);
    EXPECT_EQ(restore.slots[1][gmDat::OTHERD_OPT_CRESULT], 1);
}

TEST_F(OptionsFlow, ARestoreThatFailsChangesNothing) {
    bootIn(data_.path());
    play("options_backup");
    driver_.reset();
    fs::copy(data_.path() / LocalGameService::SAVED_GAMES_DIR,
             other_.path() / LocalGameService::SAVED_GAMES_DIR);
    // The service fails from the start: sign-in fails, so the cloud buttons stay off and a
    // forced restore reports failure.
    bootIn(other_.path(), false);
    ASSERT_TRUE(driver_->until("MAINMENU", 200));
    const int money = gmDat::otherdGet(gmDat::OTHERD_MY_MONEY);
    bool answered = false, success = true;
    a_cloudSave::RestoreDataFromCloud([&](bool s) {
        answered = true;
        success = s;
    });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(success);
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_MY_MONEY), money);
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_SE), 5) << "the backup's volume did not come across";
}

TEST_F(OptionsFlow, TheMakersPagesOpenAndMarkTheVisitsInEitherOrder) {
    struct Case {
        const char* script;
        std::vector<int> marks;
        std::vector<std::string> urls;
    };
    const Case cases[] = {
        {"options_links",
         {1, 1, 3, 3},
         {"https://example.com/", "https://example.com/", "https://example.com/goods/",
          "https://example.com/tuto/velandra/index_en.html",
          "https://example.com/privacypolicy.html"}},
        {"options_links_goods_first",
         {2, 3},
         {"https://example.com/goods/", "https://example.com/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TempDir data;
        bootIn(data.path());
        const Played p = playSplit(c.script);
        std::vector<int> marks;
        for (const Json& s : p.states)
            marks.push_back(fields(s)["zandu"]);
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(p.urls, c.urls);
        driver_.reset();
    }
}

TEST_F(OptionsFlow, TheLeaderboardViewShowsEachBoardAndGoesAwayByButtonOrBackKey) {
    bootIn(data_.path());
    for (const char* line :
         {"until MAINMENU", "tap @btn_options", "until OPTION", "tap @btn_page_right", "frames 30",
          "tap @btn_rank_on", "frames 20", "tap @dialog_ok", "frames 5"})
        exec(line);
    ASSERT_TRUE(rankingSystem::Instance()->checkLogin());
    rankingSystem::Instance()->ReportScore(rankData::RankingType::mng_win_count, 12345);
    exec("tap @btn_ranking");
    frames(20);
    Json s = state();
    ASSERT_TRUE(s.contains("leaderboards"));
    const Json& rows = s["leaderboards"];
    ASSERT_EQ(rows.size(), 5u);
    const Settings::Leaderboards& ids = settings().leaderboards;
    const std::string order[] = {ids.kind, ids.num, ids.exchg_sss, ids.mng_win_count,
                                 ids.mng_win10};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]["board"], order[i]);
        // The three collection scores were sent as the view opened; no game reached ten wins.
        EXPECT_EQ(rows[i]["rank"], i < 4 ? 1 : 0);
        EXPECT_EQ(rows[i]["best"].is_null(), i == 4);
    }
    EXPECT_EQ(rows[3]["best"], 12345);
    EXPECT_EQ(rows[0]["best"],
              cardInfo::cdataGet(cardInfo::GCPACK::MAX, cardInfo::KINDINFO::GET_KIND));

    // Modal: the screen's back button under it does nothing; the back key closes the view.
    exec("tap @btn_back");
    frames(30);
    EXPECT_EQ(state()["screen"], "OPTION");
    exec("back");
    frames(2);
    s = state();
    EXPECT_FALSE(s.contains("leaderboards"));
    EXPECT_EQ(s["screen"], "OPTION") << "the back key closed the view only";

    exec("tap @btn_ranking");
    frames(20);
    ASSERT_TRUE(state().contains("leaderboards"));
    exec("tap @leaderboard_close");
    frames(2);
    EXPECT_FALSE(state().contains("leaderboards"));
    EXPECT_FALSE(libSingle<ccManagerOption>::Find()->btnActNow()) << "the screen takes input again";
}

// Once chosen, the game signs in at every start: the screen opens with the boards on offer,
// unless the service fails that sign-in.
TEST_F(OptionsFlow, AfterSignInOnceTheNextStartSignsInByItself) {
    bootIn(data_.path());
    play("options_signin");
    exec("pause");  // the player closes the game on the options screen
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        bootIn(data_.path(), ok);
        for (const char* line : {"until MAINMENU", "tap @btn_options", "until OPTION", "frames 5"})
            exec(line);
        const Json f = fields(state());
        EXPECT_EQ(f["signed_in"], ok);
        EXPECT_EQ(f["shown"]["btn_ranking"], ok);
        EXPECT_EQ(f["shown"]["btn_rank_on"], !ok);
        EXPECT_EQ(f["off"]["btn_cl_load"], !ok);
    }
}

}  // namespace
}  // namespace velandra::shelltest
