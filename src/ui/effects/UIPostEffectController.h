#pragma once

#include "engine/widgets/UiText.h"
#include "framework/singletons/GlobalReference.h"

#include <cstdint>

namespace Grimhollow {

/// The interface's shared movements. Only what the lobby uses is declared so far.
class UIPostEffectController : public Tolvane::GlobalReference<UIPostEffectController> {
public:
    /// Counts a label from `oldValue` to `newValue`; it ends on `newValue` exactly.
    void AnimUIText(engine::UiText& text, std::int64_t oldValue, std::int64_t newValue,
                    glm::vec4 defaultColor, float duration, float delayTime);
};

} // namespace Grimhollow
