// The save tool, run as the real binary on temporary data folders.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "../services/ServiceFakes.h"
#include "../store/StoreTestKit.h"
#include "cards/achieveDat.h"
#include "cards/cardInfo.h"
#include "platform/store/FileStore.h"
#include "platform/store/MemoryStore.h"
#include "services/a_cloudSave.h"
#include "state/gmDat.h"
#include "state/libSave.h"

namespace velandra::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Runs the game binary's save commands through the shell and judges them by exit code, output and
// the files they leave. save() builds the command line, reads stdout from a pipe and stderr from a
// file, and returns both in a ToolRun whose rc is -1 when the command could not be started or did
// not exit normally. Most tests first write the bytes of playedPayload() to in.bin and import
// them, so that the command under test has a save to work on. Tests that expect no change compare
// the files from before and after.
struct ToolRun {
    int rc = -1;
    std::string out, err;
};

// Single quotes keep the shell from expanding anything in a path. A quote inside the text closes
// the quoting, adds an escaped quote and opens it again, so a'b becomes 'a'\''b'.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Reads in binary so that bytes arrive unchanged. A file that cannot be opened gives an empty
// string, the same as an empty file, so tests that care check for existence separately.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SaveTool : public ::testing::Test {
protected:
    // Runs `velandra save <args>`; env is prefixed to the command (NAME=value ...).
    ToolRun save(const std::string& args, const std::string& env = "") {
        // Lies beside the data folder, not inside it, so it never shows up in a snapshot of that
        // folder. Each run overwrites it.
        const fs::path errFile = tmp_.path() / "stderr.txt";
        // Since env comes first on the line, it can hold variable settings for this one command or
        // a program that starts the tool, as the setpriv test does.
        const std::string cmd = env + " " + quoted(VELANDRA_GAME_BINARY) + " save " + args + " 2>" +
                                quoted(errFile.string());
        ToolRun r;
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return r;
        char buf[4096];
        size_t n;
        // The output is read to its end before pclose(), which closes the pipe and waits for the
        // command.
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            r.out.append(buf, n);
        const int status = ::pclose(p);
        // pclose() returns a wait status, not the exit code: on Linux an exit code of 1 arrives as
        // 256, and WEXITSTATUS turns it back into 1.
        r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Read after pclose(), when the command has finished writing to it.
        r.err = slurp(errFile);
        return r;
    }
    std::string dirArg() const { return "--data-dir " + quoted(data().string()); }
    fs::path data() const { return tmp_.path() / "data"; }
    fs::path file(const char* name) const { return tmp_.path() / name; }

    static void writeBytes(const fs::path& p, const Bytes& b) {
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before a tool run reads it.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
    }
    static Bytes readBytes(const fs::path& p) {
        const std::string s = slurp(p);
        return Bytes(s.begin(), s.end());
    }
    static nlohmann::json parsed(const ToolRun& r) {
        // With exceptions off, bad output gives a discarded value that fails is_object(), so the
        // test can print the output instead of ending in a throw.
        return nlohmann::json::parse(r.out, nullptr, false);
    }

    // The payload of a game played a little: a first start, then the given changes.
    static Bytes playedPayload() {
        MemoryStore store;
        // From here the game's state code works on this local store, so building the payload
        // touches no data folder.
        libSave::setStore(&store);
        gmDat::init();
        cardInfo::packOpen_flgset(cardInfo::GCPACK::P83);
        // Five cards with 9 copies each and card 1 with 2 make 6 kinds and 5 * 9 + 2 = 47 copies,
        // the totals that show must report.
        for (int n : {83, 15, 17, 10, 12})
            cardInfo::mycnumSet(n, 9);
        cardInfo::mycnumSet(1, 2);
        cardInfo::favCard_Set(166, true);
        cardInfo::favCard_Set(12, true);
        gmDat::otherdSet(gmDat::OTHERD_EXCHANGE + 5, 4);
        gmDat::otherdSet(gmDat::OTHERD_SE, 3);
        gmDat::otherdSet(gmDat::OTHERD_STORM_NOW, 1234);
        gmDat::optChg_ResultSkip();
        achieveDat::acgetChk();
        // Marks achievement 17 as collected, which show prints as state 2.
        achieveDat::myacSet(17, achieveDat::AC_CLEAR_F_END);
        gmDat::stormMaxUpd();
        Bytes p = a_cloudSave::payloadEncode();
        // Must come before the return: the store is a local, and libSave would otherwise be left
        // pointing at a destroyed object.
        libSave::setStore(nullptr);
        return p;
    }

    TempDir tmp_;
};

