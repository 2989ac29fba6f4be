// RulesContext: what the rules reach outside themselves - the save store and clock, the rng, the
// report and sound sinks, and the facts of the device and the frame they read. The rules own this
// part; the game's context holds it and installs it with the rest. A null pointer stands for the
// process default (a memory store, the system clock, an rng of seed 1, silent sinks).
#pragma once

#include <cstdint>
#include <string>

namespace velandra {

class PrefStore;
class UtcClock;
class Rng;
class ReportSink;
class SoundSink;

struct RulesContext {
    PrefStore* store = nullptr;
    UtcClock* clock = nullptr;
    Rng* rng = nullptr;
    int64_t oRandHolder = 1;  // the state of libGame's own o_rand sequence
    ReportSink* reports = nullptr;
    SoundSink* sound = nullptr;

    // The result of the last flush of the store; a new store starts clean.
    struct SaveStatus {
        bool ok = true;
        std::string error;   // in full, for logs and dumps
        std::string reason;  // short, for the player
        uint32_t failures = 0;
    } saveStatus;

    // The device's display: the safe area it reports and its real pixel size (0: the screen's).
    struct SafeArea {
        bool set = false;
        float x = 0, y = 0, w = 0, h = 0;
    } safeArea;
    int screenW = 0;
    int screenH = 0;

    float frameTime = 1.0f / 60.0f;  // the real step of the last frame
    bool editor = false;
    bool network = true;
    bool deviceLangJp = true;  // the device's language, applied to the save's at each start
};

// The installed context, or the process default.
RulesContext& rulesContext();
// Installs c (nullptr: the process default) and returns the one it replaces.
RulesContext* installRulesContext(RulesContext* c);
// The process default back to a fresh start and installed: its fields, the default store's
// contents, the default rng's sequence, and libGame's display metrics.
void resetRulesContext();

// The defaults the null pointers stand for.
PrefStore& defaultStore();
Rng& defaultRng();

}  // namespace velandra
