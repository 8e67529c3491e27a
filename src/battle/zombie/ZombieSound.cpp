/*
 * Sets an audio source's volume to a tenth of the saved sound setting, then starts it.
 */
#include "battle/zombie/ZombieSound.h"

#include "data/UserData.h"
#include "engine/audio/AudioSource.h"

namespace Grimhollow {

void ZombieSound::Play(const engine::Ref<engine::AudioSource>& source) {
    if (!source) {
        return;
    }
    source->SetVolume(float(UserData::SoundVolume().Value()) / 10);
    source->Play();
}

} // namespace Grimhollow
