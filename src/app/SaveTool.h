// SaveTool: `velandra save show|export|import|check [--data-dir D]`, the save of a data folder
// seen from outside the game: print it, move it as a cloud payload, and verify the store.
#pragma once

#include <string>
#include <vector>

namespace velandra {

// args are the words after "save". Returns the process exit code: 0 done, 1 failed (no save,
// bad file, nothing written), 2 a usage error.
int runSaveTool(const std::vector<std::string>& args);

}  // namespace velandra
