#include "weapons/guns/WeaponSound.h"

#include "engine/audio/AudioSource.h"
#include "framework/context/ContextProperty.h"

namespace Grimhollow {

float WeaponSoundVolume() {
    // The profile's own handle on the same key; handles with one key share one value.
    static Tolvane::ContextProperty<int> soundVolume("SoundVolume");
    return float(soundVolume.Value()) / 10.0f;
}

void PlayWeaponSound(engine::AudioSource* source) {
    if (source != nullptr) {
        source->SetVolume(WeaponSoundVolume());
        source->Play();
    }
}

} // namespace Grimhollow
