/*
 * Trades the idle hum for the cutting sound whenever a swing fires, then leaves the hit itself to
 * MeleeMechanism. Letting go stops the cutting sound and starts a routine on the gun, which waits
 * out the wind-down before it brings the hum back.
 */
#include "weapons/hits/ChainSawMechanism.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Routine.h"
#include "weapons/guns/ArsenalGuns.h"
#include "weapons/guns/WeaponSound.h"

namespace Grimhollow {

ChainSaw* ChainSawMechanism::chainSaw() const {
    return dynamic_cast<ChainSaw*>(gun.Get());
}

void ChainSawMechanism::Fire() {
    ChainSaw* saw = chainSaw();
    if (saw != nullptr) {
        if (saw->sfxShoot && !saw->sfxShoot->IsPlaying()) {
            PlayWeaponSound(saw->sfxShoot.Get());
        }
        if (saw->sfxIdle) {
            saw->sfxIdle->Stop();
        }
    }
    MeleeMechanism::Fire();
}

void ChainSawMechanism::CancelFiringRequest() {
    MeleeMechanism::CancelFiringRequest();
    ChainSaw* saw = chainSaw();
    if (saw == nullptr || !saw->sfxShoot || !saw->sfxShoot->IsPlaying()) {
        return;
    }
    PlayOutOfAmmoSound(0);
    saw->sfxShoot->Stop();
    // Owned by the gun, which outlives a switch; the hum itself asks whether the saw is still in hand.
    saw->Run(IdleAfterWindDown());
}

engine::Routine ChainSawMechanism::IdleAfterWindDown() {
    co_await engine::RealSeconds{WindDownSeconds};
    ChainSaw* saw = chainSaw();
    // Asked after the wait, not before it: within that second the saw may have been put away or
    // this mechanism disabled, and the hum must then stay silent.
    if (saw != nullptr && saw->isActive && IsEnabled()) {
        PlayWeaponSound(saw->sfxIdle.Get());
    }
}

} // namespace Grimhollow