TEST_F(SaveTool, EmptyFolderHasNoSave) {
    for (const char* verb : {"show", "check"}) {
        const ToolRun r = save(std::string(verb) + " " + dirArg());
        EXPECT_EQ(r.rc, 1) << verb;
        // Both streams are searched together, so it does not matter which one a command uses for
        // its message.
        EXPECT_NE((r.out + r.err).find("no"), std::string::npos) << verb << ": " << r.out << r.err;
    }
    const ToolRun r = save("export " + quoted(file("x.bin").string()) + " " + dirArg());
    EXPECT_EQ(r.rc, 1);
    EXPECT_NE(r.err.find("no save in"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(file("x.bin")));
    EXPECT_FALSE(fs::exists(data()));  // looking created nothing
}

TEST_F(SaveTool, ImportIntoAnEmptyFolderThenShow) {
    const Bytes payload = playedPayload();
    writeBytes(file("in.bin"), payload);
    const ToolRun imp = save("import " + quoted(file("in.bin").string()) + " " + dirArg());
    ASSERT_EQ(imp.rc, 0) << imp.err;

    const ToolRun shown = save("show " + dirArg());
    ASSERT_EQ(shown.rc, 0) << shown.err;
    EXPECT_EQ(std::count(shown.out.begin(), shown.out.end(), '\n'), 1) << "one JSON object";
    const nlohmann::json j = parsed(shown);
    ASSERT_TRUE(j.is_object()) << shown.out;
    // Money and the gauge are not carried over by an import: the payload was built after setting
    // the gauge to 1234, yet show gives 0.
    EXPECT_EQ(j["money"], 0);
    EXPECT_EQ(j["storm_now"], 0);
    EXPECT_EQ(j["storm_max"], 73000 + 6 + 83);  // six kinds, P83 unlock collected
    EXPECT_EQ(j["se"], 3);
    EXPECT_EQ(j["bgm"], 5);
    EXPECT_EQ(j["result_skip"], true);
    EXPECT_EQ(j["version"], 1);
    EXPECT_EQ(j["kinds"], 6);
    EXPECT_EQ(j["copies"], 47);
    // The counts by rarity add up to the same 47 copies. The 11 is 9 + 2, so card 1 shares its
    // rarity with one of the cards held nine times.
    EXPECT_EQ(j["copies_by_rarity"], nlohmann::json({0, 0, 9, 9, 18, 11}));
    ASSERT_EQ(j["packs"].size(), 19u);
    EXPECT_EQ(j["packs"][0], nlohmann::json({{"code", 0}, {"unlocked", true}, {"percent", 1}}));
    EXPECT_EQ(j["packs"][18]["code"], 18);
    EXPECT_EQ(j["packs"][18]["unlocked"], false);
    ASSERT_EQ(j["achievements"].size(), 100u);
    EXPECT_EQ(j["achievements"][17], 2);
    EXPECT_EQ(j["achievements"][20], 1);  // secret 83 reached, not collected
    EXPECT_EQ(j["achievements"][0], 0);
    // Card 166 was marked before card 12, so the list is in card order and not in the order of
    // marking.
    EXPECT_EQ(j["favourites"], nlohmann::json({12, 166}));
    EXPECT_EQ(j["exchange"], nlohmann::json({0, 0, 0, 0, 0, 4}));

    // The first start gave the folder an install id; the check finds a sound save.
    const ToolRun checked = save("check " + dirArg());
    EXPECT_EQ(checked.rc, 0) << checked.out;
    EXPECT_NE(checked.out.find("2048 of 2048 slots stored, install id present"), std::string::npos)
        << checked.out;

    // Export gives the payload back, with the money and the gauge of a transferred game.
    const ToolRun exp = save("export " + quoted(file("out.bin").string()) + " " + dirArg());
    ASSERT_EQ(exp.rc, 0) << exp.err;
    Bytes want = payload;
    // Slot n fills bytes n * 4 to n * 4 + 3, so the inner loop clears one whole number.
    for (int slot : {gmDat::OTHERD_MY_MONEY, gmDat::OTHERD_STORM_NOW})
        for (int k = 0; k < 4; ++k)
            want[size_t(slot * 4 + k)] = 0;
    EXPECT_EQ(readBytes(file("out.bin")), want);
}

TEST_F(SaveTool, RefusedImportsLeaveTheSaveUntouched) {
    writeBytes(file("in.bin"), playedPayload());
    ASSERT_EQ(save("import " + quoted(file("in.bin").string()) + " " + dirArg()).rc, 0);
    const std::string before = slurp(data() / "prefs.dat");

    // One byte short of a full payload: 2048 slots of 4 bytes are 8192 bytes.
    writeBytes(file("short.bin"), Bytes(8191, 1));
    writeBytes(file("empty.bin"), Bytes{});
    fs::create_directories(file("adir"));
    struct Case {
        const char* what;
        fs::path path;
        const char* says;
    };
    const Case cases[] = {
        {"short", file("short.bin"), "holds 8191 bytes"},
        {"empty", file("empty.bin"), "holds 0 bytes"},
        {"missing", file("nothere.bin"), "does not exist"},
        {"folder", file("adir"), "not a regular file"},
    };
    for (const Case& c : cases) {
        const ToolRun r = save("import " + quoted(c.path.string()) + " " + dirArg());
        EXPECT_EQ(r.rc, 1) << c.what;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find("not changed"), std::string::npos) << c.what << ": " << r.err;
        EXPECT_EQ(slurp(data() / "prefs.dat"), before) << c.what;
    }
    // Into an empty folder a refused import creates no save either.
    const ToolRun r = save("import " + quoted(file("short.bin").string()) + " --data-dir " +
                           quoted(file("fresh").string()));
    EXPECT_EQ(r.rc, 1);
    EXPECT_FALSE(fs::exists(file("fresh")));
}

