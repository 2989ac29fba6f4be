// Recording: what a recorded run is on disk. The recording is a headless script that opens
// with a header of comment lines - the settings the run began with - and the save it began
// from lies beside it in FILE.save: the 8192-byte slot payload (as `save export` writes it, so
// `save import` takes it too) followed by the save's time stamps, each a little-endian 64-bit
// tick count (0 when the save had none). The install id stays out of both.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/UtcClock.h"
#include "shell/GameOptions.h"

namespace velandra {

class Engine;
class PrefStore;
class VirtualClock;

struct RecordingHeader {
    static constexpr const char* FIRST_LINE = "# velandra recording 1";

    std::string version;
    uint64_t seed = 1;
    std::string lang = "en";  // "ja" or "en", as the run showed it
    BootDevice device;
    bool touch = false;  // fingers of a touch screen; otherwise the mouse
    bool network = true;
    AdFill ads = AdFill::ok;
    UtcTicks started = 0;
    std::string saveFile;  // the file name beside the recording; empty: a first start

    // The header's lines, each ending in '\n'.
    std::string text() const;
    // The options a replay runs with (its data folder left to the caller).
    GameOptions options() const;
};

// Reads the header at the top of a recording. False with the line number (1-based) and why
// when it is not one or a line of it is damaged; line is then where the fault is.
bool parseRecordingHeader(const std::string& text, RecordingHeader& out, int& line,
                          std::string& why);

// "2027-01-02 10:15:58.5 UTC" and back; false when the text is no such instant.
std::string utcText(UtcTicks ticks);
bool utcFromText(const std::string& text, UtcTicks& out);

// The save a run starts from, as the store holds it before the game reads it.
std::vector<uint8_t> encodeStartSave(const PrefStore& store);
// Writes an encoded start save into an empty store as a save of its own (a fresh install id).
// False with why when the bytes are not one.
bool applyStartSave(std::span<const uint8_t> bytes, PrefStore& store, std::string& why);
size_t startSaveBytes();

// Moves the clock one 1/60 s step at the start of every frame: the clock of a recorded run,
// in the window and in its replay alike.
void paceClockWithFrames(Engine& engine, VirtualClock& clock);

}  // namespace velandra
