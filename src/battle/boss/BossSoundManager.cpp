/*
 * Ties each animation event in a table to one audio source, so that the event plays it through
 * ZombieSound.
 */
#include "battle/boss/BossSoundManager.h"

#include "battle/zombie/ZombieSound.h"

#include <utility>

namespace Grimhollow {

void BossSoundManager::PlayAudioSource(const engine::Ref<engine::AudioSource>& source) {
    ZombieSound::Play(source);
}

void BossSoundManager::OnCreated() {
    const std::pair<const char*, engine::Ref<engine::AudioSource>*> events[] = {
        {"OnPickEvent", &sfxPick},
        {"OnStrikeGEvent", &sfxStrikeG},
        {"OnAttackNearHitPlayer_Event", &sfxHitPlayer},
        {"OnPunchEvent", &sfxPunch},
        {"OnDownHoleEvent", &sfxDownHole},
        {"OnThrowingEvent", &sfxThrowing},
        {"OnDeadEvent", &sfxDead},
        {"OnHitBigDamageEvent", &sfxHitBigDamage},
        {"OnWalkingEvent", &sfxWalking},
        {"OnScreamEvent", &sfxScream},
        {"OnStuckInHoleEvent", &sfxStuckInHole},
        {"OnJumpingEvent", &sfxJumping},
        {"OnJumpDownEvent", &sfxJumpDown},
    };
    for (auto [name, source] : events) {
        // The handler keeps a pointer to the member and reads it when the event fires: a source
        // assigned after OnCreated is still heard, and the local table may go away.
        OnEvent(name, [source](int) { PlayAudioSource(*source); });
    }
}

} // namespace Grimhollow
