// Replay: a recording (RunRecorder) played again without a window - its header's settings, a
// data folder of its own holding the save the run began from, the clock running with the
// frames - so that the run comes out frame for frame as it went, and its expect lines say at
// which frame and in what the replay parts from it.
#pragma once

#include <iosfwd>
#include <string>

#include "shell/Recording.h"

namespace velandra {

class HeadlessDriver;

class Replay {
public:
    Replay(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    // Removes the folder it made.
    ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Reads the recording and its save and fills the folder the replay plays in: dataDir, which
    // must hold no save, or a new temporary one when empty. False after telling err why, with
    // the recording's file and line when the fault is in it.
    bool load(const std::string& file, const std::string& dataDir = "");
    const RecordingHeader& header() const { return header_; }
    // The options to make the driver with (HeadlessDriver's start: header().started, touch:
    // header().touch).
    GameOptions options() const;
    // Plays the recording on a started driver; the exit status (0 when it ended as the run did).
    int play(HeadlessDriver& driver);

private:
    std::ostream& out_;
    std::ostream& err_;
    std::string file_;
    std::string text_;
    std::string folder_;
    bool ownFolder_ = false;
    RecordingHeader header_;
};

}  // namespace velandra
