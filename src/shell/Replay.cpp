// Replay: the recording read and checked, its save put in place, the script played.
#include "shell/Replay.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <vector>

#include "platform/core/FileRead.h"
#include "platform/store/FileStore.h"
#include "shell/HeadlessDriver.h"
#include "shell/ScriptWords.h"
#include "state/libSave.h"

namespace velandra {

namespace fs = std::filesystem;

namespace {

// A long session with a state check every second: larger than a script written by hand.
constexpr size_t kMaxRecordingBytes = size_t(64) << 20;

}  // namespace

// Only a folder made by load is removed, never one the caller named. The error code keeps a failed
// removal from throwing out of the destructor. The replay must outlive the driver that plays in
// this folder.
Replay::~Replay() {
    std::error_code ec;
    if (ownFolder_) fs::remove_all(folder_, ec);
}

// Must succeed before options and play, which use the header, folder and text it stores. The
// recording and its save file are read before any folder is made, so a bad header or an unreadable
// save leaves nothing on disk.
bool Replay::load(const std::string& file, const std::string& dataDir) {
    file_ = file;
    const FileBytes text = readRegularFile(file, kMaxRecordingBytes);
    if (!text.ok) {
        err_ << "velandra: cannot read the recording " << file << " (" << text.why << ")\n";
        return false;
    }
    text_ = text.bytes;
    int line = 0;
    std::string why;
    if (!parseRecordingHeader(text_, header_, line, why)) {
        err_ << file << ':' << line << ": " << why << '\n';
        return false;
    }
    // A recording comes from someone else: it may not name files to write (a replay's
    // screenshots go where --shots says).
    std::istringstream lines(text_);
    line = 0;
    for (std::string l; std::getline(lines, l);) {
        ++line;
        const std::vector<std::string> w = scriptWords(l);
        if (!w.empty() && w[0] == "shot") {
            err_ << file << ':' << line
                 << ": a replay writes no file a recording names (for screenshots: --shots DIR)\n";
            return false;
        }
    }
    // Another version only draws a warning; the replay still goes ahead.
    if (header_.version != VELANDRA_VERSION)
        err_ << "velandra: " << file << " was recorded by version " << header_.version
             << "; this is " << VELANDRA_VERSION << ", whose run may go another way\n";
    std::vector<uint8_t> save;
    if (!header_.saveFile.empty()) {
        const std::string path = (fs::path(file).parent_path() / header_.saveFile).string();
        // The limit is the exact size of a start save; a shorter file gets through here and is
        // refused by applyStartSave.
        const FileBytes bytes = readRegularFile(path, startSaveBytes());
        if (!bytes.ok) {
            err_ << "velandra: cannot read " << path << ", the save the recording began from ("
                 << bytes.why << ")\n";
            return false;
        }
        save.assign(bytes.bytes.begin(), bytes.bytes.end());
    }

    if (dataDir.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "velandra-replay-XXXXXX").string();
        // mkdtemp writes the final name over the X's in tmpl, so the string afterwards holds the
        // real path.
        if (!::mkdtemp(tmpl.data())) {
            err_ << "velandra: no folder for the replay in " << fs::temp_directory_path() << '\n';
            return false;
        }
        folder_ = tmpl;
        // Set as soon as the folder exists, so that the destructor also removes it when a later
        // step of load fails.
        ownFolder_ = true;
    } else {
        folder_ = dataDir;
    }
    FileStore store(folder_, true);
    if (const std::string refused = store.refusal(); !refused.empty()) {
        err_ << "velandra: " << refused << '\n';
        return false;
    }
    // applyStartSave sets this same key, so a folder that has already been used for a replay with
    // a save is refused the second time.
    if (store.getInt(libSave::KEY_DATA_INIT, 0) != 0) {
        err_ << "velandra: " << folder_
             << " holds a save; a replay starts from the recording's own and writes over none\n";
        return false;
    }
    // The store is left without a save, so the game finds the folder as a new player's would be.
    if (header_.saveFile.empty()) return true;  // the run was a first start
    if (!applyStartSave(save, store, why)) {
        err_ << "velandra: " << header_.saveFile << ' ' << why << '\n';
        return false;
    }
    // The game opens the folder by its path later, so the save has to be on disk by then, and a
    // write error can still be reported here.
    if (!store.flush()) {
        err_ << "velandra: the replay's save cannot be written: " << store.lastError() << '\n';
        return false;
    }
    return true;
}

GameOptions Replay::options() const {
    GameOptions o = header_.options();
    o.dataDir = folder_;
    return o;
}

int Replay::play(HeadlessDriver& driver) {
    // The hook goes in before the script so that its first frame already moves the clock. Calling
    // play twice on one driver would add a second hook.
    paceClockWithFrames(driver.game().engine(), driver.clock());
    const int status = driver.runScript(text_, file_);
    // A failed script returns here, so the "same state and slots" line below is printed only when
    // the script ran through and its text has a line that begins with "expect slots ".
    if (status != 0) return status;
    // A recording cut short (by hand, or by a crash) has nothing to compare at its end.
    if (text_.find("\nexpect slots ") == std::string::npos)
        err_ << "velandra: " << file_
             << " has no final state of the recorded run; nothing was compared at the end\n";
    else
        out_ << "replayed " << file_ << ": frame " << driver.game().engine().frameCount()
             << ", the same state and slots as the recorded run\n";
    return 0;
}

}  // namespace velandra
