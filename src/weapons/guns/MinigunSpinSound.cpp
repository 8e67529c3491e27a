/*
 * Plays the sounds of the barrels on their two clip events; each handler stops the other source
 * first, so a quick press and release does not overlap.
 */
#include "weapons/guns/MinigunSpinSound.h"

#include "engine/audio/AudioSource.h"
#include "weapons/guns/WeaponSound.h"

namespace Grimhollow {

void MinigunSpinSound::OnCreated() {
    OnEvent(SpinUpEvent, [this](int) {
        if (spinDown) {
            spinDown->Stop();
        }
        PlayWeaponSound(spinUp.Get());
    });
    OnEvent(SpinDownEvent, [this](int) {
        if (spinUp) {
            spinUp->Stop();
        }
        PlayWeaponSound(spinDown.Get());
    });
}

} // namespace Grimhollow
