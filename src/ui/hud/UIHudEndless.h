#pragma once

#include "battle/wave/IResetable.h"
#include "engine/core/Ref.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class Canvas;
class RectTransform;
class UiImage;
class UiText;
} // namespace engine

namespace Grimhollow {

/// The goldrush's own overlay: each wave's caption, then a three-light start signal (red, yellow,
/// green, a second each) during which the spawner already runs, and the clock of the whole timed
/// battle, which ends it won at 0. It lives on an object that stays active beside the battle HUD, whose
/// health widgets it hides while a goldrush runs. Clock and signal count whole seconds of real time,
/// skipping the seconds that fall while the game is frozen, so a pause stops both to the second.
class UIHudEndless : public engine::Component, public IResetable {
public:
    static constexpr int TRAFFIC_LIGHT_TIME = 3;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _anchorTrafficLightUp;
    engine::Ref<engine::RectTransform> _anchorTrafficLightDown;
    engine::Ref<engine::RectTransform> _trafficLight;
    engine::Ref<engine::UiText> _txtTime;
    engine::Ref<engine::UiText> _txtWave;
    glm::vec4 _normal{0.18f, 0.18f, 0.2f, 1};
    glm::vec4 _red{0.95f, 0.2f, 0.15f, 1};
    glm::vec4 _yellow{1.0f, 0.8f, 0.1f, 1};
    glm::vec4 _green{0.3f, 0.9f, 0.3f, 1};
    engine::Ref<engine::UiImage> _redLight;
    engine::Ref<engine::UiImage> _yellowLight;
    engine::Ref<engine::UiImage> _greenLight;
    std::vector<engine::Ref<engine::RectTransform>> _healthHUDs;
    engine::ReactiveProperty<int> _timeCount{0};
    engine::ReactiveProperty<int> _trafficTime{TRAFFIC_LIGHT_TIME};
    bool isRequestToStopGame = false;

    /// The clock as drawn: minutes and seconds, two digits each; nothing below 0.
    static std::string FormatTime(int seconds);

    void StartEndlessBattle(bool allowTimeCount);
    void ResetGoldrush();
    void Reset(ResetMode) override {}
    void Test_TimeCount10() { _timeCount.SetValue(10); }
    bool IsClockRunning() const { return static_cast<bool>(clock_); }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void Handle_OnBattleStart();
    void Handle_OnBattleEnd();
    void Handle_OnBattleExit();
    void ShowHealth(bool shown);
    void ShowCaption();
    void ParkPanel();
    void MovePanel(const engine::RectTransform* anchor, std::function<void()> arrived);
    void PaintLights(int count);
    void StopCountdowns();
    engine::Routine TrafficCountdown(bool allowTimeCount);
    engine::Routine ClockCountdown();

    engine::RoutineHandle clock_;
    engine::RoutineHandle signal_;
    engine::Tween _trafficLightTween;
    engine::Tween caption_;
};

} // namespace Grimhollow
