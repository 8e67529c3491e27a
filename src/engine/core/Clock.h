#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// 100-nanosecond ticks since 1 January of year 1, the unit of calendar arithmetic in the game.
using Ticks = std::int64_t;
constexpr Ticks TicksPerSecond = 10'000'000;
constexpr Ticks TicksPerDay = 864'000'000'000;

/// The one source of time in the process. The game uses the system's; the journey runner injects a
/// simulated one, so that one seed and one script always give one result.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since an arbitrary start, never going back. Drives real time.
    virtual double MonotonicSeconds() const = 0;
    /// The wall clock in UTC ticks.
    virtual Ticks UtcNow() const = 0;
    /// The local zone's offset from UTC at the given UTC instant, in ticks.
    virtual Ticks LocalOffset(Ticks utc) const = 0;
    Ticks LocalNow() const {
        Ticks utc = UtcNow();
        return utc + LocalOffset(utc);
    }

    static Clock& Current();
    /// Replaces the process clock; the previous one is destroyed.
    static void Install(std::unique_ptr<Clock> clock);
};

/// The operating system's clocks and time zone.
class SystemClock : public Clock {
public:
    double MonotonicSeconds() const override;
    Ticks UtcNow() const override;
    Ticks LocalOffset(Ticks utc) const override;
};

/// A clock that moves only when told: the journey runner's and the tests'.
class ManualClock : public Clock {
public:
    explicit ManualClock(Ticks utcStart, Ticks localOffset = 0) : utc_(utcStart), offset_(localOffset) {}
    double MonotonicSeconds() const override { return seconds_; }
    Ticks UtcNow() const override { return utc_ + static_cast<Ticks>(seconds_ * TicksPerSecond) + shift_; }
    Ticks LocalOffset(Ticks) const override { return offset_; }

    /// Real time passes: both the monotonic and the wall clock move.
    void Advance(double seconds) { seconds_ += seconds; }
    /// The wall clock alone jumps (a changed device clock); real time does not.
    void ShiftWall(double seconds) { shift_ += static_cast<Ticks>(seconds * TicksPerSecond); }

private:
    Ticks utc_;
    Ticks offset_;
    double seconds_ = 0;
    Ticks shift_ = 0;
};

} // namespace engine
