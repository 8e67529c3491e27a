#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiText.h"

namespace Grimhollow {

/// A bar whose mask widens with the progress, with the percentage as text.
class ProgressBar : public engine::Component {
public:
    engine::Ref<engine::RectTransform> mask;
    engine::Ref<engine::UiText> progressText;

    /// `progress` 0 to 1; the text rounds halves to even ("12%" for 0.125).
    void SetProgress(float progress);

protected:
    void OnCreated() override;

private:
    float originalWidth_ = 0;
};

} // namespace Grimhollow
