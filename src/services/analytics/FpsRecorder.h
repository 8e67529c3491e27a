#pragma once

#include "framework/singletons/GlobalReference.h"

#include <limits>
#include <vector>

namespace Tolvane {

/// Measures the frame rate for analytics: a running rate refreshed about once a second (CurrentFps),
/// each episode below 20 frames per second with the screen it began on, and between the start and stop
/// of a battle its lowest, highest and average rate and one rounded rate per 10 seconds. Frames count only
/// while the time scale is above 0.
class FpsRecorder : public GlobalReference<FpsRecorder> {
public:
    static constexpr int MinAcceptableFps = 20;
    /// Game seconds of one section of the battle's list.
    static constexpr float SectionSeconds = 10;

    float CurrentFps = 0;
    float BattleMinFps = std::numeric_limits<float>::max();
    float BattleMaxFps = -std::numeric_limits<float>::max();
    float BattleAverageFps() const;
    const std::vector<int>& FpsSections() const { return fpsSections; }

    void StartBattleRecording();
    /// Stops the sampling and sends the section list ("battle_fps").
    void StopBattleRecording();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void UpdateLocalFps();
    engine::Routine TrackFpsDrop();
    engine::Routine TrackBattleFps();

    int localFrameCount = 0;
    float localElapsedTime = 0;
    int battleFrameCount = 0;
    float battleElapsedTime = 0;
    std::vector<int> fpsSections;
    engine::RoutineHandle battleSampling_;
};

} // namespace Tolvane
