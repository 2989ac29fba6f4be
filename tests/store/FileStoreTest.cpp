// The file store: flush-only writes, the previous generation, recovery from damaged files, and
// a process killed at random instants while it saves.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "../state/StateFixture.h"
#include "platform/store/FileStore.h"
#include "platform/store/PrefFile.h"

namespace velandra::testing {
namespace {

namespace fs = std::filesystem;
using Source = LoadReport::Source;

// Reads in binary so that the result can be compared byte for byte with what was planted. A path
// that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<std::string> setAsideFiles(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".bad-") != std::string::npos)
            out.push_back(e.path().string());
    // directory_iterator promises no order, and the damage test compares two of these listings
    // with ==, so they are sorted.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(FileStoreTest, WritesReachTheFileOnlyAtFlushAndThePreviousGenerationIsKept) {
    ScratchDir dir;
    const std::string sub = dir.file("nested/data");
    {
        // The folder is two levels deep and neither level exists yet, so opening the store has to
        // create both. The inner scope ends this store, and with it the lock, before the next one
        // opens.
        FileStore s(sub, true);
        EXPECT_EQ(s.loadReport().source, Source::Fresh);
        s.setInt("a", 1);
        s.setFloat("f", 0.25f);
        s.setString("s", "x y");
    }
    // A writer holds the folder's lock from the start; the save itself waits for a flush.
    EXPECT_EQ(std::distance(fs::directory_iterator(sub), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::exists(sub + "/" + FileStore::LOCK_NAME));
    {
        FileStore s(sub, true);
        // The first store was destroyed with "a" set but not flushed, so its absence here shows
        // that destruction does not save.
        EXPECT_FALSE(s.hasKey("a"));
        s.setInt("a", 1);
        s.setFloat("f", 0.25f);
        s.setString("s", "x y");
        ASSERT_TRUE(s.flush()) << s.lastError();
        // The first flush wrote a=1 and s="x y". The second writes a=2 without "s", which pushes
        // the first file into the previous place. The checks below look for exactly these two
        // states.
        s.setInt("a", 2);
        s.deleteKey("s");
        ASSERT_TRUE(s.flush());
        s.setInt("a", 3);  // never flushed
    }
    FileStore s(sub, true);
    EXPECT_EQ(s.loadReport().source, Source::Current);
    EXPECT_TRUE(s.loadReport().message.empty());
    EXPECT_EQ(s.getInt("a"), 2);
    EXPECT_FLOAT_EQ(s.getFloat("f"), 0.25f);
    EXPECT_FALSE(s.hasKey("s"));
    EXPECT_EQ(s.getString("a", "def"), "def") << "an int read as a string gives the default";
    PrefMap prev;
    // The previous file is parsed directly, because a store opened on the folder would load the
    // current one.
    ASSERT_TRUE(PrefFile::parse(readFile(sub + "/" + FileStore::PREVIOUS_NAME), prev).ok());
    EXPECT_EQ(std::get<int>(prev.at("a")), 1);
    EXPECT_EQ(std::get<std::string>(prev.at("s")), "x y");
    // Masking with perms::all leaves the nine rwx bits, so the folder must be 0700 whatever
    // special bits it carries.
    EXPECT_EQ(fs::status(sub).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(FileStoreTest, DefaultFolderFollowsXdgDataHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied before the loop, because setenv and unsetenv may invalidate the pointer getenv gave.
    // Afterwards oldXdg serves just to tell whether the variable was set at all.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    struct Case {
        const char* xdg;  // nullptr: unset
        std::string expect;
    };
    // An absolute XDG_DATA_HOME is used as it is. A relative, empty or unset one falls back to
    // .local/share under HOME.
    const Case cases[] = {
        {"/srv/data", "/srv/data/velandra"},
        {"relative/dir", home + "/.local/share/velandra"},
        {"", home + "/.local/share/velandra"},
        {nullptr, home + "/.local/share/velandra"},
    };
    for (const Case& c : cases) {
        if (c.xdg)
            ::setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(FileStore::defaultFolder(), c.expect) << (c.xdg ? c.xdg : "(unset)");
    }
    // A variable that was unset is unset again, not left as an empty string. The loop uses EXPECT,
    // so a failed case still reaches this restore.
    if (oldXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

// What plant can leave at a path. None and Empty differ on purpose: a missing file is no damage,
// while a file of zero length is.
enum class Kind {
    None,
    Sound,
    Truncated,
    Garbage,
    Json,
    NewerVersion,
    Empty,
    Directory,
    FlippedByte
};

// Writes a file of the given kind; returns the bytes written (empty for None and Directory).
std::string plant(const std::string& path, Kind kind, int value) {
    // The sound text, from which the truncated and flipped forms are cut, so each of those differs
    // from a good file by one change.
    const std::string good = PrefFile::serialize({{"v", value}, {"id", std::string("abc")}});
    std::string bytes;
    switch (kind) {
        case Kind::None:
            return "";
        case Kind::Directory:
            // The inner folder makes the directory non-empty, so a plain remove cannot delete it
            // and a rename cannot replace it. It has to be moved out of the way.
            fs::create_directories(path + "/inner");
            return "";
        case Kind::Sound:
            bytes = good;
            break;
        case Kind::Truncated:
            bytes = good.substr(0, good.size() / 2);
            break;
        case Kind::Garbage:
            // The length is given because the bytes hold NULs: without it the string would end
            // after 7 of the 10. The literal is split so that the E is not read as another hex
            // digit of \x7f.
            bytes = std::string(
                "\x7f"
                "ELF\x02\x01\x01\0\0\0",
                10);
            break;
        case Kind::Json:
            bytes = "{\"v\": 5}";
            break;
        case Kind::NewerVersion: {
            std::string body = "velandra-prefs 2\ncount 0\n";
            char trailer[32];
            // The checksum is computed over this very body, so it matches, and the version number
            // is left as the reason to refuse the file.
            std::snprintf(trailer, sizeof trailer, "crc32 %08x\n", unsigned(PrefFile::crc32(body)));
            bytes = body + trailer;
            break;
        }
        // Nothing is added to bytes, but writeFile below still creates the file, with zero length.
        case Kind::Empty:
            break;
        case Kind::FlippedByte:
            bytes = good;
            // Flips the lowest bit of the first digit of v, so a planted 2 becomes 3. The file
            // keeps its length and still looks well formed, which leaves the checksum to catch it.
            bytes[good.find("i v ") + 4] ^= 1;
            break;
    }
    writeFile(path, bytes);
    return bytes;
}

TEST(FileStoreTest, DamagedFilesAreSetAsideNeverErased) {
    struct Case {
        const char* what;
        Kind current, previous;
        Source source;
        int value;  // of "v" after loading; 0 = absent
        size_t setAside;
    };
    // The current file is planted with v=2 and the previous with v=1, so the value tells which was
    // loaded. A missing current file beside a sound previous one counts as a cut flush, not as
    // damage, and nothing is set aside. In the last case the current file loads, so the garbage in
    // the previous one is not reported.
    const Case cases[] = {
        {"truncated, previous sound", Kind::Truncated, Kind::Sound, Source::Previous, 1, 1},
        {"garbage, no previous", Kind::Garbage, Kind::None, Source::Fresh, 0, 1},
        {"a JSON document", Kind::Json, Kind::Sound, Source::Previous, 1, 1},
        {"a newer format version", Kind::NewerVersion, Kind::Sound, Source::Previous, 1, 1},
        {"empty file", Kind::Empty, Kind::None, Source::Fresh, 0, 1},
        {"a directory in its place", Kind::Directory, Kind::Sound, Source::Previous, 1, 1},
        {"flipped byte, previous garbage", Kind::FlippedByte, Kind::Garbage, Source::Fresh, 0, 2},
        {"both truncated", Kind::Truncated, Kind::Truncated, Source::Fresh, 0, 2},
        {"cut between the renames of a flush", Kind::None, Kind::Sound, Source::Previous, 1, 0},
        {"no current, damaged previous", Kind::None, Kind::Empty, Source::Fresh, 0, 1},
        {"nothing at all", Kind::None, Kind::None, Source::Fresh, 0, 0},
        {"current sound", Kind::Sound, Kind::Garbage, Source::Current, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const std::string cur = dir.file(FileStore::CURRENT_NAME),
                          prev = dir.file(FileStore::PREVIOUS_NAME);
        const std::string curBytes = plant(cur, c.current, 2);
        const std::string prevBytes = plant(prev, c.previous, 1);

        FileStore s(dir.path(), true);
        const LoadReport& r = s.loadReport();
        EXPECT_EQ(r.source, c.source);
        EXPECT_EQ(s.getInt("v"), c.value);
        EXPECT_EQ(r.setAside.size(), c.setAside);
        EXPECT_FALSE(r.readOnly);
        const std::vector<std::string> moved = setAsideFiles(dir.path());
        // The report's count and the files found on disk must agree. This stops the test on a
        // mismatch, since the checks below walk the moved files.
        ASSERT_EQ(moved.size(), c.setAside);
        EXPECT_EQ(r.message.empty(), c.setAside == 0) << r.message;
        for (const std::string& m : moved) {
            EXPECT_NE(r.message.find(m), std::string::npos)
                << "the message names " << m << ": " << r.message;
            // A directory that was set aside has no bytes to compare, so it is checked by its name
            // in the message alone.
            if (fs::is_regular_file(m)) {
                // A set-aside name contains the name the file had before. The second test keeps a
                // previous file from being taken for the current one, should one name contain the
                // other.
                const bool wasCurrent = m.find(FileStore::CURRENT_NAME) != std::string::npos &&
                                        m.find(FileStore::PREVIOUS_NAME) == std::string::npos;
                EXPECT_EQ(readFile(m), wasCurrent ? curBytes : prevBytes) << m;
            }
        }
        if (c.setAside > 0) {
            const char* outcome =
                c.source == Source::Previous ? "previous save was loaded" : "new game";
            EXPECT_NE(r.message.find(outcome), std::string::npos) << r.message;
        }

        // The store goes on working and leaves the set-aside files alone.
        s.setInt("v", 9);
        ASSERT_TRUE(s.flush()) << s.lastError();
        EXPECT_EQ(setAsideFiles(dir.path()), moved);
        // Loading 9 as Current shows that the damaged file had really left its place, even where a
        // directory stood there, and that the damage is not reported a second time.
        FileStore again(dir.path(), true);
        EXPECT_EQ(again.loadReport().source, Source::Current);
        EXPECT_EQ(again.getInt("v"), 9);
        EXPECT_TRUE(again.loadReport().message.empty());
    }
}

TEST(FileStoreTest, TheMessageIsPrintedOnceAndRepeatedDamageGetsDistinctNames) {
    ScratchDir dir;
    const std::string cur = dir.file(FileStore::CURRENT_NAME);
    plant(cur, Kind::Garbage, 0);
    ::testing::internal::CaptureStderr();
    { FileStore s(dir.path()); }
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The store above is opened without the true that the other tests pass, so its message reaches
    // stderr. One newline means one line, printed once.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(cur), std::string::npos) << err;
    // The first garbage was moved away, so the path is free again. Two files at the end mean that
    // the second move did not overwrite the first.
    plant(cur, Kind::Json, 0);
    { FileStore s(dir.path(), true); }
    EXPECT_EQ(setAsideFiles(dir.path()).size(), 2u);
}

TEST(FileStoreTest, AnUnfinishedTemporaryFileIsNeverBelieved) {
    ScratchDir dir;
    plant(dir.file(FileStore::CURRENT_NAME), Kind::Sound, 2);
    // This temporary file is complete and well formed, so nothing in its content would give it
    // away. It has to be passed over for its name.
    writeFile(dir.file(FileStore::TEMP_NAME), PrefFile::serialize({{"v", 77}}));
    FileStore s(dir.path(), true);
    EXPECT_EQ(s.getInt("v"), 2);
    EXPECT_FALSE(fs::exists(dir.file(FileStore::TEMP_NAME)));
}

TEST(FileStoreTest, AFlushThatCannotWriteSaysWhyAndKeepsTheValues) {
    ScratchDir dir;
    // A plain file stands where a parent folder is needed, so creating the folder fails for root
    // as well, which permission bits would not ensure.
    writeFile(dir.file("plain"), "x");
    FileStore s(dir.file("plain/sub"), true);
    s.setInt("v", 4);
    EXPECT_FALSE(s.flush());
    EXPECT_NE(s.lastError().find("plain/sub"), std::string::npos) << s.lastError();
    EXPECT_EQ(s.getInt("v"), 4);
}

// The hook a backend takes its extra durable step in: it runs after the file is in place, and
// hears of a failed flush too.
TEST(FileStoreTest, EachFlushIsReportedAfterTheFileIsWritten) {
    ScratchDir dir;
    std::vector<std::pair<bool, std::string>> heard;
    FileStore good(dir.file("good"), true);
    good.setFlushed([&](bool ok) {
        // The file is read inside the hook, so a hook called before the new file is in place would
        // record something without the 7.
        heard.emplace_back(ok, readFile(dir.file("good/") + FileStore::CURRENT_NAME));
    });
    good.setInt("v", 7);
    ASSERT_TRUE(good.flush());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].first);
    EXPECT_NE(heard[0].second.find("v 7"), std::string::npos) << heard[0].second;

    writeFile(dir.file("plain"), "x");
    FileStore bad(dir.file("plain/sub"), true);
    bad.setFlushed([&](bool ok) { heard.emplace_back(ok, ""); });
    EXPECT_FALSE(bad.flush());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[1].first);
}

// A child saves numbered generations as fast as it can and is killed at random instants. Every
// reopening must find one whole generation: the last the child reported finished, or the one it
// finished but was killed before reporting. No mixture, no loss, no damage message.
TEST(FileStoreTest, AProcessKilledWhileSavingLeavesAWholeGeneration) {
    ScratchDir dir;
    // The fixed seed repeats the same pauses in each run, though where a kill lands in the child's
    // work still depends on scheduling.
    std::mt19937 pick(20261222);
    int onDisk = 0;
    for (int round = 0; round < 30; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            FileStore s(dir.path(), true);
            // Numbering goes on from the loaded generation, or from 0 on the first round, so seq
            // grows across the rounds.
            int seq = s.getInt("seq");
            for (;;) {
                ++seq;
                // i stays below 4096, so no two generations share a value for the same slot: slot
                // 5 holds 12293 in generation 3 and 16389 in generation 4.
                for (int i = 0; i < 2048; ++i)
                    s.setInt(libSave::otherKey(i), seq * 4096 + i);
                s.setString("stamp", std::to_string(seq));
                s.setInt("seq", seq);
                // _exit leaves without running destructors, which would delete the scratch folder
                // under the parent. The codes 3 and 4 tell a failed flush from a failed report.
                if (!s.flush()) ::_exit(3);
                if (::write(fds[1], &seq, sizeof seq) != sizeof seq) ::_exit(4);
            }
        }
        ::close(fds[1]);
        ::usleep(useconds_t(std::uniform_int_distribution<int>(0, 40000)(pick)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;
        // Starts from the last loaded generation, because a child killed early may report nothing.
        // What it did report stays in the pipe after its death, and the read ends at end of file
        // because both write ends are closed by then.
        int reported = onDisk, v = 0;
        while (::read(fds[0], &v, sizeof v) == sizeof v)
            reported = v;
        ::close(fds[0]);

        FileStore s(dir.path(), true);
        ASSERT_TRUE(s.loadReport().message.empty())
            << "round " << round << ": " << s.loadReport().message;
        const int seq = s.getInt("seq");
        // A kill between the flush and the report leaves one generation more than was reported:
        // after a last report of 5, both 5 and 6 are right.
        EXPECT_TRUE(seq == reported || seq == reported + 1)
            << "round " << round << ": loaded " << seq << ", last reported " << reported;
        EXPECT_EQ(s.getString("stamp", seq == 0 ? "" : "?"), seq == 0 ? "" : std::to_string(seq));
        int mixed = 0;
        // With seq 0 no slot may exist, so each must give the default -1. Stored values start at
        // 4096, so -1 cannot be mistaken for one.
        for (int i = 0; i < 2048; ++i)
            mixed += s.getInt(libSave::otherKey(i), -1) != (seq == 0 ? -1 : seq * 4096 + i);
        ASSERT_EQ(mixed, 0) << "round " << round << " loaded a mixture of generations";
        // Takes the loaded number, not the reported one, so a generation finished but not reported
        // becomes the base of the next round.
        onDisk = seq;
    }
    // Without this the test would pass even if each child were killed before its first flush
    // ended.
    EXPECT_GT(onDisk, 0) << "no generation was ever finished";
}

}  // namespace
}  // namespace velandra::testing
