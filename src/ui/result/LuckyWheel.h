#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiText.h"
#include "ui/audio/UISoundManager.h"

#include <array>

namespace Grimhollow {

/// The reward-multiplier bar: an arrow sweeps back and forth over five segments worth m1 m2 m3 m2 m1,
/// and the segment under it is lit. Stopping it gives the multiplier of that segment.
class LuckyWheel : public engine::Component {
public:
    /// Marker points along the bar (siblings of the arrow); segment i lies between points i and i+1.
    std::array<engine::Ref<engine::RectTransform>, 6> points;
    std::array<engine::Ref<engine::UiText>, 5> txtMultiply;
    engine::Ref<engine::RectTransform> arrow;
    glm::vec4 multiplierTextHighlightColor{1, 0.8f, 0.2f, 1};
    glm::vec4 defaultTextColor{1, 1, 1, 0.6f};
    /// The arrow advances speed × 0.01 reference units a frame (not a second).
    float luckyWheelSpeed = 600;
    int curIndex = -1;
    int step = 1;
    float lerpProcess = 0;
    std::array<int, 3> luckyWheelValue{0, 0, 0};
    bool IsSpin = false;
    UISoundManager::SoundData* luckyWheelSound = nullptr;

    /// The bar is offered from the configured day on.
    static bool MeetConditions();
    /// Loads the player's multipliers, writes the labels and starts the tick.
    void SetLuckyWheelValue();
    void ResetValue();
    void Spin();
    int Stop();
    int Multiply();
    /// Ends the tick 0.1 s later and lets its slot go, so a later stop cannot cut another sound.
    void StopLuckyWheelSound();
    /// Its multipliers are loaded and it has been set moving in this opening: before that it pays 0.
    bool HasStarted() const { return started_; }

protected:
    void OnUpdate() override;

private:
    int NextStep() const;
    int MapIndexToMultiply();
    void Highlight();
    glm::vec2 posFrom_{0};
    bool started_ = false;
};

} // namespace Grimhollow
