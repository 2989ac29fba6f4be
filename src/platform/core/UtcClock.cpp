// UtcClock: the system clock and the saturating tick arithmetic.
#include "platform/core/UtcClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace velandra {

// Adds ticks without wrapping, and reads the system clock in those same ticks by shifting its
// Unix-based count.
UtcTicks addTicks(UtcTicks t, int64_t delta) {
    UtcTicks sum = 0;
    // On overflow the sign of delta tells which end was passed.
    if (__builtin_add_overflow(t, delta, &sum)) sum = delta > 0 ? kMaxUtcTicks : 0;
    return std::clamp<UtcTicks>(sum, 0, kMaxUtcTicks);
}

UtcTicks SystemClock::nowUtc() {
    using namespace std::chrono;
    const auto since = system_clock::now().time_since_epoch();
    return kUnixEpochTicks +
           duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
}

int SystemClock::localSeconds() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_sec may be 60 on a leap second, which becomes 0.
    return local.tm_sec % 60;
}

}  // namespace velandra
