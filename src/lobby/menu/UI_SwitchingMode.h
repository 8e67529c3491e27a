#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/UiImage.h"

#include <functional>

namespace Grimhollow {

/// The full-screen fade of the mode switch. It blocks every touch from the moment it starts covering
/// until it has uncovered the screen again.
class UI_SwitchingMode : public engine::Component {
public:
    engine::Ref<engine::UiImage> imgBG;
    engine::Ref<engine::GameObject> imgBlockTouch;

    /// Fades in over `duration` seconds; `callback` runs once the screen is covered. It stays covered.
    void ShowLoading(float duration, bool ignoreTimeScaled, std::function<void()> callback);
    /// Fades out from covered, then stops blocking.
    void HideLoading(float duration, bool ignoreTimeScaled);
    bool IsBlocking() const;

private:
    void Fade(float from, float to, float duration, bool ignoreTimeScaled, std::function<void()> done);
};

} // namespace Grimhollow
