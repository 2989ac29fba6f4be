// StepPacer: how many of the game's fixed 60 Hz steps a display's frame callback runs, from the
// time since the previous callback - one per callback on a 60 Hz display, one every other
// callback at 120 Hz, two at 30 Hz. Rounding to the nearest step keeps a display's jitter from
// skipping or doubling a step; after a stall (a busy tab, a page that was hidden) a few steps
// catch up and the rest of the backlog is dropped.
#pragma once

namespace velandra {

class StepPacer {
public:
    static constexpr double kStepMs = 1000.0 / 60.0;
    static constexpr int kMaxCatchUp = 4;

    // The steps to run at a callback at `nowMs`; the first callback, and the first after
    // restart(), runs one.
    int stepsAt(double nowMs);
    // Forgets the time before: the next callback runs one step (the page was away).
    void restart() {
        last_ = -1;
        owed_ = 0;
    }

private:
    double last_ = -1;  // the previous callback's time; -1: none
    double owed_ = 0;   // time not yet run, in steps (within half a step after a callback)
};

}  // namespace velandra
