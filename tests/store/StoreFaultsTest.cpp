// The file store against what players' machines do: read errors that are not damage, a second
// process on the folder, readers beside the writer, flushes the disk refuses, and file modes.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "../services/ServiceFakes.h"
#include "StoreTestKit.h"
#include "platform/store/FileStore.h"
#include "platform/store/PrefFile.h"

namespace velandra::testing {
namespace {

// "k<i>", built in steps: the one-expression form trips a false -Wrestrict in release builds.
std::string key(int i) {
    std::string k = "k";
    k += std::to_string(i);
    return k;
}

namespace fs = std::filesystem;
using Source = LoadReport::Source;
using Lock = FileStore::Lock;

// A whole, sound save with the single value v, made without a store, so planting it takes no lock
// and leaves no other files.
std::string saveOf(int v) {
    return PrefFile::serialize({{"v", v}});
}

// rfind with position 0 matches at the start of the name only. This takes in any name with that
// prefix, such as prefs.tmpfile-of-the-player, and not just the store's own temporaries. Names are
// returned without the folder.
std::vector<std::string> tempsIn(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(FileStore::TEMP_NAME, 0) == 0)
            out.push_back(e.path().filename().string());
    return out;
}

// A save of two generations (current v=2, previous v=1) and an existing lock file, so that
// opening a writer changes nothing by itself.
std::string plantTwoGenerations(const TempDir& dir, bool withCurrent = true) {
    const std::string d = dir.path().string();
    // Without the current file the folder looks as it does when a flush is cut between its two
    // renames.
    if (withCurrent) putFile(d + "/" + FileStore::CURRENT_NAME, saveOf(2));
    putFile(d + "/" + FileStore::PREVIOUS_NAME, saveOf(1));
    putFile(d + "/" + FileStore::LOCK_NAME, "");
    return d;
}

TEST(StoreFaults, AReadErrorThatSaysNothingOfTheContentMovesNothing) {
    struct Case {
        const char* what;
        StoreOp op;
        int err;
        const char* file;
        bool withCurrent;
    };
    // Each error tells of access and not of content, so none may be treated as damage. The last
    // case leaves out the current file, so that the store turns to the previous one and meets the
    // fault there.
    const Case cases[] = {
        {"the file is not the player's", StoreOp::Open, EACCES, FileStore::CURRENT_NAME, true},
        {"too many open files", StoreOp::Open, EMFILE, FileStore::CURRENT_NAME, true},
        {"the system's file table is full", StoreOp::Open, ENFILE, FileStore::CURRENT_NAME, true},
        {"an I/O error while reading", StoreOp::Read, EIO, FileStore::CURRENT_NAME, true},
        {"the folder cannot be searched", StoreOp::Examine, EACCES, FileStore::CURRENT_NAME, true},
        {"the backup, after a cut flush", StoreOp::Open, EACCES, FileStore::PREVIOUS_NAME, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string d = plantTwoGenerations(dir, c.withCurrent);
        const auto before = snapshot(d);
        {
            // The fault lasts to the end of this block, so the store opened after it reads the
            // same files without hindrance.
            FaultScope fault(failStep(c.op, c.err, c.file));
            FileStore s(d, true);
            const LoadReport& r = s.loadReport();
            EXPECT_NE(r.unreadable.find(std::strerror(c.err)), std::string::npos) << r.unreadable;
            EXPECT_TRUE(r.damaged.empty());
            EXPECT_TRUE(r.setAside.empty());
            // Where the current file is the unreadable one, a sound previous generation lies
            // beside it. The store must not fall back to it, because the newer save may be whole.
            EXPECT_EQ(r.source, Source::Fresh);
            EXPECT_FALSE(s.hasKey("v"));
            EXPECT_NE(s.refusal().find("cannot be read"), std::string::npos) << s.refusal();
            s.setInt("v", 9);
            EXPECT_FALSE(s.flush()) << "a save that could not be read is never written over";
            // The flush gives the error met while loading as its reason, so the player learns why
            // saving is refused.
            EXPECT_EQ(s.flushReason(), std::strerror(c.err));
        }
        EXPECT_EQ(snapshot(d), before);
        FileStore again(d, true);
        // The value shows that the right generation survived: 2 from the current file, or 1 where
        // only the previous one was planted.
        EXPECT_EQ(again.getInt("v"), c.withCurrent ? 2 : 1) << "the passing fault is gone";
    }
}

// A real refusal of the system: a folder of another user (as root, the check runs as nobody),
// or a file without read permission (as a user).
TEST(StoreFaults, ASaveThePlayerMayNotReadIsLeftAlone) {
    TempDir dir;
    const std::string d = plantTwoGenerations(dir);
    // Permission bits do not stop root, so the refusal is made in two ways. A user takes the read
    // permission off the file, while root closes the folder and lets the child run under another
    // user id.
    if (::getuid() != 0) ::chmod((d + "/" + FileStore::CURRENT_NAME).c_str(), 0);
    if (::getuid() == 0) ::chmod(d.c_str(), 0700);
    // Taken after the chmod, so that the test's own change does not count as a difference.
    const auto before = snapshot(d);
    ChildProcess other([&](const ChildProcess::Report& report) {
        // The group is changed first, because after setuid the process would no longer have the
        // right to change it.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        FileStore s(d, true);
        s.setInt("v", 9);
        // Three results are packed into one string: the read error, whether the flush wrote, and
        // how many files were set aside. The check below expects the end of it to be "Permission
        // denied)|kept|0".
        report(s.loadReport().unreadable + "|" + (s.flush() ? "wrote" : "kept") + "|" +
               std::to_string(s.loadReport().setAside.size()));
    });
    ASSERT_TRUE(other.release());
    EXPECT_NE(other.said().find("Permission denied)|kept|0"), std::string::npos) << other.said();
    EXPECT_EQ(snapshot(d), before);
    ::chmod((d + "/" + FileStore::CURRENT_NAME).c_str(), 0600);
}

TEST(StoreFaults, InspectingChangesNoFileWhateverItFinds) {
    struct Case {
        const char* what;
        const char* current;  // nullptr: absent
        const char* temp;     // a stray temporary file, or nullptr
        Source source;
        bool damaged, recovered;
    };
    // Must outlive the table, which keeps pointers into this string.
    const std::string good = saveOf(2);
    const Case cases[] = {
        {"a damaged current file", "garbage", nullptr, Source::Previous, true, false},
        {"a flush cut between its renames", nullptr, nullptr, Source::Previous, false, true},
        {"a stray temporary file", good.c_str(), "prefs.tmp.4242.1", Source::Current, false, true},
        {"an old-style temporary file", good.c_str(), "prefs.tmp", Source::Current, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string d = dir.path().string();
        putFile(d + "/" + FileStore::PREVIOUS_NAME, saveOf(1));
        if (c.current) putFile(d + "/" + FileStore::CURRENT_NAME, c.current);
        // The stray file holds v=7, a value that neither generation has, so loading it by mistake
        // would show in the check of v.
        if (c.temp) putFile(d + "/" + c.temp, saveOf(7));
        const auto before = snapshot(d);
        FileStore s(d, true, FileStore::Access::Inspect);
        const LoadReport& r = s.loadReport();
        EXPECT_EQ(r.source, c.source);
        EXPECT_EQ(s.getInt("v"), c.source == Source::Current ? 2 : 1);
        EXPECT_EQ(r.damaged.size(), c.damaged ? 1u : 0u);
        // An interrupted flush is listed under recovered and gives no message. Damage is listed
        // under damaged and does give one. The store reports both here without moving or removing
        // anything.
        EXPECT_EQ(r.recovered.empty(), !c.recovered);
        EXPECT_EQ(r.message.empty(), !c.damaged) << r.message;
        EXPECT_TRUE(r.setAside.empty());
        EXPECT_EQ(s.lock(), Lock::None);
        // An inspecting store holds no lock, so its flush must refuse.
        EXPECT_FALSE(s.flush());
        EXPECT_EQ(snapshot(d), before);
    }
}

TEST(StoreFaults, TheWriterClearsOnlyTemporariesOfFlushesThatDidNotFinish) {
    TempDir dir;
    const std::string d = plantTwoGenerations(dir);
    // The first name has the store's own form, the prefix followed by a process number and a
    // counter. The second merely begins with the same letters, so clearing by prefix alone would
    // delete a file that is not the store's.
    putFile(d + "/prefs.tmp.4242.1", saveOf(7));
    putFile(d + "/prefs.tmpfile-of-the-player", "x");
    FileStore s(d, true);
    EXPECT_EQ(s.getInt("v"), 2);
    ASSERT_EQ(s.loadReport().recovered.size(), 1u);
    EXPECT_NE(s.loadReport().recovered[0].find("prefs.tmp.4242.1"), std::string::npos);
    EXPECT_EQ(tempsIn(d), std::vector<std::string>{"prefs.tmpfile-of-the-player"});
}

TEST(StoreFaults, OneWriterPerFolder) {
    TempDir dir;
    const std::string d = dir.path().string();
    ChildProcess first([&](const ChildProcess::Report& report) {
        FileStore s(d, true);
        s.setInt("v", 1);
        // The flush is part of the condition, so a save with v=1 is on disk before the second
        // store looks at it.
        report(s.lock() == Lock::Held && s.flush() ? "held" : "refused");
    });
    ASSERT_EQ(first.said(), "held");
    {
        FileStore second(d, true);
        EXPECT_EQ(second.lock(), Lock::InUse);
        EXPECT_NE(second.refusal().find("in use by another running copy"), std::string::npos)
            << second.refusal();
        EXPECT_EQ(second.getInt("v"), 1) << "it may look";
        second.setInt("v", 2);
        EXPECT_FALSE(second.flush()) << "but never write";
        EXPECT_NE(second.lastError().find("in use"), std::string::npos) << second.lastError();
        // Inspecting takes no lock, so the running writer does not stand in its way.
        FileStore reader(d, true, FileStore::Access::Inspect);
        EXPECT_EQ(reader.getInt("v"), 1);
    }
    EXPECT_TRUE(tempsIn(d).empty());
    EXPECT_TRUE(first.release());
    FileStore next(d, true);
    EXPECT_EQ(next.lock(), Lock::Held) << "the lock goes with its process";
    // Within one process too: a second store on the folder does not write beside the first.
    FileStore twin(d, true);
    // The store next is still open here. A lock that belongs to the whole process, as fcntl record
    // locks do, would be granted a second time, so this checks that the store's lock is finer than
    // that.
    EXPECT_EQ(twin.lock(), Lock::InUse);
}

// A writer flushes generations as fast as it can while readers load beside it: every load finds
// one whole generation, nothing is ever taken for damage, and the writer never fails.
TEST(StoreFaults, ReadersBesideTheWriterSeeWholeGenerationsAndDisturbNothing) {
    TempDir dir;
    const std::string d = dir.path().string();
    constexpr int kKeys = 300;
    // The child sends one byte after its first flush and the parent waits for it. From then on a
    // save exists, which is what makes it right to demand that no load comes out Fresh.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        FileStore s(d, true);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
        // Runs for at least 600 ms and at least 19 generations, so that a slow machine still gets
        // a fair number of flushes.
        for (int seq = 1; std::chrono::steady_clock::now() < end || seq < 20; ++seq) {
            for (int i = 0; i < kKeys; ++i)
                s.setInt(key(i), seq);
            if (!s.flush()) ::_exit(3);
            if (seq == 1 && ::write(ready[1], "r", 1) != 1) ::_exit(4);
        }
        ::_exit(0);
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    int loads = 0;
    // waitpid with WNOHANG gives 0 while the child is running, so loading goes on for as long as
    // the writer does.
    for (int status = 0; ::waitpid(pid, &status, WNOHANG) == 0; ++loads) {
        FileStore r(d, true, FileStore::Access::Inspect);
        const LoadReport& rep = r.loadReport();
        ASSERT_TRUE(rep.damaged.empty() && rep.unreadable.empty()) << rep.message;
        // Previous is accepted as well as Current, since a load may fall between the two renames
        // of a flush.
        ASSERT_NE(rep.source, Source::Fresh);
        const int seq = r.getInt("k0");
        // The writer gives all keys of a generation the same number, so any key that differs from
        // k0 comes from another generation.
        int mixed = 0;
        for (int i = 0; i < kKeys; ++i)
            mixed += r.getInt(key(i)) != seq;
        ASSERT_EQ(mixed, 0) << "a mixture of generations at load " << loads;
        // A child can be collected only once, so when this call gets it the exit status is checked
        // here and the loop is left.
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            break;
        }
    }
    // Shows that the loads really ran beside the writer, and not just once or twice before it
    // ended.
    EXPECT_GT(loads, 10);
    for (const auto& e : fs::directory_iterator(d))
        EXPECT_EQ(e.path().filename().string().find(".bad-"), std::string::npos) << e.path();
}

TEST(StoreFaults, EveryFileTheStoreWritesIsThePlayersAlone) {
    TempDir dir;
    // Neither share nor velandra exists yet, so the store creates both, and both are checked for
    // mode 0700.
    const std::string d = (dir.path() / "share" / "velandra").string();
    std::vector<std::string> temps;
    // The hook returns 0 and so lets each step go ahead. It serves here to note the names of
    // temporary files, which are gone once a flush is over.
    FaultScope seen([&](StoreOp op, const std::string& path) {
        if (op == StoreOp::CreateTemp) temps.push_back(path);
        return 0;
    });
    const mode_t old = ::umask(0);  // the modes must not depend on the player's umask
    {
        FileStore s(d, true);
        s.setInt("v", 1);
        ASSERT_TRUE(s.flush()) << s.lastError();
        s.setInt("v", 2);
        // The second flush is needed for the previous file to exist, and to show that each flush
        // picks a new temporary name.
        ASSERT_TRUE(s.flush()) << s.lastError();
    }
    ::umask(old);
    EXPECT_EQ(modeOf(d), 0700u);
    EXPECT_EQ(modeOf((dir.path() / "share").string()), 0700u);
    for (const char* name :
         {FileStore::CURRENT_NAME, FileStore::PREVIOUS_NAME, FileStore::LOCK_NAME})
        EXPECT_EQ(modeOf(d + "/" + name), 0600u) << name;
    ASSERT_EQ(temps.size(), 2u);
    EXPECT_NE(temps[0], temps[1]);
    const std::string own = d + "/prefs.tmp." + std::to_string(::getpid()) + ".";
    for (const std::string& t : temps) {
        EXPECT_EQ(t.rfind(own, 0), 0u) << t;
        // The check above does not stop the test, so t may be shorter than the prefix. min keeps
        // substr from throwing in that case.
        const std::string n = t.substr(std::min(own.size(), t.size()));
        EXPECT_TRUE(!n.empty() && n.find_first_not_of("0123456789") == std::string::npos) << t;
    }
    EXPECT_TRUE(tempsIn(d).empty());
}

TEST(StoreFaults, AFailedFlushSaysWhyAndKeepsTheLastGoodSave) {
    struct Case {
        StoreOp op;
        int err;
    };
    // One failure for each step of a flush, from creating the temporary file to putting it in
    // place, with a second one for the write.
    const Case cases[] = {
        {StoreOp::CreateTemp, EROFS}, {StoreOp::Write, ENOSPC},        {StoreOp::Sync, EIO},
        {StoreOp::Write, EDQUOT},     {StoreOp::KeepPrevious, EACCES}, {StoreOp::Replace, EIO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::strerror(c.err));
        TempDir dir;
        const std::string d = dir.path().string();
        FileStore s(d, true);
        s.setInt("v", 1);
        ASSERT_TRUE(s.flush());
        s.setInt("v", 2);
        ASSERT_TRUE(s.flush());
        // At this point 1 is in the previous file, 2 in the current file and 3 in memory alone.
        // After the failed flush the disk must still give 2, since 1 would mean that the last good
        // save was lost.
        s.setInt("v", 3);
        {
            FaultScope fault(failStep(c.op, c.err));
            EXPECT_FALSE(s.flush());
            // The reason is the system's text alone. The full error holds that text together with
            // the path, so it can be shown without further context.
            EXPECT_EQ(s.flushReason(), std::strerror(c.err));
            EXPECT_NE(s.flushError().find(std::strerror(c.err)), std::string::npos);
            EXPECT_NE(s.flushError().find(d), std::string::npos) << s.flushError();
        }
        EXPECT_TRUE(tempsIn(d).empty());
        // Opened for inspection because s still holds the folder's lock, and so that the check
        // itself changes nothing on disk.
        EXPECT_EQ(FileStore(d, true, FileStore::Access::Inspect).getInt("v"), 2);
        EXPECT_EQ(s.getInt("v"), 3);
        ASSERT_TRUE(s.flush()) << "the next flush tries again: " << s.lastError();
        EXPECT_EQ(FileStore(d, true, FileStore::Access::Inspect).getInt("v"), 3);
    }
}

// The same through a real medium: a full small tmpfs, then a read-only view of it.
TEST(StoreFaults, AFullOrReadOnlyMediumRefusesTheFlushAndKeepsTheSave) {
    TempDir dir;
    const std::string mnt = (dir.path() / "full").string(), ro = (dir.path() / "ro").string();
    fs::create_directories(mnt);
    fs::create_directories(ro);
    if (::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a tmpfs needs root (" << std::strerror(errno)
                     << "); the fault seam covers the case";
    // Declared after the TempDir and so destroyed before it: the mounts are gone when the folder
    // is removed, also after a failed ASSERT. They are undone in reverse order, and MNT_DETACH
    // works even while a file on them is open.
    struct Unmount {
        std::vector<std::string> points;
        ~Unmount() {
            for (auto p = points.rbegin(); p != points.rend(); ++p)
                ::umount2(p->c_str(), MNT_DETACH);
        }
    } unmount{{mnt}};

    FileStore s(mnt, true);
    s.setInt("v", 1);
    ASSERT_TRUE(s.flush()) << s.lastError();
    const std::string filler = mnt + "/filler";
    {
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(4096, 'x');
        // Writes blocks until the medium takes no more, so the next flush finds no room.
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }
    s.setInt("v", 2);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(s.flushReason(), std::strerror(ENOSPC)) << s.flushError();
    EXPECT_EQ(FileStore(mnt, true, FileStore::Access::Inspect).getInt("v"), 1);
    EXPECT_TRUE(tempsIn(mnt).empty());
    // Removing the filler frees the room again, and the same store can then save the value it
    // kept.
    fs::remove(filler);
    ASSERT_TRUE(s.flush()) << s.lastError();

    ASSERT_EQ(::mount(mnt.c_str(), ro.c_str(), nullptr, MS_BIND, nullptr), 0);
    unmount.points.push_back(ro);
    // Opened while the view can still be written, so that the lock is obtained and the later
    // failure comes from the flush itself. The folder of its own keeps it clear of the lock that s
    // holds.
    FileStore viaRo(ro + "/other", true);
    ASSERT_EQ(viaRo.lock(), Lock::Held);
    // Linux ignores the read-only flag when a bind mount is first made, so it takes this second
    // call. It affects this view alone, and the tmpfs under its first path stays writable.
    ASSERT_EQ(::mount(nullptr, ro.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    viaRo.setInt("v", 3);
    EXPECT_FALSE(viaRo.flush());
    EXPECT_EQ(viaRo.flushReason(), std::strerror(EROFS)) << viaRo.flushError();
    // Started on the read-only medium: the lock cannot be made, and nothing is written.
    FileStore late(ro + "/late", true);
    // Failed and not InUse: no other process holds the folder, the lock file simply cannot be
    // made. The flush then gives the same system error as its reason.
    EXPECT_EQ(late.lock(), Lock::Failed);
    late.setInt("v", 4);
    EXPECT_FALSE(late.flush());
    EXPECT_EQ(late.flushReason(), std::strerror(EROFS)) << late.flushError();
}

}  // namespace
}  // namespace velandra::testing
