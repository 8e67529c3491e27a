/*
 * Starts all three scale tweens at once when enabled and relies on their delays to play them in
 * order.
 */
#include "ui/anim/UIAnimPoping.h"

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

namespace Grimhollow::UI {

void UIAnimPoping::OnEnabled() {
    if (!_rect) {
        return;
    }
    engine::Transform& rect = *_rect;
    auto clock = _ignoreTimeScale ? engine::TimeBase::Real : engine::TimeBase::Game;
    auto step = [this, &rect, clock](glm::vec3 to, float seconds, float delay) {
        engine::TransformTweens::Scale(rect, to, seconds)
            .WithDelay(delay)
            .WithClock(clock)
            .InGroup(engine::TweenGroup::Interface)
            .WithTarget(*this);
    };
    // Each delay is the sum of the earlier durations: by default the steps start at 0, 0.12 and
    // 0.2 seconds and end at 0.28.
    step(_scaleUp, _timeScaleUp, 0);
    step(_scaleDown, _timeScaleDown, _timeScaleUp);
    step(_scaleNormal, _timeScaleNormal, _timeScaleUp + _timeScaleDown);
}

} // namespace Grimhollow::UI
