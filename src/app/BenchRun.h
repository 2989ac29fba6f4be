// BenchRun: the --bench-frames measurement. Times each frame (wall and process CPU) - those
// the loop skips because they would show what the window already shows as well, since that
// is what the game costs - notes when the first frame reached the screen, and prints the
// figures at the end, for all frames and for the drawn ones alone.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace velandra {

class BenchRun {
public:
    using Clock = std::chrono::steady_clock;

    // frames > 0: measure that many frames; otherwise only the first frame's time is kept.
    BenchRun(int frames, Clock::time_point started) : frames_(frames), started_(started) {}

    bool active() const { return frames_ > 0; }
    // The frame about to be drawn is the last one measured.
    bool lastFrame() const { return active() && int(wallMs_.size()) + 1 >= frames_; }
    bool done() const { return active() && int(wallMs_.size()) >= frames_; }

    void frameStarted();
    // drawn: the frame was drawn and presented, not skipped as unchanged.
    void frameDone(bool drawn);

    // The renderer and sizes, then frames (and how many were drawn), startup time, median
    // and p99 of wall and CPU time per frame, the same for the drawn frames, the peak
    // resident memory, and the slowest frame with the frames over 16.7 ms (number:ms).
    void print(const std::string& renderer, int drawableW, int drawableH, int screenW,
               int screenH) const;

private:
    int frames_;
    Clock::time_point started_;
    Clock::time_point t0_;
    double c0_ = 0;
    double firstFrameMs_ = -1;
    std::vector<double> wallMs_, cpuMs_;
    std::vector<double> drawnWallMs_, drawnCpuMs_;
};

}  // namespace velandra
