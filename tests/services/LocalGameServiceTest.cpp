// The desktop game service: saved games as files, local boards keeping the best score, and the
// answers of a platform without any service.
#include <gtest/gtest.h>

#include <fstream>

#include "ServiceFakes.h"
#include "platform/services/Dialogs.h"
#include "platform/services/LocalGameService.h"

namespace velandra::testing {
namespace {

using Bytes = std::vector<uint8_t>;

// Gathers what the callbacks deliver. ok is a list and not a single flag, so comparing it with
// {true} or {false} also fails when the service answers twice or not at all.
struct Answers {
    std::vector<bool> ok;
    Bytes data;
    SavedGameRef game;
};

// The callback writes into the local a by reference, so this helper only suits a service that
// answers before openSavedGame returns. With an answer on a later frame, ok would still be empty
// at the return and the callback would write to a dead local.
Answers open(GameService& s, const std::string& name) {
    Answers a;
    s.openSavedGame(name, SavedGameConflict::Base, [&](bool ok, const SavedGameRef& g) {
        a.ok.push_back(ok);
        a.game = g;
    });
    return a;
}

TEST(LocalGameService, SavedGamesRoundTripThroughTheFolder) {
    TempDir dir;
    LocalGameService service(dir.path());
    Answers a = open(service, "game_savedata");
    ASSERT_EQ(a.ok, std::vector<bool>{true});

    // Opened but never written: no bytes.
    Answers r;
    service.readSavedGame(a.game, [&](bool ok, Bytes d) {
        r.ok.push_back(ok);
        r.data = std::move(d);
    });
    EXPECT_EQ(r.ok, std::vector<bool>{true});
    EXPECT_TRUE(r.data.empty());

    // Zero bytes at the start and in the middle, and a 255, show that the data is kept as raw
    // bytes: handling it as zero-terminated text would already lose everything from the first
    // byte.
    const Bytes payload = {0, 1, 2, 255, 0, 7};
    std::vector<bool> committed;
    service.commitSavedGame(a.game, payload, [&](bool ok) { committed.push_back(ok); });
    EXPECT_EQ(committed, std::vector<bool>{true});
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "savedgames" / "game_savedata.sav"));

    // A copy of the folder is the same saved game on another machine.
    TempDir other;
    // Copying without options takes the files directly inside the folder but not its subfolders,
    // which is enough because the saved game lies there as one flat .sav file.
    std::filesystem::copy(dir.path() / "savedgames", other.path() / "savedgames");
    LocalGameService there(other.path());
    Answers b = open(there, "game_savedata");
    there.readSavedGame(b.game, [&](bool ok, Bytes d) {
        EXPECT_TRUE(ok);
        EXPECT_EQ(d, payload);
    });
}

TEST(LocalGameService, NamesCannotLeaveTheFolder) {
    TempDir dir;
    LocalGameService service(dir.path());
    // The 65-letter name is one over the longest accepted length, tested with 64 below. The last
    // name needs its explicit length 3: built from the bare literal it would stop at the zero byte
    // and become "a".
    const std::string bad[] = {"",         "../escape",          "a/b",
                               "..",       "/etc/passwd",        "x y",
                               "name.sav", std::string(65, 'a'), std::string("a\0b", 3)};
    for (const std::string& name : bad) {
        EXPECT_EQ(open(service, name).ok, std::vector<bool>{false}) << name;
        std::vector<bool> answers;
        // These references are made by hand and never came from openSavedGame, so commit and read
        // have to check the name themselves and cannot rely on open having refused it.
        service.commitSavedGame(SavedGameRef{name}, {1}, [&](bool ok) { answers.push_back(ok); });
        service.readSavedGame(SavedGameRef{name}, [&](bool ok, Bytes) { answers.push_back(ok); });
        EXPECT_EQ(answers, (std::vector<bool>{false, false})) << name;
    }
    // Must come before the valid 64-letter name is opened, so that only refused requests can have
    // touched the disk up to here.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "savedgames"));
    EXPECT_EQ(open(service, std::string(64, 'a')).ok, std::vector<bool>{true});
}

