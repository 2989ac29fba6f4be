// A run in a real window, driven by xdotool under a virtual X server - clicks, a drag, Escape,
// a pause by minimising - recorded with --record and replayed with --headless --replay, which
// must end in the state and slots the window ended with. Skipped, saying why, where xvfb-run
// or xdotool is missing or no X server can start.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../services/ServiceFakes.h"

namespace velandra {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int run(const std::string& cmd) {
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WindowRecord, AWindowRunDrivenByXdotoolReplaysHeadlessToTheSameState) {
    if (run("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "xvfb-run or xdotool is not installed: the window run is not tried";
    testing::TempDir dir;
    const fs::path out = dir.path();
    const std::string game = VELANDRA_GAME_BINARY;
    // Under the sanitizers the window's GL driver and D-Bus keep allocations past exit in
    // libraries loaded without names; the recorder's own memory is checked by the in-process
    // tests of recorded runs.
    const int driven =
        run("ASAN_OPTIONS=detect_leaks=0 timeout 120 xvfb-run -a -s '-screen 0 "
            "1280x1024x24' " VELANDRA_TEST_DATA "/record/drive_window.sh '" +
            game + "' '" + out.string() + "' 2>'" + (out / "xvfb.err").string() + "'");
    if (!fs::exists(out / "started"))
        GTEST_SKIP() << "no X server could start here (xvfb-run: " << slurp(out / "xvfb.err")
                     << "): the window run is not tried";
    ASSERT_EQ(driven, 0) << slurp(out / "xvfb.err") << slurp(out / "game.err");

    const std::string rec = slurp(out / "rec.txt");
    for (const char* line : {"\ndown ", "\nmove ", "\nup ", "\nback\n", "\npause\n", "\nresume\n",
                             "\nexpect slots "}) {
        EXPECT_NE(rec.find(line), std::string::npos) << "no \"" << line + 1 << "\" in\n" << rec;
    }
    // The second the window was minimised reaches the replay as time that passed.
    double away = 0;
    std::istringstream lines(rec);
    for (std::string l; std::getline(lines, l);)
        if (l.rfind("clock +", 0) == 0) away = std::max(away, std::stod(l.substr(7)));
    EXPECT_GE(away, 0.9) << rec;

    const std::string replayed = (out / "replay.out").string();
    EXPECT_EQ(run("'" + game + "' --headless --replay '" + (out / "rec.txt").string() + "' >'" +
                  replayed + "' 2>&1"),
              0)
        << slurp(replayed);
    EXPECT_NE(slurp(replayed).find("the same state and slots as the recorded run"),
              std::string::npos)
        << slurp(replayed);
}

}  // namespace
}  // namespace velandra
