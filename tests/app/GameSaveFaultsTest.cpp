// The game over its own file store when the save is in use, unreadable, or cannot be written:
// what start() does, what the player sees, and what stderr and `dump state` say.

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "../shell/ShellTestKit.h"
#include "../store/StoreTestKit.h"
#include "platform/core/Visuals.h"
#include "platform/store/FileStore.h"
#include "shell/SaveNotice.h"
#include "state/gmDat.h"
#include "state/libSave.h"

namespace velandra::testing {
namespace {

using shelltest::LogCatcher;
using GSTATE = canvasField::GSTATE;

// Runs the game headless on a temporary data folder while its store meets a folder held by another
// process, a save that cannot be opened, or a full disk. boot() replaces the driver, so a test can
// stop the game and start it again on the same folder, and compare snapshots of the files between
// runs. An injected fault lasts as long as its FaultScope, so each test chooses which starts and
// screen changes meet it. The helpers that dump state, change screens or read the banner use the
// current driver and need a boot() first.
class GameSave : public ::testing::Test {
protected:
    void SetUp() override {
        options_.lang = "en";
        options_.dataDir = data();
    }
    void TearDown() override { driver_.reset(); }

    std::string data() const { return (tmp_.path() / "data").string(); }
    // A game on the data folder, with a fresh output; false when it did not start.
    bool boot() {
        // The old game must go first: assigning straight over driver_ would build the new game
        // while the old one still had the folder.
        driver_.reset();
        out_.str("");
        err_.str("");
        driver_ = std::make_unique<HeadlessDriver>(options_, out_, err_);
        return driver_->start();
    }
    nlohmann::json state() {
        // Earlier output has to go, since parse() accepts one JSON document and throws on other
        // text around it.
        out_.str("");
        std::string why;
        EXPECT_TRUE(driver_->exec("dump state", why)) << why;
        return nlohmann::json::parse(out_.str());
    }
    // A screen change, which flushes a pending save while the screen is covered.
    void change(GSTATE st) {
        canvasField* f = libSingle<canvasField>::Find();
        // A failed ASSERT here returns from change() only; the calling test goes on.
        ASSERT_NE(f, nullptr);
        f->chgState(st);
        // Stops as soon as the cover is gone; the limit of 60 frames keeps a cover that stays from
        // hanging the test.
        for (int i = 0; i < 60 && f->nowCoverAct(); ++i)
            driver_->frames(1);
    }
    Object* banner() { return driver_->game().engine().world().find(SaveNotice::OBJ_BANNER); }
    std::string bannerText(const char* part) {
        // A missing object reads as empty text, so the caller's expectation fails instead of a
        // null pointer being followed.
        Object* o = driver_->game().engine().world().find(part);
        return o ? o->get<Text>()->text : "";
    }

