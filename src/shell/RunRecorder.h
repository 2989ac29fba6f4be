// RunRecorder: writes a run in the window as a headless script while it plays, so that the
// headless driver can play it again frame for frame: the header (Recording.h), then every input
// event on the frame the game took it in ("frames N" between them, touches as layout points),
// back, pause and resume, the window's size, the real time that passed beyond the frames (a
// pause, a stall, the system clock moved) as "clock +S", and at the end the final state and
// slots as expect lines, then quit. While recording, the game's clock runs with the frames (one
// 1/60 s step each) and is caught up with the real clock, in whole milliseconds, whenever the
// two are a second apart and at each resume: the replay sees the same instants. Every line
// reaches the file as it is written: a run that crashes leaves what it did.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/UtcClock.h"
#include "platform/input/InputQueue.h"
#include "shell/Recording.h"

namespace velandra {

class Game;
class PrefStore;

class RunRecorder {
public:
    // wall: the real clock the game's time follows. checkEvery: frames between state checks
    // in the recording (a replay that parts from the run then says at which), 0 for none.
    RunRecorder(std::string path, UtcClock& wall, int checkEvery = 0);
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // The clock to give the game: from the wall's time now, moved by the frames.
    VirtualClock& clock() { return clock_; }
    // Before the game starts (it reads the save then): the recording's header and, when the
    // store holds a save, that save beside it as path + ".save". False with why.
    bool begin(const GameOptions& options, bool touch, const PrefStore& store, std::string& why);
    // Once the game has started: its input and frames are recorded from now on.
    void attach(Game& game, InputQueue& input);
    // Between frames, before each one: a state check when one is due, the clock caught up.
    void beforeFrame();
    // The window's drawable size, at the start and whenever it changes.
    void windowSize(int w, int h);
    // The game is paused or resumed (told before the game is).
    void setPaused(bool paused);
    // The final state and slots, and quit; nothing more is written, and the input is let go
    // of. A recorder that outlives the input it was attached to must have finished.
    void finish();
    // Why the recording stopped being written (a full disk); empty while it is sound.
    const std::string& error() const { return error_; }

private:
    void write(const std::string& line);
    // "frames N" for the frames run since the last line, up to the frame about to take input.
    void framesUpTo(uint64_t frame);
    // The game's clock moved to the wall's when they are atLeastTicks apart (forwardOnly: and
    // the wall is ahead), in whole milliseconds, with the line that says so.
    void catchUpClock(int64_t atLeastTicks, bool forwardOnly);
    void taken(const InputQueue::Event& e);
    // The script's number of a touch: fingers get the lowest free one while they are down.
    int finger(int64_t id, bool down);

    std::string path_;
    UtcClock& wall_;
    VirtualClock clock_;
    int checkEvery_;
    std::FILE* file_ = nullptr;
    Game* game_ = nullptr;
    InputQueue* input_ = nullptr;
    uint64_t written_ = 0;    // frames the script has run at its last line
    uint64_t lastCheck_ = 0;  // the frame of the last state check
    int windowW_ = 0, windowH_ = 0;
    std::vector<int64_t> fingers_;  // touch ids by script finger number; -1 when free
    std::string error_;
};

}  // namespace velandra
