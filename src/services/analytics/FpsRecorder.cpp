/*
 * Measures frame rates and reports slow stretches and battles to tracking. OnUpdate refreshes
 * CurrentFps, which both routines read: TrackFpsDrop for as long as the component runs,
 * TrackBattleFps only between the start and stop of a battle. The battle figures stay readable
 * after the stop, until the next start resets them.
 */
#include "services/analytics/FpsRecorder.h"

#include "engine/core/Rounding.h"
#include "engine/core/Time.h"
#include "services/tracking/TolProjectTrackingTemplates.h"
#include "ui/BattleUiManager.h"

#include <algorithm>

namespace Tolvane {

float FpsRecorder::BattleAverageFps() const {
    return battleElapsedTime > 0 ? static_cast<float>(battleFrameCount) / battleElapsedTime : 0;
}

void FpsRecorder::OnStart() {
    Run(TrackFpsDrop());
}

void FpsRecorder::OnUpdate() {
    UpdateLocalFps();
}

void FpsRecorder::UpdateLocalFps() {
    if (engine::Time::Scale() <= 0) {
        return;
    }
    localFrameCount += 1;
    localElapsedTime += engine::Time::Delta();
    // The rate covers the whole window: 61 frames in 1.01 seconds give about 60.4. In between,
    // CurrentFps keeps its last value.
    if (localElapsedTime > 1) {
        CurrentFps = static_cast<float>(localFrameCount) / localElapsedTime;
        localFrameCount = 0;
        localElapsedTime = 0;
    }
}

engine::Routine FpsRecorder::TrackFpsDrop() {
    for (;;) {
        // Copied before the wait, because the current screen may change before the rate recovers
        // and the report names the one where the drop began.
        std::string screen = Grimhollow::BattleUiManager::CurrentScreen;
        if (CurrentFps < MinAcceptableFps && !screen.empty()) {
            double began = engine::Time::Now();
            co_await engine::Until{[this] { return CurrentFps >= MinAcceptableFps; }};
            // Sent once, on recovery; a drop that is still going on has sent nothing yet.
            Tracking::TolProjectTrackingTemplates::TrackFpsDrop(
                static_cast<float>(engine::Time::Now() - began), screen);
        }
        co_await engine::NextFrame{};
    }
}

void FpsRecorder::StartBattleRecording() {
    BattleMinFps = std::numeric_limits<float>::max();
    BattleMaxFps = -std::numeric_limits<float>::max();
    fpsSections.clear();
    // Ends a recording still in progress, so that two routines never add to the same counters and
    // sections.
    Stop(battleSampling_);
    battleSampling_ = Run(TrackBattleFps());
}

void FpsRecorder::StopBattleRecording() {
    Stop(battleSampling_);
    battleSampling_ = {};
    Tracking::TolProjectTrackingTemplates::TrackBattleContinousFps(fpsSections);
}

engine::Routine FpsRecorder::TrackBattleFps() {
    battleFrameCount = 0;
    battleElapsedTime = 0;
    int sectionFrames = 0;
    // A thousandth of a second to start with, so that a section's rate never divides by zero.
    float sectionTime = 0.001f;
    for (;;) {
        if (engine::Time::Scale() > 0) {
            battleFrameCount += 1;
            battleElapsedTime += engine::Time::Delta();
            BattleMinFps = std::min(BattleMinFps, CurrentFps);
            BattleMaxFps = std::max(BattleMaxFps, CurrentFps);
            sectionFrames += 1;
            sectionTime += engine::Time::Delta();
            // At a steady 60 frames per second the 600th frame brings the time to 10.001, and 600
            // / 10.001 rounds to 60. A section still open when the battle stops is left out, so 25
            // seconds give two entries.
            if (sectionTime >= SectionSeconds) {
                fpsSections.push_back(engine::RoundHalfToEven(sectionFrames / sectionTime));
                sectionFrames = 0;
                sectionTime = 0.001f;
            }
        }
        co_await engine::NextFrame{};
    }
}

} // namespace Tolvane
