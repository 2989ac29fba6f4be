// What the game writes beside the save is the player's alone: 0600 files and 0700 folders
// whatever the umask, an analytics file that is never written through a link and never grows
// without bound.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "../services/ServiceFakes.h"
#include "platform/core/Log.h"
#include "platform/core/PrivateFile.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/LocalGameService.h"

namespace velandra::testing {
namespace {

namespace fs = std::filesystem;

// The umask belongs to the whole process, so it has to be put back or later tests would create
// files under it. The umask call sets the new value and returns the old one in a single step.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t m) : old_(::umask(m)) {}
    ~ScopedUmask() { ::umask(old_); }

private:
    mode_t old_;
};

// Collects log messages while it lives. The destructor sets the sink to null rather than to an
// earlier one, so two of these must not overlap; declare it before the object whose messages it
// collects, so that it outlives it.
struct Lines final : LogSink {
    Lines() { setLogSink(this); }
    ~Lines() override { setLogSink(nullptr); }
    void write(LogLevel, const std::string& message) override { lines.push_back(message); }
    std::vector<std::string> lines;
};

// Looks at a link itself, not at its target. The mask strips the file type and leaves the
// permission bits; a path that cannot be read gives 0, which fails a comparison with 0600 or 0700.
unsigned modeOf(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

TEST(PrivateFiles, EveryFileAndFolderTheServicesWriteIsTheOwnersAlone) {
    // The last mask takes away the owner's write bit too: a file asked for as 0600 would be
    // created as 0400 and a folder asked for as 0700 as 0500. Passing the right mode at creation
    // is therefore not enough to meet the checks below.
    for (const mode_t mask : {mode_t(022), mode_t(002), mode_t(0277)}) {
        SCOPED_TRACE("umask " + std::to_string(mask));
        // Declared before the folder, so the old mask returns only after the folder's own cleanup.
        ScopedUmask umask(mask);
        TempDir dir;
        const fs::path data = dir.path() / "new" / "data";
        LocalGameService service(data);
        service.reportScore("board", 5);
        bool committed = false;
        // The callback captures a local by reference and has to run before the call returns, since
        // the next line reads the result.
        service.commitSavedGame({"game"}, {1, 2, 3}, [&](bool ok) { committed = ok; });
        ASSERT_TRUE(committed);
        // A file an older build left world-readable is narrowed when next written.
        std::ofstream(data / JsonLinesAnalytics::FILE_NAME) << "{}\n";
        // Set explicitly because the file's creation mode depends on the mask of this round;
        // changing permissions afterwards is not subject to the umask.
        fs::permissions(data / JsonLinesAnalytics::FILE_NAME, fs::perms(0644));
        // Each service is a temporary, gone at the end of its statement. One opens the existing
        // 0644 file and the other creates its file, so both ways must end at 0600.
        JsonLinesAnalytics(data / JsonLinesAnalytics::FILE_NAME).levelStart(1, {});
        JsonLinesAnalytics(data / "fresh.jsonl").levelStart(1, {});

        EXPECT_EQ(modeOf(dir.path() / "new"), 0700u);
        EXPECT_EQ(modeOf(data), 0700u);
        EXPECT_EQ(modeOf(data / "leaderboards.json"), 0600u);
        EXPECT_EQ(modeOf(data / "savedgames"), 0700u);
        EXPECT_EQ(modeOf(data / "savedgames" / "game.sav"), 0600u);
        EXPECT_EQ(modeOf(data / "analytics.jsonl"), 0600u);
        EXPECT_EQ(modeOf(data / "fresh.jsonl"), 0600u);
        EXPECT_EQ(namesIn(data), (std::set<std::string>{"analytics.jsonl", "fresh.jsonl",
                                                        "leaderboards.json", "savedgames"}))
            << "no temporary file is left behind";
        EXPECT_EQ(service.boards().size(), 1u);
    }
}

TEST(PrivateFiles, FoldersAlreadyThereKeepTheirMode) {
    TempDir dir;
    // A fixed mode different from 0700 makes any change to the existing parent visible.
    fs::permissions(dir.path(), fs::perms(0755));
    ASSERT_TRUE(makePrivateDirs(dir.path() / "a" / "b"));
    EXPECT_EQ(modeOf(dir.path()), 0755u) << "the player's own folder is not ours to change";
    EXPECT_EQ(modeOf(dir.path() / "a" / "b"), 0700u);
    std::ofstream(dir.path() / "file");
    EXPECT_FALSE(makePrivateDirs(dir.path() / "file")) << "a file is not a folder";
}

// A link at the analytics file would send the install id wherever it points; a FIFO there
// would hang the game. Either is said once, and the events go nowhere.
TEST(JsonLinesAnalytics, NeitherALinkNorAFifoIsWrittenThrough) {
    TempDir dir;
    const fs::path elsewhere = dir.path() / "elsewhere.txt";
    std::ofstream(elsewhere) << "keep\n";
    fs::create_symlink(elsewhere, dir.path() / "link.jsonl");
    ASSERT_EQ(::mkfifo((dir.path() / "fifo.jsonl").c_str(), 0600), 0);
    struct Case {
        const char *file, *said;
    };
    for (const Case c :
         {Case{"link.jsonl", "is a symbolic link"}, Case{"fifo.jsonl", "cannot be opened"}}) {
        SCOPED_TRACE(c.file);
        // A new sink for each case starts the count at zero, so three events that leave one line
        // prove the message is not repeated.
        Lines log;
        JsonLinesAnalytics service(dir.path() / c.file);
        for (int i = 0; i < 3; ++i)
            service.customEvent("my_params", {{"ID", std::string("install-id")}});
        ASSERT_EQ(log.lines.size(), 1u) << "said once";
        EXPECT_NE(log.lines[0].find(c.said), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.file), std::string::npos) << log.lines[0];
    }
    // The target must keep its text and the link must still be a link: neither writing through it
    // nor replacing it with a new file would pass.
    std::ifstream in(elsewhere);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep\n");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.jsonl"));
}

