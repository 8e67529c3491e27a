#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace Grimhollow {

/// The boss's voice and body sounds, each played by an event of the boss animations at the saved
/// sound volume. A missing source is silence.
class BossSoundManager : public engine::Component {
public:
    engine::Ref<engine::AudioSource> sfxIdle, sfxJumping, sfxJumpDown, sfxStuckInHole, sfxScream, sfxWalking,
        sfxHitBigDamage, sfxDead, sfxThrowing, sfxDownHole, sfxPunch, sfxStrikeG, sfxPick, sfxHitPlayer;

    static void PlayAudioSource(const engine::Ref<engine::AudioSource>& source);

protected:
    void OnCreated() override;
};

} // namespace Grimhollow
