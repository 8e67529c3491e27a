#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/World.h"

#include <memory>

/// Runs the real frame loop on a manual clock: each Step moves real time and plays one frame.
class FrameDriver {
public:
    FrameDriver() {
        auto clock = std::make_unique<engine::ManualClock>(0);
        clock_ = clock.get();
        engine::Clock::Install(std::move(clock));
        Step(0); // the first frame only sets the start of real time
    }
    ~FrameDriver() { engine::World::Reset(); }
    void Step(double seconds) {
        clock_->Advance(seconds);
        engine::World::Get().Step(clock_->MonotonicSeconds());
    }
    void Steps(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            Step(seconds);
        }
    }

private:
    engine::ManualClock* clock_;
};