    TempDir tmp_;
    GameOptions options_;
    std::ostringstream out_, err_;
    LogCatcher log_;
    // Declared after the options and streams it is built on, so it is destroyed before them.
    std::unique_ptr<HeadlessDriver> driver_;
};

TEST_F(GameSave, ASecondCopyOnTheFolderDoesNotStart) {
    ASSERT_TRUE(boot());
    ASSERT_TRUE(driver_->until("MAINMENU", 200));
    // This process must give up the folder before the child can take it, and the snapshot is taken
    // while no game runs.
    driver_.reset();
    const auto before = snapshot(data());
    // The first copy plays on in another process.
    ChildProcess first([&](const ChildProcess::Report& report) {
        std::ostringstream out, err;
        HeadlessDriver game(options_, out, err);
        report(game.start() ? "playing" : "refused");
    });
    // Waiting for the child's word makes sure it has the folder before boot() tries to start a
    // second game.
    ASSERT_EQ(first.said(), "playing");
    EXPECT_FALSE(boot());
    EXPECT_NE(driver_->game().startError().find("in use by another running copy"),
              std::string::npos)
        << driver_->game().startError();
    EXPECT_NE(err_.str().find("cannot start"), std::string::npos) << err_.str();
    EXPECT_TRUE(log_.has("in use by another running copy"));
    driver_.reset();
    // Both copies are gone before the comparison, so it also covers writes made while they shut
    // down.
    EXPECT_TRUE(first.release());
    EXPECT_EQ(snapshot(data()), before) << "the refused copy wrote nothing";
    EXPECT_TRUE(boot()) << "once the first copy is gone";
}

TEST_F(GameSave, ASaveThatCannotBeReadIsNotReplacedByANewGame) {
    ASSERT_TRUE(boot());
    ASSERT_TRUE(driver_->until("MAINMENU", 200));
    // Gives the save a balance that a new game lacks: the last boot must find FIRST_MONEY + 500,
    // while a replaced save would show FIRST_MONEY.
    gmDat::moneyPush(500, true);
    ASSERT_TRUE(gmDat::dataSave());
    driver_.reset();
    const auto before = snapshot(data());
    {
        FaultScope fault(failStep(StoreOp::Open, EACCES, FileStore::CURRENT_NAME));
        EXPECT_FALSE(boot());
        EXPECT_NE(driver_->game().startError().find("cannot be read"), std::string::npos)
            << driver_->game().startError();
        EXPECT_NE(driver_->game().startError().find(std::strerror(EACCES)), std::string::npos);
        // The driver goes while the fault is still active, so the snapshot below also covers a
        // shutdown after the failed start.
        driver_.reset();
    }
    EXPECT_EQ(snapshot(data()), before);
    ASSERT_TRUE(boot());
    EXPECT_EQ(gmDat::moneyGet(), gmDat::FIRST_MONEY + 500) << "the save is still the player's";
}

// Every failed save is shown to the player, told on stderr and in the state dump, stays
// pending, and is tried again at the next save point.
TEST_F(GameSave, AFailedSaveIsToldAndTriedAgain) {
    struct Case {
        const char* lang;
        const char* title;
    };
    for (const Case c :
         {Case{"en", "The game could not be saved"}, Case{"ja", "セーブできませんでした"}}) {
        SCOPED_TRACE(c.lang);
        options_.lang = c.lang;
        // A folder for each language makes the second case begin with a first start too, instead
        // of finding the save the first case left.
        options_.dataDir = data() + c.lang;
        {
            FaultScope full(failStep(StoreOp::Write, ENOSPC));
            ASSERT_TRUE(boot()) << err_.str();  // the first start's flush fails
            ASSERT_TRUE(driver_->until("MAINMENU", 200));
            const std::string reason = std::strerror(ENOSPC);
            EXPECT_NE(err_.str().find("could not be saved: cannot write"), std::string::npos)
                << err_.str();
            EXPECT_NE(err_.str().find(reason), std::string::npos);
            nlohmann::json j = state();
            EXPECT_EQ(j["save"]["ok"], false);
            EXPECT_NE(j["save"]["error"].get<std::string>().find(reason), std::string::npos);
            EXPECT_EQ(j["pending_save"], true) << "kept for the next save point";
            ASSERT_NE(banner(), nullptr) << "the notice shows";
            EXPECT_EQ(bannerText(SaveNotice::OBJ_TITLE), c.title);
            EXPECT_NE(bannerText(SaveNotice::OBJ_TEXT).find(reason), std::string::npos);
            // Runs the full showing time at 60 frames a second and one frame more, to be past its
            // end.
            driver_->frames(int(SaveNotice::SHOW_SECONDS * 60) + 1);
            EXPECT_EQ(banner(), nullptr) << "and goes after a few seconds";

            // The failure count is a running total, so a retry shows as a higher number even
            // though ok stays false.
            const uint32_t failures = j["save"]["failures"];
            change(GSTATE::OPTION);
            EXPECT_GT(state()["save"]["failures"].get<uint32_t>(), failures) << "tried again";
            EXPECT_NE(banner(), nullptr) << "a new failure shows again";
            err_.str("");
            // Quitting with unsaved progress still returns 0; the warning on stderr is what tells
            // the two endings apart.
            EXPECT_EQ(driver_->runScript("quit\n"), 0);
            EXPECT_NE(err_.str().find("quitting with progress that could not be saved"),
                      std::string::npos)
                << err_.str();
        }
        // The disk has room again: the next save point saves.
        change(GSTATE::MAINMENU);
        const nlohmann::json j = state();
        EXPECT_EQ(j["save"]["ok"], true);
        EXPECT_EQ(j["pending_save"], false);
        err_.str("");
        EXPECT_EQ(driver_->runScript("quit\n"), 0);
        EXPECT_EQ(err_.str(), "");
        driver_.reset();
        // Reads the money from disk through a separate store once the game is gone, so the value
        // cannot come from the game's memory.
        FileStore saved(options_.dataDir, true, FileStore::Access::Inspect);
        EXPECT_EQ(saved.getInt(libSave::otherKey(gmDat::OTHERD_MY_MONEY)), gmDat::FIRST_MONEY);
    }
}

}  // namespace
}  // namespace velandra::testing
