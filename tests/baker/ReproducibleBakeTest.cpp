// Baking the same recipes again gives the same bytes: the build's own output is compared with
// a fresh bake into a scratch folder.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>

#include "BakedFiles.h"

namespace velandra::bakertest {
namespace {

namespace fs = std::filesystem;

// Runs the baker into a scratch folder and compares the result with the build's output, first as
// lists of relative paths and then byte by byte. The lists are sorted because directory iteration
// has no defined order.
std::vector<fs::path> filesUnder(const fs::path& root) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root));
    std::sort(out.begin(), out.end());
    return out;
}

TEST(ReproducibleBake, SecondBakeMatchesTheBuildByteForByte) {
    const fs::path scratch =
        fs::temp_directory_path() / ("velandra_bake_" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    // The quotes keep paths with spaces in one argument.
    const std::string cmd = std::string("\"") + VELANDRA_BAKER_BINARY + "\" --content \"" +
                            contentDir().string() + "\" --out \"" + scratch.string() +
                            "\" > /dev/null";
    // A failed bake stops here, before the scratch folder is listed.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const std::vector<fs::path> fresh = filesUnder(scratch);
    const std::vector<fs::path> built = filesUnder(bakedDir());
    EXPECT_EQ(fresh, built) << "the two bakes wrote different sets of files";
    // Two equally empty folders would otherwise match.
    EXPECT_GT(fresh.size(), 100u);
    for (const fs::path& f : fresh) {
        // A file missing from the build has already failed the list comparison.
        if (!fs::exists(bakedDir() / f)) continue;
        EXPECT_TRUE(readBytes(scratch / f) == readBytes(bakedDir() / f)) << f << " differs";
    }
    fs::remove_all(scratch);
}

}  // namespace
}  // namespace velandra::bakertest
