#include "battle/zombie/ZombieSound.h"

#include "data/UserData.h"
#include "engine/audio/AudioSource.h"

void ZombieSound::Play(const engine::Ref<engine::AudioSource>& source) {
    if (!source) {
        return;
    }
    source->SetVolume(float(Grimhollow::UserData::SoundVolume().Value()) / 10);
    source->Play();
}
