// StepPacer: elapsed time to whole steps, with the remainder carried.
#include "platform/core/StepPacer.h"

#include <algorithm>
#include <cmath>

namespace velandra {

int StepPacer::stepsAt(double nowMs) {
    if (last_ < 0) {
        last_ = nowMs;
        return 1;
    }
    owed_ += std::max(0.0, nowMs - last_) / kStepMs;
    last_ = nowMs;
    const int steps = int(std::floor(owed_ + 0.5));
    if (steps > kMaxCatchUp) {
        owed_ = 0;
        return kMaxCatchUp;
    }
    owed_ -= steps;
    return steps;
}

}  // namespace velandra
