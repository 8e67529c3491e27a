#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/UiImage.h"

#include <functional>

namespace Grimhollow {

/// The full-screen cover that hides an environment scene being swapped. It fades out by itself after
/// every scene load.
class SceneMask : public engine::Component {
public:
    engine::Ref<engine::UiImage> image;
    float fadingTime = 0.4f; ///< seconds of each fade; longer reads calmer but delays play

    /// Covers the screen, then runs `actionBehindMask`.
    void StartMasking(std::function<void()> actionBehindMask);
    /// Lifts the cover and deactivates the mask.
    void StartHiding();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::uint64_t loaded_ = 0;
};

} // namespace Grimhollow
