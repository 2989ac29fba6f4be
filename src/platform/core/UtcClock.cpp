#include "platform/core/UtcClock.h"

#include <chrono>
#include <ctime>

namespace velandra {

UtcTicks SystemClock::nowUtc() {
    using namespace std::chrono;
    const auto since = system_clock::now().time_since_epoch();
    return kUnixEpochTicks + duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
}

int SystemClock::localSeconds() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_sec % 60;
}

}  // namespace velandra
