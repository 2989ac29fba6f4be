// ReplayApp: `velandra --headless --replay FILE` - a recorded window run played again without
// a window, with a screenshot every so many frames when asked, to watch it go.
#pragma once

#include <string>

namespace velandra {

struct ReplayRequest {
    std::string file;      // the recording
    std::string dataDir;   // empty: a temporary folder, removed at the end
    std::string shotsDir;  // empty: no screenshots
    int shotEvery = 60;    // frames between screenshots
};

// The exit status: 0 when the replay ended as the recorded run did, 1 otherwise.
int runReplay(const ReplayRequest& request, const std::string& bakedDir);

}  // namespace velandra
