/*
 * Binds a switch and an optional slider to one saved volume, music or sound as audioType says.
 * Both inputs go through Store, which saves the level, and then UpdateAudioState, which reads it
 * back and shows the matching switch object. The slider is moved without notifying, so a change
 * made here does not come back in through ChangeAudio.
 */
#include "ui/settings/ToggleAudio.h"

#include "battle/flow/BattleFlow.h"
#include "data/UserData.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Slider.h"
#include "ui/audio/MusicManager.h"

namespace Grimhollow {

namespace {
constexpr int LevelWhenNeverHeard = 5;
}

int ToggleAudio::Level() const {
    return audioType == AudioType::Music ? UserData::MusicVolume().Value() : UserData::SoundVolume().Value();
}

void ToggleAudio::Store(int level) {
    (audioType == AudioType::Music ? UserData::MusicVolume() : UserData::SoundVolume()).SetAndRaise(level);
    if (audioType == AudioType::Music) {
        // Sounds read their level when they start; the music playing now must follow at once.
        if (auto* music = MusicManager::Instance()) {
            auto* flow = BattleFlow::Instance();
            music->SetVolume(flow != nullptr && flow->isPaused);
        }
    }
    // Zero is not remembered: muting from 7 keeps 7 here, and the next OnToggle brings 7 back.
    if (level > 0) {
        startVolume = level;
    }
}

void ToggleAudio::OnEnabled() {
    startVolume = Level();
    if (audioSlider) {
        audioSlider->SetValueWithoutNotify(float(startVolume));
        sliderListener_ = audioSlider->onValueChanged.Connect([this](float) { ChangeAudio(); });
    }
    UpdateAudioState();
}

void ToggleAudio::OnDisabled() {
    if (audioSlider && sliderListener_ != 0) {
        audioSlider->onValueChanged.Disconnect(sliderListener_);
    }
    // Zero marks no connection, so a second disable disconnects nothing.
    sliderListener_ = 0;
}

void ToggleAudio::OnToggle() {
    int level = Level() <= 0 ? (startVolume != 0 ? startVolume : LevelWhenNeverHeard) : 0;
    Store(level);
    if (audioSlider) {
        audioSlider->SetValueWithoutNotify(float(level));
    }
    UpdateAudioState();
}

void ToggleAudio::ChangeAudio() {
    if (audioSlider) {
        // The cast drops the fraction, so a slider at 7.8 stores 7.
        Store(int(audioSlider->Value()));
    }
    UpdateAudioState();
}

void ToggleAudio::UpdateAudioState() {
    int level = Level();
    if (onSwitch) {
        onSwitch->SetActive(level > 0);
    }
    if (offSwitch) {
        offSwitch->SetActive(level < 1);
    }
}

} // namespace Grimhollow