TEST_F(SaveTool, CheckReportsADamagedSaveAndLeavesItInPlace) {
    writeBytes(file("in.bin"), playedPayload());
    ASSERT_EQ(save("import " + quoted(file("in.bin").string()) + " " + dirArg()).rc, 0);
    // The fallback tested below needs a previous generation, and one import into an empty folder
    // already leaves one.
    ASSERT_TRUE(fs::exists(data() / "prefs.prev.dat"));
    std::ofstream(data() / "prefs.dat", std::ios::binary | std::ios::trunc) << "garbage";
    const ToolRun r = save("check " + dirArg());
    // A damaged current file makes the check fail even though the previous generation could be
    // loaded.
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_NE(r.out.find("loaded: the previous generation"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("damaged: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("problems found"), std::string::npos) << r.out;
    EXPECT_EQ(slurp(data() / "prefs.dat"), "garbage") << "check moves nothing";
}

TEST_F(SaveTool, CheckCallsACrashTheLoaderRepairsRecoveredAndChangesNothing) {
    writeBytes(file("in.bin"), playedPayload());
    ASSERT_EQ(save("import " + quoted(file("in.bin").string()) + " " + dirArg()).rc, 0);
    // A save cut between its renames: no current file, the previous generation, a temporary.
    fs::remove(data() / "prefs.dat");
    std::ofstream(data() / "prefs.tmp.999.1") << "half a save";
    // Taken after the files were tampered with, so the comparison at the end proves that the
    // temporary is still there and the current file still missing.
    const auto before = snapshot(data().string());
    const ToolRun r = save("check " + dirArg());
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_NE(r.out.find("loaded: the previous generation"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("recovered: prefs.tmp.999.1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("recovered: the current file is missing"), std::string::npos) << r.out;
    // Picks out the last line. The search starts at size() - 2 to step over the final newline: in
    // "a\nrecovered\n", 12 characters long, it starts at 10, finds the newline at 1 and takes the
    // text from 2. With a single line, npos + 1 wraps to 0 and the whole text is compared.
    EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1), "recovered\n") << r.out;
    EXPECT_EQ(save("show " + dirArg()).rc, 0);
    EXPECT_EQ(snapshot(data().string()), before);
}

TEST_F(SaveTool, ASaveThatCannotBeReadIsNeitherShownNorChanged) {
    writeBytes(file("in.bin"), playedPayload());
    ASSERT_EQ(save("import " + quoted(file("in.bin").string()) + " " + dirArg()).rc, 0);
    // Not the player's: as root, the tool runs as nobody on root's 0700 folder.
    std::string env;
    // Root can read a file whatever its permission bits say, so removing them would not make the
    // save unreadable; the tool has to run as another user instead.
    if (::getuid() == 0) {
        if (std::system("command -v setpriv >/dev/null") != 0)
            GTEST_SKIP() << "running as root without setpriv to drop to another user";
        // Clearing the supplementary groups matters, since setting the user and group ids alone
        // would leave root's other groups in force.
        env = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    } else {
        fs::permissions(data() / "prefs.dat", fs::perms::none);
    }
    const auto before = snapshot(data().string());
    for (const char* verb : {"show", "check"}) {
        const ToolRun r = save(std::string(verb) + " " + dirArg(), env);
        EXPECT_EQ(r.rc, 1) << verb;
        EXPECT_NE((r.out + r.err).find("cannot be read"), std::string::npos) << r.out << r.err;
        EXPECT_NE((r.out + r.err).find("Permission denied"), std::string::npos) << r.out << r.err;
    }
    const ToolRun imp = save("import " + quoted(file("in.bin").string()) + " " + dirArg(), env);
    EXPECT_EQ(imp.rc, 1);
    EXPECT_EQ(snapshot(data().string()), before);
}

TEST_F(SaveTool, BesideARunningGameReadingWorksAndImportRefuses) {
    writeBytes(file("in.bin"), playedPayload());
    ASSERT_EQ(save("import " + quoted(file("in.bin").string()) + " " + dirArg()).rc, 0);
    FileStore game(data().string(), true);  // the game's hold on its folder
    // The object lives until the end of the test and keeps the hold through all the commands
    // below. Without the hold the refused import would prove nothing, so the test stops here if it
    // is not there.
    ASSERT_EQ(game.lock(), FileStore::Lock::Held);
    const auto before = snapshot(data().string());
    EXPECT_EQ(save("show " + dirArg()).rc, 0);
    EXPECT_EQ(save("check " + dirArg()).rc, 0);
    EXPECT_EQ(save("export " + quoted(file("out.bin").string()) + " " + dirArg()).rc, 0);
    const ToolRun imp = save("import " + quoted(file("in.bin").string()) + " " + dirArg());
    EXPECT_EQ(imp.rc, 1);
    EXPECT_NE(imp.err.find("in use by another running copy"), std::string::npos) << imp.err;
    EXPECT_NE(imp.err.find("not changed"), std::string::npos) << imp.err;
    EXPECT_EQ(snapshot(data().string()), before);
}

TEST_F(SaveTool, ExportRefusesTheStoresOwnFilesAndWritesThePlayersAlone) {
    writeBytes(file("in.bin"), playedPayload());
    ASSERT_EQ(save("import " + quoted(file("in.bin").string()) + " " + dirArg()).rc, 0);
    // Both links lie outside the data folder under other names, so comparing path text alone would
    // miss that they lead to the store's files.
    fs::create_symlink(data() / "prefs.dat", file("link.bin"));
    fs::create_hard_link(data() / "prefs.prev.dat", file("hard.bin"));
    const auto before = snapshot(data().string());
    for (const fs::path& target :
         {data() / "prefs.dat", data() / "prefs.prev.dat", data() / "prefs.lock",
          data() / "prefs.tmp.1.1", data() / "." / "prefs.dat", file("link.bin"),
          file("hard.bin")}) {
        const ToolRun r = save("export " + quoted(target.string()) + " " + dirArg());
        EXPECT_EQ(r.rc, 1) << target;
        EXPECT_NE(r.err.find("own files"), std::string::npos) << target << ": " << r.err;
    }
    EXPECT_EQ(snapshot(data().string()), before);
    // The tool inherits this mask. With 0 it takes no permissions away, so the owner-only result
    // below must come from the mode the tool itself asks for. The old mask is put back before the
    // ASSERT, which could leave the test early.
    const mode_t old = ::umask(0);
    const ToolRun r = save("export " + quoted(file("out.bin").string()) + " " + dirArg());
    ::umask(old);
    ASSERT_EQ(r.rc, 0) << r.err;
    EXPECT_EQ(fs::status(file("out.bin")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SaveTool, CheckNamesValuesNoPlayCanProduce) {
    Bytes p = playedPayload();
    // Writes a slot's number with its low byte first, as the payload stores it. The cast to
    // unsigned makes the shifts work on the plain bit pattern: -9 is 0xFFFFFFF7 and is written as
    // F7 FF FF FF.
    auto put = [&](int slot, int32_t v) {
        for (int k = 0; k < 4; ++k)
            p[size_t(slot * 4 + k)] = uint8_t(uint32_t(v) >> (8 * k));
    };
    put(gmDat::OTHERD_SE, 77);
    put(gmDat::OTHERD_ACHIEVE + 3, 5);
    put(gmDat::OTHERD_NUMSET + 40, -9);
    writeBytes(file("in.bin"), p);
    // Import accepts a payload of the right size with these values in it; it is check that judges
    // them.
    ASSERT_EQ(save("import " + quoted(file("in.bin").string()) + " " + dirArg()).rc, 0);
    const ToolRun r = save("check " + dirArg());
    EXPECT_EQ(r.rc, 1);
    // The slots named are the ones written above: OTHERD_ACHIEVE + 3 is 503 and OTHERD_NUMSET + 40
    // is 940. An achievement's number is not its offset, as offset 3 is reported as achievement
    // 27.
    for (const char* says :
         {"effect volume (slot 0) is 77", "achievement 27 (slot 503) has state 5",
          "card copies (slot 940) is -9"})
        EXPECT_NE(r.out.find(says), std::string::npos) << says << "\n" << r.out;
}

TEST_F(SaveTool, DataFolderChoices) {
    writeBytes(file("in.bin"), playedPayload());
    // --data-dir=D, and the default folder under $XDG_DATA_HOME.
    EXPECT_EQ(
        save("import " + quoted(file("in.bin").string()) + " --data-dir=" + quoted(data().string()))
            .rc,
        0);
    EXPECT_TRUE(fs::exists(data() / "prefs.dat"));
    // Points the default location into the temporary folder, so the commands without --data-dir
    // stay away from the real save of whoever runs the tests.
    const std::string env = "XDG_DATA_HOME=" + quoted(file("xdg").string());
    EXPECT_EQ(save("import " + quoted(file("in.bin").string()), env).rc, 0);
    EXPECT_TRUE(fs::exists(file("xdg") / "velandra" / "prefs.dat"));
    EXPECT_EQ(save("show", env).rc, 0);
}

TEST_F(SaveTool, UsageErrors) {
    // Covers no command, an unknown one, too many arguments, a missing file name, an option
    // without its value and an unknown option.
    const char* bad[] = {"",           "frobnicate",      "show extra",    "export",
                         "import a b", "show --data-dir", "show --verbose"};
    for (const char* args : bad) {
        const ToolRun r = save(args);
        // Code 2 sets a wrong command line apart from code 1, which the other tests get when a
        // valid command is refused or finds a problem.
        EXPECT_EQ(r.rc, 2) << "'" << args << "'";
        EXPECT_NE(r.err.find("usage: velandra save"), std::string::npos) << args;
    }
}

}  // namespace
}  // namespace velandra::testing
