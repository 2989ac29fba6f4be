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
// The last tick of 9999-12-31, the latest instant a stamp may name.
inline constexpr UtcTicks kMaxUtcTicks = 3'155'378'975'999'999'999;

// t moved by delta, held within 0001-01-01 ... kMaxUtcTicks instead of wrapping.
UtcTicks addTicks(UtcTicks t, int64_t delta);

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

// A clock that moves only when told: headless runs and tests. It stays within the valid
// instants however far it is pushed.
class VirtualClock final : public UtcClock {
public:
    explicit VirtualClock(UtcTicks start) { set(start); }
    UtcTicks nowUtc() override { return now_; }
    int localSeconds() override { return int((now_ / kTicksPerSecond) % 60); }
    void advance(int64_t ticks) { now_ = addTicks(now_, ticks); }
    void set(UtcTicks ticks) { now_ = addTicks(ticks, 0); }
    // One 1/60 s frame; the odd ticks are carried, so that every 60 frames make one second.
    void stepFrame() {
        const int64_t next = frame_ + 1;
        advance(next * kTicksPerSecond / 60 - frame_ * kTicksPerSecond / 60);
        frame_ = next % 60;
    }

private:
    UtcTicks now_;
    int64_t frame_ = 0;  // frames stepped, modulo 60
};

}  // namespace velandra
