#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realNow, float maxDelta) {
    if (realStart_ < 0) {
        realStart_ = realNow;
    }
    double realSinceStart = realNow - realStart_;
    unscaledDelta_ = static_cast<float>(std::max(0.0, realSinceStart - realNow_));
    realNow_ = realSinceStart;
    // A long stall (a debugger, a slow first frame) must not turn into one giant game step.
    frameDelta_ = std::min(unscaledDelta_, maxDelta) * scale_;
    delta_ = frameDelta_;
    now_ += frameDelta_;
    ++frame_;
}

void Time::EnterFixedStep() {
    inFixed_ = true;
    delta_ = fixedDelta_;
}

void Time::LeaveFixedStep() {
    inFixed_ = false;
    delta_ = frameDelta_;
}

void Time::Reset() {
    delta_ = frameDelta_ = unscaledDelta_ = 0;
    now_ = realNow_ = 0;
    realStart_ = -1;
    scale_ = 1;
    fixedDelta_ = 0.02f;
    frame_ = 0;
    inFixed_ = false;
}

} // namespace engine
