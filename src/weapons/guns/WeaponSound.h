#pragma once

namespace engine {
class AudioSource;
}

namespace Grimhollow {

/// Gameplay sounds follow the saved sound volume (0 to 10), read just before each one plays.
float WeaponSoundVolume();
/// Sets the volume and plays; a missing source is silence.
void PlayWeaponSound(engine::AudioSource* source);

} // namespace Grimhollow
