// Whole-loop scripts of tests/data/flows/ played through the headless driver from a first
// start, with the state dumps they print as checkpoints.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../shell/ShellTestKit.h"
#include "platform/core/FileRead.h"

namespace velandra::shelltest {

class Flow : public ShellGame {
protected:
    using Json = nlohmann::json;

    // Boots at start (unless the game runs already) and plays tests/data/flows/<name>.txt to
    // its end; the dumps it printed, in order. A failing command fails the test.
    std::vector<Json> play(const std::string& name) {
        if (!driver_) boot();
        const FileBytes text =
            readRegularFile(std::string(VELANDRA_TEST_DATA "/flows/") + name + ".txt", 1 << 20);
        EXPECT_TRUE(text.ok) << name << ": " << text.why;
        out_.str("");
        err_.str("");
        EXPECT_EQ(driver_->runScript(text.bytes), 0) << name << ": " << err_.str();
        std::vector<Json> dumps;
        std::istringstream in(out_.str());
        for (std::string l; std::getline(in, l);)
            if (!l.empty() && l[0] == '{') dumps.push_back(Json::parse(l));
        return dumps;
    }
    // The game closed and started again `seconds` after the fixed start.
    void restartAt(int64_t seconds) {
        driver_.reset();
        boot(HeadlessDriver::START_TICKS + seconds * kTicksPerSecond);
    }
};

}  // namespace velandra::shelltest
