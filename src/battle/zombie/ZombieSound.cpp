#include "battle/zombie/ZombieSound.h"

#include "engine/audio/AudioSource.h"
#include "framework/context/ContextProperty.h"

void ZombieSound::Play(const engine::Ref<engine::AudioSource>& source) {
    if (!source) {
        return;
    }
    Tolvane::ContextProperty<int> soundVolume{"SoundVolume"};
    source->SetVolume(float(soundVolume.Value()) / 10);
    source->Play();
}
