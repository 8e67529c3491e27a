// TEMPORARY: the screens developer replaces this file; the count-up here has no swell and no sound.
#include "ui/effects/UIPostEffectController.h"

#include "engine/tween/Tween.h"
#include "framework/common/ProjectUtils.h"

#include <cmath>

namespace Grimhollow {

void UIPostEffectController::AnimUIText(engine::UiText& text, std::int64_t oldValue, std::int64_t newValue,
                                        glm::vec4 defaultColor, float duration, float delayTime) {
    engine::Ref<engine::UiText> label(text);
    text.color = defaultColor;
    engine::Tween::FromTo(
        [label](float value) {
            if (label) {
                label->SetText(Tolvane::ProjectUtils::MoneyToString(std::int64_t(std::lround(value))));
            }
        },
        float(oldValue), float(newValue), duration)
        .WithDelay(delayTime)
        .WithClock(engine::TimeBase::Real)
        .WithTarget(text);
}

} // namespace Grimhollow
