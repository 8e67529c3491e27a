/*
 * Turns the saved setting into a source volume: 10 gives 1.0 and 7 gives 0.7, the cast keeping the
 * fraction.
 */
#include "weapons/guns/WeaponSound.h"

#include "data/UserData.h"
#include "engine/audio/AudioSource.h"

namespace Grimhollow {

float WeaponSoundVolume() {
    return float(UserData::SoundVolume().Value()) / 10.0f;
}

void PlayWeaponSound(engine::AudioSource* source) {
    if (source != nullptr) {
        source->SetVolume(WeaponSoundVolume());
        source->Play();
    }
}

} // namespace Grimhollow
