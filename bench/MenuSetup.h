// MenuSetup: the real game booted to its main menu, headless, on a save in memory, for the
// benchmarks of the shell and of the screens.
#pragma once

#include <sstream>

#include "platform/core/Log.h"
#include "platform/store/MemoryStore.h"
#include "shell/HeadlessDriver.h"

namespace velandra::bench {

class QuietLog final : public LogSink {
public:
    void write(LogLevel, const std::string&) override {}
};

class MenuSetup {
public:
    MenuSetup() : driver_(options(), out_, out_, &store_) {
        setLogSink(&log_);
        driver_.start();
        driver_.until("MAINMENU", 600);
    }
    ~MenuSetup() { setLogSink(nullptr); }
    HeadlessDriver& driver() { return driver_; }

private:
    static GameOptions options() {
        GameOptions o;
        o.lang = "en";
        return o;
    }
    QuietLog log_;
    MemoryStore store_;
    std::ostringstream out_;
    HeadlessDriver driver_;
};

}  // namespace velandra::bench
