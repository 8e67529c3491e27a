#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace engine {
class Animator;
class UiImage;
} // namespace engine

namespace Grimhollow {

/// The scratches drawn on the screen when the player takes a blow, on the side it came from. Each
/// side has a few images, so that quick blows show one after another while the earlier ones fade.
class PlayBehitEffect2D : public engine::Component {
public:
    static constexpr float HoldSeconds = 0.3f; ///< real seconds a scratch stays opaque
    static constexpr float FadeSeconds = 1;    ///< real seconds it then takes to fade out

    std::vector<engine::Ref<engine::UiImage>> lefts, rights, centers;
    /// Plays the state "playerbehit" on every blow; optional.
    engine::Ref<engine::Animator> effect;

    /// -1 left, 0 centre, 1 right; any other value shows no scratch.
    void PlayEffect(int dir);

protected:
    /// A hidden screen stops the fades: the scratches go with it rather than stay half drawn.
    void OnDisabled() override;

private:
    engine::Routine Fade(engine::Ref<engine::UiImage> image);
};

} // namespace Grimhollow