TEST(JsonLinesAnalytics, PastItsCapTheFileTurnsIntoOneOldGeneration) {
    ScopedUmask umask(022);
    TempDir dir;
    const fs::path file = dir.path() / JsonLinesAnalytics::FILE_NAME;
    constexpr size_t kCap = 1000;
    {
        // The inner scope destroys the service before the files are opened for reading.
        JsonLinesAnalytics service(file, kCap);
        for (int64_t i = 0; i < 100; ++i)  // about 4 KB of lines: several rotations
            service.customEvent("e", {{"n", i}});
    }
    std::vector<int64_t> seen;
    // The old generation is read first, so the numbers arrive in the order they were written.
    for (const fs::path& f : {fs::path(file.string() + ".1"), file}) {
        SCOPED_TRACE(f.string());
        ASSERT_TRUE(fs::exists(f));
        EXPECT_LE(fs::file_size(f), kCap);
        EXPECT_EQ(modeOf(f), 0600u);
        std::ifstream in(f);
        for (std::string line; std::getline(in, line);)
            seen.push_back(nlohmann::json::parse(line)["params"]["n"].get<int64_t>());
    }
    EXPECT_FALSE(fs::exists(file.string() + ".2"));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 99) << "the newest event is in the current file";
    // Steps of exactly one, together with the last value 99, mean that what survives is an
    // unbroken tail of the events: the oldest are dropped, with no gap or repeat where the two
    // files meet.
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], seen[i - 1] + 1) << "the old generation runs on into the new one";
    // At roughly 40 bytes a line, a full file of 1000 bytes holds about 25 events, so 20 is a
    // loose lower bound.
    EXPECT_GT(seen.size(), 20u) << "two generations hold more than a few lines";
}

}  // namespace
}  // namespace velandra::testing
