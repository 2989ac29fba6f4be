// UtcClock: wall-clock time for offline accrual and the hourly offers. Screen logic counts
// frames instead; only these two rules read real time. Injectable for headless runs.
#pragma once

#include <cstdint>

namespace velandra {

// 100 ns ticks since 0001-01-01 00:00:00 UTC.
using UtcTicks = int64_t;
inline constexpr UtcTicks kTicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to the Unix epoch 1970-01-01.
inline constexpr UtcTicks kUnixEpochTicks = 621'355'968'000'000'000;

class UtcClock {
public:
    virtual ~UtcClock() = default;
    virtual UtcTicks nowUtc() = 0;
    // Seconds field (0-59) of the device's local clock.
    virtual int localSeconds() = 0;
};

// The machine's real clock.
class SystemClock final : public UtcClock {
public:
    UtcTicks nowUtc() override;
    int localSeconds() override;
};

// A clock that moves only when told: headless runs and tests.
class VirtualClock final : public UtcClock {
public:
    explicit VirtualClock(UtcTicks start) : now_(start) {}
    UtcTicks nowUtc() override { return now_; }
    int localSeconds() override { return int((now_ / kTicksPerSecond) % 60); }
    void advance(UtcTicks ticks) { now_ += ticks; }
    void set(UtcTicks ticks) { now_ = ticks; }

private:
    UtcTicks now_;
};

}  // namespace velandra
