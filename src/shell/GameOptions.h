// GameOptions: the settings a run starts from, and the one parser of the flags every mode of
// the game binary shares (--data-dir, --seed, --lang, --network, --ads, --service, --device).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/AdStandIn.h"
#include "shell/libInit.h"

namespace velandra {

struct GameOptions {
    std::string dataDir;     // empty: the player's data folder ($XDG_DATA_HOME/velandra)
    uint64_t seed = 1;       // the fixed default keeps headless scripts repeatable
    bool seedGiven = false;  // --seed was on the command line
    std::string lang;        // "ja" or "en"; empty: from the environment's locale
    bool network = true;
    AdFill ads = AdFill::ok;  // how the stand-in ad networks answer
    bool serviceOk = true;    // the stand-in game service signs in and keeps saved games
    BootDevice device;
    std::string contentDir = VELANDRA_CONTENT_DIR;

    // Whether the game shows Japanese: lang, or else the locale variables.
    bool japanese() const;
};

enum class FlagParse {
    NotMine,  // args[i] is not a common flag; i is unchanged
    Taken,    // the flag and its values were read; i points past them
    Bad,      // a common flag with a missing or bad value; err says which
};

// Reads the common flag at args[i], if it is one.
FlagParse parseCommonFlag(const std::vector<std::string>& args, size_t& i, GameOptions& opts,
                          std::string& err);

// The desktop's seed: unless --seed was given, one drawn from the system's entropy, so that no
// two launches draw the same cards. The seed in use goes to the log, for a replay with --seed.
void seedFromEntropyUnlessGiven(GameOptions& opts);

// The lines of --help that describe the common flags.
const char* commonFlagsHelp();

}  // namespace velandra
