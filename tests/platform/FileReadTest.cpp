// Bounded reads of outside input: only regular files, only up to the cap, and never a wait on a
// FIFO or an endless read of a device.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "../services/ServiceFakes.h"
#include "platform/core/FileRead.h"

namespace velandra::testing {
namespace {

TEST(FileRead, ReadsRegularFilesUpToTheCapAndRefusesTheRest) {
    TempDir dir;
    const auto file = [&](const char* name) { return (dir.path() / name).string(); };
    std::ofstream(file("small")) << "hello";
    std::ofstream(file("empty"));
    // One byte over the 4096 cap used below, the smallest excess that must be refused.
    std::ofstream(file("big")) << std::string(4097, 'x');
    ASSERT_EQ(::mkfifo(file("fifo").c_str(), 0600), 0);
    // The link leads to a device that never ends, so the table tries /dev/zero both through a link
    // and by its own path.
    std::filesystem::create_symlink("/dev/zero", file("zero"));

    struct Case {
        std::string path;
        size_t cap;
        bool ok, missing;
        const char* bytesOrWhy;
    };
    // The cap is inclusive: "hello" passes at 5 and is refused at 4. An empty file is a success
    // with no bytes, and missing is set for the absent path alone, so callers can tell "not there"
    // from "there but refused". The last column holds the content of a good read or a part of the
    // reason for a refused one.
    const Case cases[] = {
        {file("small"), 5, true, false, "hello"},
        {file("empty"), 5, true, false, ""},
        {file("small"), 4, false, false, "larger than 4 bytes"},
        {file("big"), 4096, false, false, "larger than 4096 bytes"},
        {file("fifo"), kMiB, false, false, "not a regular file"},
        {file("zero"), kMiB, false, false, "not a regular file"},
        {"/dev/zero", 4 * kMiB, false, false, "not a regular file"},
        {dir.path().string(), kMiB, false, false, "not a regular file"},
        {file("absent"), kMiB, false, true, "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " cap " + std::to_string(c.cap));
        // Opening a FIFO for reading normally waits for a writer, and none exists here, so the
        // elapsed time is checked as well as the result.
        const auto t0 = std::chrono::steady_clock::now();
        const FileBytes got = readRegularFile(c.path, c.cap);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
        EXPECT_EQ(got.ok, c.ok) << got.why;
        EXPECT_EQ(got.missing, c.missing);
        if (c.ok)
            EXPECT_EQ(got.bytes, c.bytesOrWhy);
        else
            EXPECT_NE(got.why.find(c.bytesOrWhy), std::string::npos) << got.why;
    }
}

TEST(FileRead, FilesThatUnderstateTheirSizeAreStillCapped) {
    // /proc files report size 0 and hold more: the read goes by what arrives, not the size.
    const FileBytes whole = readRegularFile("/proc/self/maps", 64 * kMiB);
    ASSERT_TRUE(whole.ok) << whole.why;
    // The file has to hold more than the 16 bytes allowed next, or the capped read would have
    // nothing to refuse.
    ASSERT_GT(whole.bytes.size(), 16u);
    const FileBytes capped = readRegularFile("/proc/self/maps", 16);
    EXPECT_FALSE(capped.ok);
    EXPECT_EQ(capped.bytes, "") << "a refused read hands back nothing";
    EXPECT_NE(capped.why.find("larger than 16 bytes"), std::string::npos) << capped.why;
}

}  // namespace
}  // namespace velandra::testing
