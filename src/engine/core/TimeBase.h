#pragma once

#include "engine/core/Time.h"

namespace engine {

/// Which of the frame's two clocks a timer, stream or tween follows. Game time is scaled (it stands
/// still behind a pause at time scale 0); real time always runs, for screens shown over a frozen game.
enum class TimeBase { Game, Real };

inline double TimeNow(TimeBase base) {
    return base == TimeBase::Game ? Time::Now() : Time::RealNow();
}
inline float TimeDelta(TimeBase base) {
    return base == TimeBase::Game ? Time::Delta() : Time::UnscaledDelta();
}

} // namespace engine
