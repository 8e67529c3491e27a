/*
 * Holds the process's one clock and reads the system's clocks as seconds and ticks.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

// Ticks between 0001-01-01 and 1970-01-01.
constexpr Ticks UnixEpochTicks = 621'355'968'000'000'000;

// Starts as the system clock on first use, so Current works before any Install.
std::unique_ptr<Clock>& Slot() {
    static std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    return clock;
}

} // namespace

Clock& Clock::Current() {
    return *Slot();
}
void Clock::Install(std::unique_ptr<Clock> clock) {
    // References obtained earlier from Current dangle after this.
    Slot() = std::move(clock);
}

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Ticks SystemClock::UtcNow() const {
    using namespace std::chrono;
    auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // One microsecond is 10 ticks.
    return UnixEpochTicks + since * 10;
}

Ticks SystemClock::LocalOffset(Ticks utc) const {
    std::time_t seconds = static_cast<std::time_t>((utc - UnixEpochTicks) / TicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds, positive east of UTC, and includes daylight saving at that instant.
    return static_cast<Ticks>(local.tm_gmtoff) * TicksPerSecond;
}

} // namespace engine
