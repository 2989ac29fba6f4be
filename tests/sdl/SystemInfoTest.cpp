// What the desktop hands to other programs and where it finds its data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/SystemInfo.h"

namespace velandra {
namespace {

// Checks two desktop helpers by their results: isWebAddress on a table of strings, and
// findDataPaths on a folder tree built under the temp directory. The tree grows between the calls,
// so the order of steps in the second test decides which folder is expected.
TEST(SystemInfo, OnlyWebAddressesGoToTheBrowser) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme may be in capitals but needs something after it; a space or line break inside the
    // address rejects it.
    const Case cases[] = {
        {"https://example.invalid/tuto/velandra/", true},
        {"HTTP://example.invalid/app/?info=app&ano=1&type=an", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.invalid/a b", false},
        {"https://example.invalid/\n--help", false},
        {"example.invalid", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isWebAddress(c.url), c.ok) << c.url;
}

TEST(SystemInfo, DataBesideTheBinaryThenInTheInstallPrefix) {
    namespace fs = std::filesystem;
    const fs::path root =
        fs::temp_directory_path() / ("velandra_paths_" + std::to_string(getpid()));
    fs::create_directories(root / "bin");
    fs::create_directories(root / "share/velandra/content/scenes");
    fs::create_directories(root / "share/velandra/baked/img");
    std::ofstream(root / "share/velandra/baked/img/gameparts.json") << "{}";
    // bin is still empty, so both folders must come from the share folder next to it.
    DataPaths p = findDataPaths((root / "bin").string() + "/");
    EXPECT_EQ(p.contentDir, (root / "share/velandra/content").lexically_normal().string());
    EXPECT_EQ(p.bakedDir, (root / "share/velandra/baked").lexically_normal().string());
    // The copy under share stays, which shows that the one beside the binary wins when both exist.
    fs::create_directories(root / "bin/baked/img");
    std::ofstream(root / "bin/baked/img/gameparts.json") << "{}";
    EXPECT_EQ(findDataPaths((root / "bin").string() + "/").bakedDir,
              (root / "bin/baked").lexically_normal().string());
    // Nowhere to be found: the build's own folders.
    p = findDataPaths((root / "nothing").string());
    // root/nothing is never created, so the expected path is the one compiled in.
    EXPECT_EQ(p.contentDir, fs::path(VELANDRA_CONTENT_DIR).lexically_normal().string());
    fs::remove_all(root);
}

}  // namespace
}  // namespace velandra