TEST(LocalGameService, SignInAndBoards) {
    TempDir dir;
    LocalGameService service(dir.path());
    std::vector<bool> signed_in;
    service.signIn([&](bool ok) { signed_in.push_back(ok); });
    EXPECT_EQ(signed_in, std::vector<bool>{true});

    // For "kind" the best goes 120, stays 120 after the 90, and becomes 300 with the last report.
    service.reportScore("kind", 120);
    service.reportScore("kind", 90);  // a lower score keeps the best
    service.reportScore("num", 5);
    service.reportScore("kind", 300);
    using Boards = std::vector<LocalGameService::Board>;
    // This compares lists, so the order counts as well: "kind" before "num".
    EXPECT_EQ(service.boards(), (Boards{{"kind", 300}, {"num", 5}}));

    Boards shown;
    service.showLeaderboards();  // no presenter: nothing happens
    service.setPresenter([&](const Boards& b) { shown = b; });
    service.showLeaderboards();
    EXPECT_EQ(shown, service.boards());

    // A damaged boards file reads as no boards and is replaced at the next report.
    std::ofstream(dir.path() / "leaderboards.json") << "{ not json";
    // The file was overwritten behind the service's back, so an empty result here means that
    // boards() looks at the file again and does not answer from scores kept in memory.
    EXPECT_TRUE(service.boards().empty());
    // The 2 is below the 5 reported earlier. That it becomes the best shows that nothing of the
    // old boards survives the damaged file, and "kind" is gone too.
    service.reportScore("num", 2);
    EXPECT_EQ(service.boards(), (Boards{{"num", 2}}));
}

TEST(AbsentServices, AnswerEveryRequestOnceWithFailure) {
    setGameService(nullptr);
    setDialogs(nullptr);
    std::vector<bool> answers;
    auto note = [&](bool ok) { answers.push_back(ok); };
    gameService().signIn(note);
    gameService().openSavedGame("game_savedata", SavedGameConflict::Base,
                                [&](bool ok, const SavedGameRef&) { note(ok); });
    gameService().commitSavedGame(SavedGameRef{"game_savedata"}, {1, 2}, note);
    gameService().readSavedGame(SavedGameRef{"game_savedata"}, [&](bool ok, Bytes) { note(ok); });
    dialogs().yesNo("?", note);
    int read = 0;
    dialogs().message("!", [&] { ++read; });
    // Five answers: sign-in, open, commit, read and the yes/no question. The message box gives no
    // yes or no, but its callback must still run once, or a caller waiting for it would hang.
    EXPECT_EQ(answers, (std::vector<bool>(5, false)));
    EXPECT_EQ(read, 1);
}

// Told to fail, the service refuses sign-in and every saved-game request, and writes nothing:
// what an unreachable service does to the backup and the restore.
TEST(LocalGameService, AFailingServiceRefusesSignInAndSavedGames) {
    TempDir dir;
    LocalGameService service(dir.path());
    // Written while the service still works, so the read at the end can tell an untouched saved
    // game from a missing one.
    service.commitSavedGame(SavedGameRef{"game_savedata"}, Bytes(8, 1), [](bool) {});
    service.setFailing(true);
    std::vector<bool> answers;
    service.signIn([&](bool ok) { answers.push_back(ok); });
    // at(0) throws when the service gave no answer, which fails the test instead of reading past
    // the end of the list.
    answers.push_back(open(service, "game_savedata").ok.at(0));
    // Four bytes of 2 differ from the stored eight bytes of 1 in both length and content, so even
    // a partly written file would show in the last read.
    service.commitSavedGame(SavedGameRef{"game_savedata"}, Bytes(4, 2),
                            [&](bool ok) { answers.push_back(ok); });
    service.readSavedGame(SavedGameRef{"game_savedata"}, [&](bool ok, Bytes d) {
        answers.push_back(ok);
        EXPECT_TRUE(d.empty());
    });
    EXPECT_EQ(answers, std::vector<bool>(4, false));
    service.setFailing(false);
    service.readSavedGame(SavedGameRef{"game_savedata"}, [](bool ok, Bytes d) {
        EXPECT_TRUE(ok);
        EXPECT_EQ(d, Bytes(8, 1)) << "the failed commit left the saved game as it was";
    });
}

}  // namespace
}  // namespace velandra::testing
